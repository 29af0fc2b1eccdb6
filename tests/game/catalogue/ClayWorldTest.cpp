/*
 * Checks the clay world by running it. The fixture builds the registry and a SeaLevel, and the
 * test places a row of copies there, reads their damping before time moves, steps the simulation
 * 60 frames and then compares the copies with their recorded start points. The coverage checks at
 * the end read the prototypes in the registry, not the placed copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "game/catalogue/CatalogueWorldFixture.h"
#include "world/SubLevelGlobals.h"
#include "world/Level.h"

namespace {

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
    level.reset(new SeaLevel(engine));
  }
  void TearDown() override {
    // The level was built on the base fixture's engine, so it is released before the base tears
    // down.
    level.reset();
    CatalogueWorldFixture::TearDown();
  }

  std::unique_ptr<SeaLevel> level;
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
    // A static body does not move in a step, so a static copy could never pass the rise check; it
    // is left out of the count of 11 as well.
    if (e.isStatic())
      continue;
    const std::string name = e.getDefinitionName();
    // The boats ride up on their buoyancy points.
    if (name.rfind("clay_tall_ship", 0) == 0 || name.rfind("clay_raft_pirate", 0) == 0 ||
        name.rfind("clay_row_boat_pi", 0) == 0) {
      ++floaters;
      // Up is towards smaller y, so a boat starting at 300 must end below 299.
      EXPECT_LT(e.getPosition().y, p.start.y - 1.0) << name << " floats up";
    }
  }
  EXPECT_EQ(floaters, 2 + 2 + 4 + 3) << "the tall ships, the rafts and the row boats";
  // The coin and the backdrop keep their coverage whatever the file says.
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_coin_base")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_space_background")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_saturn_base")->getCoverage(), 0.3);
  // The rock is the contrast: 0.78 is not simply what every definition reports.
  EXPECT_NE(registry->findPointer("clay_rock1_base")->getCoverage(), 0.78);
}

} // namespace
