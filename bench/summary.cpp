// Collects the time and allocations of every benchmark and prints the ratio table last.
#include "summary.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <utility>

namespace bench {
namespace {

// Must be the same key that Measure writes into state.counters.
constexpr const char* kAllocsCounter = "allocs/op";

std::string Fixed(double value, const char* format) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// One line of the table, the columns padded to a fixed width.
struct Columns {
  std::string title, ours, reference = "-", overReference = "-", peer = "-", ratio = "-", target = "-", allocs = "";
};

std::string Row(const Columns& c) {
  // The widths are minimums: a longer title pushes its row to the right, and only the buffer size
  // cuts a line.
  char line[320];
  std::snprintf(line, sizeof line, "%-44s %10s %8s %11s %9s %12s  %-15s %s\n", c.title.c_str(), c.ours.c_str(),
                c.reference.c_str(), c.overReference.c_str(), c.peer.c_str(), c.ratio.c_str(), c.target.c_str(),
                c.allocs.c_str());
  return line;
}

}  // namespace

// Counters in columns; colours only on a terminal.
SummaryReporter::SummaryReporter(std::vector<Comparison> comparisons)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), comparisons_(std::move(comparisons)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Skips aggregates such as the mean, and failed runs, so an ICU benchmark that was skipped
    // with an error leaves its peer columns as dashes.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    // The multiplier is units per second, so 6.4 in microseconds becomes 6.4 * 1e9 / 1e6 = 6400
    // ns.
    const double ns = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                      benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto allocs = run.counters.find(kAllocsCounter);
    auto [it, fresh] = measured_.try_emplace(run.run_name.function_name);
    // Repetitions share one entry. Time and allocations are replaced together, so both come from
    // the fastest one; a missing counter is stored as 0.
    if (fresh || ns < it->second.ns) it->second = {ns, allocs == run.counters.end() ? 0.0 : allocs->second.value};
  }
}

void SummaryReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  out << '\n'
      << Row({"Conversion", "Sumtext ns", "ref ns", "Sumtext/ref", "peer ns", "peer/Sumtext", "target",
              "allocs/op Sumtext / peer"});
  for (const Comparison& c : comparisons_) {
    const auto ours = measured_.find(c.name + "/Sumtext");
    // Without a time for Sumtext, as when a filter leaves it out, there is nothing to compare and
    // the row is dropped.
    if (ours == measured_.end()) continue;
    Columns row{.title = c.title, .ours = Fixed(ours->second.ns, "%.1f")};
    row.target = c.target > 0 ? Fixed(c.target, ">= %.0fx") : "-";
    row.allocs = Fixed(ours->second.allocs, "%.2f");
    const auto reference = measured_.find(c.name + "/Reference");
    if (c.reference && reference != measured_.end()) {
      row.reference = Fixed(reference->second.ns, "%.1f");
      row.overReference = Fixed(ours->second.ns / reference->second.ns, "%.2fx");
    }
    const auto peer = measured_.find(c.name + "/" + c.peer);
    if (peer != measured_.end()) {
      const double r = peer->second.ns / ours->second.ns;
      row.peer = Fixed(peer->second.ns, "%.1f");
      row.ratio = Fixed(r, "%.1fx");
      // Compares the unrounded ratio: 6448.4 / 52.0 is about 124.0, which misses 140, and 139.96
      // misses too although it prints as 140.0x.
      if (c.target > 0) row.target += r >= c.target ? " met" : " MISSED";
      row.allocs += " / " + Fixed(peer->second.allocs, "%.2f");
    }
    out << Row(row);
  }
  ConsoleReporter::Finalize();
}

}  // namespace bench
