// The whole debug log of a start on the asset tool's tree, through the
// first logo frames and the shutdown, line for line against the one kept in
// tests/data: work moved to other threads or ahead of its place must leave
// every line where it was.
#include "game/screens/StartupRunSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "entity/looks/SkeletonManager.h"
#include "text/StringTable.h"

namespace {

using startuprun::StartupRunFixture;

void replaceAll(std::string &text, const std::string &from, const std::string &to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class StartupLogOrderTest : public StartupRunFixture {
protected:
  // The lines without their numbers, the run's own folders and the font
  // handles, which differ from run to run.
  std::string normalisedLog() const {
    std::string out;
    for (std::string line : logLines()) {
      replaceAll(line, startuprun::assetTree(), "<tree>/");
      replaceAll(line, m_userFolder, "<user>/");
      if (line.rfind("kTrueFont: ", 0) == 0)
        line = "kTrueFont: <handle>";
      out += line + "\n";
    }
    return out;
  }
};

TEST_F(StartupLogOrderTest, TheStartAndShutdownLogStaysLineForLine) {
  // Writing the tree in this process leaves the writer's strings, skeletons
  // and atlas registry behind; a real start has none before it reads them.
  // The registry says goodbye in the log, which the start makes afresh.
  StringTable::deleteInstance();
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
  DebugLog::deleteInstance();
  // Headless, whatever an earlier test of the program set.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Past the first logo frame, which loads the logo.
  services.quitAfter = 3;
  ASSERT_EQ(run(), 0);
  const std::string actual = normalisedLog();
  // MUNCH_STARTUP_LOG_OUT names a file for the log of this run, to compare
  // by hand or to keep when the log is meant to change.
  if (const char *out = std::getenv("MUNCH_STARTUP_LOG_OUT"))
    std::ofstream(out, std::ios::binary) << actual;
  std::ifstream in(std::string(MUNCH_TEST_DATA_DIR) + "/startuplog.txt", std::ios::binary);
  ASSERT_TRUE(in.good());
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(actual, expected);
}

} // namespace
