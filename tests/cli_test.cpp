// End-to-end tests of the sumtext command: each runs the built binary with arguments and a
// standard input, and checks what it writes and its exit status.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sumtext/version.h"
#include "test_text.h"

extern char** environ;

namespace {

using testing_text::Ansi;
using testing_text::Utf8;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the command with its standard streams in files of a fresh directory.
class Cli : public testing::Test {
 protected:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "sumtext-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    dir_ = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  Result Run(const std::vector<std::string>& args, const std::string& input = "") {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir_ / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const Result result = Spawn(args, files);
    posix_spawn_file_actions_destroy(&files);
    return {result.status, ReadFile(dir_ / "out"), ReadFile(dir_ / "err")};
  }

  // Starts the command with the given file actions and waits for it.
  static Result Spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t& files) {
    std::vector<std::string> words{SUMTEXT_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Result result;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  std::filesystem::path dir_;
};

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
      {{"-g", "fem", "2", "-g", "n", "1"}, "два\n" "одно\n"},
      {{"--noun", "рубль,рубля,рублей", "1", "3", "11", "0"},
       "один рубль\n" "три рубля\n" "одиннадцать рублей\n" "ноль рублей\n"},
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
  EXPECT_EQ(r.out, "одного\n" "двадцати\n" "трехсот\n" "четырех тысяч\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Cli, ABadLineIsReportedWithItsNumberAndTheOthersAreStillConverted) {
  const Result r = Run({}, "1\nabc\n\n-5\n\xFF\n6\n");
  EXPECT_EQ(r.out, "один\n\n\n\n\nшесть\n");  // an empty line in place of each failure
  EXPECT_EQ(r.err,
            "sumtext: line 2: 'abc' is not a valid integer value\n"
            "sumtext: line 3: '' is not a valid integer value\n"
            "sumtext: line 4: '-5': Invalid floating point operation: a negative number has no words, "
            "only digits with --mask\n"
            "sumtext: line 5: Invalid UTF-8 sequence at byte 1\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(Cli, FailuresNameTheArgumentAndQuoteTheInputInTheUsersEncoding) {
  const Result words = Run({"-c", "gen", "1", "двадцать", "3"});
  EXPECT_EQ(words.out, "одного\n\nтрех\n");
  EXPECT_EQ(words.err, "sumtext: argument 4: 'двадцать' is not a valid integer value\n");
  EXPECT_EQ(words.status, 1);

  const Result ended = Run({"--", "--case"});
  EXPECT_EQ(ended.err, "sumtext: argument 2: '--case' is not a valid integer value\n");

  const Result mask = Run({"--mask", "%s", "7"});
  EXPECT_EQ(mask.err, "sumtext: argument 3: '7': Format '%s' invalid or incompatible with argument\n");
  EXPECT_EQ(mask.status, 1);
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
  const char* message;
};

TEST_F(Cli, BadUsageGivesAShortUsageAndStatusTwo) {
  const UsageCase cases[] = {
      {{"--bogus", "1"}, "sumtext: unknown option '--bogus'\n"},
      {{"-x"}, "sumtext: unknown option '-x'\n"},
      {{"1", "-c"}, "sumtext: option '-c' needs a value\n"},
      {{"--noun"}, "sumtext: option '--noun' needs a value\n"},
      {{"--help=yes"}, "sumtext: option '--help' takes no value\n"},
      {{"-c", "nominative", "1"},
       "sumtext: --case: 'nominative' is not a case; use nom gen acc dat ins pre or a Russian name\n"},
      {{"-g", "ж", "1"}, "sumtext: --gender: 'ж' is not a gender; use m f n or masc fem neut\n"},
      {{"--noun", "a,b,c,d", "1"}, "sumtext: --noun: 'a,b,c,d' has more than three forms\n"},
      {{"--noun", "中", "1"}, "sumtext: --noun: Character U+4E2D at byte 1 has no Windows-1251 code\n"},
      {{"--encoding", "koi8-r", "1"}, "sumtext: unknown encoding 'koi8-r'; use utf8 or cp1251\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args, "1\n");
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.message) + "Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n"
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

TEST_F(Cli, OrdinalModeTakesCaseGenderAndAnimacy) {
  EXPECT_EQ(Run({"ordinal", "21"}).out, "двадцать первый\n");
  EXPECT_EQ(Run({"ordinal", "-c", "gen", "2000"}).out, "двухтысячного\n");
  EXPECT_EQ(Run({"ordinal", "-c", "acc", "--animate", "2"}).out, "второго\n");
  EXPECT_EQ(Run({"ordinal", "-g", "f"}, "3\n").out, "третья\n");
  const Result bad = Run({"ordinal", "--", "-5"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("'-5'"), std::string::npos) << bad.err;
}

TEST_F(Cli, HelpAndVersionGoToStandardOutput) {
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: sumtext [MODE] [OPTION...] [NUMBER...]\n")) << help.out;
  for (const char* option : {"--case", "--gender", "--noun", "--mask", "--encoding", "--version", "творительный"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(Run({"21", "-h"}).out, help.out);

  const Result version = Run({"--version"});
  EXPECT_EQ(version.out, "sumtext " SUMTEXT_VERSION "\n");
  EXPECT_EQ(version.status, 0);
}

TEST_F(Cli, Cp1251EncodingAppliesToInputOutputAndOptionValues) {
  const Result out = Run({"--encoding", "cp1251", "-c", Ansi("род"), "--noun", Ansi("рубля,рублей")},
                         "21\r\n" + Ansi("ноль") + "\n");
  EXPECT_EQ(Utf8(out.out), "двадцати одного рубля\n\n");
  EXPECT_EQ(Utf8(out.err), "sumtext: line 2: 'ноль' is not a valid integer value\n");
  EXPECT_EQ(out.status, 1);

  // The same Windows-1251 bytes are not UTF-8, which is the default.
  const Result utf8 = Run({"--noun", Ansi("рубля"), "21"});
  EXPECT_EQ(utf8.status, 2);
  EXPECT_TRUE(utf8.err.starts_with("sumtext: --noun: Invalid UTF-8 sequence at byte 1\n")) << utf8.err;
  EXPECT_EQ(Run({"--encoding", "utf8", "--noun", "рубль", "1"}).out, "один рубль\n");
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

}  // namespace
