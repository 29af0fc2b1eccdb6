#include "game/screens/StartupRunSupport.h"

#include "game/entity/control/SyntheticInput.h"
#include "screens/LogoEntry.h"
#include "screens/LogoScreens.h"
#include "windows/Window.h"

namespace {

TEST(LogoEntryTest, AlphaFadesInHoldsAndFadesOut) {
  struct Case {
    double t, alpha;
  } cases[] = {{0.0, 0.0}, {0.25, 0.5}, {0.5, 1.0},  {2.0, 1.0}, {3.5, 1.0},
               {3.75, 0.5}, {4.0, 0.0}, {9.0, 0.0}};
  for (const Case &c : cases) {
    LogoEntry logo("", "", false);
    logo.start();
    logo.update(c.t);
    EXPECT_NEAR(logo.getAlpha(), c.alpha, 1e-9) << c.t;
    EXPECT_TRUE(logo.isFinished()) << "a logo without a picture is over at once";
  }
}

TEST(LogoEntryTest, ATallLogoShrinksToTheWindowAndASmallOneIsCentred) {
  struct Case {
    int w, h, sw, sh;
    int x, y, drawnW, drawnH;
  } cases[] = {
      {1000, 400, 1024, 768, 12, 184, 1000, 400}, // smaller: its own size, centred
      {1001, 401, 1024, 768, 11, 183, 1001, 401}, // halves drop the fraction
      {2000, 1536, 1024, 768, 12, 0, 1000, 768}, // taller: the window's height, aspect kept
      {1000, 800, 800, 600, 25, 0, 750, 600},
      {300, 601, 800, 600, 250, 0, 300, 600},     // the scaled width rounds up
  };
  for (const Case &c : cases) {
    int x, y, w, h;
    LogoEntry::placePicture(c.w, c.h, c.sw, c.sh, x, y, w, h);
    EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
    EXPECT_EQ(w, c.drawnW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.drawnH) << c.w << "x" << c.h;
  }
}

class LogoScreensTest : public startuprun::StartupRunFixture {
protected:
  LogoScreens *logos() { return dynamic_cast<LogoScreens *>(Manager::getInstance()->getLogoScreens()); }
};

// Without input our logo shows for its 4 s; each missing distributor logo
// then costs one frame, and the screen leaves.
TEST_F(LogoScreensTest, TheSequenceRunsOnGameTimeAndPassesOverMissingLogos) {
  std::vector<int> current;
  std::vector<bool> visible;
  services.quitAfter = 275;
  services.onFrame = [&](int) {
    current.push_back(logos()->getCurrent());
    visible.push_back(logos()->isVisible());
  };
  EXPECT_EQ(run(), 0);
  ASSERT_GE(current.size(), 275u);
  int moved = -1;
  for (size_t i = 0; i < current.size(); i++)
    if (current[i] != 0) {
      moved = (int)i;
      break;
    }
  // 4 s of 0.016 s steps, give or take the sum's rounding.
  EXPECT_GE(moved, 248);
  EXPECT_LE(moved, 251);
  ASSERT_GT(moved, 0);
  EXPECT_EQ(current[moved], 1);
  EXPECT_EQ(current[moved + 1], 2);
  EXPECT_EQ(current[moved + 2], 3);
  EXPECT_TRUE(visible[moved + 2]);
  EXPECT_FALSE(visible.back()) << "hidden once it left";
}

// Which inputs move on from our logo: releases and the pad's accept, never
// a key press alone.
TEST_F(LogoScreensTest, AKeyReleaseAClickOrThePadAcceptSkipsTheLogo) {
  enum Input { KEY_PRESS, KEY_RELEASE, CLICK, PAD_ACCEPT };
  struct Case {
    Input input;
    bool skips;
  } cases[] = {{KEY_PRESS, false}, {KEY_RELEASE, true}, {CLICK, true}, {PAD_ACCEPT, true}};
  // The headless window never has the focus SDL wants for pad presses.
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  for (const Case &c : cases) {
    int movedAt = -1;
    SDL_JoystickID pad = -1;
    std::vector<SDL_JoystickID> pads;
    services.quitAfter = 20;
    services.onFrame = [&](int frame) {
      if (movedAt < 0 && logos()->getCurrent() != 0)
        movedAt = frame;
      Manager *manager = Manager::getInstance();
      if (c.input == PAD_ACCEPT && frame == 2)
        pad = synthetic::attachPad(Manager::getEngineWindow(), pads);
      if (frame == 5) {
        switch (c.input) {
        case KEY_PRESS:
        case KEY_RELEASE:
          synthetic::key(SDL_SCANCODE_SPACE, true);
          break;
        case CLICK:
          // The manager routes the mouse only while the window has SDL's
          // input focus, which a headless window never gets: the press
          // goes into the window tree where the manager would send it.
          manager->getRoot()->onMouseDown(manager->getScreenWidth() / 2, manager->getScreenHeight() / 2, 1);
          break;
        case PAD_ACCEPT:
          synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, true);
          break;
        }
      }
      if (frame == 8) {
        if (c.input == KEY_RELEASE)
          synthetic::key(SDL_SCANCODE_SPACE, false);
        if (c.input == PAD_ACCEPT)
          synthetic::button(pad, SDL_CONTROLLER_BUTTON_A, false);
        if (c.input == CLICK)
          manager->getRoot()->onMouseUpInside(manager->getScreenWidth() / 2, manager->getScreenHeight() / 2, 1);
      }
    };
    EXPECT_EQ(run(), 0);
    for (SDL_JoystickID id : pads)
      synthetic::detach(id);
    if (c.skips) {
      // Not before the release: a press alone never skips.
      EXPECT_GT(movedAt, c.input == PAD_ACCEPT ? 5 : 8) << c.input;
      EXPECT_LE(movedAt, 10) << c.input;
    } else {
      EXPECT_EQ(movedAt, -1) << c.input;
    }
  }
  unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
}

} // namespace
