/*
 * Tests a scroll area driven by pointer, with a 0.016 s step instead of real time. Presses, drags
 * and releases enter at the root window and reach the area and its child from there, then each
 * frame advances scrolling, springs and flings. Expected positions are worked out by hand from
 * pixels, the step and the speed limits, so a change to any of those constants moves many numbers
 * here. A second fixture draws the edge arrows into a small image and reads single pixels back.
 * Both fixtures rely on process-wide singletons and the global step time, so teardown has to clear
 * them between tests.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/Fonts.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "containers/TouchScrollArea.h"
#include "windows/Window.h"

using namespace graphictest;

namespace {

struct Display : PGUI::SettingsAccess {
  int getWidth() const override { return 800; }
  int getHeight() const override { return 600; }
  int getActiveWidth() const override { return 800; }
  int getActiveHeight() const override { return 600; }
};

// A child that records the ends of its presses.
struct Probe : PGUI::Window {
  // Each override records its call first and then forwards to the base, so normal press handling
  // still runs. The order of entries is the order of events.
  std::vector<std::string> calls;
  void onMouseDown(int x, int y, int button) override {
    calls.push_back("down");
    Window::onMouseDown(x, y, button);
  }
  void onMouseUpInside(int x, int y, int button) override {
    calls.push_back("upInside");
    Window::onMouseUpInside(x, y, button);
  }
  void onMouseUpOutside(int x, int y, int button) override {
    calls.push_back("upOutside");
    Window::onMouseUpOutside(x, y, button);
  }
};

// With no real parent, the size and position a parent would give are set by hand. Relative size 1
// by 1 fills them, and the zero origin makes root coordinates equal screen coordinates.
void makeRoot(PGUI::Window &root, int width, int height) {
  root.setParentPixelSize(width, height);
  root.setParentScreenPosition(0, 0);
  root.setRelativeOffset(0, 0);
  root.setRelativeSize(1, 1);
}

// A 400 x 300 area at (100, 50) of the root, driven the way the manager
// routes the mouse, one 0.016 s step per frame.
class TouchScrollAreaTest : public ::testing::Test {
protected:
  // Registered by pointer in SetUp, so it must outlive every window call. TearDown unregisters it
  // before the fixture goes away.
  Display display;
  std::string dir;
  PGUI::Window *root = nullptr;
  PGUI::TouchScrollArea *area = nullptr;
  Probe *probe = nullptr;

  void SetUp() override {
    char pattern[] = "/tmp/touchscroll_testXXXXXX";
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable array and
    // not a literal.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    PGUI::setSettings(&display);
    Timer::getInstance()->update(1000);
    root = new PGUI::Window();
    makeRoot(*root, 800, 600);
    area = new PGUI::TouchScrollArea();
    area->setPixelOffset(100, 50);
    area->setPixelSize(400, 300);
    area->setContentSize(1200, 300);
    root->addChild(area);
    // Content coordinates (150, 100) to (210, 140).
    probe = new Probe();
    probe->setPixelOffset(150, 100);
    probe->setPixelSize(60, 40);
    area->addChild(probe);
    frame();
  }

  // The probe and the area are detached before they are deleted, so no parent is left holding a
  // pointer to a dead child.
  void TearDown() override {
    area->removeChild(probe);
    root->removeChild(area);
    delete probe;
    delete area;
    delete root;
    PGUI::setSettings(nullptr);
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    StringTable::deleteInstance();
    Timer::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  // The step is set before the update and again after it, so mouse calls made between two frames
  // also see 0.016, whatever the update left there.
  void frame() {
    g_stepTime = 0.016;
    root->update();
    g_stepTime = 0.016;
  }
  void press(int x, int y) { root->onMouseDown(x, y, 1); }
  void drag(int x, int y) { root->onMouseDrag(x, y, 1, true); }
  // Reported as inside the root because every release point lies within its 800 x 600, even one
  // left of the area such as (0, 150).
  void release(int x, int y) { root->onMouseUpInside(x, y, 1); }

  // Runs frames until the scroll position stops changing; false when it
  // never does.
  bool settle(int maxFrames = 400) {
    for (int i = 0; i < maxFrames; i++) {
      double x = area->getScrollPositionX(), y = area->getScrollPositionY();
      frame();
      if (x == area->getScrollPositionX() && y == area->getScrollPositionY() && area->getVelocityX() == 0 &&
          area->getVelocityY() == 0)
        return true;
    }
    return false;
  }
};

TEST_F(TouchScrollAreaTest, ChildrenArePlacedInContentCoordinates) {
  // A scroll of 100 cancels the area's own offset of 100, so content x and parent x coincide: 150
  // - 100 + 100 = 150.
  area->scrollToX(100);
  frame();
  EXPECT_EQ(area->getScrollX(), 100);
  EXPECT_EQ(area->localToParentX(150), 150);
  EXPECT_EQ(area->parentToLocalX(150), 150);
  EXPECT_EQ(area->getContentScreenX(), 0);
  EXPECT_EQ(probe->getScreenX(), 150);
  // The probe now sits at parent x 150..210: a click there reaches it.
  press(160, 170);
  release(160, 170);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "upInside"}));
}

TEST_F(TouchScrollAreaTest, ShortDragClicksTheChildLongerDragScrollsWithoutAJump) {
  press(300, 170); // content x 200, on the probe
  // Below the 30 unit threshold the press still belongs to the child. Content x is 171 at the
  // release, within the probe's 150 to 210, so it counts as a click.
  drag(271, 170);  // 29 to the left
  EXPECT_FALSE(area->isDragScrolling());
  release(271, 170);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "upInside"}));
  frame();
  EXPECT_EQ(area->getScrollX(), 0);

  probe->calls.clear();
  press(300, 170);
  // Content x is 169 here, still on the probe. The upOutside that follows can therefore only come
  // from the cancelled press, not from where the pointer is.
  drag(269, 170); // 31 to the left
  EXPECT_TRUE(area->isDragScrolling());
  // The press under the finger is cancelled far outside.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "upOutside"}));
  frame();
  // Scrolling starts from the threshold point: 1 unit, not 31.
  EXPECT_EQ(area->getScrollX(), 1);
  // The pointer is 100 left of the press, less the 30 of the threshold: scroll 70.
  drag(200, 170);
  frame();
  EXPECT_EQ(area->getScrollX(), 70);
  // The child's press already ended at the cancel, so this release must add no second call.
  release(200, 170);
  EXPECT_FALSE(area->isDragScrolling());
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "upOutside"}));
}

TEST_F(TouchScrollAreaTest, PullBeyondAnEndMovesAtHalfSpeedAndSpringsBackExactly) {
  // Each start is an end of the range: 0, or content minus view, 1200 - 400 = 800 and 900 - 300 =
  // 600. The other axis has content as large as the view. Dragging 100 outward then gives only 50
  // of movement, such as 800 to 850.
  struct Case {
    const char *name;
    int contentWidth, contentHeight;
    int start;       // scroll offset on the moving axis
    int dx, dy;      // pointer movement beyond the threshold
    double pulled;   // position after the drag
    double end;      // where it comes to rest
  } cases[] = {
      {"left", 1200, 300, 0, 100, 0, -50, 0},
      {"right", 1200, 300, 800, -100, 0, 850, 800},
      {"top", 400, 900, 0, 0, 100, -50, 0},
      {"bottom", 400, 900, 600, 0, -100, 650, 600},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    area->setContentSize(c.contentWidth, c.contentHeight);
    frame();
    bool horizontal = c.dx != 0;
    if (horizontal) {
      area->scrollToX(c.start);
      area->scrollToY(0);
    } else {
      area->scrollToX(0);
      area->scrollToY(c.start);
    }
    frame();
    // 31 crosses the threshold, which moves the anchor 30 along.
    int sx = horizontal ? (c.dx > 0 ? 1 : -1) : 0, sy = horizontal ? 0 : (c.dy > 0 ? 1 : -1);
    press(300, 200);
    drag(300 + 31 * sx, 200 + 31 * sy);
    drag(300 + 30 * sx + c.dx, 200 + 30 * sy + c.dy);
    // Read before any frame runs, so the drag itself must have moved the position.
    double pos = horizontal ? area->getScrollPositionX() : area->getScrollPositionY();
    EXPECT_DOUBLE_EQ(pos, c.pulled);
    frame();
    release(300 + 30 * sx + c.dx, 200 + 30 * sy + c.dy);

    // Back at ten times the distance per second (at least 30), never past the end.
    double distance = std::fabs(c.pulled - c.end);
    frame();
    pos = horizontal ? area->getScrollPositionX() : area->getScrollPositionY();
    // From 50 units out the speed is 500 per second, so one frame covers 8 and leaves 42.
    EXPECT_NEAR(std::fabs(pos - c.end), distance - distance * 10 * 0.016, 1e-9);
    double previous = std::fabs(pos - c.end);
    // Below 3 units the minimum speed of 30 takes over, 0.48 a frame, so the end is reached in
    // finite time and can be compared exactly. 300 frames are far more than needed.
    for (int i = 0; i < 300; i++) {
      frame();
      pos = horizontal ? area->getScrollPositionX() : area->getScrollPositionY();
      double now = std::fabs(pos - c.end);
      ASSERT_LE(now, previous);
      // The side is chosen from where the pull ended, so overshooting is caught at either end.
      ASSERT_TRUE(c.pulled < c.end ? pos <= c.end : pos >= c.end);
      previous = now;
    }
    EXPECT_DOUBLE_EQ(pos, c.end);
    EXPECT_EQ(horizontal ? area->getScrollX() : area->getScrollY(), (int)c.end);
  }
}

TEST_F(TouchScrollAreaTest, FlingIsCappedAndDecelerates) {
  area->setContentSize(5000, 300);
  frame();
  press(450, 150);
  for (int i = 1; i <= 6; i++) {
    // 100 units per 0.016 s frame is 6250 per second, well above the cap of 2000. The range of
    // 4600 leaves enough room that no end interferes with the fling.
    drag(450 - 31 - 100 * i, 150);
    frame();
  }
  // The cap does not hold while the finger is down. It shows only in the first frame after the
  // release.
  EXPECT_GT(area->getVelocityX(), 2000.0);
  release(0, 150);
  double before = area->getScrollPositionX();
  frame();
  // Each frame takes off 80, so the first leaves 1920, and the position moves by that reduced
  // speed, 30.72 units.
  EXPECT_NEAR(area->getVelocityX(), 2000.0 - 5000 * 0.016, 1e-9);
  EXPECT_NEAR(area->getScrollPositionX(), before + 1920 * 0.016, 1e-9);
  // 2000 / 80 is 25 frames to a stop. With the frame above, 26 have run, so one is spare.
  for (int i = 0; i < 25; i++)
    frame();
  EXPECT_DOUBLE_EQ(area->getVelocityX(), 0.0);
  double stopped = area->getScrollPositionX();
  frame();
  EXPECT_DOUBLE_EQ(area->getScrollPositionX(), stopped);
}

TEST_F(TouchScrollAreaTest, NarrowContentIsCentredAndNeverDrags) {
  area->setContentSize(200, 100);
  frame();
  EXPECT_FALSE(area->canScrollHorizontally());
  // Content smaller than the view gets a negative offset that centres it: (200 - 400) / 2 across
  // and (100 - 300) / 2 down. Setting another offset has no effect.
  EXPECT_EQ(area->getScrollX(), -100);
  EXPECT_EQ(area->getScrollY(), -100);
  area->setScrollX(50);
  EXPECT_EQ(area->getScrollX(), -100);
  press(300, 200);
  drag(150, 50);
  EXPECT_FALSE(area->isDragScrolling());
  release(150, 50);
  frame();
  EXPECT_EQ(area->getScrollX(), -100);
}

TEST_F(TouchScrollAreaTest, FlingSelectsTheSnapPointAheadAndGlidesOntoIt) {
  // Snap points are view centres, not offsets. With a 400 wide view, 200, 600 and 1000 mean scroll
  // offsets 0, 400 and 800.
  for (int x : {200, 600, 1000})
    area->addSnapPoint(x, 150);
  area->scrollToSnapPoint(0);
  area->scrollToSnapPoint(7); // ignored
  EXPECT_EQ(area->getCurrentSnapIndex(), 0);
  frame();
  EXPECT_EQ(area->getScrollX(), 0);

  press(450, 150);
  for (int i = 1; i <= 3; i++) {
    drag(450 - 31 - 50 * i, 150);
    frame();
  }
  // View centre near 350 plus up to 200 ahead: the second page.
  EXPECT_EQ(area->getCurrentSnapIndex(), 1);
  release(0, 150);

  std::vector<double> centres;
  for (int i = 0; i < 200; i++) {
    frame();
    // Half the view width turns the offset into the view centre, the unit the snap points use.
    centres.push_back(area->getScrollPositionX() + 200);
  }
  EXPECT_DOUBLE_EQ(centres.back(), 600.0);
  EXPECT_EQ(area->getScrollX(), 400);
  // Each step covers ten times the remaining distance per second, 30..2000.
  for (size_t i = 1; i < centres.size() && centres[i - 1] < 600; i++) {
    double remaining = 600 - centres[i - 1];
    // With 100 remaining the speed is 1000 and the step 16. With 2 remaining it is 30 and the step
    // 0.48. The last step is cut to the remainder so it lands exactly.
    double speed = std::min(std::max(remaining * 10, 30.0), 2000.0);
    EXPECT_NEAR(centres[i] - centres[i - 1], std::min(speed * 0.016, remaining), 1e-9) << i;
  }

  int x = -1, y = -1;
  area->getSnapPoint(2, x, y);
  EXPECT_EQ(x, 1000);
  area->getSnapPoint(3, x, y); // untouched
  EXPECT_EQ(x, 1000);
  // Selecting clamps to the last point, here index 2, whereas scrollToSnapPoint ignores an index
  // out of range.
  area->setSelectedSnapIndex(9);
  EXPECT_EQ(area->getSelectedSnapIndex(), 2);
  EXPECT_TRUE(settle());
  EXPECT_EQ(area->getScrollX(), 800);
  // The selection is dropped on arrival. Offset 800 is also the end of the range.
  EXPECT_EQ(area->getSelectedSnapIndex(), -1);
  EXPECT_TRUE(area->isAtHorizontalEnd());

  area->clearSnapPoints();
  EXPECT_EQ(area->getSnapPointCount(), 0);
  EXPECT_EQ(area->getScrollX(), 0);
  EXPECT_EQ(area->getCurrentSnapIndex(), -1);
  // With no points left the clamp gives 0, not -1.
  area->setSelectedSnapIndex(3);
  EXPECT_EQ(area->getSelectedSnapIndex(), 0);
}

// The edge arrows over a 64 x 32 area of 300 units of content. The arrow
// picture is red on its left half and green on its right half.
class TouchScrollIndicatorTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so this check keeps the rest
    // from running on a half-built fixture.
    if (HasFatalFailure())
      return;
    writeAtlas("ui.png", 8, 8, [](int x, int) { return x < 4 ? graphictest::RED : graphictest::GREEN; });
    writeImageMapsXml("<imagemap name=\"ui\"><cell name=\"scrolling_indicator\" x1=\"0\" y1=\"0\" x2=\"8\" "
                      "y2=\"8\"/></imagemap>\n");
    NamedCell *cell = ImageMaps::getInstance()->getNamedCell("scrolling_indicator");
    ASSERT_NE(cell, nullptr);
    cell->map->load();
    ASSERT_TRUE(cell->map->isLoaded());
    cell->map->getGraphic()->setTextureQuality(false);
    g_stepTime = 0.016;
    area = new PGUI::TouchScrollArea();
    area->setParentPixelSize(64, 64);
    area->setPixelSize(64, 32);
    area->setContentSize(300, 32);
    area->setIndicator(true, 1.0f, 10.0f);
    area->update();
  }
  void TearDown() override {
    delete area;
    Fonts::deleteInstance();
    Timer::deleteInstance();
    AtlasFixture::TearDown();
  }

  // The update comes between scrolling and drawing so that the arrows are drawn for the new
  // position.
  Pixels drawAt(int scroll) {
    area->scrollToX(scroll);
    area->update();
    KGraphicSDL *t = target(64, 64);
    area->draw();
    return read(t);
  }

  PGUI::TouchScrollArea *area = nullptr;
};

// The range is 300 - 64 = 236. Each arrow's alpha is the hidden length on its side divided by 200,
// at most 1: at 0 the right one has 236 hidden and is full, at 100 the left one is at 0.5.
TEST_F(TouchScrollIndicatorTest, ArrowsShowHiddenContentAndFadeInOver200Units) {
  // Arrows 10 wide and 10 high, centred on y 16, 10 units in from the edges.
  Pixels px = drawAt(0);
  EXPECT_EQ(area->getLeftIndicatorAlpha(), 0.0);
  EXPECT_EQ(alphaOf(px.at(12, 16)), 0);
  EXPECT_EQ(area->getRightIndicatorAlpha(), 1.0);
  // The right arrow covers x 44 to 54, so its colours meet at 49.
  EXPECT_EQ(px.at(45, 16), graphictest::RED);
  EXPECT_EQ(px.at(52, 16), graphictest::GREEN);
  // The arrow covers y 11 to 21, so y 9 is just above it.
  EXPECT_EQ(alphaOf(px.at(48, 9)), 0);

  px = drawAt(100);
  EXPECT_DOUBLE_EQ(area->getLeftIndicatorAlpha(), 0.5);
  // Mirrored: green on the outer side.
  EXPECT_NEAR(greenOf(px.at(11, 16)), 128, 1);
  EXPECT_EQ(redOf(px.at(11, 16)), 0);
  EXPECT_NEAR(redOf(px.at(18, 16)), 128, 1);
  EXPECT_EQ(greenOf(px.at(18, 16)), 0);

  px = drawAt(236); // the right end: nothing hidden to the right
  EXPECT_EQ(area->getLeftIndicatorAlpha(), 1.0);
  EXPECT_EQ(px.at(11, 16), graphictest::GREEN);
  EXPECT_EQ(area->getRightIndicatorAlpha(), 0.0);
  EXPECT_EQ(alphaOf(px.at(48, 16)), 0);
}

} // namespace
