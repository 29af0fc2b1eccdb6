#include "game/world/DemoTreeSupport.h"

#include "HudArt.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/NamedCell.h"

using namespace graphictest;

namespace {

class HudWarningArtTest : public DemoTreeFixture {};

// The warning sign reads back through the atlas lookup at the size it is
// drawn at on a 1920 x 1080 display, and shows a white mark on red.
TEST_F(HudWarningArtTest, TheDeadlyWarningSignReadsBackThroughTheAtlas) {
  const std::vector<std::string> names = hudCellNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "deadlywarning"), names.end());
  NamedCell *cell = ImageMaps::getInstance()->getNamedCell("deadlywarning");
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->map, nullptr);
  cell->markNeeded();
  ImageMaps::getInstance()->loadNeededMaps(false);
  cell->select();
  EXPECT_EQ(cell->map->getWidth(), 24);
  EXPECT_EQ(cell->map->getHeight(), 78);

  KGraphicSDL *canvas = target(24, 78, BLACK);
  cell->map->resetColour();
  cell->map->drawStretched(0, 0, 24, 78, 1.0f);
  const Pixels p = read(canvas);
  struct Spot {
    int x, y;
    bool white;
  } spots[] = {{12, 30, true}, {12, 62, true}, {5, 30, false}, {18, 55, false}, {12, 8, false}};
  for (const Spot &s : spots) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    const uint32_t c = p.at(s.x, s.y);
    if (s.white) {
      EXPECT_GT(greenOf(c), 230);
      EXPECT_GT(blueOf(c), 230);
    } else {
      EXPECT_GT(redOf(c), 150);
      EXPECT_LT(greenOf(c), 80);
    }
  }
}

} // namespace
