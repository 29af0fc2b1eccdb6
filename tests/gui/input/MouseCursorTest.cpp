/*
 * Draws a MouseCursor into a 64 x 64 render target and reads the pixels back, so that position,
 * visibility and texture source are judged by what appears. The fixture installs fake settings,
 * and a test then writes its own image map before it creates a cursor. Whether anything appears
 * depends on state outside the cursor as well: the settings, the gamepad navigation singleton and
 * the global step time. Tests change that state between draws and compare the results.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include "input/ControllerOnMenus.h"
#include "input/CursorPicture.h"
#include "input/MouseCursor.h"
#include "shell/SettingsAccess.h"
#include "gui/input/ShellInputSupport.h"
#include "shell/Timer.h"

using namespace atlastest;

namespace {

// Three 20 x 20 cells side by side: arrow red, hand green, caret blue.
class MouseCursorTest : public AtlasFixture {
protected:
  // PGUI is given this object's address, so a test that flips customCursor here changes what the
  // next draw sees.
  shelltest::FakeSettings settings;

  void SetUp() override {
    AtlasFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // checked here before going on.
    if (HasFatalFailure())
      return;
    settings.customCursor = true;
    PGUI::setSettings(&settings);
  }

  void TearDown() override {
    // Navigation activated by one test would otherwise still be in control in the next one and
    // keep its cursor from being drawn.
    PGUI::ControllerOnMenus::deleteInstance();
    PGUI::setSettings(nullptr);
    AtlasFixture::TearDown();
  }

  void writeCursorAtlas() {
    writeAtlas("cursors.png", 60, 20, [](int x, int) { return x < 20 ? RED : x < 40 ? GREEN : BLUE; });
    writeImageMapsXml(R"(
  <imagemap name="cursors" width="60" height="20">
    <cell name="gui_arrow_cursor" x1="0" y1="0" x2="20" y2="20"/>
    <cell name="gui_hand_cursor" x1="20" y1="0" x2="40" y2="20"/>
    <cell name="gui_carret_cursor" x1="40" y1="0" x2="60" y2="20"/>
  </imagemap>
)");
    ImageMaps::getInstance();
    ImageMap *map = ImageMaps::getImageMap("cursors");
    ASSERT_NE(map, nullptr);
    map->setUseMipmaps(false);
    map->load();
  }

  // Each call draws into a target and reads it only after rendering to it has ended. The cursor is
  // not updated here, so hide timers don't advance.
  Pixels drawn(MouseCursor &cursor) {
    KGraphicSDL *t = target(64, 64);
    cursor.draw();
    t->endRenderToTarget();
    return read(t);
  }
};

TEST_F(MouseCursorTest, EachShapeHasItsHotSpotOnThePointer) {
  writeCursorAtlas();
  struct Case {
    int shape, hotX, hotY;
    uint32_t colour;
  };
  const Case cases[] = {{MouseCursor::ARROW, 2, 2, RED},
                        {MouseCursor::HAND, 15, 3, GREEN},
                        {MouseCursor::CARET, 7, 6, BLUE}};
  MouseCursor cursor;
  cursor.setPosition(30, 25);
  for (const Case &c : cases) {
    cursor.setShape(c.shape);
    Pixels px = drawn(cursor);
    Box box = opaqueBox(px);
    EXPECT_EQ(box.x1, 30 - c.hotX) << c.shape;
    EXPECT_EQ(box.y1, 25 - c.hotY) << c.shape;
    // The box edges are inclusive, so a 20 pixel cell ends 19 after its start. For the arrow at
    // 30, 25 that gives x 28 to 47 and y 23 to 42.
    EXPECT_EQ(box.x2, 30 - c.hotX + 19) << c.shape;
    EXPECT_EQ(box.y2, 25 - c.hotY + 19) << c.shape;
    EXPECT_EQ(px.at(30, 25), c.colour) << c.shape;
  }
  cursor.setShape(3); // not a shape: ignored
  EXPECT_EQ(cursor.getShape(), MouseCursor::CARET);
  cursor.setShape(-1);
  EXPECT_EQ(cursor.getShape(), MouseCursor::CARET);
}

TEST_F(MouseCursorTest, NothingDrawnWhenHiddenOrOff) {
  writeCursorAtlas();
  MouseCursor cursor;
  cursor.setPosition(30, 30);
  // Shows that this setup does draw something; without it, the empty pictures below would prove
  // nothing.
  ASSERT_FALSE(opaqueBox(drawn(cursor)).empty());

  cursor.hide();
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty()) << "hidden";
  cursor.show();

  settings.customCursor = false;
  // The setting and the cursor's own show/hide flag are separate: turning the setting off stops
  // the drawing but leaves the cursor visible.
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty()) << "custom cursor off";
  settings.customCursor = true;

  cursor.hideFor(1.0f);
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty()) << "hide timer";

  PGUI::setSettings(nullptr);
  cursor.hideFor(0.0f);
  cursor.update();
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty()) << "no settings";
}

TEST_F(MouseCursorTest, StepsAsideDuringGamepadNavigation) {
  writeCursorAtlas();
  MouseCursor cursor;
  cursor.setPosition(30, 30);
  // The cursor itself is never hidden in this test. It consults the navigation when asked, so it
  // gives way, and returns after onMouseUsed, without an update.
  shelltest::activateGamepadNavigation();
  EXPECT_FALSE(cursor.isDrawn());
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty());
  PGUI::ControllerOnMenus::getInstance()->onMouseUsed();
  EXPECT_FALSE(opaqueBox(drawn(cursor)).empty());
}

TEST_F(MouseCursorTest, MissingCellsDrawNothing) {
  writeImageMapsXml("");
  MouseCursor cursor;
  // A picture object must exist for each shape even when the image map has no cells, since it is
  // dereferenced here.
  for (int shape = 0; shape < MouseCursor::SHAPE_COUNT; shape++)
    EXPECT_FALSE(cursor.getPicture(shape)->hasCell());
  cursor.setPosition(10, 10);
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty());
}

// Before the atlas has a texture the cursor draws from a cut of its cell;
// every pixel must be what the whole atlas gives. The cells sit inside a
// larger picture among other colours, with alpha and colour changing texel
// by texel, so a cut one texel off, a bleed from a neighbour, a lost tint or
// another filtering shows.
TEST_F(MouseCursorTest, DrawnBeforeTheAtlasTextureAsAfterIt) {
  writeAtlas("cursors.png", 96, 40, [](int x, int y) {
    if (x < 10 || y < 6 || y >= 34)
      return 0xff00ffffu; // cyan all round the cells
    // The casts come before the shifts because a value of 128 or more shifted left by 24 would
    // overflow a signed int. They also give both returns the same type, which the lambda's deduced
    // return type needs.
    return (uint32_t)((40 + 5 * x + 3 * y) % 256) << 24 | (uint32_t)(7 * x % 256) << 16 |
           (uint32_t)(11 * y % 256) << 8 | (uint32_t)((x * y) % 256);
  });
  writeImageMapsXml(R"(
  <imagemap name="cursors" alwaysneeded="true" width="96" height="40" usemipmaps="false">
    <cell name="gui_arrow_cursor" x1="10" y1="6" x2="30" y2="34"/>
    <cell name="gui_hand_cursor" x1="30" y1="6" x2="55" y2="30"/>
    <cell name="gui_carret_cursor" x1="55" y1="10" x2="70" y2="34"/>
  </imagemap>
)");
  ImageMaps::getInstance();
  ImageMap *map = ImageMaps::getImageMap("cursors");
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->isPending());
  struct Case {
    int shape, x, y;
    float alpha;
    bool tinted;
  };
  // Several positions push the picture over an edge of the target. With the arrow's hot spot at 2,
  // 2, the pointer at 1, 0 puts its corner at -1, -2, so clipping is compared too.
  const Case cases[] = {
      {MouseCursor::ARROW, 30, 25, 1.0f, false}, {MouseCursor::ARROW, 1, 0, 1.0f, false},
      {MouseCursor::ARROW, 60, 55, 0.5f, false}, {MouseCursor::HAND, 20, 20, 0.75f, true},
      {MouseCursor::HAND, -5, 40, 1.0f, false},  {MouseCursor::CARET, 63, 10, 1.0f, true},
  };
  MouseCursor cursor;
  auto drawAll = [&] {
    std::vector<Pixels> out;
    for (const Case &c : cases) {
      // The tint belongs to the shared map, not to the cursor, so untinted cases must reset it or
      // they would inherit the previous case's colour.
      if (c.tinted)
        map->setColour(1.0f, 0.5f, 0.25f, 0.8f);
      else
        map->resetColour();
      cursor.setShape(c.shape);
      cursor.setPosition(c.x, c.y);
      cursor.setAlpha(c.alpha);
      out.push_back(drawn(cursor));
    }
    return out;
  };
  std::vector<Pixels> early = drawAll();
  EXPECT_TRUE(map->isPending()) << "the cursor made the whole atlas texture";
  // This call is what ends the pending state, so the early pictures must be taken before it.
  ASSERT_TRUE(map->isDrawable());
  EXPECT_FALSE(map->isPending());
  std::vector<Pixels> late = drawAll();
  for (size_t i = 0; i < early.size(); i++) {
    // Two blank pictures would also compare equal, so each early one must contain something.
    EXPECT_FALSE(opaqueBox(early[i]).empty()) << i;
    EXPECT_EQ(early[i].data, late[i].data) << "case " << i;
  }
}

TEST_F(MouseCursorTest, HideTimerRunsInGameTime) {
  writeImageMapsXml("");
  MouseCursor cursor;
  g_stepTimeF = 0.016f;
  cursor.hideFor(0.5f);
  int firstDrawn = 0;
  // The limit of 40 ends the loop if the timer never runs out; firstDrawn then stays 0 and the
  // check below fails.
  for (int update = 1; update <= 40 && !firstDrawn; update++) {
    cursor.update();
    if (cursor.isDrawn())
      firstDrawn = update;
  }
  EXPECT_EQ(firstDrawn, 32); // 0.5 / 0.016 = 31.25

  // A hidden cursor keeps its hide time.
  cursor.hideFor(0.05f);
  cursor.hide();
  // Ten updates are 0.16 s, well past the 0.05 s asked for, so a timer that ran while hidden would
  // be finished by now.
  for (int i = 0; i < 10; i++)
    cursor.update();
  EXPECT_TRUE(cursor.isHideTimerRunning());
  cursor.show();
  // Three updates give 0.048 s, just short of 0.05; the fourth reaches 0.064 and ends the timer.
  for (int i = 0; i < 4; i++)
    cursor.update();
  EXPECT_FALSE(cursor.isHideTimerRunning());
  EXPECT_TRUE(cursor.isDrawn());
}

} // namespace
