/*
 * Runs a program's tests through one listener. It records the environment before the first test,
 * gives each test a temporary folder, and afterwards resets the process, restores the environment
 * and removes the folder. A test that needs an untouched process can have itself run again in a
 * child, which starts from the recorded environment and reports through its exit status.
 */
#include "support/TestIsolation.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

extern char **environ;

namespace isolation {
namespace {

std::map<std::string, std::string> g_startEnvironment;
std::vector<std::string> g_startEnvironmentLines;
std::string g_testFolder;
// Includes the running test, so the first test sees 1.
int g_testsStarted = 0;

std::map<std::string, std::string> currentEnvironment() {
  std::map<std::string, std::string> vars;
  for (char **entry = environ; entry && *entry; ++entry) {
    const char *equals = strchr(*entry, '=');
    if (equals)
      vars[std::string(*entry, equals - *entry)] = equals + 1;
  }
  return vars;
}

// A test that sets a variable (a video driver that cannot start, another
// user folder) changes what SDL and the game read in every later test.
void restoreEnvironment() {
  // currentEnvironment() returns a copy, so unsetenv can change environ during the loop.
  for (const auto &var : currentEnvironment())
    if (!g_startEnvironment.count(var.first))
      unsetenv(var.first.c_str());
  for (const auto &var : g_startEnvironment) {
    const char *now = getenv(var.first.c_str());
    if (!now || var.second != now)
      setenv(var.first.c_str(), var.second.c_str(), 1);
  }
}

class IsolationListener : public ::testing::EmptyTestEventListener {
public:
  void OnTestProgramStart(const ::testing::UnitTest &) override {
    g_startEnvironment = currentEnvironment();
    for (char **entry = environ; entry && *entry; ++entry)
      g_startEnvironmentLines.push_back(*entry);
  }

  void OnTestStart(const ::testing::TestInfo &) override {
    ++g_testsStarted;
    char pattern[] = "/tmp/munchtest_XXXXXX";
    // If no folder can be made, the name stays empty and XDG_DATA_HOME is left as it is.
    g_testFolder = mkdtemp(pattern) ? pattern : "";
    if (!g_testFolder.empty()) {
      std::error_code error;
      std::filesystem::create_directories(g_testFolder + "/userdata", error);
      setenv("XDG_DATA_HOME", (g_testFolder + "/userdata").c_str(), 1);
    }
  }

  void OnTestEnd(const ::testing::TestInfo &) override {
    // Comes first because singletons may save while they are deleted, and the user folder they
    // write to must still exist and be set.
    resetProcessState();
    restoreEnvironment();
    if (!g_testFolder.empty()) {
      std::error_code error;
      std::filesystem::remove_all(g_testFolder, error);
      g_testFolder.clear();
    }
  }
};

} // namespace

const std::string &testFolder() { return g_testFolder; }

bool firstTestOfProcess() { return g_testsStarted <= 1; }

// The child runs a single test, so there this returns false and the test body runs, which ends the
// recursion. In the parent it returns true even when the child cannot be started, as the body must
// not run there.
bool handedToFreshProcess() {
  if (firstTestOfProcess())
    return false;
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) {
    ADD_FAILURE() << "no running test to hand over";
    return true;
  }
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char program[] = "/proc/self/exe";
  std::vector<char *> arguments = {program, const_cast<char *>(filter.c_str()), nullptr};
  // The child starts from the environment this program started with, less
  // a shard of the parent's run: in another shard its one test would not run.
  std::vector<char *> environment;
  // The list holds only pointers into g_startEnvironmentLines, which keeps the strings alive for
  // the spawn.
  for (std::string &line : g_startEnvironmentLines)
    if (line.compare(0, 12, "GTEST_SHARD_") != 0 && line.compare(0, 18, "GTEST_TOTAL_SHARDS") != 0)
      environment.push_back(&line[0]);
  environment.push_back(nullptr);
  // Puts the parent's buffered output ahead of the child's.
  fflush(stdout);
  fflush(stderr);
  pid_t child = 0;
  if (posix_spawn(&child, program, nullptr, nullptr, arguments.data(), environment.data()) != 0) {
    ADD_FAILURE() << "could not start " << program << " " << filter;
    return true;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "lost the process of " << filter;
    return true;
  }
  // A child ended by a signal has no exit code and counts as failed.
  const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(passed) << "the test failed in a process of its own (its output is above), wait status " << status;
  return true;
}

} // namespace isolation

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new isolation::IsolationListener());
  return RUN_ALL_TESTS();
}
