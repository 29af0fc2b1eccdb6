/*
 * Checks how many particles an entity's bursts create, in which pool, and with which images, sizes
 * and colours. The tests trigger a burst on an entity, then read back the two pools of a recording
 * window that stands in for the play screen. Counts mostly follow the length of the entity's
 * outline, held between a lower and an upper bound, while the art style and the kind of eater
 * choose images and pools. The pools outlive a table row, so they must be emptied between rows or
 * the counts would add up. The last test adds a water level and looks at its bubble engine as
 * well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/world/ShapeTestSupport.h"

#include "entity/looks/ParticleEngine.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "entity/water/WavePoolEngines.h"
#include "world/ElementWater.h"
#include "world/SubLevelGlobals.h"
#include "world/Level.h"

namespace {

// A square of that side (in natural widths) about the centre.
boost::shared_ptr<ShapeDefConPoly> square(double side) {
  // A side of 1 spans the natural width, so on an entity of width 100 the perimeter is 4 x side x
  // 100, for example 200 for a side of 0.5.
  const double h = side / 2.0;
  return makePoly({Point2D(-h, -h), Point2D(h, -h), Point2D(h, h), Point2D(-h, h)});
}

// What one pool holds, counted by image set.
struct PoolCount {
  // Sums over the active particles of a single pool. An image set index with no particles has no
  // entry in the map, which withImages reports as 0.
  int total = 0;
  int additive = 0;
  std::map<int, int> byImages;
  int withImages(int set) const {
    auto it = byImages.find(set);
    return it == byImages.end() ? 0 : it->second;
  }
};

// Entities of natural width 100 drawn at width 100 on a recording play
// screen, whose two particle pools start empty.
class EntityBurstsTest : public EntityWorldFixture {
protected:
  // The base fixture is set up first and torn down last, with the window living in between.
  void SetUp() override {
    EntityWorldFixture::SetUp();
    window.reset(new RecordingGameWindow());
  }
  void TearDown() override {
    window.reset();
    SubLevelGlobals::reset();
    EntityWorldFixture::TearDown();
  }

  // Finds a particle's image set by comparing pointers with the pool's own sets. Empty slots are
  // skipped, since a particle without images would otherwise match them.
  PoolCount count(ParticleEngine *pool) const {
    PoolCount out;
    for (const Particle *p : pool->getActiveParticles()) {
      ++out.total;
      out.additive += p->additive ? 1 : 0;
      for (int i = 0; i < pool->getImageSetCount(); ++i)
        if (pool->getImageSet(i) && pool->getImageSet(i) == p->imageSet)
          ++out.byImages[i];
    }
    return out;
  }
  PoolCount first() const { return count(window->getParticlePool()); }
  PoolCount second() const { return count(window->getSecondParticlePool()); }
  void clearPools() {
    window->getParticlePool()->releaseAll();
    window->getSecondParticlePool()->releaseAll();
  }

  std::unique_ptr<RecordingGameWindow> window;
};

// The count is the perimeter divided by 12, or by 6 in clay, rounded and held within 10 to 100. A
// side of 0.5 gives 200 / 12 = 16.7, so 17, and in clay 200 / 6 = 33.3, so 33. A side of 5 would
// give 167 and is cut to 100.
TEST_F(EntityBurstsTest, HurtBurstGrowsWithTheOutlineBetweenTenAndAHundred) {
  struct Case {
    const char *name;
    int art;
    double side;
    int particles;
  } cases[] = {
      {"tiny", Level::ART_CELL, 0.01, 10},
      {"exactly ten", Level::ART_CELL, 0.3, 10},
      {"perimeter 200 / 12", Level::ART_CELL, 0.5, 17},
      {"perimeter 800 / 12", Level::ART_CELL, 2.0, 67},
      {"huge", Level::ART_CELL, 5.0, 100},
      {"clay: perimeter 200 / 6", Level::ART_CLAY, 0.5, 33},
      {"clay huge", Level::ART_CLAY, 2.0, 100},
      {"no helper shapes", Level::ART_CELL, 0.0, 10},
  };
  for (const Case &c : cases) {
    clearPools();
    SubLevelGlobals::set(0, c.art, -1);
    const boost::shared_ptr<ElementEntity> victim = makeRoundEntity(0.0, 0.0, 100.0);
    // A side of 0 leaves the entity without helper shapes, which must still give the minimum of
    // 10.
    if (c.side > 0.0)
      victim->getHelperArrowShapes()->addShape(square(c.side));
    const boost::shared_ptr<ElementEntity> attacker = makeRoundEntity(300.0, 0.0, 10.0);
    victim->emitHurtParticles(attacker.get(), 5.0);

    const PoolCount a = first(), b = second();
    // The split between the pools is random outside clay, so just the sum is fixed there. Clay
    // keeps the whole burst in the first pool.
    EXPECT_EQ(a.total + b.total, c.particles) << c.name;
    if (c.art == Level::ART_CLAY) {
      EXPECT_EQ(b.total, 0) << c.name;
      EXPECT_EQ(a.withImages(13), a.total) << c.name;
    } else {
      EXPECT_EQ(a.withImages(15), a.total) << c.name;
      EXPECT_EQ(a.additive, 0) << c.name;
      EXPECT_EQ(b.withImages(16), b.total) << c.name;
      EXPECT_EQ(b.additive, b.total) << c.name;
    }
    // On the circle's edge towards the attacker: radius 0.5 x 100.
    for (const Particle *p : window->getParticlePool()->getActiveParticles()) {
      EXPECT_DOUBLE_EQ(p->position.x, 50.0) << c.name;
      EXPECT_DOUBLE_EQ(p->position.y, 0.0) << c.name;
      EXPECT_FLOAT_EQ(p->lifetime, 0.4f) << c.name;
    }
  }
}

// Twenty bursts at the upper bound of 100 make 2000 sparks, of which about 500 are expected in the
// second pool. The accepted range of 300 to 700 lies some ten standard deviations from that for
// independent draws, so chance alone will hardly fail the test.
TEST_F(EntityBurstsTest, AboutOneInFourHurtSparksGoesToTheSecondPool) {
  SubLevelGlobals::set(0, Level::ART_CELL, -1);
  const boost::shared_ptr<ElementEntity> victim = makeRoundEntity(0.0, 0.0, 100.0);
  victim->getHelperArrowShapes()->addShape(square(5.0));
  const boost::shared_ptr<ElementEntity> attacker = makeRoundEntity(0.0, 300.0, 10.0);
  int inSecond = 0;
  for (int i = 0; i < 20; ++i) {
    clearPools();
    victim->emitHurtParticles(attacker.get(), 1.0);
    inSecond += second().total;
  }
  EXPECT_GT(inSecond, 2000 * 0.15);
  EXPECT_LT(inSecond, 2000 * 0.35);
}

// Goes through onEaten, so the entity's effect mode picks the burst. Mode 1 makes 5 particles and
// the art changes their images. Mode 2 depends on the art altogether: smoke and sparks for cells,
// 40 particles in the first pool for clay, nothing for classic.
TEST_F(EntityBurstsTest, DestructionBurstFollowsTheEffectModeAndTheArt) {
  struct Case {
    const char *name;
    int mode, art, behaviourClass;
    // An images value of -1 marks a row that expects no particles, for which the image check is
    // skipped.
    int inFirst, inSecond, images;
  } cases[] = {
      {"mode 0", 0, Level::ART_CELL, 0, 0, 0, -1},
      {"mode 1", 1, Level::ART_CELL, 0, 5, 0, 15},
      {"mode 1 in clay", 1, Level::ART_CLAY, 0, 5, 0, 13},
      {"mode 2 cell class 0", 2, Level::ART_CELL, 0, 5, 40, 14},
      {"mode 2 cell class 2", 2, Level::ART_CELL, 2, 5, 40, 14},
      {"mode 2 cell without class", 2, Level::ART_CELL, -1, 0, 0, -1},
      {"mode 2 clay", 2, Level::ART_CLAY, 0, 40, 0, 13},
      {"mode 2 classic", 2, Level::ART_CLASSIC, 0, 0, 0, -1},
  };
  for (const Case &c : cases) {
    clearPools();
    SubLevelGlobals::set(0, c.art, -1);
    const boost::shared_ptr<ElementEntity> e = placed(0.0, 0.0, 100.0);
    // In cell art, mode 2 needs a behaviour class: with -1 it emits nothing, while 0 and 2 give
    // the same burst.
    e->setBehaviourClass(c.behaviourClass);
    if (c.mode == 0)
      e->setEatenEffectMode0();
    else if (c.mode == 1)
      e->setEatenEffectMode1();
    else
      e->setEatenEffectMode2();
    e->onEaten();
    PoolCount a = first();
    EXPECT_EQ(a.total, c.inFirst) << c.name;
    EXPECT_EQ(second().total, c.inSecond) << c.name;
    if (c.images >= 0) {
      EXPECT_EQ(a.withImages(c.images), a.total) << c.name;
    }
  }
}

TEST_F(EntityBurstsTest, CellDestructionMakesGreySmokeAndAdditiveSparks) {
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(20.0, 30.0, 100.0);
  // Called directly, so neither an effect mode nor an art style has to be chosen first. The 5 and
  // 40 match the cell rows of mode 2 in the test above.
  e->emitEatenParticlesC();
  const std::vector<const Particle *> smoke = window->getParticlePool()->getActiveParticles();
  ASSERT_EQ(smoke.size(), 5u);
  for (const Particle *p : smoke) {
    EXPECT_EQ(p->imageSet, window->getParticlePool()->getImageSet(14));
    EXPECT_FLOAT_EQ(p->red, 0.25f);
    EXPECT_FLOAT_EQ(p->alpha, 1.0f);
    EXPECT_FALSE(p->additive);
    EXPECT_GE(p->lifetime, 0.75f);
    EXPECT_LE(p->lifetime, 1.3f);
  }
  const std::vector<const Particle *> sparks =
      window->getSecondParticlePool()->getActiveParticles();
  ASSERT_EQ(sparks.size(), 40u);
  for (const Particle *p : sparks) {
    EXPECT_EQ(p->imageSet, window->getSecondParticlePool()->getImageSet(15));
    EXPECT_TRUE(p->additive);
    // The bounds on the three channels keep the sparks in warm, reddish tones while leaving room
    // for random variation.
    EXPECT_GE(p->red, 0.75f);
    EXPECT_LE(p->green, 0.5f);
    EXPECT_LE(p->blue, 0.25f);
    EXPECT_DOUBLE_EQ(p->position.x, 20.0);
    EXPECT_DOUBLE_EQ(p->position.y, 30.0);
  }
}

// The flags are tried as combinations because the eater's kind counts first: mode 2 yields 3
// particles for a creature, but none when the eater is the player.
TEST_F(EntityBurstsTest, BeingEatenBurstDependsOnTheEatersKind) {
  struct Case {
    const char *name;
    bool eaterIsPlayer, mode1, mode2, mode34;
    int particles, images;
  } cases[] = {
      {"eaten by another creature", false, false, true, false, 3, 15},
      {"saucer mode 2 takes it whole", true, false, true, false, 0, -1},
      {"paperclip ball", true, true, false, false, 3, 15},
      {"modes 3 and 4", true, false, false, true, 3, 15},
      {"any other player", true, false, false, false, 3, 14},
  };
  for (const Case &c : cases) {
    clearPools();
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 100.0);
    // An area of 400 has the root 20, from which the expected scales below are taken.
    e->setArea(400.0);
    e->emitBurstParticles(c.eaterIsPlayer, c.mode1, c.mode2, c.mode34, false);
    PoolCount a = first();
    EXPECT_EQ(a.total, c.particles) << c.name;
    EXPECT_EQ(second().total, 0) << c.name;
    if (c.images >= 0) {
      EXPECT_EQ(a.withImages(c.images), a.total) << c.name;
    }
    // Root 20: 0.5 r = 10 for a creature, 0.8 r = 16 for a small burst,
    // 1.9 r = 38 for the smoke.
    const double size = !c.eaterIsPlayer ? 10.0 : c.images == 15 ? 16.0 : 38.0;
    for (const Particle *p : window->getParticlePool()->getActiveParticles())
      EXPECT_FLOAT_EQ(p->scale, (float)size) << c.name;
  }
}

// Splash divides the perimeter by 16, or by 8 for the player, and gives at least 15. Spread takes
// a quarter and gives at most 150. For a plain square of side 1 the perimeter is 400, so these are
// 25, 50 and 100; side 0.1 would give 2.5 and is raised to 15, side 3 would give 300 and is cut to
// 150.
TEST_F(EntityBurstsTest, SplashAndSpreadFollowTheOutline) {
  struct Case {
    const char *name;
    bool spread, eaterIsPlayer, altImages;
    double side;
    // The outline's perimeter (times the natural width 100) is divided by
    // this; 0 where the bound holds.
    double divisor;
    int images;
  } cases[] = {
      {"splash for a creature: perimeter / 16", false, false, false, 1.0, 16, 13},
      {"splash for the player: perimeter / 8", false, true, true, 1.0, 8, 15},
      {"splash at least 15", false, false, false, 0.1, 0, 13},
      {"spread: perimeter x 0.25", true, false, true, 1.0, 4, 15},
      {"spread at most 150", true, true, true, 3.0, 0, 15},
  };
  for (const Case &c : cases) {
    clearPools();
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 100.0);
    e->getHelperArrowShapes()->addShape(square(c.side));
    // Shapes are built after the square is added and before the burst, which measures the outline.
    e->buildShapes();
    if (c.spread)
      e->emitSpreadParticles(c.eaterIsPlayer, false, false, false, c.altImages);
    else
      e->emitSplashParticles(c.eaterIsPlayer, false, false, false, c.altImages);
    // The length is taken from the entity itself, so the expected count follows the outline really
    // in use instead of an ideal square.
    const double perimeter = e->drawHelperArrowOutline() * 100.0;
    ASSERT_GT(perimeter, 0.0) << c.name;
    // A divisor of 0 means that a bound decides: the small splash row expects the minimum, the
    // large spread row the maximum.
    const int expected = c.divisor > 0.0 ? (int)std::lround(perimeter / c.divisor)
                         : c.side < 1.0  ? 15
                                         : 150;
    PoolCount a = first();
    EXPECT_EQ(a.total, expected) << c.name;
    EXPECT_EQ(a.withImages(c.images), a.total) << c.name;
  }
}

// A meal of the player under water in a water level also breathes out a
// bubble per four outline points into the bubble engine of its area.
TEST_F(EntityBurstsTest, SpreadUnderWaterBreathesBubblesForThePlayersMeals) {
  // A level with one body of water from y = 0 down to 1000, so that y = 300 lies in it and y =
  // -300 above it. The area is added before the areas are started, and bubbles() relies on it
  // being number 0.
  class WaterLevel : public Level {
  public:
    WaterLevel() {
      boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
      w->setPosition(Point2D(0, 500));
      w->setCorner1At(Point2D(-1000, 0));
      w->setCorner2At(Point2D(1000, 1000));
      m_water = new WaterAreaList();
      WaterAreaList::of(this)->addArea(w, this);
      WaterAreaList::of(this)->startAreas();
    }
    AirBubbleParticles *bubbles() const { return WaterAreaList::of(this)->getArea(0)->getBubbleEngine(); }
  };
  struct Case {
    const char *name;
    int viewType;
    double y;
    bool eaterIsPlayer;
    // Three conditions must meet: a water view, a place below the surface and the player as eater.
    // The other rows break one of them at a time.
    bool bubbles;
  } cases[] = {
      {"the player's meal under water", Level::VIEW_SIDE_WATER, 300, true, true},
      {"above the water", Level::VIEW_SIDE_WATER, -300, true, false},
      {"a creature's meal", Level::VIEW_SIDE_WATER, 300, false, false},
      {"in the air", Level::VIEW_SIDE_AIR, 300, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SubLevelGlobals::set(c.viewType, 0, -1);
    // Declared before the entity, so that the pointer e is dropped first and the level it was
    // given still exists at that moment.
    WaterLevel level;
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, c.y, 100.0);
    e->getHelperArrowShapes()->addShape(square(1.0));
    e->buildShapes();
    e->setLevel(&level);
    e->emitSpreadParticles(c.eaterIsPlayer, false, false, false, true);
    // The spread's own particle count serves as the number of outline points. With 100 particles,
    // 100 / 4 = 25 bubbles are expected, and the integer division drops a remainder.
    const int outline = first().total;
    const std::vector<AirBubbleParticle *> made = level.bubbles()->getActiveParticles();
    ASSERT_EQ((int)made.size(), c.bubbles ? outline / 4 : 0);
    for (const AirBubbleParticle *b : made) {
      EXPECT_GE(b->size, 3.0f);
      EXPECT_LE(b->size, 7.0f);
      EXPECT_EQ(b->imageSet, level.bubbles()->getImageSet(AirBubbleParticles::IMAGES_DONUT));
      EXPECT_GE(b->lifetime, 0.5f);
      EXPECT_LE(b->lifetime, 3.0f);
    }
    clearPools();
  }
  // Released after the loop, when its levels are gone, so that the shared instance does not carry
  // over into later tests.
  WavePoolEngines::deleteInstance();
}

} // namespace
