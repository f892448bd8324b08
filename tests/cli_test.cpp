// End-to-end tests of the sumtext command: each runs the built binary with arguments and a
// standard input, and checks what it writes and its exit status.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "command_test.h"
#include "sumtext/options.h"
#include "test_text.h"

namespace {

using testing_command::ReadFile;
using testing_command::Result;
using testing_text::Ansi;
using testing_text::Utf8;

// Runs the command with its standard streams in files of a fresh directory, or with its
// address space limited.
class Cli : public testing_command::CommandTest {
 protected:
  // Runs the command on the input with its address space limited to the given bytes.
  Result RunLimited(const std::vector<std::string>& args, const std::string& input, rlim_t bytes) {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    std::vector<std::string> words = CommandLine(args);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      const rlimit limit{bytes, bytes};
      const int in = open((dir_ / "in").c_str(), O_RDONLY);
      const int out = open((dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (setrlimit(RLIMIT_AS, &limit) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "out"), ReadFile(dir_ / "err")};
  }
};

// Writes a text over and over into a pipe until the reader goes, from a thread of its own.
// The test process ignores SIGPIPE meanwhile, so the writer sees EPIPE instead of dying.
class EndlessInput {
 public:
  explicit EndlessInput(std::string chunk) : chunk_(std::move(chunk)) {
    previous_ = signal(SIGPIPE, SIG_IGN);
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    writer_ = std::thread([this] {
      while (write(fds_[1], chunk_.data(), chunk_.size()) > 0) bytes_ += chunk_.size();
    });
  }
  ~EndlessInput() {
    if (fds_[0] >= 0) close(fds_[0]);
    writer_.join();
    close(fds_[1]);
    signal(SIGPIPE, previous_);
  }
  int ReadEnd() const noexcept { return fds_[0]; }
  int WriteEnd() const noexcept { return fds_[1]; }
  // Closes the read end, so that the writer stops once the command has gone too.
  void CloseReadEnd() {
    close(fds_[0]);
    fds_[0] = -1;
  }

 private:
  std::string chunk_;
  int fds_[2] = {-1, -1};
  std::size_t bytes_ = 0;
  std::thread writer_;
  void (*previous_)(int) = SIG_DFL;
};

// Waits for the child at most `seconds`; kills it and returns -2 when it does not end.
int WaitAtMost(pid_t pid, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ArgumentsCase {
  std::vector<std::string> args;
  const char* want;
};

TEST_F(Cli, ConvertsEachArgumentWithTheOptionsInEitherSpelling) {
  const ArgumentsCase cases[] = {
      {{"21"}, "двадцать один\n"},
      {{"-c", "gen", "--noun", "рубля,рублей", "21"}, "двадцати одного рубля\n"},
      {{"21", "--case=gen", "--noun=рубля,рублей"}, "двадцати одного рубля\n"},
      {{"-cgen", "5", "--noun", "рубля,рублей"}, "пяти рублей\n"},
      {{"-c", "род", "2000"}, "двух тысяч\n"},
      {{"--case", "Творительный", "215"}, "двумястами пятнадцатью\n"},
      {{"-c", "вин", "1000"}, "одну тысячу\n"},
      {{"-c", "pre", "-g", "f", "1"}, "одной\n"},
      {{"--gender", "neut", "2"}, "два\n"},
      {{"-g", "fem", "2", "-g", "n", "1"},
       "два\n"
       "одно\n"},
      {{"-c", "genitive", "-g", "ж", "1"}, "одной\n"},
      {{"-c", "р", "--gender", "Средний", "1"}, "одного\n"},
      {{"money", "--currency", "доллар США", "2.01"}, "Два доллара США 01 цент.\n"},
      {{"-c", "gen", "--", "-5"}, "минус пяти\n"},
      {{"fraction", "--", "-2,5"}, "минус две целых пять десятых\n"},
      {{"--noun", "рубль,рубля,рублей", "1", "3", "11", "0"},
       "один рубль\n"
       "три рубля\n"
       "одиннадцать рублей\n"
       "ноль рублей\n"},
      {{"--mask", "%2.2d", "--noun", "копейка,копейки,копеек", "5"}, "05 копеек\n"},
      {{"--mask", "000 000;0;_", "123456"}, "123 456\n"},
      {{"-7", "--mask", "%d"}, "-7\n"},
      {{"--mask", "%d", "--", "-5"}, "-5\n"},
      {{" 9223372036854775807 "},
       "девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона "
       "тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять "
       "тысяч восемьсот семь\n"},
      {{"cardinal", "-c", "dat", "3"}, "трем\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.out, c.want) << c.args.front();
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST_F(Cli, ReadsOneNumberALineFromStandardInput) {
  const Result r = Run({"-c", "gen"}, "1\r\n  20 \n\t300\n4000");
  EXPECT_EQ(r.out,
            "одного\n"
            "двадцати\n"
            "трехсот\n"
            "четырех тысяч\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// Whole numbers are read as every mode reads them: plain, or in groups of three after a first of
// one to three, parted by a space, a no-break space or a narrow no-break space.
TEST_F(Cli, WholeNumbersTakeGroupsOfDigitsAsMoneyDoes) {
  struct Row {
    std::vector<std::string> args;
    std::string input;
    std::string want;
    int status;
  };
  const Row rows[] = {
      {{}, "1 234\n", "одна тысяча двести тридцать четыре\n", 0},
      {{}, "1\u00A0234\n", "одна тысяча двести тридцать четыре\n", 0},
      {{}, "12\u202F345\u202F678\n", "двенадцать миллионов триста сорок пять тысяч шестьсот семьдесят восемь\n", 0},
      {{"-c", "gen"}, "+5 000\n", "пяти тысяч\n", 0},
      {{"ordinal"}, "2 000\n", "двухтысячный\n", 0},
      {{"--mask", "%d"}, "-1 000\n", "-1000\n", 0},
      {{"money"}, "1 234\n", "Одна тысяча двести тридцать четыре рубля 00 копеек.\n", 0},
      {{}, "5'000\n1’234\n", "пять тысяч\nодна тысяча двести тридцать четыре\n", 0},
      {{"ordinal"}, "2'000\n", "двухтысячный\n", 0},
      {{"money"}, "1'234,56 руб.\n", "Одна тысяча двести тридцать четыре рубля 56 копеек.\n", 0},
      // One argument is one number; two arguments are two.
      {{"5 000"}, "", "пять тысяч\n", 0},
      {{"5", "000"}, "", "пять\nноль\n", 0},
      // Groups of another size, two separators, or a separator at the end of the digits are no number.
      {{}, "12 34\n1  234\n1 2345\n1 234 5\n 1 2\n", "\n\n\n\n\n", 1},
  };
  for (const Row& row : rows) {
    const Result r = Run(row.args, row.input);
    EXPECT_EQ(r.out, row.want) << row.input;
    EXPECT_EQ(r.status, row.status) << row.input << r.err;
  }
}

TEST_F(Cli, ABadLineIsReportedWithItsNumberAndTheOthersAreStillConverted) {
  const Result r = Run({"--negative", "refuse"}, "1\nabc\n\n-5\n\xFF\n6\n");
  EXPECT_EQ(r.out, "один\n\n\n\n\nшесть\n");  // an empty line in place of each failure
  EXPECT_EQ(r.err,
            "sumtext: line 2: 'abc' is not a number\n"
            "sumtext: line 3: '' is not a number\n"
            "sumtext: line 4: -5 is below zero; a negative number has no words\n"
            "sumtext: line 5: '\\xff' has invalid UTF-8 at character 1\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(Cli, FailuresNameTheArgumentAndQuoteTheInputInTheUsersEncoding) {
  const Result words = Run({"-c", "gen", "1", "двадцать", "3"});
  EXPECT_EQ(words.out, "одного\n\nтрех\n");
  EXPECT_EQ(words.err, "sumtext: argument 4: 'двадцать' is not a number\n");
  EXPECT_EQ(words.status, 1);

  const Result ended = Run({"--", "--case"});
  EXPECT_EQ(ended.err, "sumtext: argument 2: '--case' is not a number\n");
}

TEST_F(Cli, KeepsLinesWholeAcrossItsOutputBuffer) {
  std::string input;
  std::string want;
  for (int i = 0; i < 20000; ++i) {
    input += i % 2 == 0 ? "1000000\n" : "21\n";
    want += i % 2 == 0 ? "один миллион\n" : "двадцать один\n";
  }
  const Result r = Run({}, input);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out == want) << "output of " << r.out.size() << " bytes, want " << want.size();
}

struct UsageCase {
  std::vector<std::string> args;
  std::string message;
};

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(Cli, BadUsageGivesAShortUsageAndStatusTwo) {
  const UsageCase cases[] = {
      {{"--bogus", "1"}, "sumtext: unknown option '--bogus'\n"},
      {{"-x"}, "sumtext: unknown option '-x'\n"},
      {{"1", "-c"}, "sumtext: option '-c' needs a value\n"},
      {{"--noun"}, "sumtext: option '--noun' needs a value\n"},
      {{"--help=yes"}, "sumtext: option '--help' takes no value\n"},
      {{"-c", "genitiv", "1"},
       "sumtext: --case: 'genitiv' is not a case; did you mean 'genitive'? The cases: nom gen acc dat ins pre "
       "(or genitive, родительный, род, р …)\n"},
      {{"-g", "x", "1"},
       "sumtext: --gender: 'x' is not a gender; the genders: m f n (or fem, feminine, ж, жен, женский …)\n"},
      {{"money", "--currency", "долар США", "1"},
       "sumtext: --currency: 'долар США' is not a currency; did you mean 'доллар США'? The currencies: RUB USD EUR CNY "
       "GBP CHF JPY KZT BYN UAH TRY INR AED (or the name of its unit, as доллар США …)\n"},
      {{"--noun", "a,b,c,d,e", "1"}, "sumtext: --noun 'a,b,c,d,e' has more than four forms\n"},
      // What the options refuse together is said of the option to blame, whatever their order.
      {{"--noun", "рублю,рублям", "-c", "dat", "1"},
       "sumtext: --noun 'рублю,рублям' has no fourth form (after 0 and whole thousands, the genitive plural), "
       "which the dative needs\n"},
      {{"-c", "dat", "--noun", "рублю,рублям", "--unit", "сутк", "1"},
       "sumtext: --noun 'рублю,рублям' has no fourth form (after 0 and whole thousands, the genitive plural), "
       "which the dative needs\n"},
      {{"--noun", "\xff", "1"}, "sumtext: --noun: '\\xff' has invalid UTF-8 at character 1\n"},
      {{"--encoding", "koi8-r", "1"}, "sumtext: unknown encoding 'koi8-r'; use utf8 or cp1251\n"},
      // The user's text in a message is escaped and cut short, whichever message shows it.
      {{"--\x1b[2J", "5"}, "sumtext: unknown option '--\\x1b[2J'\n"},
      {{"-\x1b[2J"}, "sumtext: unknown option '-\\x1b[2J'\n"},
      {{std::string("--").append(100000, 'x'), "5"}, "sumtext: unknown option '--" + std::string(38, 'x') + "…'\n"},
      {{std::string("--").append(100000, 'x').append("=1")},
       "sumtext: unknown option '--" + std::string(38, 'x') + "…'\n"},
      {{"--Help=\x1b"}, "sumtext: option '--Help' takes no value\n"},
      {{"--mask", Repeated("%d", 10000), "5"},
       "sumtext: --mask '" + Repeated("%d", 20) + "…' is not a format string for one whole number\n"},
      {{"--mask", "%я", "5"}, "sumtext: --mask '%я' is not a format string for one whole number\n"},
      {{"--encoding", "cp1251", std::string("--").append(Ansi("сумма"))}, Ansi("sumtext: unknown option '--сумма'\n")},
      {{"--encoding", "cp1251", std::string("m").append(Ansi("ода")), "1"},
       Ansi("sumtext: unknown mode 'mода'; modes are cardinal, money, ordinal, fraction, date, time, parse, check, "
            "units, "
            "currencies\n")},
      // Windows-1251 has no character for 0x98.
      {{"--encoding", "cp1251", "--noun", "\x98", "1"},
       "sumtext: --noun: '\\x98' holds byte 0x98 at byte 1, which is no Windows-1251 character\n"},
      {{"--encoding", "cp1251", "money", "--separator", Ansi("я") + "\x98", "1"},
       Ansi("sumtext: --separator: 'я") + "\\x98' holds byte 0x98 at byte 2, which is no Windows-1251 character\n"},
      // The values given are checked before help or the version is written.
      {{"-V", "--case=xyz"},
       "sumtext: --case: 'xyz' is not a case; the cases: nom gen acc dat ins pre "
       "(or genitive, родительный, род, р …)\n"},
      {{"--help", "-g", "x"},
       "sumtext: --gender: 'x' is not a gender; the genders: m f n "
       "(or fem, feminine, ж, жен, женский …)\n"},
      {{"help", "money", "--kopecks", "cents"},
       "sumtext: --kopecks: 'cents' is not a money format; the money formats: accounting words contract contract_full "
       "contract_minor\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args, "1\n");
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message +
                         "Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n"
                         "Try 'sumtext --help' for more information.\n");
  }
}

TEST_F(Cli, MoneyModeReadsAPointOrACommaAndReportsBadAmounts) {
  const Result r = Run({"money", "1234.56", "1234,56", "-c", "ins", "--kopecks", "words", "1.01"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Одной тысячей двумястами тридцатью четырьмя рублями пятьюдесятью шестью копейками.\n"
            "Одной тысячей двумястами тридцатью четырьмя рублями пятьюдесятью шестью копейками.\n"
            "Одним рублем одной копейкой.\n");
  EXPECT_EQ(Run({"money", "1234.56"}).out, "Одна тысяча двести тридцать четыре рубля 56 копеек.\n");
  const Result bad = Run({"money"}, "0.5\n1.2.3\n-2\n1e999\n7\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "Ноль рублей 50 копеек.\n\n\n\nСемь рублей 00 копеек.\n");
  EXPECT_NE(bad.err.find("line 2: '1.2.3' is not a valid amount"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("line 3: '-2'"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("line 4: '1e999' is not a valid amount"), std::string::npos) << bad.err;
  EXPECT_EQ(Run({"money", "--kopecks", "cents", "1"}).status, 2);
}

TEST_F(Cli, MoneyModeWritesTheExactAmountOrFails) {
  const Result r =
      Run({"money", "99999999999999999.99", "9223372036854775807", "--negative", "minus", "-1.5", "-0.004"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Девяносто девять квадриллионов девятьсот девяносто девять триллионов девятьсот девяносто девять "
            "миллиардов девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто "
            "девять рублей 99 копеек.\n"
            "Девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть "
            "миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь рублей "
            "00 копеек.\n"
            "Минус один рубль 50 копеек.\n"
            "Ноль рублей 00 копеек.\n");
  EXPECT_NE(Run({"money", "123456789012345678.01", "--kopecks", "words"}).out.find("рублей одна копейка."),
            std::string::npos);
  const Result bad = Run({"money", "--", "-0.5", "9223372036854775807.995"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "\n\n");
  EXPECT_NE(bad.err.find("'-0.5' is below zero"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("'9223372036854775807.995' is out of range"), std::string::npos) << bad.err;
}

TEST_F(Cli, MoneyModeFormatsAndOptions) {
  EXPECT_EQ(Run({"money", "--format", "contract", "--separator", " ", "-c", "gen", "1234.56"}).out,
            "1 234 (одной тысячи двухсот тридцати четырех) рублей 56 копеек\n");
  EXPECT_EQ(Run({"money", "--format", "contract", "85000"}).out,
            "85\u00A0000 (восемьдесят пять тысяч) рублей 00 копеек\n");
  EXPECT_EQ(Run({"money", "--format", "words", "--lower", "--no-period", "1 234,05"}).out,
            "одна тысяча двести тридцать четыре рубля пять копеек\n");
  EXPECT_EQ(Run({"money", "--zero-kopecks", "omit", "45", "--currency", "rub"}).out, "Сорок пять рублей.\n");
  EXPECT_EQ(Run({"money", "1\u00A0234"}).out, "Одна тысяча двести тридцать четыре рубля 00 копеек.\n");
  // The values of the options, like their names, in any letter case.
  EXPECT_EQ(Run({"money", "--format", "CONTRACT", "--zero-kopecks", "OMIT", "--negative", "MINUS", "--", "-85000"}).out,
            "минус 85\u00A0000 (минус восемьдесят пять тысяч) рублей\n");
  EXPECT_EQ(Run({"money", "--kopecks", "WORDS", "1.01"}).out, "Один рубль одна копейка.\n");
  // The zero kopecks under the name every front gives them, the old spelling kept.
  EXPECT_EQ(Run({"money", "--zero-minor", "omit", "45"}).out, "Сорок пять рублей.\n");
  EXPECT_EQ(Run({"money", "--zero-minor=false", "45"}).out, "Сорок пять рублей.\n");
  EXPECT_EQ(Run({"money", "--zero-kopecks", "omit", "--zero-minor", "keep", "45"}).out,
            "Сорок пять рублей 00 копеек.\n");
  // --kopecks is an old spelling of --format: the one given last sets the format.
  EXPECT_EQ(Run({"money", "--kopecks", "words", "--format", "accounting", "1.01"}).out, "Один рубль 01 копейка.\n");
  EXPECT_EQ(Run({"money", "--format", "accounting", "--kopecks", "words", "1.01"}).out, "Один рубль одна копейка.\n");
  for (const auto& args : std::vector<std::vector<std::string>>{{"money", "--format", "plain", "1"},
                                                                {"money", "--currency", "XYZ", "1"},
                                                                {"money", "--negative", "maybe", "1"},
                                                                {"money", "--zero-kopecks", "drop", "1"}}) {
    EXPECT_EQ(Run(args).status, 2) << args[2];
  }
}

// The layouts of documents take the core's option names, the formats in either spelling.
TEST_F(Cli, DocumentLayoutsInEveryMode) {
  struct Row {
    std::vector<std::string> args;
    std::string want;
  };
  const Row rows[] = {
      {{"--format", "contract", "--unit", "рабочий день", "10"}, "10 (десять) рабочих дней\n"},
      {{"fraction", "--format", "contract", "0,1%"}, "0,1 (ноль целых одна десятая) процента\n"},
      {{"fraction", "12,5 %"}, "двенадцать целых пять десятых процента\n"},
      {{"money", "--format", "contract-full", "--abbrev", "1234.56"},
       "1\u00A0234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек) руб.\n"},
      {{"money", "--format", "contract_minor", "--separator", " ", "1234.56"},
       "1 234 (одна тысяча двести тридцать четыре) рубля 56 (пятьдесят шесть) копеек\n"},
      {{"money", "--format", "contract", "--capital", "1234.56"},
       "1\u00A0234 (Одна тысяча двести тридцать четыре) рубля 56 копеек\n"},
      {{"money", "--abbrev", "1 234,56 ₽"}, "1\u00A0234 руб. 56 коп.\n"},
      {{"money", "--vat", "20", "1200"},
       "Одна тысяча двести рублей 00 копеек, в том числе НДС 20\u00A0% — двести рублей 00 копеек.\n"},
      {{"money", "--vat", "none", "1200"}, "Одна тысяча двести рублей 00 копеек, без НДС.\n"},
  };
  for (const Row& row : rows) {
    const Result r = Run(row.args);
    EXPECT_EQ(r.out, row.want) << row.args.back();
    EXPECT_EQ(r.status, 0) << row.args.back() << r.err;
  }
  const Result r = Run({"money", "12 $"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sumtext: argument 2: '12 $' is in USD by its '$', not in RUB\n");
  const Result rate = Run({"money", "--vat", "120", "1"});
  EXPECT_EQ(rate.status, 2);
  EXPECT_NE(rate.err.find("'120' is not a VAT rate"), std::string::npos) << rate.err;
}

TEST_F(Cli, CurrenciesListsTheCodesWithTheirUnits) {
  const Result all = Run({"currencies"});
  EXPECT_EQ(all.status, 0);
  EXPECT_NE(all.out.find("RUB  рубль, копейка\n"), std::string::npos) << all.out;
}

TEST_F(Cli, OrdinalModeTakesCaseGenderAndAnimacy) {
  EXPECT_EQ(Run({"ordinal", "21"}).out, "двадцать первый\n");
  EXPECT_EQ(Run({"ordinal", "-c", "gen", "2000"}).out, "двухтысячного\n");
  EXPECT_EQ(Run({"ordinal", "-c", "acc", "--animate", "2"}).out, "второго\n");
  EXPECT_EQ(Run({"ordinal", "-g", "f"}, "3\n").out, "третья\n");
  const Result bad = Run({"ordinal", "--", "-5"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("-5 is below zero; a negative number has no ordinal"), std::string::npos) << bad.err;
}

TEST_F(Cli, HelpAndVersionGoToStandardOutput) {
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n")) << help.out;
  for (const char* option : {"--case", "--gender", "--noun", "--mask", "--encoding", "--version", "--zero-minor",
                             "--no-animate", "родительный"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(Run({"21", "-h"}).out, help.out);

  const Result version = Run({"--version"});
  EXPECT_EQ(version.out, "sumtext 1.0.0\n");
  EXPECT_EQ(version.status, 0);
}

TEST_F(Cli, Cp1251EncodingAppliesToInputOutputAndOptionValues) {
  const Result out =
      Run({"--encoding", "cp1251", "-c", Ansi("род"), "--noun", Ansi("рубля,рублей")}, "21\r\n" + Ansi("ноль") + "\n");
  EXPECT_EQ(Utf8(out.out), "двадцати одного рубля\n\n");
  EXPECT_EQ(Utf8(out.err), "sumtext: line 2: 'ноль' is not a number\n");
  EXPECT_EQ(out.status, 1);

  // The same Windows-1251 bytes are not UTF-8, which is the default.
  const Result utf8 = Run({"--noun", Ansi("рубля"), "21"});
  EXPECT_EQ(utf8.status, 2);
  EXPECT_TRUE(utf8.err.starts_with("sumtext: --noun: '\\xf0\\xf3") &&
              utf8.err.find("' has invalid UTF-8 at character 1\n") != std::string::npos)
      << utf8.err;
  EXPECT_EQ(Run({"--encoding", "utf8", "--noun", "рубль", "1"}).out, "один рубль\n");

  // Every Russian letter comes back as its own byte: А..я, Ё and ё in a noun given as one form.
  std::string letters = "\xA8\xB8";
  for (int c = 0xC0; c <= 0xFF; ++c) letters += static_cast<char>(c);
  EXPECT_EQ(Run({"--encoding", "cp1251", "--noun", letters, "1"}).out, Ansi("один ") + letters + "\n");

  // Characters of three UTF-8 bytes come back as their one Windows-1251 byte: the em dash.
  EXPECT_EQ(Run({"--encoding", "cp1251", "money", "--format", "contract", "--separator", "\x97", "1234.56"}).out,
            Ansi("1—234 (одна тысяча двести тридцать четыре) рубля 56 копеек\n"));

  // A refused name, and the names the refusal lists, come in Windows-1251 too.
  const Result name = Run({"--encoding", "cp1251", "-c", Ansi("рд"), "1"});
  EXPECT_EQ(name.status, 2);
  EXPECT_TRUE(
      Utf8(name.err).starts_with("sumtext: --case: 'рд' is not a case; did you mean 'род'? The cases: nom gen "
                                 "acc dat ins pre (or genitive, родительный, род, р …)\n"))
      << Utf8(name.err);
}

// Every character of the code page, given in an option, comes back as its own byte, and
// says in UTF-8 what its byte says in Windows-1251.
TEST_F(Cli, EveryCharacterOfWindows1251ComesBackAsItsOwnByte) {
  std::string ansi;
  for (int c = 0x80; c <= 0xFF; ++c) {
    if (c != 0x98) ansi += static_cast<char>(c);  // the one byte that is no character
  }
  const std::vector<std::string> args = {"money", "--format", "contract", "--separator"};
  std::vector<std::string> cp1251 = {"--encoding", "cp1251"};
  cp1251.insert(cp1251.end(), args.begin(), args.end());
  cp1251.insert(cp1251.end(), {ansi, "1234"});
  const Result out = Run(cp1251);
  EXPECT_EQ(out.out, "1" + ansi + "234 (" + Ansi("одна тысяча двести тридцать четыре) рубля 00 копеек\n"));
  std::vector<std::string> utf8 = args;
  utf8.insert(utf8.end(), {Utf8(ansi), "1234"});
  EXPECT_EQ(Utf8(out.out), Run(utf8).out);
  // The core's own no-break space between the digits groups becomes 0xA0.
  EXPECT_EQ(Run({"--encoding", "cp1251", "money", "--format", "contract", "1234"}).out,
            Ansi("1\u00A0234 (одна тысяча двести тридцать четыре) рубля 00 копеек\n"));
}

// UTF-8 answers are written by the UTF-8 writers, the Windows-1251 ones by the others; line
// for line they must be the same words, errors included, in every way of writing a number.
TEST_F(Cli, Utf8AnswersAreTheWindows1251AnswersInUtf8) {
  std::string input = "0\n1\n2\n21\n1000\n2000000\n-5\nabc\n9223372036854775807\n9223372036854775808\n+7\n";
  uint64_t x = 88172645463325252;  // xorshift, so the numbers take every length
  for (int i = 0; i < 300; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    input += std::to_string(x >> (1 + i % 63)) + "\n";
  }
  const std::vector<std::vector<std::string>> ways = {
      {},
      {"-c", "gen", "-g", "f"},
      {"-c", "acc", "--animate"},
      {"-c", "dat", "--unit", "рубль"},
      {"-c", "acc", "--unit", "студент"},
      {"ordinal"},
      {"ordinal", "-c", "ins", "-g", "n"},
      {"ordinal", "-c", "acc", "--animate"},
      {"ordinal", "-c", "pre", "--unit", "год"},
      // ё among the letters, and digits parted by a no-break space: characters that a block of
      // plain letters cannot hold, at every place in a line.
      {"-c", "gen", "--yo"},
      {"money", "--format", "contract", "--yo"},
  };
  for (const std::vector<std::string>& way : ways) {
    std::vector<std::string> cp1251 = {"--encoding", "cp1251"};
    for (const std::string& arg : way) cp1251.push_back(Ansi(arg));
    const Result utf8 = Run(way, input);
    const Result ansi = Run(cp1251, input);
    EXPECT_EQ(utf8.out, Utf8(ansi.out)) << way.size();
    EXPECT_EQ(utf8.err, Utf8(ansi.err)) << way.size();
    EXPECT_EQ(utf8.status, ansi.status);
  }
}

// A terminal sees each answer while the input is still open.
TEST_F(Cli, AnswersEachLineAtOnceOnATerminal) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input[0], 0);
  posix_spawn_file_actions_addopen(&files, 1, ptsname(terminal), O_WRONLY | O_NOCTTY, 0);
  posix_spawn_file_actions_addclose(&files, input[1]);
  std::vector<char*> argv{const_cast<char*>(SUMTEXT_CLI_PATH), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  close(input[0]);

  ASSERT_EQ(write(input[1], "21\n", 3), 3);
  std::string seen;
  pollfd ready{terminal, POLLIN, 0};
  while (seen.find('\n') == std::string::npos && poll(&ready, 1, 10000) == 1) {
    char buffer[256];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  close(input[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(terminal);
  EXPECT_EQ(seen.substr(0, seen.find_first_of("\r\n")), "двадцать один");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ---- Input that cannot be read or that is too long ------------------------------------------

TEST_F(Cli, AnInputThatCannotBeReadIsReportedWithItsReason) {
  const Result r = RunFrom({}, dir_);  // a directory: every read fails
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "sumtext: cannot read the input: Is a directory\n");
}

TEST_F(Cli, ALineTooLongIsReportedAndTheLinesAfterItAreConverted) {
  const std::string longest = std::string(65535, ' ') + "5";  // 65536 bytes: the most a line may hold
  const std::string tooLong = std::string(65536, ' ') + "5";
  const std::string digits(1 << 20, '7');
  const Result r = Run({}, longest + "\n" + tooLong + "\n" + digits + "\n6\n" + digits);
  EXPECT_EQ(r.out, "пять\n\n\nшесть\n\n");  // one line out for each line in
  EXPECT_EQ(r.err,
            "sumtext: line 2: '5' is too long: more than 65536 bytes\n"
            "sumtext: line 3: '7777777777777777777777777777777777777777…' is too long: more than 65536 bytes\n"
            "sumtext: line 5: '7777777777777777777777777777777777777777…' is too long: more than 65536 bytes\n");
  EXPECT_EQ(r.status, 1);
}

struct LimitCase {
  std::string input;
  const char* out;
  int status;
};

// The limit is on what a line holds, without a byte-order mark before it or the CR of a CR LF.
TEST_F(Cli, TheLineLimitLeavesOutTheByteOrderMarkAndTheCarriageReturn) {
  const std::string longest = std::string(65535, ' ') + "5";
  const std::string mark = "\xEF\xBB\xBF";
  const LimitCase cases[] = {
      {longest + "\r\n6\n", "пять\nшесть\n", 0},      {longest + "\r", "пять\n", 0},
      {mark + longest + "\n6\n", "пять\nшесть\n", 0}, {mark + longest + "\r\n", "пять\n", 0},
      {" " + longest + "\r\n6\n", "\nшесть\n", 1},    {mark + " " + longest + "\r\n6\n", "\nшесть\n", 1},
      {"6\n" + longest + "\r\r\n", "шесть\n\n", 1},  // one CR only
  };
  for (const auto& c : cases) {
    const Result r = Run({}, c.input);
    EXPECT_EQ(r.out, c.out) << c.input.size();
    EXPECT_EQ(r.status, c.status) << c.input.size() << " " << r.err;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define SUMTEXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUMTEXT_ASAN 1
#endif
#endif

// A 100 MB line in 150 MB of address space: the memory used does not grow with the line.
TEST_F(Cli, AHugeLineNeedsNoMoreMemoryThanAShortOne) {
#ifdef SUMTEXT_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
  const Result r = RunLimited({}, std::string(100 << 20, '1') + "\n7\n", rlim_t{150} << 20);
  EXPECT_EQ(r.out, "\nсемь\n");
  EXPECT_EQ(r.err, "sumtext: line 1: '1111111111111111111111111111111111111111…' is too long: more than 65536 bytes\n");
  EXPECT_EQ(r.status, 1);
#endif
}

TEST_F(Cli, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_EQ(Run({},
                "\xEF\xBB\xBF"
                "5\r\n6\n")
                .out,
            "пять\nшесть\n");
  const Result later = Run({},
                           "5\n\xEF\xBB\xBF"
                           "6\n");  // only the first line may carry one
  EXPECT_EQ(later.out, "пять\n\n");
  EXPECT_EQ(later.status, 1);
  EXPECT_EQ(Utf8(Run({"--encoding", "cp1251"},
                     "\xEF\xBB\xBF"
                     "5\n")
                     .out),
            "\n");
}

// ---- Output that cannot be written -----------------------------------------------------------

TEST_F(Cli, AFailedWriteStopsTheCommandWithAMessage) {
  const std::vector<std::string> cases[] = {{"--help"}, {"--version"}, {"-V"}, {"help", "money"}, {"1", "2"}};
  for (const auto& args : cases) {
    const Result r = RunFrom(args, "/dev/null", "/dev/full");
    EXPECT_EQ(r.status, 1) << args.front();
    EXPECT_EQ(r.err, "sumtext: cannot write the output: No space left on device\n") << args.front();
  }
}

enum class Sink { kFile, kNull, kFull, kClosedPipe, kOutput };

// A descriptor open on the sink (a file of the test's directory for kFile); -1 for kOutput.
int OpenSink(Sink sink, const std::filesystem::path& file) {
  switch (sink) {
    case Sink::kFile: return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    case Sink::kNull: return open("/dev/null", O_WRONLY);
    case Sink::kFull: return open("/dev/full", O_WRONLY);
    case Sink::kClosedPipe: {
      int fds[2];
      if (pipe(fds) != 0) return -1;
      close(fds[0]);
      return fds[1];
    }
    case Sink::kOutput: return -1;
  }
  return -1;
}

struct EndlessCase {
  const char* chunk;
  Sink out;
  Sink err;             // kOutput: the same file as the output, as with 2>&1
  const char* message;  // what the messages file holds; nullptr when it is not a file
};

// Numbers without end, and a stream that cannot be written: the command must stop at the
// first failed write of either stream rather than read on. SIGPIPE is ignored, as EndlessInput
// ignores it and the command inherits that.
TEST_F(Cli, EndlessInputEndsAtTheFirstFailedWriteOfEitherStream) {
  const EndlessCase cases[] = {
      {"5\n", Sink::kFull, Sink::kFile, "sumtext: cannot write the output: No space left on device\n"},
      {"abc\n", Sink::kFull, Sink::kOutput, nullptr},
      {"abc\n", Sink::kClosedPipe, Sink::kOutput, nullptr},
      {"abc\n", Sink::kNull, Sink::kFull, nullptr},
      {"abc\n", Sink::kNull, Sink::kClosedPipe, nullptr},
  };
  for (const auto& c : cases) {
    EndlessInput input(c.chunk);
    const int out = OpenSink(c.out, dir_ / "out");
    const int err = OpenSink(c.err, dir_ / "err");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input.ReadEnd(), 0);
    posix_spawn_file_actions_addclose(&files, input.WriteEnd());
    posix_spawn_file_actions_adddup2(&files, out, 1);
    posix_spawn_file_actions_adddup2(&files, err < 0 ? 1 : err, 2);
    std::vector<char*> argv{const_cast<char*>(SUMTEXT_CLI_PATH), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    close(out);
    if (err >= 0) close(err);
    EXPECT_EQ(WaitAtMost(pid, 20), 1) << c.chunk << static_cast<int>(c.out) << static_cast<int>(c.err);
    input.CloseReadEnd();
    if (c.message != nullptr) {
      EXPECT_EQ(ReadFile(dir_ / "err"), c.message);
    }
  }
}

// A reader that has gone ends the command without a word, whether SIGPIPE kills it or, when
// the parent ignores SIGPIPE, the write fails with EPIPE.
TEST_F(Cli, AClosedPipeEndsTheCommandQuietly) {
  for (const bool ignored : {false, true}) {
    std::string lines;
    for (int i = 0; i < 100000; ++i) lines += "5\n";
    std::ofstream(dir_ / "in") << lines;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    close(out[0]);
    void (*previous)(int) = signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir_ / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(SUMTEXT_CLI_PATH), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    const int status = WaitAtMost(pid, 20);
    signal(SIGPIPE, previous);
    EXPECT_EQ(status, ignored ? 1 : 128 + SIGPIPE);
    EXPECT_EQ(ReadFile(dir_ / "err"), "") << ignored;
  }
}

// ---- Usage errors and masks -------------------------------------------------------------------

TEST_F(Cli, ABadOptionValueIsOneUsageErrorBeforeAnyInputIsRead) {
  std::string input;
  for (int i = 0; i < 1000; ++i) input += "7\n";
  const UsageCase cases[] = {
      {{"--mask", "%s"}, "sumtext: --mask '%s' is not a format string for one whole number\n"},
      {{"--noun", "a\nb"}, "sumtext: --noun: 'a\\nb' holds a control character\n"},
      {{"--mask", "\x1b[2J"}, "sumtext: --mask: '\\x1b[2J' holds a control character\n"},
      {{"-c", "x\ry"}, "sumtext: --case: 'x\\ry' holds a control character\n"},
      {{"-c", std::string(100, 'z')},
       "sumtext: --case: 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz…' is not a case; the cases: nom gen acc dat ins pre "
       "(or genitive, родительный, род, р …)\n"},
      {{"mony", "5"},
       "sumtext: unknown mode 'mony'; modes are cardinal, money, ordinal, fraction, date, time, parse, check, units, "
       "currencies\n"},
      {{"-c", "gen", "help", "mony"},
       "sumtext: unknown mode 'mony'; modes are cardinal, money, ordinal, fraction, date, time, parse, check, units, "
       "currencies\n"},
      {{"money", "--kopecks", "cents"},
       "sumtext: --kopecks: 'cents' is not a money format; the money formats: accounting words contract contract_full "
       "contract_minor\n"},
      // An unknown option before the mode: the word after it may be its value, not a mode.
      {{"-C", "gen", "1"}, "sumtext: unknown option '-C'\n"},
      {{"--colour", "gen", "money", "1"}, "sumtext: unknown option '--colour'\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args, input);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message +
                         "Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n"
                         "Try 'sumtext --help' for more information.\n");
  }
}

struct MaskCase {
  const char* mask;
  const char* number;
  const char* want;  // nullptr: the number does not fit
};

TEST_F(Cli, AnEditMaskThatCannotHoldEveryDigitIsThatNumbersError) {
  const MaskCase cases[] = {
      {"000 000;0;_", "123456", "123 456"},
      {"000 000;0;_", "12", "12_ ___"},
      {"000 000;0;_", "1234567", nullptr},
      {"000-000;1;_", "123456", "123-456"},
      {"!000;0;_", "1234", nullptr},
      {"000;0;_", "-5", nullptr},  // the sign has no place
      {"####;0;_", "-5", "-5__"},
      {"LLL;0;_", "12", nullptr},                             // letters only
      {">", "-9223372036854775808", "-9223372036854775808"},  // no places: the digits as they are
  };
  for (const auto& c : cases) {
    const Result r = Run({"--mask", c.mask, "--", c.number});
    if (c.want != nullptr) {
      EXPECT_EQ(r.out, std::string(c.want) + "\n") << c.mask << " " << c.number;
      EXPECT_EQ(r.status, 0);
    } else {
      EXPECT_EQ(r.out, "\n") << c.mask << " " << c.number;
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find(std::string("'") + c.number + "' does not fit the mask"), std::string::npos) << r.err;
    }
  }
}

// ---- Messages --------------------------------------------------------------------------------

TEST_F(Cli, BadInputIsQuotedSafelyAndShortlyWithTheReasonInPlainWords) {
  using namespace std::string_literals;
  const Result r = Run({},
                       "1\r2\n\x00"s
                       "5\n\x1b[2J\n9223372036854775808\n-9223372036854775809\n  5\xFF\n"
                       "\xC2\x9B"
                       "5\n" +
                           std::string(60, 'x') + "\n5中\n");
  EXPECT_EQ(r.out, std::string(9, '\n'));
  EXPECT_EQ(r.err,
            "sumtext: line 1: '1\\r2' is not a number\n"
            "sumtext: line 2: '\\x005' is not a number\n"
            "sumtext: line 3: '\\x1b[2J' is not a number\n"
            "sumtext: line 4: '9223372036854775808' is out of range: whole numbers go from "
            "-9223372036854775808 to 9223372036854775807\n"
            "sumtext: line 5: '-9223372036854775809' is out of range: whole numbers go from "
            "-9223372036854775808 to 9223372036854775807\n"
            "sumtext: line 6: '5\\xff' has invalid UTF-8 at character 4\n"
            "sumtext: line 7: '\\xc2\\x9b5' is not a number\n"
            "sumtext: line 8: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' is not a number\n"
            "sumtext: line 9: '5中' is not a number\n");
  EXPECT_EQ(r.status, 1);
}

// With both streams in one file, each message stands after the lines before it.
TEST_F(Cli, MessagesKeepTheirPlaceAmongTheLinesOfOneFile) {
  std::ofstream(dir_ / "in") << "1\nabc\n2\n";
  RunFrom({}, dir_ / "in", dir_ / "both", true);
  EXPECT_EQ(ReadFile(dir_ / "both"), "один\nsumtext: line 2: 'abc' is not a number\n\nдва\n");
}

// ---- Modes, names, help ----------------------------------------------------------------------

TEST_F(Cli, TheModeMayStandAnywhereBeforeTheFirstNumberInAnyLetterCase) {
  const ArgumentsCase cases[] = {
      {{"MONEY", "5"}, "Пять рублей 00 копеек.\n"},
      {{"--encoding", "cp1251", "Ordinal", "1"}, "\xEF\xE5\xF0\xE2\xFB\xE9\n"},
      {{"-c", "gen", "ordinal", "2"}, "второго\n"},
      {{"--CASE=Gen", "--Encoding", "UTF-8", "2"}, "двух\n"},
      {{"--encoding=CP1251", "cardinal", "1"}, "\xEE\xE4\xE8\xED\n"},
      {{"--kopecks", "words", "money", "1.01"}, "Один рубль одна копейка.\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.out, c.want) << c.args.front();
    EXPECT_EQ(r.status, 0) << r.err;
  }
  // After the first number a word is a number to convert, and a bad one.
  const Result late = Run({"5", "money"});
  EXPECT_EQ(late.out, "пять\n\n");
  EXPECT_EQ(late.err, "sumtext: argument 2: 'money' is not a number\n");
}

// Every row of the library's table of a conversion is an option of its mode, shown in its
// help with the row's help, and taken under its name.
TEST_F(Cli, EveryOptionOfTheLibrarysTablesIsAnOptionOfItsMode) {
  for (std::size_t i = 0; i < std::size(sumtext::kConversionNames); ++i) {
    const std::string mode(sumtext::kConversionNames[i]);
    const Result help = Run({"help", mode});
    for (const sumtext::OptionAbout& row : sumtext::options_of(static_cast<sumtext::Conversion>(i))) {
      std::string name = "--" + std::string(row.name);
      std::replace(name.begin(), name.end(), '_', '-');
      EXPECT_NE(help.out.find(name), std::string::npos) << mode << " " << name;
      const std::string firstWord(row.help.substr(0, row.help.find(' ', 4)));
      EXPECT_NE(help.out.find(firstWord), std::string::npos) << mode << " " << name;
      const bool flag = row.kind == sumtext::ValueKind::boolean || row.kind == sumtext::ValueKind::automatic;
      std::vector<std::string> args{mode, flag ? name : name + "=" + std::string(row.example), "--", "1"};
      // Taken under its name: an option the core refuses alone (forms without the noun's
      // gender) is refused for what it is, naming it first, never as an unknown option.
      const Result r = Run(args);
      EXPECT_EQ(r.err.find("unknown option"), std::string::npos) << mode << " " << name << ": " << r.err;
      EXPECT_TRUE(r.status != 2 || r.err.starts_with("sumtext: " + name + ": ") ||
                  r.err.starts_with("sumtext: " + name + " "))
          << mode << " " << name << ": " << r.err;
    }
  }
}

// An old spelling gives what the option it stands for gives.
TEST_F(Cli, OldSpellingsGiveWhatTheirOptionsGive) {
  struct Row {
    std::vector<std::string> old;
    std::vector<std::string> now;
  };
  const Row rows[] = {
      {{"--zero-kopecks", "omit"}, {"--zero-minor", "omit"}},
      {{"--lower"}, {"--no-capital"}},
      {{"--kopecks", "words"}, {"--format", "words"}},
      {{"--kopecks", "DIGITS"}, {"--format", "accounting"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> old{"money"};
    old.insert(old.end(), row.old.begin(), row.old.end());
    old.push_back("21.00");
    std::vector<std::string> now{"money"};
    now.insert(now.end(), row.now.begin(), row.now.end());
    now.push_back("21.00");
    const Result a = Run(old);
    EXPECT_EQ(a.status, 0) << row.old.front() << a.err;
    EXPECT_EQ(a.out, Run(now).out) << row.old.front();
  }
  EXPECT_EQ(Run({"-c", "gen", "-g", "f", "1"}).out, Run({"--case", "gen", "--gender", "f", "1"}).out);
}

TEST_F(Cli, HelpShowsEveryModeWithItsOptionsOrOneModeAlone) {
  const Result all = Run({"--help"});
  for (const char* text : {"cardinal", "money", "ordinal", "--kopecks", "--animate", "--mask", "--line-buffered",
                           "-V, --version", "65536"}) {
    EXPECT_NE(all.out.find(text), std::string::npos) << text;
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"help", "money"}, std::vector<std::string>{"money", "--help"},
        std::vector<std::string>{"HELP", "Money"}}) {
    const Result money = Run(args);
    EXPECT_EQ(money.status, 0);
    EXPECT_TRUE(money.out.starts_with("Usage: sumtext money [OPTION...] [AMOUNT...]\n")) << money.out;
    EXPECT_NE(money.out.find("--kopecks"), std::string::npos);
    EXPECT_EQ(money.out.find("--animate"), std::string::npos);
  }
  EXPECT_EQ(Run({"help"}).out, all.out);
  EXPECT_EQ(Run({"-V"}).out, "sumtext 1.0.0\n");
}

// Every help fits a terminal of 80 columns, and the help of every option starts in one column.
TEST_F(Cli, HelpLinesFitEightyColumnsWithTheOptionHelpInOneColumn) {
  std::vector<std::vector<std::string>> helps = {{"--help"}};
  for (const char* mode : {"cardinal", "money", "ordinal", "fraction", "date", "units", "currencies"}) {
    helps.push_back({"help", mode});
  }
  for (const auto& args : helps) {
    const Result r = Run(args);
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(columns, 80) << args.back() << ": " << line;
      if (line.starts_with("      --") || line.starts_with("  -")) {
        const std::size_t gap = line.find("  ", line.find('-'));
        if (gap != std::string::npos) {
          EXPECT_EQ(line.find_first_not_of(' ', gap), 26u) << args.back() << ": " << line;
        }
      }
    }
  }
}

// What a pipe holds up to its next line break, waiting for it at most ten seconds.
std::string ReadLine(int fd) {
  std::string seen;
  pollfd ready{fd, POLLIN, 0};
  while (seen.find('\n') == std::string::npos && poll(&ready, 1, 10000) == 1) {
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    seen += c;
  }
  return seen;
}

// What a pipe holds now, without waiting.
std::string ReadWaiting(int fd) {
  std::string seen;
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 0) == 1) {
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return seen;
}

struct CoprocessCase {
  const char* number;
  const char* answer;
  const char* reason;
};

// Into pipes, --line-buffered answers each line while the input is still open, and the
// reason of a failure is on standard error by the time its empty answer can be read.
TEST_F(Cli, LineBufferedAnswersEachLineIntoAPipeWithItsReason) {
  void (*previous)(int) = signal(SIGPIPE, SIG_IGN);  // a command that has gone fails the test, not kills it
  int input[2];
  int output[2];
  int errors[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  ASSERT_EQ(pipe(errors), 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input[0], 0);
  posix_spawn_file_actions_adddup2(&files, output[1], 1);
  posix_spawn_file_actions_adddup2(&files, errors[1], 2);
  for (const int unused : {input[1], output[0], errors[0]}) posix_spawn_file_actions_addclose(&files, unused);
  std::vector<char*> argv{const_cast<char*>(SUMTEXT_CLI_PATH), const_cast<char*>("--line-buffered"), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  for (const int used : {input[0], output[1], errors[1]}) close(used);
  const CoprocessCase cases[] = {
      {"21\n", "двадцать один\n", ""},
      {"abc\n", "\n", "sumtext: line 2: 'abc' is not a number\n"},
      {"5\n", "пять\n", ""},
      {"\x1b[2J\n", "\n", "sumtext: line 4: '\\x1b[2J' is not a number\n"},
  };
  for (const auto& c : cases) {
    ASSERT_GT(write(input[1], c.number, std::strlen(c.number)), 0);
    EXPECT_EQ(ReadLine(output[0]), c.answer);
    EXPECT_EQ(ReadWaiting(errors[0]), c.reason) << c.number;
  }
  close(input[1]);
  EXPECT_EQ(WaitAtMost(pid, 20), 1);
  close(output[0]);
  close(errors[0]);
  signal(SIGPIPE, previous);
}

}  // namespace
