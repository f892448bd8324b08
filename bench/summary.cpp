// Collects the time and allocations of every benchmark and prints the ratio table last.
#include "summary.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <utility>

namespace bench {
namespace {

constexpr const char* kAllocsCounter = "allocs/op";

std::string Fixed(double value, const char* format) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// One line of the table, the columns padded to a fixed width.
std::string Row(const std::string& title, const std::string& ours, const std::string& icu, const std::string& ratio,
                const std::string& target, const std::string& allocs) {
  char line[256];
  std::snprintf(line, sizeof line, "%-40s %11s %9s %12s  %-15s %s\n", title.c_str(), ours.c_str(), icu.c_str(),
                ratio.c_str(), target.c_str(), allocs.c_str());
  return line;
}

}  // namespace

// Counters in columns; colours only on a terminal.
SummaryReporter::SummaryReporter(std::vector<Comparison> comparisons)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), comparisons_(std::move(comparisons)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const double ns = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                      benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto allocs = run.counters.find(kAllocsCounter);
    auto [it, fresh] = measured_.try_emplace(run.run_name.function_name);
    if (fresh || ns < it->second.ns) it->second = {ns, allocs == run.counters.end() ? 0.0 : allocs->second.value};
  }
}

void SummaryReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  out << '\n'
      << Row("Conversion", "Sumtext ns", "peer ns", "peer/Sumtext", "target", "allocs/op Sumtext / peer");
  for (const Comparison& c : comparisons_) {
    const auto ours = measured_.find(c.name + "/Sumtext");
    if (ours == measured_.end()) continue;
    const auto peer = measured_.find(c.name + "/" + c.peer);
    std::string icuNs = "-", ratio = "-", target = c.target > 0 ? Fixed(c.target, ">= %.0fx") : "-";
    std::string allocs = Fixed(ours->second.allocs, "%.2f");
    if (peer != measured_.end()) {
      const double r = peer->second.ns / ours->second.ns;
      icuNs = Fixed(peer->second.ns, "%.1f");
      ratio = Fixed(r, "%.1fx");
      if (c.target > 0) target += r >= c.target ? " met" : " MISSED";
      allocs += " / " + Fixed(peer->second.allocs, "%.2f");
    }
    out << Row(c.title, Fixed(ours->second.ns, "%.1f"), icuNs, ratio, target, allocs);
  }
  ConsoleReporter::Finalize();
}

}  // namespace bench
