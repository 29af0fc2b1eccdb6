#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CampaignCalibration.h"
#include "CampaignLevels.h"
#include "ClayLevelWriter.h"
#include "ClayUfoLevelWriter.h"
#include "DemoLevels.h"
#include "FarmDemoLevel.h"
#include "GooEndLevel.h"
#include "KMiscTools.h"
#include "MedievalDemoLevel.h"
#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "SnowDemoLevel.h"
#include "UnderseaLevelWriter.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "tools/ToolTree.h"

namespace {

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool toolBuilt() {
  struct stat info;
  return stat(tooltree::toolPath().c_str(), &info) == 0;
}

// The levels a hand-made demo takes the place of in the shipped tree.
const std::set<std::string> &demoLevels() {
  static const std::set<std::string> names = {
      Paperclip3Demo::kMultiLevelName, OfficeDemo::kMultiLevelName, DemoLevels::kPlayMultiLevelName,
      DemoLevels::kOfficeLevelName,    FarmDemo::kName,            MedievalDemo::kMultiLevelName,
      SnowDemo::kMultiLevelName,       UnderseaLevel::kName,       ClayLevel::kName,
      ClayUfoLevel::kName,             GooEndLevel::kName};
  return names;
}

// The table was played on the catalogue's own numbers: a catalogue that
// differs now wants the table played again.
TEST(CampaignCalibration, TheTableHoldsEveryLevelWithTheCataloguesNumbers) {
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  DifficultyCurveManager::getInstance()->loadFile("");
  const std::vector<std::string> names = CampaignLevels::levelNames();
  const std::vector<CampaignCalibration::Run> &table = CampaignCalibration::table();
  ASSERT_EQ(table.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const CampaignCalibration::Run &run = table[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(run.level, names[i]) << "in catalogue order";
    const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(names[i]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(run.timeBonusRate, entry->getTimeBonusRate());
    EXPECT_EQ(run.catalogueParTime, entry->getParTime());
    // Every generated level is won by the scripted player; of the
    // hand-made demos, those it wins get par times of their own too.
    if (!demoLevels().count(names[i])) {
      EXPECT_TRUE(run.won) << "the scripted player does not win it";
    }
    if (run.won) {
      EXPECT_GT(run.timeMs, 0);
      EXPECT_LE(run.timeMs, CampaignCalibration::kLimitSeconds * 1000.0);
      EXPECT_GT(CampaignCalibration::parTime(run) * 1000, run.timeMs);
    } else {
      EXPECT_EQ(CampaignCalibration::parTime(run), entry->getParTime()) << "keeps the catalogue's";
    }
  }
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
}

// The curves rise, so the thresholds read off them rise too, and stay above
// zero down to the easiest difficulty's reading.
TEST(CampaignCalibration, EveryCurveRisesAndStaysAboveZero) {
  for (const CampaignCalibration::Run &run : CampaignCalibration::table()) {
    SCOPED_TRACE(run.level);
    const std::vector<std::pair<double, double>> curve = CampaignCalibration::difficultyCurve(run);
    ASSERT_GE(curve.size(), 2u);
    EXPECT_GT(curve.front().second, 0.0);
    for (size_t i = 1; i < curve.size(); ++i) {
      EXPECT_GT(curve[i].first, curve[i - 1].first);
      EXPECT_GT(curve[i].second, curve[i - 1].second);
    }
  }
}

// Played again from fresh starts, a sample of the levels comes out as the
// table says: the plays are the same on every run, whatever the order.
TEST(CampaignCalibrationTool, AReplayOfASampleAgreesWithTheTable) {
  if (!toolBuilt())
    GTEST_SKIP() << "munch_assetgen is not built";
  char pattern[] = "/tmp/replay_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, output = dir + "/output.txt";
  ASSERT_TRUE(tooltree::copyToolTree(dir));
  // One generated level of each world, a won demo and one it does not win,
  // not in the table's order.
  const int status = tooltree::runTool("check-calibration --tree '" + dir +
                                           "/game' cu_dung1 co_turtle1 me_sheep1 uf_chicken1 hh_bear1 at_cat1 "
                                           "pc_maze1 pc_level2 pc_ants1",
                                       output);
  const std::string printed = readFile(output);
  EXPECT_EQ(status, 0) << printed;
  EXPECT_NE(printed.find("9 levels played again, 0 differ from the table"), std::string::npos) << printed;
  std::system(("rm -rf '" + dir + "'").c_str());
}

// What the tool says of the thresholds while it writes the tree is what the
// game then reads from it.
TEST(CampaignCalibrationTool, TheToolsLogAgreesWithTheTreesThresholds) {
  if (!toolBuilt())
    GTEST_SKIP() << "munch_assetgen is not built";
  char pattern[] = "/tmp/toollog_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  ASSERT_TRUE(tooltree::copyToolTree(dir));
  const std::string printed = readFile(dir + "/" + tooltree::kOutputFile);
  ASSERT_NE(printed.find("Asset tree written below"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("no difficulty curve"), std::string::npos) << printed;

  setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
  KMiscTools::initialize();
  KMiscTools::setBasePath((dir + "/game/").c_str());
  Paths::deleteInstance();
  DebugLog::deleteInstance();
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  for (const std::string &name : CampaignLevels::levelNames()) {
    SCOPED_TRACE(name);
    const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
    ASSERT_NE(entry, nullptr);
    for (int d = 0; d < LevelEntry::kDifficultyCount; ++d)
      EXPECT_GT(entry->getOneStarScore(d), 0) << "difficulty " << d;
    const CampaignCalibration::Run *run = CampaignCalibration::find(name);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(entry->getParTime(), CampaignCalibration::parTime(*run));
  }
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  Paths::deleteInstance();
  DebugLog::deleteInstance();
  std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
