/*
 * Feeds simulated keys, mouse motion and pad input to the player's controller and checks the
 * direction, flick and boost that come out. A test puts the devices into a state, then read() runs
 * an update and returns the direction of the device that won. Mouse motions linger in a history of
 * seven frames, and key states carry over from case to case, so loops that share a controller
 * release what they pressed and idle the mouse where its history would matter.
 */
#include "game/entity/control/PlayerControlTestSupport.h"

#include <cmath>

#include "core/Options.h"

namespace {

class PlayerInputTest : public PlayerControlFixture {
protected:
  static double length(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }
};

TEST_F(PlayerInputTest, LetterKeysFollowTheStringTable) {
  // Codes run through the alphabet from A = 25, so Q, 16 letters on, is 41 and W is 47. Case makes
  // no difference. A text that is not one plain letter, such as "zz" or "1", gives 25, the code of
  // A, and not the default of 47 for this direction.
  struct Case {
    const char *text;
    int code;
  } cases[] = {{"Z", 50}, {"z", 50}, {"q", 41}, {"zz", 25}, {"1", 25}, {"", 25}, {"é", 25}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    useStrings({{"keyboardleft_w", c.text}});
    ControllerGreyGoo control;
    EXPECT_EQ(control.getKeyUp(), c.code);
    // The keys the table does not name keep A, S and D.
    EXPECT_EQ(control.getKeyLeft(), 25);
    EXPECT_EQ(control.getKeyDown(), 43);
    EXPECT_EQ(control.getKeyRight(), 28);
  }
  useStrings({});
  EXPECT_EQ(ControllerGreyGoo().getKeyUp(), 47);
}

TEST_F(PlayerInputTest, ABoundLetterSteersAndTheDefaultOneNoLonger) {
  useStrings({{"keyboardleft_w", "Z"}, {"keyboardleft_a", "Q"}});
  makePlayer();
  goo->setControlKind(ControllerGreyGoo::KIND_ASDF);
  key(SDL_SCANCODE_Z, true);
  Point2D d = read();
  EXPECT_DOUBLE_EQ(d.x, 0.0);
  EXPECT_DOUBLE_EQ(d.y, -1.0);
  key(SDL_SCANCODE_Z, false);
  // W is the default for up and must be dead once Z is bound: a binding replaces the default, it
  // does not add to it.
  key(SDL_SCANCODE_W, true);
  d = read();
  EXPECT_DOUBLE_EQ(length(d), 0.0);
  key(SDL_SCANCODE_W, false);
  key(SDL_SCANCODE_Q, true);
  d = read();
  EXPECT_DOUBLE_EQ(d.x, -1.0);
}

TEST_F(PlayerInputTest, KeyDirections) {
  // Opposite keys cancel, and what is left is scaled to length 1: left and up make (-1, -1), of
  // length 1.414, hence 0.7071 on each axis.
  struct Case {
    const char *what;
    std::vector<SDL_Scancode> keys;
    double x, y;
  } cases[] = {
      {"nothing", {}, 0.0, 0.0},
      {"left and up", {SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}, -0.7071067811865476, -0.7071067811865476},
      {"left and right", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, 0.0, 0.0},
      {"down", {SDL_SCANCODE_DOWN}, 0.0, 1.0},
      {"all four", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN},
       0.0, 0.0},
      {"d and s", {SDL_SCANCODE_D, SDL_SCANCODE_S}, 0.7071067811865476, 0.7071067811865476},
  };
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (SDL_Scancode k : c.keys)
      key(k, true);
    const Point2D d = read();
    EXPECT_NEAR(d.x, c.x, 1e-12);
    EXPECT_NEAR(d.y, c.y, 1e-12);
    for (SDL_Scancode k : c.keys)
      key(k, false);
    // Released keys give nothing at the next update.
    EXPECT_DOUBLE_EQ(length(read()), 0.0);
  }
}

TEST_F(PlayerInputTest, AKeyMustBeHeldLongerThanAHundredthOfASecond) {
  makePlayer();
  key(SDL_SCANCODE_RIGHT, true);
  window->processEvents();
  double hold = 0.0;
  // The clock is moved by hand because the usual 16 ms frame would pass the threshold in one step.
  // The hold time is exactly 0.01 after the first frame, which is not enough, and 0.02 after the
  // second, which is.
  Timer::getInstance()->update(ticks + 10); // a 10 ms frame
  goo->updateKeyTime(ControllerGreyGoo::KEY_RIGHT_ARROW, hold);
  EXPECT_DOUBLE_EQ(hold, 0.01);
  EXPECT_DOUBLE_EQ(ControllerGreyGoo::keyDirection(0.0, hold, 0.0, 0.0).x, 0.0);
  Timer::getInstance()->update(ticks + 20);
  goo->updateKeyTime(ControllerGreyGoo::KEY_RIGHT_ARROW, hold);
  EXPECT_DOUBLE_EQ(ControllerGreyGoo::keyDirection(0.0, hold, 0.0, 0.0).x, 1.0);
}

// The devices that take part per control kind: the mouse moved to length 2,
// the right arrow (length 1), the W key (length 1, up), pad 0's stick at
// 0.5 down and pad 1's at 0.8 left.
TEST_F(PlayerInputTest, DeviceChoicePerControlKind) {
  // Initialisers in one declaration run left to right, so pad0 is attached first. The order
  // matters, as the kinds pick a pad by its index.
  const SDL_JoystickID pad0 = attachPad(), pad1 = attachPad();
  if (pad0 < 0 || pad1 < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  enum { MOUSE = 1, ARROW = 2, LETTER = 4, PAD0 = 8, PAD1 = 16 };
  enum Winner { NONE, BY_MOUSE, BY_ARROW, BY_LETTER, BY_PAD0, BY_PAD1 };
  // Among the devices a kind allows, the longest direction wins: under kind 0 the mouse at 2 beats
  // the keys at 1, and those beat pad 0 at 0.5. Kind 1 takes the mouse and pad 1, kind 2 just the
  // arrows, and kind 4 the keys and pad 0 but not the mouse. Under kinds 2 and 3 the winner steers
  // without being reported. An unknown kind such as 7 gives no direction.
  struct Case {
    int kind;
    int devices;
    Winner winner;
    bool reported; // the play screen hears of the device
  } cases[] = {
      {0, MOUSE | ARROW | LETTER | PAD0, BY_MOUSE, true},
      {0, ARROW | PAD0, BY_ARROW, true},
      {0, ARROW | LETTER | PAD0, BY_LETTER, true}, // equal lengths: the arrows must be longer
      {0, LETTER | PAD0, BY_LETTER, true},
      {0, PAD0, BY_PAD0, true},
      {0, PAD1, NONE, false},
      {1, PAD1 | ARROW | LETTER, BY_PAD1, true},
      {1, MOUSE | PAD1, BY_MOUSE, true},
      {1, PAD0 | ARROW, NONE, false},
      {2, MOUSE | ARROW | LETTER | PAD0, BY_ARROW, false},
      {2, MOUSE | LETTER | PAD0, NONE, false},
      {3, MOUSE | ARROW | LETTER | PAD0, BY_LETTER, false},
      {4, MOUSE | PAD0, BY_PAD0, true},
      {4, MOUSE | LETTER | PAD0, BY_LETTER, true},
      {4, ARROW | LETTER, BY_LETTER, true}, // equal lengths: the arrows must be longer
      {4, PAD1, NONE, false},
      {7, MOUSE | ARROW | LETTER | PAD0 | PAD1, NONE, false},
  };
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " devices " << c.devices);
    goo->setControlKind(c.kind);
    if (c.devices & ARROW)
      key(SDL_SCANCODE_RIGHT, true);
    if (c.devices & LETTER)
      key(SDL_SCANCODE_W, true);
    stick(pad0, 0.0, (c.devices & PAD0) ? 0.5 : 0.0);
    stick(pad1, (c.devices & PAD1) ? -0.8 : 0.0, 0.0);
    // 80 pixels smoothed by 0.4 over 40 pixels per unit.
    mouseMotion((c.devices & MOUSE) ? 200 : 0, 0);
    // Taken before read(), because earlier cases may have left these above zero and the checks
    // below ask whether this one update raised them.
    const double mouseTime = screen()->getMouseUseTime();
    const double keyTime = screen()->getKeyboardUseTime();
    const double padTime = screen()->getGamepadUseTime();
    const Point2D d = read();

    Point2D expected;
    switch (c.winner) {
    case BY_MOUSE: expected = Point2D(2.0, 0.0); break;
    case BY_ARROW: expected = Point2D(1.0, 0.0); break;
    case BY_LETTER: expected = Point2D(0.0, -1.0); break;
    case BY_PAD0: expected = Point2D(0.0, 0.5); break;
    case BY_PAD1: expected = Point2D(-0.8, 0.0); break;
    default: break;
    }
    EXPECT_NEAR(d.x, expected.x, 1e-3);
    EXPECT_NEAR(d.y, expected.y, 1e-3);
    EXPECT_EQ(goo->didMouseWin(), c.reported && c.winner == BY_MOUSE);
    EXPECT_EQ(goo->didKeysWin(), c.reported && (c.winner == BY_ARROW || c.winner == BY_LETTER));
    EXPECT_EQ(goo->didPadWin(), c.reported && (c.winner == BY_PAD0 || c.winner == BY_PAD1));
    EXPECT_EQ(screen()->getMouseUseTime() > mouseTime, goo->didMouseWin());
    EXPECT_EQ(screen()->getKeyboardUseTime() > keyTime, goo->didKeysWin());
    EXPECT_EQ(screen()->getGamepadUseTime() > padTime, goo->didPadWin());

    key(SDL_SCANCODE_RIGHT, false);
    key(SDL_SCANCODE_W, false);
    mouseMotion(0, 0);
    // Clear the mouse history before the next case.
    for (int i = 0; i < 8; ++i)
      read();
  }
  EXPECT_TRUE(screen()->wasKeyboardUsed());
  EXPECT_TRUE(screen()->wasGamepadUsed());
}

// With all lengths at zero nothing may be reported; otherwise an untouched pad would pass for the
// device in use.
TEST_F(PlayerInputTest, IdleDevicesChooseThePadWithoutReportingIt) {
  makePlayer();
  const Point2D d = read();
  EXPECT_DOUBLE_EQ(length(d), 0.0);
  EXPECT_FALSE(goo->didPadWin());
  EXPECT_FALSE(goo->didMouseWin());
  EXPECT_FALSE(goo->didKeysWin());
  EXPECT_EQ(screen()->getGamepadUseTime(), 0.0);
}

TEST_F(PlayerInputTest, TheStickHasADeadZoneAndTheDpadWinsWhenLonger) {
  const SDL_JoystickID pad = attachPad();
  if (pad < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  // The dead zone ends between the tested 0.06 and 0.08. A full corner measures 1.414 and is
  // scaled back to 1, giving 0.7071 on each axis. The stick at (-1, -0.5) measures 1.118, so it
  // beats the d-pad's 1 and comes out as (-0.8944, -0.4472).
  struct Case {
    const char *what;
    double sx, sy;
    int dpadButton; // -1 none
    double x, y;
  } cases[] = {
      {"inside the dead zone", 0.06, -0.06, -1, 0.0, 0.0},
      {"just outside it", 0.08, -0.08, -1, 0.08, -0.08},
      {"a full corner is clamped", 1.0, 1.0, -1, 0.7071, 0.7071},
      {"the d-pad over a half stick", 0.5, 0.0, SDL_CONTROLLER_BUTTON_DPAD_UP, 0.0, -1.0},
      {"a long stick over the d-pad", -1.0, -0.5, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -0.8944, -0.4472},
      // A full stick reads just below 1 (32767 of 32768).
      {"the d-pad over a full stick", -1.0, 0.0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1.0, 0.0},
      {"the d-pad alone", 0.0, 0.0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1.0, 0.0},
  };
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    stick(pad, c.sx, c.sy);
    if (c.dpadButton >= 0)
      button(pad, c.dpadButton, true);
    const Point2D d = read();
    EXPECT_NEAR(d.x, c.x, 1e-3);
    EXPECT_NEAR(d.y, c.y, 1e-3);
    if (c.dpadButton >= 0)
      button(pad, c.dpadButton, false);
  }
}

TEST_F(PlayerInputTest, MouseMotionIsSmoothedOverTheLastSevenFrames) {
  makePlayer();
  mouseMotion(100, 0);
  read();
  // The newest frame weighs 0.4; over the next two idle frames the same motion weighs 0.25 and
  // then 0.15625, each 0.625 times the one before. So 100 pixels read as 40, 25 and 15.625.
  EXPECT_DOUBLE_EQ(goo->getMouseMotion().x, 40.0);
  mouseMotion(0, 0);
  read();
  EXPECT_DOUBLE_EQ(goo->getMouseMotion().x, 25.0);
  read();
  EXPECT_DOUBLE_EQ(goo->getMouseMotion().x, 15.625);
  for (int i = 0; i < 4; ++i)
    read();
  EXPECT_EQ(goo->getMouseHistorySize(), 7u);
  EXPECT_GT(goo->getMouseMotion().x, 0.0);
  read(); // the first motion leaves the history
  EXPECT_EQ(goo->getMouseHistorySize(), 7u);
  EXPECT_DOUBLE_EQ(goo->getMouseMotion().x, 0.0);
}

TEST_F(PlayerInputTest, SensitivityScalesTheMouse) {
  // At 0.5 the 40 smoothed pixels make one unit, at 0.0 a fifth of one. Both 0.75 and 1.0 end at
  // the cap of 2.0.
  struct Case {
    double sensitivity;
    double x; // of 100 pixels, smoothed to 40
  } cases[] = {{0.5, 1.0}, {0.0, 0.2}, {1.0, 2.0}, {0.75, 2.0}};
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sensitivity);
    Options::getInstance()->setSensitivity(c.sensitivity);
    mouseMotion(100, 0);
    const Point2D d = read();
    EXPECT_NEAR(d.x, std::min(c.x, 2.0), 1e-9);
    mouseMotion(0, 0);
    // Seven idle reads push the motion out of the history; the eighth is a spare.
    for (int i = 0; i < 8; ++i)
      read();
  }
}

TEST_F(PlayerInputTest, FourFastMotionsOneWayMakeAFlick) {
  makePlayer();
  for (int i = 0; i < 3; ++i) {
    mouseMotion(200, -10);
    read();
    EXPECT_FALSE(goo->isFlickActive()) << i;
  }
  // The fourth fast motion in a row starts the flick, and its time already includes this update,
  // hence 0.016 below.
  mouseMotion(200, 10);
  read();
  ASSERT_TRUE(goo->isFlickActive());
  EXPECT_NEAR(goo->getFlickDirection().x, 1.0, 1e-3);
  EXPECT_NEAR(goo->getFlickTime(), 0.016, 1e-12);

  // It lasts while the mouse rests, for two seconds after the last four
  // fast motions (three more updates keep them in the history).
  mouseMotion(0, 0);
  for (int i = 0; i < 3 + 120; ++i)
    read();
  EXPECT_TRUE(goo->isFlickActive());
  // While all four fast motions are in the history the time keeps restarting, so it is still 0.016
  // after three idle reads. The next 120 bring it to 1.936; six more make 2.032, past the two
  // seconds.
  EXPECT_NEAR(goo->getFlickTime(), 121 * 0.016, 1e-9);
  for (int i = 0; i < 6; ++i)
    read();
  EXPECT_FALSE(goo->isFlickActive());
}

TEST_F(PlayerInputTest, FlicksNeedSpeedOneDirectionAndEndOnATurn) {
  // Speed is judged after sensitivity: 60 pixels a frame are too slow at 0.5 but enough at 1.0,
  // while 200 fail at 0.0. The zigzag is fast enough and fails on direction alone; the 5 pixels of
  // sway in the last row are tolerated.
  struct Case {
    const char *what;
    double sensitivity;
    std::vector<Point2D> motions;
    bool flick;
  } cases[] = {
      {"zigzag", 0.5, {{200, 0}, {0, 200}, {200, 0}, {0, 200}, {200, 0}}, false},
      {"too slow", 0.5, {{60, 0}, {60, 0}, {60, 0}, {60, 0}}, false},
      {"slow but sensitive", 1.0, {{60, 0}, {60, 0}, {60, 0}, {60, 0}}, true},
      {"fast but insensitive", 0.0, {{200, 0}, {200, 0}, {200, 0}, {200, 0}}, false},
      {"upwards", 0.5, {{0, -300}, {5, -300}, {-5, -300}, {0, -300}}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh controller: the history of an earlier case could start a
    // flick of its own.
    ControllerGreyGoo fresh;
    goo = &fresh;
    Options::getInstance()->setSensitivity(c.sensitivity);
    for (const Point2D &m : c.motions) {
      mouseMotion(int(m.x), int(m.y));
      read();
    }
    EXPECT_EQ(goo->isFlickActive(), c.flick);
    // A motion against the flick ends it at once.
    mouseMotion(-int(c.motions.back().x), -int(c.motions.back().y));
    read();
    EXPECT_FALSE(goo->isFlickActive());
    // The local controller dies at the end of the round, so goo must not keep its address. An
    // ASSERT above would return before this line and leave it dangling.
    goo = nullptr;
  }
}

TEST_F(PlayerInputTest, BoostNeedsAButtonOfTheKindAndAQuarterOfEnergyPerSecond) {
  const SDL_JoystickID pad0 = attachPad(), pad1 = attachPad();
  if (pad0 < 0 || pad1 < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  enum { SPACE = 1, MOUSE = 2, PAD0 = 4, PAD1 = 8 };
  // An update refills first and tests afterwards. The need is 0.004 and the refill 0.0008, so
  // 0.0032 before the update is the edge, probed 1e-12 to either side.
  const double need = 0.25 * 0.016, refill = 0.05 * 0.016;
  // Space boosts under kinds 0 and 3 but not 1, the right mouse button under 0 and 1 but not 2 or
  // 4, pad 0 under 0 and 4, and pad 1 under 1. Methods 1 and 4 refuse space, mouse and pad 0 even
  // when all are held.
  struct Case {
    int method, kind, buttons;
    double energy; // before the update's refill
    bool boosting;
  } cases[] = {
      {0, 0, SPACE, 1.0, true},
      {0, 0, MOUSE, 1.0, true},
      {0, 0, PAD0, 1.0, true},
      {0, 0, PAD1, 1.0, false},
      {0, 1, SPACE, 1.0, false},
      {0, 1, MOUSE, 1.0, true},
      {0, 1, PAD1, 1.0, true},
      {0, 2, MOUSE | PAD0, 1.0, false},
      {0, 3, SPACE, 1.0, true},
      {0, 4, PAD0, 1.0, true},
      {0, 4, MOUSE, 1.0, false},
      {0, 9, SPACE | MOUSE | PAD0, 1.0, false},
      {4, 0, SPACE | MOUSE | PAD0, 1.0, false},
      {1, 0, SPACE | MOUSE | PAD0, 1.0, false}, // no touches on this platform
      {0, 0, SPACE, need - refill + 1e-12, true},
      {0, 0, SPACE, need - refill - 1e-12, false},
      {0, 0, 0, 1.0, false},
  };
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " kind " << c.kind
                                      << " buttons " << c.buttons << " energy " << c.energy);
    Options::getInstance()->setControlMethod(c.method);
    goo->setControlKind(c.kind);
    goo->setBoostEnergy(c.energy);
    if (c.buttons & SPACE)
      key(SDL_SCANCODE_SPACE, true);
    if (c.buttons & MOUSE)
      PGUI::Input::getInstance()->onRightButtonDown();
    // Both pad buttons are written in each round, up or down, so they need no release; space and
    // the mouse button are just pressed above and must be let go below.
    button(pad0, SDL_CONTROLLER_BUTTON_Y, (c.buttons & PAD0) != 0);
    button(pad1, SDL_CONTROLLER_BUTTON_A, (c.buttons & PAD1) != 0);
    read();
    EXPECT_EQ(goo->isBoosting(), c.boosting);
    // Nothing in the controller spends the energy.
    EXPECT_NEAR(goo->getBoostEnergy(), std::min(c.energy + refill, 1.0), 1e-15);
    key(SDL_SCANCODE_SPACE, false);
    PGUI::Input::getInstance()->onRightButtonUp();
  }
}

TEST_F(PlayerInputTest, BoostingStretchesKeysAndPadButNotTheMouse) {
  makePlayer();
  goo->setBoostEnergy(1.0);
  key(SDL_SCANCODE_RIGHT, true);
  key(SDL_SCANCODE_SPACE, true);
  pump();
  goo->update();
  EXPECT_TRUE(goo->isBoosting());
  // Longer than 1.01: the strong-input timer restarts.
  EXPECT_EQ(goo->getTimeSinceStrongInput(), 0.0);
  key(SDL_SCANCODE_SPACE, false);
  pump();
  goo->update();
  EXPECT_FALSE(goo->isBoosting());
  // Without the boost the arrow has length 1, under the 1.01 that counts as strong, so the timer
  // gains one frame.
  EXPECT_NEAR(goo->getTimeSinceStrongInput(), 0.016, 1e-12);
}

TEST_F(PlayerInputTest, EnergyStaysWithinItsLimits) {
  ControllerGreyGoo control;
  control.addBoostEnergy(5.0);
  EXPECT_EQ(control.getBoostEnergy(), 1.0);
  control.addBoostEnergy(-0.25);
  EXPECT_EQ(control.getBoostEnergy(), 0.75);
  control.addBoostEnergy(-5.0);
  EXPECT_EQ(control.getBoostEnergy(), 0.0);
  // Raising the limit adds no energy by itself: from 0, adding 1.5 gives 1.5, which the old limit
  // of 1 would have cut.
  control.setMaxBoostEnergy(2.0);
  control.addBoostEnergy(1.5);
  EXPECT_EQ(control.getBoostEnergy(), 1.5);
}

TEST_F(PlayerInputTest, ACopyDropsTheHistoryAndTheTouchTarget) {
  makePlayer();
  goo->setControlKind(ControllerGreyGoo::KIND_KEYBOARD);
  goo->setBoostEnergy(0.5);
  mouseMotion(100, 0);
  read();
  boost::shared_ptr<EntityController> copy = goo->clone();
  ControllerGreyGoo *twin = static_cast<ControllerGreyGoo *>(copy.get());
  EXPECT_EQ(twin->getType(), 3);
  EXPECT_EQ(twin->getControlKind(), ControllerGreyGoo::KIND_KEYBOARD);
  // The read() above refilled 0.0008, and the copy carries the energy of that moment, 0.5008, not
  // the 0.5 set earlier.
  EXPECT_DOUBLE_EQ(twin->getBoostEnergy(), 0.5 + 0.05 * 0.016);
  EXPECT_EQ(twin->getMouseHistorySize(), 0u);
  EXPECT_FALSE(twin->hasTouchTarget());
  EXPECT_EQ(twin->currentPriority(), 1.0);
}

TEST(PlayerControlNames, NamesOfTheKinds) {
  EXPECT_EQ(playerControlName(0), "all");
  EXPECT_EQ(playerControlName(1), "mouse");
  EXPECT_EQ(playerControlName(2), "arrows");
  EXPECT_EQ(playerControlName(3), "asdf");
  EXPECT_EQ(playerControlName(4), "keyboard");
  // Numbers outside 0 to 4 are named "all", although steering treats them differently: kind 7 in
  // DeviceChoicePerControlKind lets no device win.
  EXPECT_EQ(playerControlName(5), "all");
  EXPECT_EQ(playerControlName(-1), "all");
}

TEST_F(PlayerInputTest, TheMouseKindSteersAndRumblesPadOne) {
  ControllerGreyGoo control;
  // The loop runs one past each end of the named kinds, to -1 and 5, where pad 0 is still the
  // answer.
  for (int kind = -1; kind <= 5; ++kind) {
    control.setControlKind(kind);
    EXPECT_EQ(control.getPadIndex(), kind == 1 ? 1 : 0) << kind;
  }
}

} // namespace
