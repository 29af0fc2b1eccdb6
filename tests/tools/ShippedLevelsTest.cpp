#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CampaignLevels.h"
#include "CampaignScripts.h"
#include "GooEndLevel.h"
#include "KEngine.h"
#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "core/LevelDefinitions.h"
#include "WrittenTreeTest.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "world/GrowthCurveManager.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/ElementPath.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// The tree as the tool ships it: the generated campaign with the hand-made
// levels written over it.
class ShippedLevelsTest : public WrittenTreeTest<ShippedLevelsTest> {
public:
  static constexpr const char *kPattern = "/tmp/shippedlevels_XXXXXX";

protected:
  void TearDown() override {
    GrowthCurveManager::deleteInstance();
    WrittenTreeTest::TearDown();
  }
};

// Sub-level name to the multi-levels that play it, from every file of the
// multi-level folder.
std::map<std::string, std::vector<std::string>> subLevelOwners() {
  std::map<std::string, std::vector<std::string>> owners;
  const std::filesystem::path folder = Paths::getInstance()->getLevelsFolder() + "multilevels";
  std::error_code error;
  for (const auto &file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() != ".xml")
      continue;
    XmlDocument doc;
    doc.loadFile(file.path().string());
    EXPECT_TRUE(doc.isLoaded()) << file.path();
    XmlElement root = doc.getRoot();
    for (XmlElement row = root.nextChild("level"); row.isValid(); row = root.nextChild("level")) {
      std::string name;
      row.getString("name", name);
      owners[name].push_back(file.path().stem().string());
    }
  }
  EXPECT_FALSE(error) << error.message();
  return owners;
}

// A player who wins one level and opens the next must not play the same
// room again: no two levels share a sub-level, and each sub-level has its
// settings and content.
TEST_F(ShippedLevelsTest, EverySubLevelIsOneLevelsOwnWithItsFiles) {
  const std::map<std::string, std::vector<std::string>> owners = subLevelOwners();
  EXPECT_GT(owners.size(), 145u);
  const std::string levels = Paths::getInstance()->getLevelsFolder();
  for (const auto &owner : owners) {
    const std::string &name = owner.first;
    if (owner.second.size() > 1) {
      std::string list;
      for (const std::string &level : owner.second)
        list += " " + level;
      ADD_FAILURE() << name << " is played by" << list;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(levels + name + ".xml")) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(levels + name + ".bin")) << name;
  }
}

// The first level keeps its tutorial room, now under its own name with its
// own growth curve; the second and the game's last open on rooms of their
// own.
TEST_F(ShippedLevelsTest, TheFirstLevelsTutorialRoomIsItsOwn) {
  GrowthCurveManager *curves = GrowthCurveManager::getInstance();
  ASSERT_TRUE(curves->loadFile(Paths::getInstance()->getEditableDirectFolder() + "growthcurves.bin"));
  const struct {
    const char *level, *subLevel, *arrowPath;
  } kCases[] = {
      {Paperclip3Demo::kMultiLevelName, Paperclip3Demo::kSubLevelName, CampaignLevels::kTutorialPath},
      {OfficeDemo::kMultiLevelName, OfficeDemo::kSideName, "arrow_path"},
      {GooEndLevel::kName, GooEndLevel::kSubLevelName, CampaignLevels::kTutorialPath},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.level);
    MultiLevel multi(nullptr);
    multi.load(c.level);
    ASSERT_GE(multi.getNumLevels(), 1);
    Level *room = multi.getLevel(0);
    EXPECT_EQ(room->getName(), c.subLevel);
    EXPECT_NE(curves->find(c.subLevel), nullptr);
    int arrows = 0;
    for (const boost::shared_ptr<ElementPath> &path : room->getPaths())
      arrows += path && path->getName() == c.arrowPath ? 1 : 0;
    EXPECT_EQ(arrows, 1) << "the path the tutorial arrow follows";
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    room->getElementEngine()->collectEntities(entities);
    int clips = 0, workers = 0;
    for (const boost::shared_ptr<ElementEntity> &e : entities) {
      clips += e->getDefinitionName() == "paperclip_base";
      workers += e->getDefinitionName() == "office_worker_base";
    }
    EXPECT_EQ(clips, OfficeDemo::kRowCount - 1) << "the row of clips, less the eraser";
    EXPECT_EQ(workers, 1) << "the worker not to eat";
  }
}

// The play-level and continue prompts show a level's title: every level of
// the catalogue has one in the shipped strings, the hand-made demos keep
// their own.
TEST_F(ShippedLevelsTest, EveryLevelHasATitle) {
  StringTable *strings = StringTable::getInstance();
  const std::vector<std::string> names = CampaignLevels::levelNames();
  EXPECT_EQ(names.size(), 145u);
  for (const std::string &name : names) {
    const std::string title = LevelDefinitions::getInstance()->levelDisplayName(name, false, 1);
    EXPECT_FALSE(title.empty()) << name;
    EXPECT_EQ(title.find('#'), std::string::npos) << name << ": " << title;
    // The prompt writes it in capitals on one line of its frame.
    EXPECT_LE(title.size(), 16u) << name << ": " << title;
  }
  EXPECT_EQ(strings->getString(std::string(Paperclip3Demo::kMultiLevelName) + "_level"), "Paperclip Pile");
  EXPECT_EQ(strings->getString(std::string(OfficeDemo::kMultiLevelName) + "_level"), "The Office");
  LevelDefinitions::deleteInstance();
}

TEST(CampaignTitles, LettersAndDigitsPartIntoTitleWords) {
  const struct {
    const char *level, *title;
  } kCases[] = {
      {"pc_truck_chase1", "Truck Chase 1"},   {"pc_ants1easy", "Ants 1 Easy"}, {"at_atlantis1part2", "Atlantis Part 2"},
      {"uf_ufo1", "UFO 1"},                   {"hh_iceresurfacer2", "Ice Resurfacer 2"},
      {"me_swordinstone1", "Sword in Stone 1"}, {"level", "Level"},
  };
  for (const auto &c : kCases)
    EXPECT_EQ(CampaignScripts::displayName(c.level), c.title) << c.level;

  // A "1" stays only where the list has its "2"; the titles keep the list's order.
  const std::vector<std::pair<std::string, std::string>> titles =
      CampaignScripts::levelTitles({"hh_hockey1", "hh_hockey2", "me_swordinstone1", "at_atlantis1part1"});
  const std::vector<std::pair<std::string, std::string>> expected = {{"hh_hockey1", "Hockey 1"},
                                                                      {"hh_hockey2", "Hockey 2"},
                                                                      {"me_swordinstone1", "Sword in Stone"},
                                                                      {"at_atlantis1part1", "Atlantis Part 1"}};
  EXPECT_EQ(titles, expected);
}

} // namespace
