#include "gui/input/ShellInputSupport.h"

#include "generic/KGraphicTestFixture.h"

#include "shell/Timer.h"

using namespace shelltest;

namespace {

class InputTest : public ShellFixture {
protected:
  PGUI::Input *input() { return PGUI::Input::getInstance(); }
};

TEST_F(InputTest, LeftButtonQueue) {
  struct Case {
    const char *name;
    bool startDown;   // state before the events
    std::vector<bool> events;
    std::vector<bool> afterUpdates; // left button after each update
  };
  const Case cases[] = {
      {"click within a frame", false, {true, false}, {true, false, false}},
      {"press only", false, {true}, {true, true}},
      {"six events, one per update", false,
       {true, false, true, false, true, false},
       {true, false, true, false, true, false, false}},
      // A queue that fell behind is dropped, but the button ends as its
      // last event left it.
      {"seven events end pressed", false,
       {true, false, true, false, true, false, true},
       {true, true}},
      {"nine events end released", true,
       {false, true, false, true, false, true, false, true, false},
       {false, false}},
      {"eight events end pressed", true,
       {false, true, false, true, false, true, false, true},
       {true, true}},
  };
  for (const Case &c : cases) {
    PGUI::Input::deleteInstance();
    PGUI::Input *in = input();
    if (c.startDown) {
      in->onLeftButtonDown();
      in->update();
      ASSERT_TRUE(in->isLeftButtonDown());
    }
    for (bool down : c.events)
      down ? in->onLeftButtonDown() : in->onLeftButtonUp();
    for (size_t i = 0; i < c.afterUpdates.size(); i++) {
      in->update();
      EXPECT_EQ(in->isLeftButtonDown(), c.afterUpdates[i]) << c.name << ", update " << i + 1;
    }
    EXPECT_EQ(in->getQueuedButtonCount(), 0u) << c.name;
  }
}

TEST_F(InputTest, ControllerQueriesOutsideTheTwoPads) {
  PGUI::Input *in = input();
  in->update();
  EXPECT_FALSE(in->isPadButtonDown((unsigned int)-1, 0));
  EXPECT_FALSE(in->isPadButtonDown(2, 0));
  EXPECT_FALSE(in->isPadButtonDown(0, 16));
  EXPECT_FALSE(in->isPadButtonDown(0, (unsigned int)-1));
  EXPECT_FALSE(in->wasStartPressed(2));
  EXPECT_FALSE(in->wasStartPressed((unsigned int)-1));
  // No controller: sticks at rest.
  EXPECT_EQ(in->getPadAxisX(0), 0.0);
  EXPECT_EQ(in->getPadAxisY(1), 0.0);
  EXPECT_EQ(in->getPadAxisX(-1), 0.0);
  EXPECT_EQ(in->getPadAxisY(2), 0.0);
  EXPECT_FALSE(in->wasAcceptPressed());
  EXPECT_FALSE(in->wasBackPressed());
  EXPECT_FALSE(in->enableJoystick(2));
  EXPECT_EQ(in->getJoystickName(-1), "");
  in->rumble(7, 1.0f, 1.0f); // harmless
}

TEST_F(InputTest, KeyTable) {
  PGUI::Input *in = input();
  struct Case {
    int engineKey, guiKey;
  };
  const Case cases[] = {{0, 0},  {23, 23}, {87, 87}, {88, 101}, {89, 89},  {99, 99},
                        {107, 100}, {100, -1}, {106, -1}, {-1, 88}, {500, -1}};
  for (const Case &c : cases)
    EXPECT_EQ(in->translateKey(c.engineKey), c.guiKey) << c.engineKey;

  // GUI 101 is the engine's 88; GUI 88 is no key at all.
  KInput::setKeyState(88, true);
  EXPECT_TRUE(in->isKeyDown(101));
  EXPECT_FALSE(in->isKeyDown(88));
  KInput::setKeyState(23, true);
  EXPECT_TRUE(in->isKeyDown(23));
  for (int outside : {-1, 102, 1000})
    EXPECT_FALSE(in->isKeyDown(outside)) << outside;
}

TEST_F(InputTest, NoKeysWhileTheGameWindowLacksFocus) {
  KInput::setKeyState(23, true);
  EXPECT_TRUE(input()->isKeyDown(23)); // no manager: counts as focused
  makeManager();
  ASSERT_FALSE(Manager::isWindowFocused()); // the headless window never has focus
  for (int key = 0; key < PGUI::Input::KEY_COUNT; key++)
    KInput::setKeyState(key, true);
  for (int key = 0; key < PGUI::Input::KEY_COUNT; key++)
    EXPECT_FALSE(input()->isKeyDown(key)) << key;
}

TEST_F(InputTest, PrintableCharacters) {
  for (int c = 0; c < 256; c++) {
    bool expected = c >= 32 && c <= 126 && c != '\\';
    EXPECT_EQ(PGUI::Input::isPrintableCharacter((char)c), expected) << c;
  }
}

TEST_F(InputTest, ControllersAtStartWhenTheSettingsAskForThem) {
  LogCapture capture;
  settings.joystickOnStart = true;
  PGUI::Input *in = input();
  std::vector<std::string> lines = logLines();
  std::vector<std::string> expected = {"Enabling Joystick 0", "KInput Enable Fail",
                                       "Enabling Joystick 1", "KInput Enable Fail"};
  EXPECT_EQ(lines, expected);
  // No controller attached: the engine's names for an empty slot.
  EXPECT_EQ(in->getJoystickName(0), "unknown2");
  EXPECT_EQ(in->getJoystickCompanyName(1), "unknown");
  EXPECT_TRUE(capture.has("joyName: unknown2"));
  EXPECT_TRUE(capture.has("companyName: unknown"));
}

TEST_F(InputTest, DeleteLogsItsLine) {
  input();
  PGUI::Input::deleteInstance();
  std::vector<std::string> lines = logLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Delete PGUI::Input");
  EXPECT_FALSE(PGUI::Input::exists());
}

// The touch-screen guess: on a first run, taps on a touch screen move the
// pointer in long jumps, each after a rest.
class TouchGuessTest : public ShellFixture {
protected:
  SDL_Window *sdlWindow = nullptr;

  void SetUp() override {
    ShellFixture::SetUp();
    if (HasFatalFailure())
      return;
    sdlWindow = SDL_CreateWindow("touch", 0, 0, 1000, 800, SDL_WINDOW_SHOWN);
    ASSERT_NE(sdlWindow, nullptr);
    g_stepTime = 0.016;
  }

  void TearDown() override {
    if (sdlWindow)
      SDL_DestroyWindow(sdlWindow);
    ShellFixture::TearDown();
  }

  void moveTo(int x, int y) { SDL_WarpMouseInWindow(sdlWindow, x, y); }

  void updates(int count) {
    for (int i = 0; i < count; i++)
      PGUI::Input::getInstance()->update();
  }

  // One tap: rest for the given number of updates, then jump.
  void restThenJump(int restUpdates, int x, int y) {
    updates(restUpdates);
    moveTo(x, y);
    updates(1);
  }
};

TEST_F(TouchGuessTest, ThreeJumpsAfterRestsSwitchToTouch) {
  settings.runCount = 1;
  settings.customCursor = true;
  moveTo(10, 10);
  PGUI::Input *in = PGUI::Input::getInstance();
  ASSERT_TRUE(in->isTrackingFirstRun());
  updates(11); // nothing is measured over the first frames

  // 32 updates of rest: 0.512 s > 0.5 s.
  restThenJump(32, 300, 10);
  restThenJump(32, 300, 400);
  EXPECT_EQ(in->getJumpCount(), 2);
  in->switchToTouchControls(); // two are not enough
  EXPECT_EQ(settings.writes, 0);
  EXPECT_EQ(settings.controlMethod, 0);

  restThenJump(32, 10, 400);
  EXPECT_EQ(in->getJumpCount(), 3);
  in->switchToTouchControls();
  EXPECT_EQ(settings.controlMethod, 2);
  EXPECT_TRUE(settings.probablyTablet);
  EXPECT_FALSE(settings.customCursor);
  EXPECT_EQ(settings.writes, 1);
  EXPECT_EQ(services.tipRefreshes, 1);
}

TEST_F(TouchGuessTest, MouseLikeMovementIsNoJump) {
  settings.runCount = 1;
  moveTo(10, 10);
  PGUI::Input *in = PGUI::Input::getInstance();
  updates(11);
  restThenJump(31, 500, 10);   // rest of 0.496 s: too short
  restThenJump(40, 700, 10);   // 200 pixels: not more than 200
  restThenJump(40, 700, 11);   // one pixel
  // A glide: long distance, but in small steps without rests.
  for (int x = 700; x > 0; x -= 20) {
    moveTo(x, 11);
    updates(1);
  }
  EXPECT_EQ(in->getJumpCount(), 0);
}

TEST_F(TouchGuessTest, OnlyOnTheFirstRun) {
  settings.runCount = 2;
  moveTo(10, 10);
  PGUI::Input *in = PGUI::Input::getInstance();
  EXPECT_FALSE(in->isTrackingFirstRun());
  updates(11);
  for (int i = 0; i < 4; i++)
    restThenJump(40, i % 2 ? 10 : 900, 10);
  EXPECT_EQ(in->getJumpCount(), 0);
  in->switchToTouchControls();
  EXPECT_EQ(settings.writes, 0);
  EXPECT_EQ(services.tipRefreshes, 0);
}

} // namespace
