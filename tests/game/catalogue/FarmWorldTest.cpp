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

// The farm-and-aliens world with the asset tool's geometry, seen from the
// side in the air, in a real Box2D world.
class FarmWorldTest : public CatalogueWorldFixture {
protected:
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_AIR, 0, -1);
    buildRegistry({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildWorldUfoBases,
                   ElementEntityDefs::buildProjectileBases},
                  {ElementEntityDefs::buildWorldUfoVariants});
  }

  boost::shared_ptr<ElementEntity> put(const std::string &name, double width, double x, double y) {
    return placeCopy(name, width, x, y);
  }
};

TEST_F(FarmWorldTest, EveryPrototypeStepsSixtyFramesAndTheFarmAnimalsFall) {
  std::vector<PlacedCopy> placed = placeRow(3, 0.0, 200.0, 0.0);
  EXPECT_EQ(placed.size(), 65u + 143u + 2u) << "the bases, the variants and the two shot kinds";
  step(60);
  expectFiniteAndStillPut(placed);
  // The pull of the animals of the levels drags them down; their floating
  // copies keep their height.
  for (const PlacedCopy &p : placed) {
    const std::string name = p.entity->getDefinitionName();
    if (name == "uf_pig_ufo1_11" || name == "uf_cow_milking1_1" || name == "rec_hay_stacks1_1") {
      EXPECT_GT(p.entity->getPosition().y, p.start.y + 1.0) << name;
    }
    if (name == "uf_pig_ufo1_11nograv" || name == "uf_cow_beam1_1") {
      EXPECT_NEAR(p.entity->getPosition().y, p.start.y, 1.0) << name;
    }
  }
}

// A bullet that meets a shot animal takes it out of the level with itself.
TEST_F(FarmWorldTest, ABulletRemovesAShotPig) {
  boost::shared_ptr<ElementEntity> pig = put("uf_pig_biplaneshoot1_1", 80, 0, 0);
  boost::shared_ptr<ElementEntity> bullet = put("uf_bullet_biplaneshoot1_1", 20, 0, 0);
  boost::shared_ptr<ElementEntity> cow = put("uf_cow_ufo1_11", 80, 1000, 0);
  boost::shared_ptr<ElementEntity> passing = put("uf_bullet_biplaneshoot1_1", 20, 1000, 0);
  step(5);
  EXPECT_TRUE(pig->isRemoved() || pig->isBeingEaten());
  EXPECT_TRUE(bullet->isRemoved() || bullet->isBeingEaten());
  // A cow with no rule for bullets answers none: the bullet's wish alone
  // does nothing.
  EXPECT_FALSE(cow->isRemoved() || cow->isBeingEaten());
  EXPECT_FALSE(passing->isRemoved() || passing->isBeingEaten());
}

} // namespace
