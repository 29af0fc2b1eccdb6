#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "game/catalogue/CatalogueWorldFixture.h"
#include "play/SubLevelGlobals.h"
#include "world/ElementWater.h"
#include "world/Level.h"

namespace {

// A side-on level around the fixture's engine (not owned): the sea fills
// (-50000, 0) to (50000, 5000), its still line at y 0.
class ClaySeaLevel : public Level {
public:
  explicit ClaySeaLevel(ElementEngine *engine) {
    m_engine = engine;
    boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
    water->setPosition(Point2D(0, 2500));
    water->setCorner1At(Point2D(-50000, 0));
    water->setCorner2At(Point2D(50000, 5000));
    m_waterAreas = new WaterAreaList();
    m_waterAreas->addArea(water, this);
    for (WaterSpring &s : m_waterAreas->getArea(0)->getSprings())
      s = WaterSpring();
  }
  ~ClaySeaLevel() { m_engine = nullptr; }
};

// The clay world over the asset tool's geometry, every prototype copied
// and placed in a real Box2D world's sea.
class ClayWorldTest : public CatalogueWorldFixture {
protected:
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    buildRegistry({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildClayBases,
                   ElementEntityDefs::buildProjectileBases},
                  {ElementEntityDefs::buildClayVariants});
    level.reset(new ClaySeaLevel(engine));
  }
  void TearDown() override {
    level.reset();
    CatalogueWorldFixture::TearDown();
  }

  std::unique_ptr<ClaySeaLevel> level;
};

TEST_F(ClayWorldTest, EveryPrototypeStepsSixtyFramesAndTheBoatsFloat) {
  std::vector<PlacedCopy> placed = placeRow(5, -40000.0, 300.0, 2000.0, level.get());
  ASSERT_EQ(placed.size(), 73u + 134u + 1u) << "the bases, the variants and the lasers' base";
  int undamped = 0;
  for (const PlacedCopy &p : placed) {
    if (!p.entity->isVariant() && p.entity->getDefinitionName() != "clay_space_laser_base" &&
        p.entity->getBody()->GetAngularDamping() == 0.0f)
      ++undamped;
  }
  EXPECT_EQ(undamped, 16 + 2 + 1) << "the planets and stars, the astronauts and the clap";
  step(60);
  expectFiniteAndStillPut(placed);
  int floaters = 0;
  for (const PlacedCopy &p : placed) {
    const ElementEntity &e = *p.entity;
    if (e.isStatic())
      continue;
    const std::string name = e.getDefinitionName();
    // The boats ride up on their buoyancy points.
    if (name.rfind("clay_tall_ship", 0) == 0 || name.rfind("clay_raft_pirate", 0) == 0 ||
        name.rfind("clay_row_boat_pi", 0) == 0) {
      ++floaters;
      EXPECT_LT(e.getPosition().y, p.start.y - 1.0) << name << " floats up";
    }
  }
  EXPECT_EQ(floaters, 2 + 2 + 4 + 3) << "the tall ships, the rafts and the row boats";
  // The coin and the backdrop keep their coverage whatever the file says.
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_coin_base")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_space_background")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_saturn_base")->getCoverage(), 0.3);
  EXPECT_NE(registry->findPointer("clay_rock1_base")->getCoverage(), 0.78);
}

} // namespace
