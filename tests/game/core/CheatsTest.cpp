/*
 * Feeds key events to the Cheats singleton and checks which flags they switch. Typed characters
 * collect in a window of the last eight, padded with blanks, and a code word at its end takes
 * effect and blanks the window. Key presses go the same way through onKey, but the developer keys
 * also need developer mode and a held Tab, which comes from KInput's key state and not from the
 * event.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "input/InputEvent.h"
#include "KInput.h"
#include "data/Paths.h"
#include "core/Cheats.h"

namespace {

const int KEY_TAB = 23;

class CheatsTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/cheats_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Set before the singleton is made, so that a user folder looked up from then on lies in the
    // temporary one.
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    cheats = Cheats::getInstance();
  }
  void TearDown() override {
    // The key state is static and outlives the fixture; a Tab left down would reach the next test.
    KInput::setKeyState(KEY_TAB, false);
    Cheats::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  void type(const std::string &text) {
    for (char c : text) {
      PGUI::InputEvent event;
      event.kind = PGUI::InputEvent::CHARACTER;
      event.character = (uint8_t)c;
      cheats->onKey(event);
    }
  }
  // Tab must be down before onKey runs, as the event itself does not carry it.
  void press(int key, bool withTab) {
    KInput::setKeyState(KEY_TAB, withTab);
    PGUI::InputEvent event;
    event.kind = PGUI::InputEvent::KEY_DOWN;
    event.key = key;
    cheats->onKey(event);
    KInput::setKeyState(KEY_TAB, false);
  }

  Cheats *cheats = nullptr;
  std::string m_dir;
};

TEST_F(CheatsTest, DeveloperCodeTogglesDeveloperMode) {
  EXPECT_FALSE(cheats->developerMode);
  type("xquirmab");
  EXPECT_TRUE(cheats->developerMode) << "one character before the code does not matter";
  EXPECT_EQ(cheats->getTypedKeys(), std::string(8, ' '));
  type("quirmab");
  EXPECT_FALSE(cheats->developerMode);
}

TEST_F(CheatsTest, OnlyCharactersFromZeroToZCount) {
  // Nine characters are typed, but the window sees only the seven of the code.
  type("qui rm{ab");
  EXPECT_TRUE(cheats->developerMode) << "a blank and a code above 122 are skipped";
  type("quiXrmab");
  EXPECT_TRUE(cheats->developerMode) << "a letter in between spoils the word";
  EXPECT_EQ(cheats->getTypedKeys(), "quiXrmab");
}

TEST_F(CheatsTest, DeveloperKeysNeedDeveloperModeAndTab) {
  press(53, true);
  press(57, true);
  EXPECT_FALSE(cheats->debugDraw);
  EXPECT_EQ(cheats->screenPreview, 0);
  type("quirmab");
  press(53, false);
  EXPECT_FALSE(cheats->debugDraw) << "without Tab";
  struct Case {
    int key;
    bool Cheats::*flag;
  };
  // Each key is pressed twice, on and off again, so all the flags are false when the keys in
  // between are tried.
  for (Case c : {Case{53, &Cheats::debugDraw}, Case{54, &Cheats::debugDrawPaths}, Case{55, &Cheats::debugDrawQuadTrees},
                 Case{58, &Cheats::debugDrawSnow}, Case{60, &Cheats::debugDrawWater}}) {
    press(c.key, true);
    EXPECT_TRUE(cheats->*c.flag) << c.key;
    press(c.key, true);
    EXPECT_FALSE(cheats->*c.flag) << c.key;
  }
  press(52, true);
  press(56, true);
  press(59, true);
  EXPECT_FALSE(cheats->debugDraw || cheats->debugDrawPaths || cheats->debugDrawQuadTrees || cheats->debugDrawSnow ||
               cheats->debugDrawWater);
}

TEST_F(CheatsTest, PreviewModeCyclesThroughNine) {
  type("quirmab");
  for (int i = 1; i <= 8; i++) {
    press(57, true);
    EXPECT_EQ(cheats->screenPreview, i);
  }
  // The values run from 0 to 8, so the ninth press wraps round to 0.
  press(57, true);
  EXPECT_EQ(cheats->screenPreview, 0);
}

TEST_F(CheatsTest, GraveKeyClearsTheTypedWordInDeveloperMode) {
  type("quirmab");
  type("quirm");
  press(101, false);
  EXPECT_EQ(cheats->getTypedKeys(), std::string(8, ' '));
  // Had "quirm" been kept, these two letters would complete the code and switch developer mode
  // off.
  type("ab");
  EXPECT_TRUE(cheats->developerMode) << "the half-typed code was forgotten";
}

TEST_F(CheatsTest, LevelWordUnlocksEveryLevel) {
  std::string word = Cheats::levelWord();
  ASSERT_EQ(word.size(), 6u);
  // Half the word must do nothing; the flag changes only when the rest follows.
  type(word.substr(0, 3));
  EXPECT_FALSE(cheats->allLevelsUnlocked);
  type(word.substr(3));
  EXPECT_TRUE(cheats->allLevelsUnlocked);
  EXPECT_EQ(cheats->getTypedKeys(), std::string(8, ' '));
  EXPECT_FALSE(cheats->developerMode);
}

} // namespace
