#include "gui/atlas/AtlasTestFixture.h"

#include "text/Font.h"
#include "shell/SettingsAccess.h"
#include "gui/input/ShellInputSupport.h"
#include "shell/Timer.h"
#include "widgets/Tooltip.h"
#include "windows/Window.h"

using namespace atlastest;

namespace {

const char *const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 17-pixel font (margins 3 and 7) in an 800 x 600 window.
class TooltipTest : public AtlasFixture {
protected:
  shelltest::FakeSettings settings;
  Font font;

  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    PGUI::setSettings(&settings);
    ASSERT_TRUE(fileExists(FONT_FILE)) << "fonts-dejavu-core is missing";
    font.loadTrueTypeFont(FONT_FILE, 0);
    // The face's line height runs above the pixel size asked for.
    for (int size = 17; size > 8 && font.getHeight() != 17; size--)
      font.setPixelHeight(size);
    ASSERT_EQ(font.getHeight(), 17);
  }

  void TearDown() override {
    PGUI::setSettings(nullptr);
    AtlasFixture::TearDown();
  }

  static bool fileExists(const char *path) {
    FILE *f = fopen(path, "rb");
    if (f)
      fclose(f);
    return f != nullptr;
  }
};

TEST_F(TooltipTest, Placement) {
  PGUI::Tooltip tooltip(&font);
  tooltip.show(0, 0, "Tip text");
  const int w = tooltip.getBoxWidth();
  ASSERT_EQ(w, font.getTextWidth("Tip text") + 6);
  ASSERT_EQ(tooltip.getBoxHeight(), 31);
  ASSERT_EQ(tooltip.getHorizontalMargin(), 3);
  ASSERT_EQ(tooltip.getVerticalMargin(), 7);

  struct Case {
    const char *name;
    int x, y;
    int left, top;
  };
  const Case cases[] = {
      {"below right of the pointer", 10, 20, 10, 55},
      {"kept off the left edge", 2, 20, 5, 55},
      {"left of the window", -40, 20, 5, 55},
      {"right edge: ends 5 inside", 790, 20, 795 - w, 55},
      {"just fits on the right", 795 - w, 20, 795 - w, 55},
      {"just fits above the bottom", 10, 529, 10, 564},
      {"bottom: above the pointer", 10, 530, 10, 530 - 31 - 6},
      {"bottom right corner", 799, 599, 795 - w, 599 - 37},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(tooltip.place(c.x, c.y), c.y + 31 + 35) << c.name;
    EXPECT_EQ(tooltip.getLeft(), c.left) << c.name;
    EXPECT_EQ(tooltip.getTop(), c.top) << c.name;
  }
}

TEST_F(TooltipTest, ShowAndHide) {
  PGUI::Tooltip tooltip(&font);
  EXPECT_FALSE(tooltip.isShown());
  EXPECT_EQ(tooltip.getText(), "None");
  tooltip.show(10, 20, "Hello");
  EXPECT_TRUE(tooltip.isShown());
  EXPECT_EQ(tooltip.getText(), "Hello");
  EXPECT_EQ(tooltip.getTop(), 55);
  tooltip.hide();
  EXPECT_FALSE(tooltip.isShown());
}

TEST_F(TooltipTest, DrawsALightBoxWithADarkOutline) {
  settings.width = 200;
  settings.height = 120;
  PGUI::Tooltip tooltip(&font);
  tooltip.show(10, 10, "ab");
  const int left = tooltip.getLeft(), top = tooltip.getTop();
  const int right = left + tooltip.getBoxWidth(), bottom = top + tooltip.getBoxHeight();
  ASSERT_EQ(top, 45);

  KGraphicSDL *t = target(200, 120);
  tooltip.draw();
  t->endRenderToTarget();
  Pixels px = read(t);
  EXPECT_EQ(px.at(left + 1, top + 1), argb(255, 220, 232, 245)); // inside, clear of the text
  EXPECT_EQ(px.at(left - 1, top + 10), BLACK);                    // left outline
  EXPECT_EQ(px.at(right + 1, bottom), BLACK);                     // right outline
  EXPECT_EQ(alphaOf(px.at(left - 3, top + 10)), 0);               // outside
  EXPECT_EQ(alphaOf(px.at(left + 5, bottom + 3)), 0);
  // Some text was drawn inside the box.
  int dark = 0;
  for (int y = top + 2; y < bottom - 1; y++)
    for (int x = left + 2; x < right - 1; x++)
      if (redOf(px.at(x, y)) < 128)
        dark++;
  EXPECT_GT(dark, 0);

  tooltip.hide();
  KGraphicSDL *t2 = target(200, 120);
  tooltip.draw();
  t2->endRenderToTarget();
  EXPECT_TRUE(opaqueBox(read(t2)).empty());

  // Shown, but not drawn while the gamepad drives the menus.
  tooltip.show(10, 10, "ab");
  shelltest::activateGamepadNavigation();
  KGraphicSDL *t3 = target(200, 120);
  tooltip.draw();
  t3->endRenderToTarget();
  EXPECT_TRUE(tooltip.isShown());
  EXPECT_TRUE(opaqueBox(read(t3)).empty());
  PGUI::ControllerOnMenus::deleteInstance();
}

// The tooltip of a window: shown after the pointer has rested the delay on
// it, at the place the pointer was then, and only while the window keeps
// asking; the manager hides it every frame.
class TooltipTimingTest : public shelltest::ShellFixture {
protected:
  uint32_t ticks = 0;

  // The parts of a manager update that concern the tooltip: the clock, the
  // hide, the window tree.
  void frame(Manager *manager) {
    ticks += 16;
    Timer::getInstance()->update(ticks);
    manager->getTooltip()->hide();
    manager->getRoot()->update();
  }
};

TEST_F(TooltipTimingTest, ShownAfterTheDelayWhileHovering) {
  Manager *manager = makeManager();
  PGUI::Window *root = manager->getRoot();
  PGUI::Window *widget = new PGUI::Window();
  widget->setPixelOffset(100, 100);
  widget->setPixelSize(200, 50);
  widget->setTooltip(true, "Help");
  manager->addWindow(widget);
  Timer::getInstance()->update(ticks);
  manager->getRoot()->update();

  root->onMouseEnter(150, 120, false);
  root->onMouseMove(150, 120, 0, true);
  ASSERT_TRUE(widget->isHovering());

  PGUI::Tooltip *tooltip = manager->getTooltip();
  int shownAt = 0;
  for (int f = 1; f <= 60 && !shownAt; f++) {
    frame(manager);
    if (tooltip->isShown())
      shownAt = f;
  }
  EXPECT_EQ(shownAt, 44); // 44 x 0.016 s > 0.7 s
  EXPECT_EQ(tooltip->getText(), "Help");
  EXPECT_EQ(tooltip->getLeft(), 150);
  EXPECT_EQ(tooltip->getTop(), 120 + 35);

  // It stays at the place of the first showing while the pointer rests.
  root->onMouseMove(160, 125, 0, true);
  frame(manager);
  EXPECT_TRUE(tooltip->isShown());
  EXPECT_EQ(tooltip->getLeft(), 150);

  // Gone from the frame in which the pointer leaves.
  root->onMouseMove(500, 400, 0, true);
  frame(manager);
  EXPECT_FALSE(tooltip->isShown());

  root->removeChild(widget);
  delete widget;
}

} // namespace
