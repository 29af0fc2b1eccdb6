#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "AssetTreeWriter.h"
#include "CampaignLevels.h"
#include "KMiscTools.h"
#include "StartupScriptWriter.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "screens/FailureWindow.h"
#include "text/StringTable.h"

namespace {

// The asset tool's string table read by the game.
class PlayTextsTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/playtexts_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    AssetTreeWriter tree(dir + "/game/");
    ASSERT_TRUE(tree.writeStrings());
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    StringTable::deleteInstance();
  }
  void TearDown() override {
    StringTable::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + dir + "'").c_str());
  }
  std::string dir;
};

TEST_F(PlayTextsTest, FailureWindowShowsTheTableTextOfEveryCause) {
  FailureWindow failure;
  const char *reasons[] = {"You were eaten!", "You ran out of time!",
                           "There is nothing left that is small enough to eat."};
  for (int kind = 0; kind < 3; ++kind) {
    failure.setReason(kind);
    EXPECT_EQ(failure.getReasonText(), reasons[kind]) << kind;
  }
  struct Key {
    const char *key, *text;
  } keys[] = {{"failureeaten2", "One of you was eaten!"}, {"torpedofail", "The torpedo got you!"}};
  for (const Key &k : keys) {
    failure.setReasonText(k.key);
    EXPECT_EQ(failure.getReasonText(), k.text) << k.key;
  }
  EXPECT_EQ(StringTable::getInstance()->getString("tip"), "Tip");
}

// Every tip title and text the start-up scripts name, the boost tip's among
// them, is in the table.
TEST_F(PlayTextsTest, TipKeysOfTheScriptsAreInTheTable) {
  StringTable *strings = StringTable::getInstance();
  const std::regex call("setTip(Title|Text)\\(\"([a-z_0-9]+)\"\\)");
  int found = 0;
  for (const StartupScript &script : startupScripts()) {
    const std::string text = script.text;
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      EXPECT_TRUE(strings->hasString((*it)[2])) << script.name << ": " << (*it)[2];
      ++found;
    }
  }
  EXPECT_GE(found, 4);
  EXPECT_TRUE(strings->hasString("tip_boost_title"));
  EXPECT_TRUE(strings->hasString("tip_boost_text"));
}

// The first level's tip names what a single player steers and boosts with,
// as the player's controller reads them: the mouse, the arrow keys, the
// letter keys the table binds, a gamepad's stick; Space, a mouse button or a
// gamepad's face button to boost. The boost tip names the boost buttons.
TEST_F(PlayTextsTest, TheFirstTipNamesTheControlsAndTheBoostTipTheBoostButtons) {
  StringTable *strings = StringTable::getInstance();
  const std::string letters = strings->getString("keyboardleft_w") + " " + strings->getString("keyboardleft_a") +
                              " " + strings->getString("keyboardleft_s") + " " +
                              strings->getString("keyboardleft_d");
  ASSERT_EQ(letters.size(), 7u);
  const std::string first = "tip_" + CampaignLevels::levelNames().front() + "_text";
  struct Case {
    std::string key;
    std::vector<std::string> words;
  } cases[] = {
      {first, {"mouse", "arrow keys", letters, "gamepad's stick", "Space", "mouse button", "A button", "boost"}},
      {"tip_boost_text", {"Space", "mouse button", "gamepad's A button"}},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(strings->hasString(c.key)) << c.key;
    const std::string text = strings->getString(c.key);
    for (const std::string &word : c.words)
      EXPECT_NE(text.find(word), std::string::npos) << c.key << " does not name \"" << word << "\": " << text;
  }
}

} // namespace
