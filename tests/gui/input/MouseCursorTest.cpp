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
  shelltest::FakeSettings settings;

  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    settings.customCursor = true;
    PGUI::setSettings(&settings);
  }

  void TearDown() override {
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
  ASSERT_FALSE(opaqueBox(drawn(cursor)).empty());

  cursor.hide();
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty()) << "hidden";
  cursor.show();

  settings.customCursor = false;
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
  shelltest::activateGamepadNavigation();
  EXPECT_FALSE(cursor.isDrawn());
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty());
  PGUI::ControllerOnMenus::getInstance()->onMouseUsed();
  EXPECT_FALSE(opaqueBox(drawn(cursor)).empty());
}

TEST_F(MouseCursorTest, MissingCellsDrawNothing) {
  writeImageMapsXml("");
  MouseCursor cursor;
  for (int shape = 0; shape < MouseCursor::SHAPE_COUNT; shape++)
    EXPECT_FALSE(cursor.getPicture(shape)->hasCell());
  cursor.setPosition(10, 10);
  EXPECT_TRUE(opaqueBox(drawn(cursor)).empty());
}

TEST_F(MouseCursorTest, HideTimerRunsInGameTime) {
  writeImageMapsXml("");
  MouseCursor cursor;
  g_stepTimeF = 0.016f;
  cursor.hideFor(0.5f);
  int firstDrawn = 0;
  for (int update = 1; update <= 40 && !firstDrawn; update++) {
    cursor.update();
    if (cursor.isDrawn())
      firstDrawn = update;
  }
  EXPECT_EQ(firstDrawn, 32); // 0.5 / 0.016 = 31.25

  // A hidden cursor keeps its hide time.
  cursor.hideFor(0.05f);
  cursor.hide();
  for (int i = 0; i < 10; i++)
    cursor.update();
  EXPECT_TRUE(cursor.isHideTimerRunning());
  cursor.show();
  for (int i = 0; i < 4; i++)
    cursor.update();
  EXPECT_FALSE(cursor.isHideTimerRunning());
  EXPECT_TRUE(cursor.isDrawn());
}

} // namespace
