// sumtext_command_bench: the sumtext command against the library on the same numbers, and the
// command's peak memory on a huge line and on many lines.
//
//   sumtext_command_bench                  1 000 000 numbers, 5 runs of each side
//   sumtext_command_bench --numbers 100000 --runs 3
//   sumtext_command_bench --memory         also the peak resident size on a 1 GiB line and
//                                          on 10 000 000 lines
//
// The numbers are uniform over [0, 2^63) from std::mt19937_64 with a fixed seed, one a line
// in a file. The library side reads each line as the command does (text to integer, then the
// words), in a loop inside this process: sumtext::cardinal_to writing UTF-8, set against the
// command, and Num2Word's Windows-1251 text, set against the command's --encoding cp1251
// (that text converted to UTF-8 is shown too). The command side is the whole run of the
// program on that file, start-up included, its output into /dev/null. Both sides run on one
// processor. Each time is the best of the runs; each side's instructions, counted by the
// processor in user space (the command's process included), do not move with the load.
// Then each other mode on lines of its own, against the library function that does the same
// work in a loop: ordinal_to, money, fraction, date, time; the parse mode reading back the
// words of the numbers and of amounts against sumtext::parse_as; and the check mode on
// amounts and their words against sumtext::check_money.
#include <fcntl.h>
#include <linux/perf_event.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numerals/words.h"
#include "platform/sysutils.h"
#include "platform/text.h"
#include "sumtext/parse.h"
#include "sumtext/sumtext.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  long numbers = 1000000;
  int runs = 5;
  bool memory = false;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--numbers" && i + 1 < argc) {
      options.numbers = std::atol(argv[++i]);
    } else if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--memory") {
      options.memory = true;
    } else {
      std::fprintf(stderr, "usage: sumtext_command_bench [--numbers N] [--runs N] [--memory]\n");
      std::exit(2);
    }
  }
  return options;
}

std::string RandomNumbers(long count) {
  std::mt19937_64 random(20261221);
  std::uniform_int_distribution<int64_t> value(0, INT64_MAX);
  std::string text;
  for (long i = 0; i < count; ++i) {
    text += std::to_string(value(random));
    text += '\n';
  }
  return text;
}

// The seconds of the fastest of `runs` calls of each job. Each round calls every job once, in
// turn, so that a change in the load of a shared machine falls on all of them alike.
template <std::size_t N>
std::array<double, N> Best(int runs, const std::array<std::function<void()>, N>& jobs) {
  std::array<double, N> best;
  best.fill(1e300);
  for (int i = 0; i < runs; ++i) {
    for (std::size_t j = 0; j < N; ++j) {
      const auto start = Clock::now();
      jobs[j]();
      best[j] = std::min(best[j], std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  return best;
}

// The instructions, in user space, that a job executes, its children included: where the
// machine is shared, these do not move with the load as the times do. -1 where the system
// does not let a process count them.
long long Instructions(const std::function<void()>& job) {
  perf_event_attr attr{};
  attr.size = sizeof attr;
  attr.type = PERF_TYPE_HARDWARE;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.disabled = 1;
  attr.inherit = 1;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  const int fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  if (fd < 0) return -1;
  ioctl(fd, PERF_EVENT_IOC_RESET, 0);
  ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
  job();
  ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
  long long count = -1;
  if (read(fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) count = -1;
  close(fd);
  return count;
}

// One comparison: the time of each side, the best of the runs, and its instructions, each
// side against the other.
struct Sides {
  double librarySeconds;
  double commandSeconds;
  long long libraryInstructions;
  long long commandInstructions;
};

Sides Compare(int runs, const std::function<void()>& library, const std::function<void()>& command) {
  const auto [librarySeconds, commandSeconds] = Best<2>(runs, {library, command});
  return {librarySeconds, commandSeconds, Instructions(library), Instructions(command)};
}

// "  library name   0.123 s    812.3 M instr." then the command's line with both ratios.
void PrintSides(const std::string& libraryName, const std::string& commandName, const Sides& sides,
                std::string_view target) {
  // Where the processor's counters cannot be read, the instructions are left out.
  const bool counted = sides.libraryInstructions > 0 && sides.commandInstructions > 0;
  const auto millions = [](long long n) { return static_cast<double>(n) / 1e6; };
  std::printf("  %-52s %8.3f s", libraryName.c_str(), sides.librarySeconds);
  if (counted) std::printf(" %9.1f M instr.", millions(sides.libraryInstructions));
  std::printf("\n  %-52s %8.3f s", commandName.c_str(), sides.commandSeconds);
  if (counted) std::printf(" %9.1f M instr.", millions(sides.commandInstructions));
  std::printf("  %5.2fx by time", sides.commandSeconds / sides.librarySeconds);
  if (counted) {
    std::printf(", %5.2fx by instructions", millions(sides.commandInstructions) / millions(sides.libraryInstructions));
  }
  std::printf(" (target %s)\n", std::string(target).c_str());
}

// Ends the line in out, and drops the buffer's text once it holds 64 KiB, counting its bytes,
// as the command writes its buffer out.
void EndLine(std::string& out, std::size_t& bytes) {
  out += '\n';
  if (out.size() >= (1 << 16)) {
    bytes += out.size();
    out.clear();
  }
}

// Every line of lines through write(line, out), the text kept in a buffer written out (here:
// dropped) in blocks of 64 KiB as the command writes them; returns the bytes written.
template <typename Write>
std::size_t EachLine(std::string_view lines, Write write) {
  std::string out;
  out.reserve(1 << 17);
  std::size_t bytes = 0;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    write(lines.substr(start, end - start), out);
    EndLine(out, bytes);
    start = end + 1;
  }
  return bytes + out.size();
}

// How the library loop writes each number.
enum class Loop { kCp1251, kUtf8Converted, kUtf8 };

// Every number through the library, as the command writes it.
std::size_t LibraryLoop(std::string_view numbers, Loop loop) {
  const platform::AnsiString none;  // no noun, no mask
  return EachLine(numbers, [&](std::string_view line, std::string& out) {
    const int64_t value = platform::StrToInt64(line);
    if (loop == Loop::kUtf8) return sumtext::cardinal_to(out, value);
    const platform::AnsiString words =
        svNumerals::TCustomWord::Num2Word(value, svNumerals::wpI, svNumerals::wsMan, none, none, none, none);
    if (loop == Loop::kUtf8Converted) return platform::AppendAnsiAsUtf8(out, words);
    out += words;
  });
}

// The lines of the other modes: ordinals over the same range as the numbers, amounts with
// kopecks, fractions with up to six decimals, and dates of four centuries.
std::string ModeLines(std::string_view mode, long count) {
  std::mt19937_64 random(20261221);
  std::uniform_int_distribution<int64_t> whole(0, INT64_MAX);
  std::uniform_int_distribution<int64_t> amount(0, 999999999999);
  std::uniform_int_distribution<int> part(0, 999999);
  std::string text;
  for (long i = 0; i < count; ++i) {
    if (mode == "ordinal") {
      text += std::to_string(whole(random));
    } else if (mode == "money") {
      text += std::to_string(amount(random) / 100) + "." + std::to_string(10 + amount(random) % 90);
    } else if (mode == "fraction") {
      text += std::to_string(amount(random) % 1000000) + "," + std::to_string(part(random) % 1000 + 1);
    } else if (mode == "time") {
      const int minute = part(random) % (24 * 60);
      text += std::to_string(minute / 60) + (minute % 60 < 10 ? ":0" : ":") + std::to_string(minute % 60);
    } else {
      const int year = 1800 + part(random) % 400;
      const int month = 1 + part(random) % 12;
      const int day = 1 + part(random) % 28;
      text += std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month) + (day < 10 ? "-0" : "-") +
              std::to_string(day);
    }
    text += '\n';
  }
  return text;
}

// Every line of a mode through the library's UTF-8 function.
std::size_t ModeLoop(std::string_view lines, std::string_view mode) {
  return EachLine(lines, [&](std::string_view line, std::string& out) {
    if (mode == "ordinal") return sumtext::ordinal_to(out, platform::StrToInt64(line));
    if (mode == "money") {
      out += sumtext::money(line);
    } else if (mode == "fraction") {
      out += sumtext::fraction(line);
    } else if (mode == "time") {
      out += sumtext::time(line);
    } else {
      out += sumtext::date(line);
    }
  });
}

// The words of each line of a mode's lines, as the library writes them: what the parse mode
// reads back.
std::string WordsOf(std::string_view lines, std::string_view mode) {
  std::string words;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    const std::string_view line = lines.substr(start, end - start);
    words += mode == "money" ? sumtext::money(line) : sumtext::cardinal(platform::StrToInt64(line));
    words += '\n';
    start = end + 1;
  }
  return words;
}

// Every line of words read back through the library, its value kept and dropped in blocks as
// the command writes them.
std::size_t ParseLoop(std::string_view lines, sumtext::Conversion kind) {
  return EachLine(lines, [&](std::string_view line, std::string& out) { out += sumtext::parse_as(kind, line).value; });
}

// Every line of an amount, a tab and its words checked through the library, "ok" kept and
// dropped in blocks as the command writes it.
std::size_t CheckLoop(std::string_view lines) {
  return EachLine(lines, [&](std::string_view line, std::string& out) {
    const std::size_t tab = line.find('\t');
    if (sumtext::check_money(line.substr(0, tab), line.substr(tab + 1)).matches) out += "ok";
  });
}

struct Child {
  int status = -1;
  long peakKb = 0;
};

// Runs the command with standard input from inFd and output into /dev/null; closeFd, when
// not -1, is the write end of the input pipe, which the command must not hold. With
// watchMemory the peak resident size is read as it runs.
Child RunCommand(const std::vector<std::string>& args, int inFd, int closeFd = -1, bool watchMemory = false) {
  std::vector<std::string> words{SUMTEXT_CLI_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, inFd, 0);
  if (closeFd >= 0) posix_spawn_file_actions_addclose(&files, closeFd);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Child child;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) return child;
  posix_spawn_file_actions_destroy(&files);
  // The high-water mark of the program's own memory, read while it runs: the rusage of a
  // spawned child would count the memory of this process, which it shares until exec.
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  int exit = 0;
  while (watchMemory && waitpid(pid, &exit, WNOHANG) == 0) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("VmHWM:")) child.peakKb = std::max(child.peakKb, std::atol(line.c_str() + 6));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!watchMemory) waitpid(pid, &exit, 0);
  child.status = WIFEXITED(exit) ? WEXITSTATUS(exit) : -1;
  return child;
}

void CommandRun(const std::filesystem::path& file, const std::vector<std::string>& args) {
  const int in = open(file.c_str(), O_RDONLY);
  const Child child = RunCommand(args, in);
  close(in);
  if (child.status != 0) {
    std::fprintf(stderr, "sumtext exited with status %d\n", child.status);
    std::exit(1);
  }
}

// The command's peak resident size while a thread writes the input into a pipe: `lines`
// copies of `line`, then `tail`.
Child FedThroughAPipe(const std::string& line, long lines, std::string_view tail) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  std::thread writer([&] {
    const std::string block = [&] {
      std::string b;
      while (b.size() < (1 << 20)) b += line;
      return b;
    }();
    const long perBlock = static_cast<long>(block.size() / line.size());
    for (long written = 0; written < lines;) {
      const long n = std::min(perBlock, lines - written);
      std::string_view rest(block.data(), static_cast<std::size_t>(n) * line.size());
      while (!rest.empty()) {
        const ssize_t w = write(fds[1], rest.data(), rest.size());
        if (w <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(w));
      }
      written += n;
    }
    (void)!write(fds[1], tail.data(), tail.size());
    close(fds[1]);
  });
  const Child child = RunCommand({}, fds[0], fds[1], true);
  close(fds[0]);
  writer.join();
  return child;
}

}  // namespace

// Keeps this process, and the commands it starts, on the processor it runs on, so that both
// sides share one core and whatever else runs there.
void StayOnThisProcessor() {
  const int cpu = sched_getcpu();
  if (cpu < 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  sched_setaffinity(0, sizeof set, &set);
}

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  StayOnThisProcessor();
  const std::string numbers = RandomNumbers(options.numbers);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("sumtext-bench-" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << numbers;

  std::printf("%ld random numbers in [0, 2^63), best of %d runs\n", options.numbers, options.runs);
  const double converted = Best<1>(options.runs, {[&] { LibraryLoop(numbers, Loop::kUtf8Converted); }})[0];
  std::printf("  %-52s %8.3f s\n", "library loop, UTF-8 (Num2Word + AppendAnsiAsUtf8)", converted);
  PrintSides("library loop, Windows-1251 (Num2Word)", "sumtext --encoding cp1251 < file > /dev/null",
             Compare(
                 options.runs, [&] { LibraryLoop(numbers, Loop::kCp1251); },
                 [&] {
                   CommandRun(file, {"--encoding", "cp1251"});
                 }),
             "1.5x");
  PrintSides("library loop, UTF-8 (sumtext::cardinal_to)", "sumtext < file > /dev/null",
             Compare(
                 options.runs, [&] { LibraryLoop(numbers, Loop::kUtf8); }, [&] { CommandRun(file, {}); }),
             "1.15x");

  // Every other mode against its own UTF-8 function over the same lines.
  for (const std::string_view mode : {"ordinal", "money", "fraction", "date", "time"}) {
    const std::string lines = ModeLines(mode, options.numbers);
    std::ofstream(file, std::ios::binary) << lines;
    const Sides sides = Compare(
        options.runs, [&] { ModeLoop(lines, mode); }, [&] { CommandRun(file, {std::string(mode)}); });
    std::filesystem::remove(file);
    const std::string loopName = "library loop, sumtext::" + std::string(mode) + (mode == "ordinal" ? "_to" : "");
    PrintSides(loopName, "sumtext " + std::string(mode) + " < file > /dev/null", sides, "1.15x");
  }

  // The parse mode on the words of the numbers and of amounts, against its library loop.
  for (const std::string_view mode : {"cardinal", "money"}) {
    const std::string words = WordsOf(mode == "money" ? ModeLines(mode, options.numbers) : numbers, mode);
    std::ofstream(file, std::ios::binary) << words;
    const auto kind = mode == "money" ? sumtext::Conversion::money : sumtext::Conversion::cardinal;
    const Sides sides = Compare(
        options.runs, [&] { ParseLoop(words, kind); },
        [&] {
          CommandRun(file, {"parse", "--kind", std::string(mode)});
        });
    std::filesystem::remove(file);
    PrintSides("library loop, sumtext::parse_as " + std::string(mode),
               "sumtext parse --kind " + std::string(mode) + " < file > /dev/null", sides, "1.2x");
  }

  // The check mode on amounts and their words, parted by a tab, against sumtext::check_money.
  {
    const std::string amounts = ModeLines("money", options.numbers);
    std::string pairs;
    for (std::size_t start = 0; start < amounts.size();) {
      const std::size_t end = amounts.find('\n', start);
      const std::string_view amount = std::string_view(amounts).substr(start, end - start);
      pairs.append(amount).append(1, '\t').append(sumtext::money(amount)).append(1, '\n');
      start = end + 1;
    }
    std::ofstream(file, std::ios::binary) << pairs;
    const Sides sides = Compare(
        options.runs, [&] { CheckLoop(pairs); }, [&] { CommandRun(file, {"check"}); });
    std::filesystem::remove(file);
    PrintSides("library loop, sumtext::check_money", "sumtext check < file > /dev/null", sides, "1.15x");
  }

  if (options.memory) {
    const Child huge = FedThroughAPipe(std::string(1 << 20, '7'), 1024, "\n5\n");
    std::printf("peak resident size of sumtext on one line of 1 GiB:  %ld KiB (status %d: the line is too long)\n",
                huge.peakKb, huge.status);
    const Child many = FedThroughAPipe("1234567890123456789\n", 10000000, "");
    std::printf("peak resident size of sumtext on 10 000 000 lines:   %ld KiB (status %d)\n", many.peakKb, many.status);
  }
  return 0;
}
