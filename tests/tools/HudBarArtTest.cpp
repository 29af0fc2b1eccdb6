/*
 * Writes the game's asset tree with the asset tool, loads it through the game's own singletons and
 * checks the HUD bars both as atlas pixels and as drawn widgets. SetUp prepares the tree and
 * resets singletons before a test's first lookup; cell() then finds a bar's place in the atlas.
 * The drawing tests put a widget in a PGUI::Window, update and draw it onto a black target, and
 * read single pixels back, so black means that nothing was seen there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "HudBarArt.h"
#include "KImage.h"
#include "KMiscTools.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "generic/KGraphicTestFixture.h"
#include "graphics/Shapes.h"
#include "play/LevelStatus.h"
#include "play/TimerDisplay.h"
#include "play/UnitConverter.h"
#include "text/AndroidFontOffsets.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

using namespace graphictest;

namespace {

// The atlas, strings and fonts of the asset tool, read by the game, over a
// headless window so that the atlas loads and the widgets can be drawn.
class HudBarArtTest : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // An ASSERT in the base SetUp leaves only that function, so its failure has to be passed on
    // here.
    if (HasFatalFailure())
      return;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    ASSERT_TRUE(sharedtree::copyTree("atlas-strings-fonts-fontoffsets", dir + "/game/", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas() && writer.writeStrings() && writer.copyFonts() && writer.writeFontOffsets();
    }));
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/game/").c_str());
    // Deleted after the base path is set, so that the instances made next work from this test's
    // tree.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    StringTable::deleteInstance();
    ImageMaps::getInstance();
  }
  void TearDown() override {
    UnitConverter::deleteInstance();
    StringTable::deleteInstance();
    Fonts::deleteInstance();
    AndroidFontOffsets::deleteInstance();
    Shapes::deleteInstance();
    ImageMaps::deleteInstance();
    Options::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  const ImageMapCell *cell(const std::string &name) {
    NamedCell *named = ImageMaps::getInstance()->getNamedCell(name);
    return named ? &named->map->getCell(named->index) : nullptr;
  }
};

TEST_F(HudBarArtTest, BarPicturesAreBarHighAndStretchBetweenTheirCuts) {
  std::vector<uint32_t> atlasPixels;
  int atlasWidth = 0;
  {
    std::vector<unsigned char> png;
    FILE *f = fopen((Paths::getInstance()->getGraphicsFolder() + "guiatlas.png").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // An int, because EOF must differ from the byte 0xff.
    for (int c; (c = fgetc(f)) != EOF;)
      png.push_back((unsigned char)c);
    fclose(f);
    KImage atlas;
    ASSERT_TRUE(atlas.decodeImage(K_IMAGE_PNG, png.data(), png.size()));
    atlasWidth = (int)atlas.getWidth();
    atlasPixels.assign(atlas.getPixels(), atlas.getPixels() + (size_t)atlas.getWidth() * atlas.getHeight());
  }
  struct Bar {
    const char *name;
    int left, right; // the widgets' cuts, raw pixels
    bool barHigh;    // 158.5 picture units: the widget's height
  } bars[] = {{"gui_growthbar", 163, 525, true}, {"gui_ingamebar", 193, 512, true}, {"gui_growthbar_bar", 121, 154, false}};
  // One cell for each row of the table, so a new bar cell fails here until it is given its cuts.
  ASSERT_EQ(hudBarCellNames().size(), 3u);
  const double scale = LevelStatus::HEIGHT / LevelStatus::PICTURE_HEIGHT;
  for (const Bar &b : bars) {
    SCOPED_TRACE(b.name);
    const ImageMapCell *c = cell(b.name);
    ASSERT_NE(c, nullptr);
    ASSERT_LT(std::lround(b.right * c->scaleFromRaw), c->width);
    if (b.barHigh) {
      // A ThreeSlice draws raw pixels at half the scale it is given.
      EXPECT_DOUBLE_EQ(c->height * scale / (c->scaleFromRaw * 2), LevelStatus::HEIGHT);
    }
    int left = (int)std::lround(b.left * c->scaleFromRaw), right = (int)std::lround(b.right * c->scaleFromRaw);
    // Within a row, each column between the cuts must equal the one at the left cut; only then can
    // the middle be stretched to any width without a visible change.
    for (int y = c->y1; y < c->y2; y++)
      for (int x = c->x1 + left; x < c->x1 + right; x++)
        ASSERT_EQ(atlasPixels[(size_t)y * atlasWidth + x], atlasPixels[(size_t)y * atlasWidth + c->x1 + left])
            << "row " << y - c->y1 << " column " << x - c->x1;
  }
  // The fill lies in the frame's trough: 55 and 119 picture units in, no
  // taller than the frame below that.
  const ImageMapCell *frame = cell("gui_growthbar"), *fill = cell("gui_growthbar_bar");
  ASSERT_TRUE(frame && fill);
  EXPECT_LE(2 * LevelStatus::FILL_INSET_Y + fill->height, frame->height);
  // Two raw pixels go to a picture unit: an inset of 55 is 110, so the fill starts within the
  // frame's left end piece, which is cut at 163.
  EXPECT_LT(2 * LevelStatus::FILL_INSET_X, 163);
}

TEST_F(HudBarArtTest, CounterAndUnitWordsReadThroughTheStringTable) {
  StringTable *strings = StringTable::getInstance();
  EXPECT_EQ(strings->getString("numberoutofnumbereaten", "3", "5"), "3/5 eaten");
  int keys = 0;
  for (const UnitConverter::Unit &unit : UnitConverter::getInstance()->getUnits())
    for (const char *suffix : {"_full", "_abr"}) {
      EXPECT_TRUE(strings->hasString(unit.stem + suffix)) << unit.stem + suffix;
      keys++;
    }
  // 22 units with a full and a short form each.
  EXPECT_EQ(keys, 44);
  // 0.9996 m must round up to 1m and not show as 100cm; 4.5e17 m at 3.086e16 m to the parsec is
  // 14.58, shown as 14.6.
  struct Case {
    double metres;
    bool abbreviated;
    const char *text;
  } cases[] = {{0.0123, false, "1.23 centimeters"}, {0.9996, true, "1m"}, {4.5e17, true, "14.6pc"}};
  for (const Case &c : cases)
    EXPECT_EQ(UnitConverter::getInstance()->formatSize(c.metres, c.abbreviated), c.text);
}

// A one-level chain whose target is 400 from a start of 100.
class OneLevel : public MultiLevel {
public:
  OneLevel() : MultiLevel(nullptr) {
    Level *level = new Level();
    level->setTriggerArea(400);
    m_levels.push_back(level);
    m_currentIndex = 0;
  }
};

// The margin of 40 keeps out greys, whose channels are equal.
bool greenish(uint32_t p) { return greenOf(p) > redOf(p) + 40 && greenOf(p) > blueOf(p) + 40; }

// The growth bar drawn at one canvas unit per pixel, 10 in from the corner:
// the fill runs from 10 + 55 s to 10 + 55 s + fill x (280 - 110 s).
TEST_F(HudBarArtTest, GrowthBarDrawsItsFillToItsShare) {
  const double s = LevelStatus::HEIGHT / LevelStatus::PICTURE_HEIGHT;
  const double x0 = 10 + 55 * s, w = 280 - 110 * s;
  // The last term is half the fill's drawn height, taking a cell pixel as half a picture unit, so
  // the row runs through the middle of the fill.
  const int row = (int)(10 + 119 * s + cell("gui_growthbar_bar")->height * s / 4);
  OneLevel chain;
  PGUI::Window hud;
  hud.setPixelSize(320, 80);
  LevelStatus status(nullptr);
  hud.addChild(&status);
  status.setMultiLevel(&chain);
  status.setLevelScale(0.01);
  status.showGrowthBar();
  status.setStartArea(100);
  // The fills fit the square root of the share of area gained: 175 is 75 of the 300 between 100
  // and 400, a quarter, and its root is 0.5.
  struct Case {
    double area, fill;
  } cases[] = {{100, 0.0}, {175, 0.5}, {400, 1.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.area);
    status.updateGrowth(c.area, 0);
    ASSERT_DOUBLE_EQ(status.getFill(), c.fill);
    hud.update();
    KGraphicSDL *t = target(320, 80, BLACK);
    hud.draw();
    Pixels px = read(t);
    t->endRenderToTarget();
    const int end = (int)(x0 + c.fill * w);
    for (int x = (int)x0 + 4; x < (int)(x0 + w) - 4; x++) {
      // Pixels within 3 of the fill's end are not judged. At fill 0 the loop begins past that gap,
      // so no pixel may be green; at fill 1 it stops short of it, so every one must be.
      if (x < end - 3) {
        EXPECT_TRUE(greenish(px.at(x, row))) << "x " << x;
      } else if (x > end + 3) {
        EXPECT_FALSE(greenish(px.at(x, row))) << "x " << x;
      }
    }
    // The frame is drawn in both ends' reach, the count box nowhere.
    EXPECT_NE(px.at(25, row), BLACK);
    // The bar spans 10 to 290: 275 lies in it and 300 beyond.
    EXPECT_NE(px.at(275, row), BLACK);
    EXPECT_EQ(px.at(300, row), BLACK);
  }
  // Declared after hud, status is destroyed first, so hud must let go of it before that.
  hud.removeChild(&status);
}

TEST_F(HudBarArtTest, CountModeDrawsOnlyItsBox) {
  PGUI::Window hud;
  hud.setPixelSize(320, 80);
  LevelStatus status(nullptr);
  hud.addChild(&status);
  status.showEatenCounter(5);
  hud.update();
  KGraphicSDL *t = target(320, 80, BLACK);
  hud.draw();
  Pixels px = read(t);
  t->endRenderToTarget();
  EXPECT_NE(px.at(15, 33), BLACK);
  EXPECT_NE(px.at(185, 33), BLACK);
  // A growth bar would reach to 290, so black from 195 on shows that the box stands alone.
  for (int x = 195; x < 300; x++)
    EXPECT_EQ(px.at(x, 50), BLACK) << "x " << x;
  hud.removeChild(&status);
}

// The timer at the right of a 400 wide HUD: a box with a light divider
// after the score's 5 + 155 - 2 units.
TEST_F(HudBarArtTest, TimerDrawsItsBoxAndDivider) {
  PGUI::Window hud;
  hud.setPixelSize(400, 80);
  TimerDisplay timer(nullptr);
  hud.addChild(&timer);
  hud.update();
  ASSERT_EQ(timer.getPixelX(), 400 - 280 - 10);
  KGraphicSDL *t = target(400, 80, BLACK);
  hud.draw();
  Pixels px = read(t);
  t->endRenderToTarget();
  // The sample at 160 lies just past the divider's start at 158, the one at 150 before it.
  const int left = timer.getPixelX(), y = 10 + 30;
  uint32_t divider = px.at(left + 160, y), beside = px.at(left + 150, y);
  EXPECT_GT(redOf(divider), redOf(beside) + 20);
  EXPECT_GT(blueOf(divider), redOf(divider));
  EXPECT_NE(px.at(left + 100, y), BLACK);
  EXPECT_EQ(px.at(left - 5, y), BLACK);
  hud.removeChild(&timer);
}

} // namespace
