// Content files with values no writer makes, loaded through the level: the
// level loads, what can be placed is placed, and the records after a bad
// one are read.
#include "LevelTestSupport.h"

#include <climits>
#include <cmath>

#include "game/world/ContentFileSupport.h"
#include "entity/water/WaterAreaList.h"
#include "world/ElementEngine.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"

namespace {

class LevelContentDamageTest : public LevelFolderTest {
protected:
  void TearDown() override {
    delete level;
    LevelFolderTest::TearDown();
  }

  // Loads "damaged" with one layer and that content; a level of that view
  // type.
  void load(const std::vector<contentfile::LayerRecords> &layers,
            const std::string &viewType = "topdown") {
    delete level;
    writeLevelFile("damaged.xml", "<level viewtype=\"" + viewType +
                                      "\"><elementengine><layer/></elementengine></level>");
    ASSERT_TRUE(contentfile::writeContentFile(m_levels + "damaged.bin", 1, layers));
    level = new Level();
    ElementEngine *engine = new ElementEngine(nullptr);
    engine->setLevel(level);
    level->setElementEngine(engine);
    level->load("damaged", false);
  }

  // The shape areas of the layer, by x in file order of their kind.
  std::vector<ElementShapeArea *> shapeAreas() const {
    std::vector<ElementShapeArea *> list;
    Layer *layer = level->getElementEngine()->getLayer(0);
    for (int tree = 0; tree < Layer::NUM_TREES; ++tree)
      layer->getTree(tree)->forEach([&list](Element &e) {
        if (e.getElementType() == Element::TYPE_WALL || e.getElementType() == Element::TYPE_SNOW)
          list.push_back(static_cast<ElementShapeArea *>(&e));
      });
    return list;
  }

  Level *level = nullptr;
};

template <class T> boost::shared_ptr<Element> areaAt(const Point2D &at) {
  boost::shared_ptr<T> area(new T());
  contentfile::addSampleShapes(*area->getShapes(), 1);
  area->setPosition(at);
  return area;
}

// Box2D stops the program on a body it cannot place; such a wall or snow
// area stays in the layer without a body.
TEST_F(LevelContentDamageTest, WallsAndSnowBox2DCannotPlaceStayWithoutABody) {
  const double inf = HUGE_VAL, nan = std::nan("");
  contentfile::LayerRecords layer;
  layer.sections[contentfile::WALLS] = {areaAt<ElementWall>({10, 0}), areaAt<ElementWall>({nan, 0}),
                                        areaAt<ElementWall>({1e300, 5}),
                                        areaAt<ElementWall>({20, 0})};
  layer.sections[contentfile::SNOW] = {areaAt<ElementSnow>({0, -inf}),
                                       areaAt<ElementSnow>({30, 0})};
  layer.sections[contentfile::WATERS] = {contentfile::sampleRecord(contentfile::WATERS, 1)};
  load({layer});

  const std::vector<ElementShapeArea *> areas = shapeAreas();
  ASSERT_EQ(areas.size(), 6u) << "every record is read";
  int withBody = 0;
  for (ElementShapeArea *area : areas) {
    const bool placeable = std::isfinite(area->getX()) && std::fabs(area->getX()) < 1e30 &&
                           std::isfinite(area->getY());
    EXPECT_EQ(area->getBody() != nullptr, placeable) << area->getX() << " " << area->getY();
    withBody += area->getBody() ? 1 : 0;
  }
  EXPECT_EQ(withBody, 3);
  EXPECT_EQ(level->getSnowAreas().size(), 2u);
  EXPECT_EQ(WaterAreaList::of(level)->getNumAreas(), 1);
  EXPECT_NE(debugLog().find("makes no body"), std::string::npos);
}

// The load shifts every priority by 1000; at the ends of the int range the
// shift wraps as the file's own priority differences do.
TEST_F(LevelContentDamageTest, PriorityShiftAtTheEndsOfTheIntRangeWraps) {
  struct Case {
    const char *viewType;
    int onFile, loaded;
  } cases[] = {
      {"topdown", INT_MAX - 5, INT_MIN + 994},
      {"topdown", INT_MAX - 1000, INT_MAX},
      {"sidescrollair", INT_MIN + 12, INT_MAX - 987},
      {"sidescrollwater", INT_MIN + 1000, INT_MIN},
  };
  for (const Case &c : cases) {
    contentfile::LayerRecords layer;
    layer.sections[contentfile::WALLS] = {areaAt<ElementWall>({10, 0})};
    layer.sections[contentfile::WALLS][0]->setPriority(c.onFile);
    load({layer}, c.viewType);
    const std::vector<ElementShapeArea *> areas = shapeAreas();
    ASSERT_EQ(areas.size(), 1u) << c.viewType << " " << c.onFile;
    EXPECT_EQ(areas[0]->getPriority(), c.loaded) << c.viewType << " " << c.onFile;
  }
}

} // namespace
