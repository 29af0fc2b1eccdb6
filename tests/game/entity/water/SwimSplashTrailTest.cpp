/*
 * Checks the particle trail a fast swimmer leaves in side-view water and how its visibility
 * depends on depth. The fixture builds a window and a level with one water area, and swimmer()
 * puts a moving player in it and hands it to the controller. The tests then call
 * emitSwimParticles() directly and read the area's splash engine, which the cases of a test share,
 * so it is emptied between them.
 */
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/water/WaterEffectsTestSupport.h"

#include <cmath>

#include <box2d/box2d.h>

#include "entity/control/ControllerGreyGoo.h"
#include "entity/water/SplashParticles.h"
#include "entity/water/WaterAreaList.h"
#include "world/Level.h"

namespace {

using namespace watertest;

// A started water level filling (-1000, 0) to (1000, 1000), so the still line is y 0 and a swimmer
// at y 200 is well under it.
class TrailLevel : public Level {
public:
  TrailLevel() {
    m_viewType = VIEW_SIDE_WATER;
    m_water = new WaterAreaList();
    WaterAreaList::of(this)->addArea(waterElement(-1000, 0, 1000, 1000), this);
    WaterAreaList::of(this)->startAreas();
  }
  SplashParticles *trail() const { return WaterAreaList::of(this)->getArea(0)->getSplashEngine(); }
};

// A player swimming in a real world under a play screen; its steering
// controller lays the trail.
class SwimSplashTrailTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    seedRandomNumbers(21);
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    window.reset(new RecordingGameWindow());
    level.reset(new TrailLevel());
  }
  // Takes things down in the reverse of the order SetUp made them: the level and its water go
  // before the window and the shared wave pools.
  void TearDown() override {
    level.reset();
    window.reset();
    WavePoolEngines::deleteInstance();
    EntityWorldFixture::TearDown();
  }
  // The controller gets just the raw address, so the caller must hold the returned pointer while
  // it emits.
  boost::shared_ptr<ElementEntity> swimmer(const std::string &name, double width, double speed) {
    boost::shared_ptr<ElementEntity> e = placed(0, 200, width);
    e->setName(name, false);
    e->setPlayerFlag(true);
    e->setLevel(level.get());
    // The body moves in its own units, 0.03 to a world unit: speed 1000 becomes 30.
    e->getBody()->SetLinearVelocity(b2Vec2((float)(speed * 0.03), 0.0f));
    controller.setEntity(e.get());
    return e;
  }

  std::unique_ptr<RecordingGameWindow> window;
  std::unique_ptr<TrailLevel> level;
  ControllerGreyGoo controller;
};

// Two particles a frame once the swimmer passes 500 units a second, their
// strength growing to 0.2 at 1000; a cetus sparkles, the goo leaves clay.
TEST_F(SwimSplashTrailTest, AFastSwimmerLeavesTwoParticlesAFrame) {
  struct Case {
    const char *name;
    double width;
    double speed;
    int imageSet;
    double size; // before the 0.9..1.1 spread
    // (speed - 500) / 500 x 0.2, held at 0.2 from 1000 up and also spread by 0.9..1.1: 750 gives
    // 0.1.
    double strength;
  } cases[] = {
      {"player_goo", 150, 1000, SplashParticles::IMAGES_GLOW, 11.5, 0.2},
      {"player_goo", 100, 750, SplashParticles::IMAGES_GLOW, 8, 0.1},
      {"cetus", 320, 2000, SplashParticles::IMAGES_SPARKLE, 8.05, 0.2},
      {"clay_goo", 200, 1000, SplashParticles::IMAGES_CLAY, 11.5, 0.2},
      {"player_goo", 150, 500, SplashParticles::IMAGES_GLOW, 11.5, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.speed));
    level->trail()->releaseAll();
    boost::shared_ptr<ElementEntity> e = swimmer(c.name, c.width, c.speed);
    controller.emitSwimParticles();
    const std::vector<SplashParticle *> made = level->trail()->getActiveParticles();
    // The limit itself lays nothing: at exactly 500 the strength is 0 and no particle is made.
    ASSERT_EQ(made.size(), c.strength > 0 ? 2u : 0u);
    for (const SplashParticle *p : made) {
      EXPECT_EQ(p->imageSet, level->trail()->getImageSet(c.imageSet));
      EXPECT_GE(p->size, 0.9 * c.size - 1e-4);
      EXPECT_LE(p->size, 1.1 * c.size + 1e-4);
      EXPECT_GE(p->alphaScale, 0.9 * c.strength - 1e-6);
      EXPECT_LE(p->alphaScale, 1.1 * c.strength + 1e-6);
      EXPECT_GE(p->life, 0.3f);
      EXPECT_LE(p->life, 0.5f);
      // Behind the swimmer, which heads along +x at angle 0.
      EXPECT_NEAR(p->velocity.x, -100.0, 1e-9);
      EXPECT_LE(std::fabs(p->position.x), e->getRadius());
      EXPECT_LE(std::fabs(p->position.y - 200.0), e->getRadius());
    }
  }
}

TEST_F(SwimSplashTrailTest, NoTrailWithoutAPlayScreenOrInSpace) {
  boost::shared_ptr<ElementEntity> e = swimmer("player_goo", 150, 1000);
  // The space flag is tested while the window exists; removing the window afterwards tests the
  // other condition.
  window->setWaterButNowInSpace(true);
  controller.emitSwimParticles();
  EXPECT_EQ(level->trail()->getActiveCount(), 0);
  window.reset();
  controller.emitSwimParticles();
  EXPECT_EQ(level->trail()->getActiveCount(), 0);
}

// The trail shows only under the still line, fading in over 100 units.
TEST_F(SwimSplashTrailTest, TrailParticlesShowOnlyBelowTheStillLine) {
  SplashParticles *trail = level->trail();
  struct Case {
    double y;
    float alpha;
  } cases[] = {{-20, 0.0f}, {0, 0.0f}, {50, 0.5f}, {100, 1.0f}, {300, 1.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.y);
    trail->releaseAll();
    SplashParticle *p = trail->takeParticle();
    p->setImageSet(SplashParticles::IMAGES_CLAY);
    p->position.set(0, c.y);
    p->life = 1.0f;
    trail->addParticle(p);
    // With a step of 0 no time passes, so y is still the depth given: 50 / 100 shows 0.5.
    trail->update(0.0);
    EXPECT_NEAR(p->shownAlpha, c.alpha, 1e-5);
  }
}

} // namespace
