/*
 * Tests a log that writes numbered lines to a file in the user folder. The line counter belongs to
 * the process and not to the log object, so it goes on when the log is deleted and made again,
 * while the file is normally truncated. Verbose mode, appending on the next open and capturing on
 * a thread each change where a line goes, and the tests compare the whole file text to show it.
 */
#include "support/TestIsolation.h"
#include "data/DebugLog.h"
#include "data/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

// The line counter runs from the start of the process: a test that reads the
// numbers runs in a process of its own.
class DebugLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/debuglog_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Must come before Paths is first used, so that the log file lands in this test's folder.
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    m_file = Paths::getInstance()->getUserFolder() + "debugfile.txt";
  }
  void TearDown() override {
    DebugLog::deleteInstance();
    // The verbose flag is static and outlives the log, so it would otherwise silence the next
    // test.
    DebugLog::setVerbose(false);
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  std::string contents() {
    std::ifstream in(m_file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_dir;
  std::string m_file;
};

TEST_F(DebugLogTest, WritesNumberedLinesVerbatim) {
  // True means that the test has been handed to another process, so this one has nothing left to
  // check.
  if (isolation::handedToFreshProcess())
    return;
  DebugLog *log = DebugLog::getInstance();
  EXPECT_EQ(DebugLog::getInstance(), log);
  log->write("a");
  log->write("b");
  EXPECT_EQ(contents(), "1 a\n2 b\n") << "each line is flushed at once";
  // Format characters must come out as they are. Used as a printf format, %n would write through
  // an argument that does not exist.
  log->write("%s %d %n");
  log->write("");
  EXPECT_EQ(contents(), "1 a\n2 b\n3 %s %d %n\n4 \n");
}

TEST_F(DebugLogTest, VerboseRunsCountLinesButWriteNothing) {
  if (isolation::handedToFreshProcess())
    return;
  DebugLog::getInstance()->write("commandLine: -verbose ");
  DebugLog::setVerbose(true);
  DebugLog::getInstance()->write("hidden");
  DebugLog::getInstance()->write("hidden");
  EXPECT_EQ(contents(), "1 commandLine: -verbose \n");
  DebugLog::setVerbose(false);
  DebugLog::getInstance()->write("shown");
  // The two hidden lines took numbers 2 and 3, so this one is 4.
  EXPECT_EQ(contents(), "1 commandLine: -verbose \n4 shown\n");
}

TEST_F(DebugLogTest, CreatedInVerboseModeOpensNoFile) {
  // Set before the first getInstance, because a log made earlier would already have its file.
  DebugLog::setVerbose(true);
  DebugLog::getInstance()->write("x");
  struct stat st;
  EXPECT_NE(stat(m_file.c_str(), &st), 0);
}

TEST_F(DebugLogTest, RecreatedLogTruncatesTheFileAndKeepsCounting) {
  if (isolation::handedToFreshProcess())
    return;
  DebugLog::getInstance()->write("first");
  DebugLog::deleteInstance();
  DebugLog::getInstance()->write("second");
  // The new log emptied the file, but its first line is number 2.
  EXPECT_EQ(contents(), "2 second\n");
}

} // namespace

namespace {

TEST_F(DebugLogTest, ALogReopenedForTheShutdownsLastLinesKeepsTheFile) {
  if (isolation::handedToFreshProcess())
    return;
  DebugLog::getInstance()->write("first");
  // Applies to the next open only, so it has to be set before the getInstance that makes the new
  // log.
  DebugLog::setAppendOnNextOpen(true);
  DebugLog::deleteInstance();
  DebugLog::getInstance()->write("second");
  EXPECT_EQ(contents(), "1 first\n2 second\n");
  // Only that once.
  DebugLog::deleteInstance();
  DebugLog::getInstance()->write("third");
  EXPECT_EQ(contents(), "3 third\n");
}

} // namespace

namespace {

// Work done ahead on another thread keeps its lines; the main thread writes
// them, numbered then, where the work would have run.
TEST_F(DebugLogTest, ACapturingThreadKeepsItsLinesAndLeavesTheFileAlone) {
  std::vector<std::string> kept, inner;
  // No log exists yet: the capturing thread must not make one.
  std::thread ahead([&] {
    DebugLog::Capture capture(kept);
    DebugLog::getInstance()->write("ahead one");
    {
      // The inner capture takes the lines until its block ends, then the outer one receives them
      // again.
      DebugLog::Capture nested(inner);
      DebugLog::getInstance()->write("nested");
    }
    DebugLog::getInstance()->write("ahead two");
  });
  // The thread fills both vectors, so they may be read only after the join.
  ahead.join();
  struct stat info;
  EXPECT_NE(stat(m_file.c_str(), &info), 0) << "no file made by the capturing thread";
  EXPECT_EQ(kept, (std::vector<std::string>{"ahead one", "ahead two"}));
  EXPECT_EQ(inner, std::vector<std::string>{"nested"});

  DebugLog::getInstance()->write("first");
  for (const std::string &line : kept)
    DebugLog::getInstance()->write(line);
  std::string text = contents();
  // This test has no process of its own, so the first number depends on what ran before. atoi
  // stops at the space, and the later lines are checked relative to it.
  int first = std::atoi(text.c_str());
  EXPECT_EQ(text, std::to_string(first) + " first\n" + std::to_string(first + 1) + " ahead one\n" +
                      std::to_string(first + 2) + " ahead two\n");
}

} // namespace
