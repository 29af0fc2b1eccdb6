// What the window tree paints, read back from a render target of the
// software renderer: the dim band, transition overlays and the focus
// highlight.

#include "generic/KGraphicTestFixture.h"

#include "gui/windows/WindowTestSupport.h"

using namespace graphictest;
using namespace windowtest;
using PGUI::Transition;
using PGUI::Window;

namespace {

// The canvas, the shell's screen and the root share one size, 64 by 64, so a pixel read at (x, y)
// is the root's point (x, y).
class WindowDrawTest : public PictureFixture {
protected:
  WindowEnvironment env;
  KGraphicSDL *canvas = nullptr;
  Window root;

  void SetUp() override {
    PictureFixture::SetUp();
    env.start(dir);
    env.shell.screenWidth = 64;
    env.shell.screenHeight = 64;
    env.shell.root = &root;
    makeRoot(root, 64, 64);
    canvas = target(64, 64);
  }

  void TearDown() override {
    env.stop();
    PictureFixture::TearDown();
  }

  // The clock moves before the update, so each call gives the tree 20 ms of new time.
  void frame() {
    env.tick(20);
    env.shell.handOverQueued();
    root.update();
  }
};

TEST_F(WindowDrawTest, DimBackgroundDarkensAroundTheWindow) {
  Window dialog;
  root.addChild(&dialog);
  dialog.setPixelOffset(16, 16);
  dialog.setPixelSize(32, 32);
  dialog.setDimBackground(true);
  // The window's alpha sets the strength of the band: 0.5 * 255 = 127.5, checked as 128 give or
  // take 2.
  dialog.setAlpha(0.5);
  root.update();
  root.draw();
  Pixels px = read(canvas);
  ASSERT_EQ(px.w, 64);
  EXPECT_NEAR(alphaOf(px.at(2, 2)), 128, 2);
  EXPECT_EQ(redOf(px.at(2, 2)), 0);
  EXPECT_NEAR(alphaOf(px.at(60, 40)), 128, 2);
  // The window covers 16 to 47 on both axes (16 + 32 = 48 is already outside), so these opposite
  // corners stay clear while (48, 48) is dimmed.
  EXPECT_EQ(alphaOf(px.at(16, 16)), 0);
  EXPECT_EQ(alphaOf(px.at(47, 47)), 0);
  EXPECT_NE(alphaOf(px.at(48, 48)), 0);
}

TEST_F(WindowDrawTest, FullScreenWindowDimsNothing) {
  Window screen;
  root.addChild(&screen);
  screen.setPixelSize(64, 64);
  screen.setDimBackground(true);
  root.update();
  root.draw();
  Pixels px = read(canvas);
  for (uint32_t p : px.data)
    ASSERT_EQ(alphaOf(p), 0);
}

TEST_F(WindowDrawTest, OverlayFadesTheParentAreaToAndFromTheColour) {
  struct Case {
    int kind;
    bool rising;
  } cases[] = {{Transition::OVERLAY_IN, true}, {Transition::OVERLAY_OUT, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    Window screen;
    root.addChild(&screen);
    screen.setPixelOffset(40, 40);
    screen.setPixelSize(10, 10);
    Transition *t = new Transition();
    t->setType(c.kind);
    t->setDuration(0.2);
    t->setColour(1, 0, 0);
    screen.setTransition(t);
    // Three frames of 20 ms are 0.06 s of 0.2 s, a progress of 0.3. The expected alpha is then 0.3
    // * 255 = 76.5 for the rising case and 0.7 * 255 = 178.5 for the falling one.
    for (int i = 0; i < 3; i++)
      frame();
    double a = c.rising ? t->getProgress() : 1 - t->getProgress();
    ASSERT_NEAR(t->getProgress(), 0.3, 1e-9);
    // Each case gets its own target, so the second overlay isn't measured on top of the first.
    canvas = target(64, 64);
    root.draw();
    Pixels px = read(canvas);
    // The whole parent area, not only the window's own rectangle.
    EXPECT_NEAR(alphaOf(px.at(1, 1)), a * 255, 3);
    EXPECT_NEAR(redOf(px.at(1, 1)), a * 255, 3);
    EXPECT_EQ(greenOf(px.at(1, 1)), 0);
    EXPECT_NEAR(alphaOf(px.at(63, 63)), a * 255, 3);
    // screen ends with this pass while root lives on, so it has to leave the tree here.
    root.removeChild(&screen);
  }
}

TEST_F(WindowDrawTest, FocusHighlightPointsAtTheWindowFromFourSides) {
  Window button;
  root.addChild(&button);
  button.setPixelOffset(24, 24);
  button.setPixelSize(16, 16);
  root.update();
  // Called directly, without root.draw(), so the canvas holds the highlight alone.
  button.drawFocusHighlight(0);
  Pixels px = read(canvas);
  // Compares the order of the channels, not exact values, so blending at the arrow edges does no
  // harm.
  auto orange = [&](int x, int y) {
    uint32_t p = px.at(x, y);
    return alphaOf(p) > 0 && redOf(p) > greenOf(p) && greenOf(p) > blueOf(p);
  };
  EXPECT_TRUE(orange(20, 32)) << std::hex << px.at(20, 32);  // left, tip at 24
  EXPECT_TRUE(orange(43, 32)) << std::hex << px.at(43, 32);  // right, tip at 40
  EXPECT_TRUE(orange(32, 21)) << std::hex << px.at(32, 21);  // top, 6 long
  EXPECT_TRUE(orange(32, 42)) << std::hex << px.at(32, 42);  // bottom
  EXPECT_EQ(alphaOf(px.at(32, 32)), 0);                      // the window itself
  EXPECT_EQ(alphaOf(px.at(32, 10)), 0);                      // beyond the top arrow
  // The white rim shows beyond the inner arrow's base.
  uint32_t rim = px.at(3, 32);
  EXPECT_GT(alphaOf(rim), 0);
  EXPECT_GT(blueOf(rim), 100);
  EXPECT_EQ(redOf(rim), blueOf(rim));
}

} // namespace
