// tests/command_test.h — the fixture of the end-to-end tests of the sumtext command: it runs
// the built binary with its standard streams in files of a fresh directory.
//
//   class Modes : public testing_command::CommandTest {};
//   TEST_F(Modes, …) {
//     const Result r = Run({"fraction", "-c", "gen", "12,5"});   // no input
//     EXPECT_EQ(r.out, "двенадцати целых пяти десятых\n");
//   }
#pragma once

#include <fcntl.h>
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

extern char** environ;

namespace testing_command {

// How the command ended (its exit status, -1 when it did not exit) and what it wrote.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CommandTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "sumtext-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    dir_ = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The command on the input, its output and errors each read back from a file.
  Result Run(const std::vector<std::string>& args, const std::string& input = "") {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    return RunFrom(args, dir_ / "in");
  }

  // Standard input from the path, standard output to outPath (a file of the directory by
  // default), standard error to a file of its own or, with errToOut, to standard output.
  Result RunFrom(const std::vector<std::string>& args, const std::filesystem::path& inPath,
                 const std::filesystem::path& outPath = {}, bool errToOut = false) {
    const std::filesystem::path out = outPath.empty() ? dir_ / "out" : outPath;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errToOut) {
      posix_spawn_file_actions_adddup2(&files, 1, 2);
    } else {
      posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    const Result result = Spawn(args, files);
    posix_spawn_file_actions_destroy(&files);
    return {result.status, outPath.empty() ? ReadFile(out) : "", errToOut ? "" : ReadFile(dir_ / "err")};
  }

  // The command's argument vector: the binary, then args.
  static std::vector<std::string> CommandLine(const std::vector<std::string>& args) {
    std::vector<std::string> words{SUMTEXT_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    return words;
  }

  // Starts the command with the given file actions and waits for it.
  static Result Spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t& files) {
    std::vector<std::string> words = CommandLine(args);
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

}  // namespace testing_command
