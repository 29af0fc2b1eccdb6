/*
 * Drives the display dialog on a real window and asks SDL, not just the game's options, whether
 * the full-screen box really switched it. The fixture skips unless the x11 driver is chosen, and
 * restartInAWindow then rebuilds window, manager and screens around a 1280x720 window. The test
 * walks through the dialogs for pictures, then ticks and unticks the full-screen box, letting the
 * window settle after each switch before checking its state.
 */
#include "game/screens/OptionsScreensSupport.h"

#include <cstdlib>

#include <stb_image_write.h>

#include "containers/FancyWindow.h"
#include "graphics/CanvasScaler.h"
#include "screens/NotifyOkWindow.h"
#include "play/SwitchToTabletWindow.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"

using namespace optionstest;

namespace {

// The display dialog on a real X window (a virtual X server): the
// full-screen box switches the window at once and back. Without an X
// display the test has nothing to look at and is skipped. With
// MUNCH_SCREENSHOT_DIR set it also leaves a picture of each screen there.
class DisplayWindowXvfbTest : public OptionsFixture {
protected:
  void SetUp() override {
    const char *driver = SDL_getenv("SDL_VIDEODRIVER");
    // The null check comes first because a std::string must not be built from a null pointer.
    // Skipping here leaves the base SetUp undone and the test body unrun, yet the framework still
    // calls TearDown.
    if (!driver || std::string(driver) != "x11")
      GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 on a (virtual) X display";
    OptionsFixture::SetUp();
  }

  // A fresh start in a 1280 x 720 window, with that mode offered both ways.
  void restartInAWindow() {
    // Taken down from the top, screens before manager before window, and built up again below in
    // the opposite order.
    deleteOptionScreens();
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    DisplayModes::createInstance(1920, 1080, {mode(1920, 1080, 32), mode(1280, 720, 32)});
    ASSERT_TRUE(DisplayModes::getInstance()->hasMode(1280, 720, 32, true)) << "the X screen must be larger";
    g_options->setSavedWidth(1280);
    g_options->setSavedHeight(720);
    g_options->setSavedDepth(32);
    g_options->setSavedWindowed(true);
    // The options must be written and read back before the window is created, so that the windowed
    // state is in effect by then and not just saved.
    ASSERT_TRUE(g_options->writeXML());
    readBack();
    ASSERT_TRUE(g_options->getWindowed());
    Manager::createEngineWindow();
    // The fixture's manager and window pointers referred to the deleted objects and have to be
    // fetched again.
    manager = Manager::getInstance();
    ASSERT_TRUE(manager->hasGameWindow());
    window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    buildOptionScreens();
    // Set after buildOptionScreens, because that makes a new dialog. It lets the full-screen box
    // act on the engine's window.
    display->useEngineWindow = true;
  }

  // The desktop variant of full screen in SDL includes this bit, so both kinds count.
  bool isFullScreen() { return (SDL_GetWindowFlags(window->getSDLWindow()) & SDL_WINDOW_FULLSCREEN) != 0; }

  // Lets the X server settle, then keeps a picture of the frame.
  void settleAndShoot(const std::string &name) {
    // At least 200 ms in 20 steps, with a frame run in each. This happens with or without a
    // picture folder, since the checks after a switch rely on the wait.
    for (int i = 0; i < 20; ++i) {
      SDL_Delay(10);
      frames(1);
    }
    const char *folder = SDL_getenv("MUNCH_SCREENSHOT_DIR");
    if (!folder)
      return;
    manager->update();
    manager->draw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->getRenderer(), &w, &h);
    // Bytes in R, G, B, A order, as the PNG writer takes them.
    std::vector<unsigned char> pixels((size_t)w * h * 4);
    // Four bytes a pixel and no padding: a row of 1280 pixels is 5120 bytes, the same stride the
    // PNG writer gets.
    ASSERT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4), 0);
    EXPECT_NE(stbi_write_png((std::string(folder) + "/" + name + ".png").c_str(), w, h, 4, pixels.data(), w * 4), 0);
  }

  void back(PGUI::FancyWindow *frame) {
    click(frame->getBackButton());
    waitSeconds(0.4);
  }
};

TEST_F(DisplayWindowXvfbTest, TheFullScreenBoxSwitchesTheWindowAndBack) {
  restartInAWindow();
  // A fatal assertion inside restartInAWindow returns from that method alone, so the test has to
  // ask before going on.
  if (HasFatalFailure())
    return;
  ASSERT_FALSE(isFullScreen());
  openOptions(1);
  settleAndShoot("options");

  // The dialogs, for the pictures.
  openDialog(optionsScreen->getDifficultyButton(), difficulty);
  settleAndShoot("difficulty");
  back(difficulty->getFrame());
  openDialog(optionsScreen->getSoundButton(), sound);
  settleAndShoot("sound");
  back(sound->getFrame());
  openDialog(optionsScreen->getControlsButton(), controls);
  settleAndShoot("controls");
  back(controls->getFrame());
  openDialog(optionsScreen->getDisplayButton(), display);
  // Changes something that needs a notice, so that leaving brings one up for the picture.
  click(display->getSplitScreenBox());
  click(display->getFrame()->getBackButton());
  settleAndShoot("display_notice");
  click(display->getNotice()->getOkButton());
  waitSeconds(0.4);
  click(display->getSplitScreenBox());
  {
    // The holder lives on the stack while the manager's tree points to it, so it must be taken out
    // of the root before this block ends. The question is removed from the holder before it is
    // deleted, leaving no pointer to it behind.
    PGUI::Window holder;
    holder.createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
    holder.setSizeRelativeFlags(false, false);
    holder.setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
    SwitchToTabletWindow *question = new SwitchToTabletWindow(holder.getCanvasScaler());
    holder.addChild(question);
    manager->addWindow(&holder);
    // Hides the options screen for the picture of the question; openOptions below brings it back.
    optionsScreen->setVisible(false);
    question->setVisible(true);
    settleAndShoot("tabletquestion");
    manager->getRoot()->removeChild(&holder);
    holder.removeChild(question);
    delete question;
  }

  openOptions(1);
  openDialog(optionsScreen->getDisplayButton(), display);
  settleAndShoot("display");
  EXPECT_FALSE(display->getFullScreenBox()->isToggledOn());
  // Kept to compare with the size after the round trip through full screen.
  int windowedW = 0, windowedH = 0;
  SDL_GetWindowSize(window->getSDLWindow(), &windowedW, &windowedH);
  EXPECT_EQ(windowedW, 1280);
  EXPECT_EQ(windowedH, 720);
  click(display->getFullScreenBox());
  ASSERT_EQ(display->switches.size(), 1u);
  settleAndShoot("display_fullscreen");
  EXPECT_TRUE(isFullScreen()) << "switched at once";
  EXPECT_FALSE(g_options->getWindowed());
  EXPECT_FALSE(display->isRestartNeeded());

  click(display->getFullScreenBox());
  ASSERT_EQ(display->switches.size(), 2u);
  settleAndShoot("display_windowed");
  EXPECT_FALSE(isFullScreen()) << "and back";
  int w = 0, h = 0;
  SDL_GetWindowSize(window->getSDLWindow(), &w, &h);
  EXPECT_EQ(w, windowedW) << "at the size it had before";
  EXPECT_EQ(h, windowedH);
  EXPECT_TRUE(g_options->getWindowed());
  EXPECT_FALSE(display->isRestartNeeded());
  click(display->getFrame()->getBackButton());
  waitSeconds(0.4);
  EXPECT_FALSE(display->isVisible()) << "no notice: nothing waits for a restart";
  EXPECT_TRUE(readBack()->getSavedWindowed());
}

} // namespace
