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

// The undersea world with the asset tool's geometry, every prototype
// copied and placed deep in a real Box2D world's sea.
class UnderseaWorldTest : public CatalogueWorldFixture {
protected:
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    buildRegistry({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildAtlantisBases,
                   ElementEntityDefs::buildProjectileBases},
                  {ElementEntityDefs::buildAtlantisVariants});
    level.reset(new SeaLevel(engine));
  }
  void TearDown() override {
    level.reset();
    CatalogueWorldFixture::TearDown();
  }

  std::unique_ptr<SeaLevel> level;
};

TEST_F(UnderseaWorldTest, EveryPrototypeStepsSixtyFramesAndFloatersRise) {
  std::vector<PlacedCopy> placed = placeRow(1, -40000.0, 300.0, 2000.0, level.get());
  ASSERT_EQ(placed.size(), 63u + 182u + 1u) << "the bases, the variants and the bolts' base";
  step(60);
  expectFiniteAndStillPut(placed);
  int floaters = 0, sinkers = 0;
  for (const PlacedCopy &p : placed) {
    const ElementEntity &e = *p.entity;
    SCOPED_TRACE(e.getDefinitionName());
    if (e.isStatic())
      continue;
    const std::string name = e.getDefinitionName();
    // The ships ride up on their buoyancy points; the loose ruins and
    // litter weigh more than the water they fill and sink.
    if (name.rfind("ship_", 0) == 0 || name.rfind("warship_", 0) == 0) {
      ++floaters;
      EXPECT_LT(e.getPosition().y, p.start.y - 1.0) << "it floats up";
    } else if (name.find("_phys") != std::string::npos || name == "single_use_basket_floating1_1" ||
               name == "platform_swimming1_1" || name == "column_swimming1_1" ||
               name == "gear_sub1_1" || name == "spring_sub1_1") {
      ++sinkers;
      EXPECT_GT(e.getPosition().y, p.start.y + 1.0) << "it sinks";
    }
  }
  EXPECT_EQ(floaters, 2 + 5 + 3);
  EXPECT_EQ(sinkers, 8 + 5);
  // The airship keeps its coverage although the geometry gives another.
  EXPECT_DOUBLE_EQ(registry->findPointer("at_airship_base")->getCoverage(), 0.18);
  EXPECT_NE(registry->findPointer("goatfish_base")->getCoverage(), 0.18);
}

} // namespace
