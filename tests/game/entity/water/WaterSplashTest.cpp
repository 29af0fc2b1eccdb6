/*
 * Lets a round entity in a Box2D world splash into or swim through a started WaterArea, and checks
 * the sound played, the foam made and how that foam moves. The entity carries its size as an area
 * and its speed in its body; splash() and applyEntityWake() turn these into particles and sound,
 * read back from the foam engine and the recorded plays. Both records pile up across calls, so the
 * tests that loop over cases clear what they count first. Two tests place a foam particle by hand
 * instead, to follow its update alone.
 */
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/water/WaterEffectsTestSupport.h"

#include <box2d/box2d.h>

#include "entity/water/FoamParticles.h"

namespace {

using namespace watertest;

// A round entity in a real world over a started area whose still line is at
// y 100; the splash sounds go to a recording table.
class WaterSplashTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    // A fixed seed, so that random draws repeat from run to run.
    seedRandomNumbers(5);
    element = waterElement(0, 100, 4000, 1100);
    area.reset(new WaterArea(*element, nullptr));
    area->scrollWindow(2000);
    // Checks for a height of exactly 100 need a wave line without ripples.
    flatten(*area);
    area->start();
    for (const char *name : {"tinysplash", "smallsplash", "splash", "splashout"})
      SoundEffectSystem::getInstance()->addSound(name, new RecordingSoundEffect(name, &plays));
  }
  void TearDown() override {
    // The area holds engines lent by the pool, so it goes before the pool does.
    area.reset();
    WavePoolEngines::deleteInstance();
    SoundEffectSystem::deleteInstance();
    EntityWorldFixture::TearDown();
  }

  // Speeds come in world units per second and are scaled by 0.03 for Box2D, so a vy of 900 becomes
  // 27 on the body. Positive vy is downwards, into the water. The entity starts exactly on the
  // still line.
  boost::shared_ptr<ElementEntity> moving(double area_, double vx, double vy) {
    boost::shared_ptr<ElementEntity> e = placed(2000, 100, 40);
    e->setArea(area_);
    e->getBody()->SetLinearVelocity(b2Vec2((float)(vx * 0.03), (float)(vy * 0.03)));
    return e;
  }
  // The volume before any splash factor. Tests multiply it by the factor they expect, so they need
  // not know what the entity's place does to the loudness.
  float baseVolume(const ElementEntity &e) const {
    float volume = 1.0f, pan = 0.0f;
    e.calcSoundVolumeAndPan(volume, pan);
    return volume;
  }
  int foamCount() const { return area->getFoamEngine()->getActiveCount(); }
  int countKind(int kind, bool floating) {
    // Each comparison adds 0 or 1. A particle's kind is known only by the image set it points to.
    int n = 0;
    for (FoamParticle *p : area->getFoamEngine()->getActiveParticles())
      n += p->imageSet == area->getFoamEngine()->getImageSet(kind) && p->floating == floating;
    return n;
  }

  boost::shared_ptr<ElementWater> element;
  std::unique_ptr<WaterArea> area;
  std::vector<SoundPlay> plays;
};

// The sound by the entity's area and direction, at |v.y| = 900 so that the
// speed factor is 1.
TEST_F(WaterSplashTest, TheSoundFollowsSizeAndDirection) {
  // The areas lie on both sides of the size steps: 200 is tiny and 250 small, 1000 small and 1500
  // large. A tiny entity sounds the same both ways, while larger ones are quieter coming out.
  struct Case {
    double area;
    double vy;
    const char *sound;
    float factor;
  } cases[] = {
      {200, 900, "tinysplash", 1.0f},  {200, -900, "tinysplash", 1.0f},
      {1000, 900, "smallsplash", 1.0f}, {1000, -900, "smallsplash", 0.5f},
      {5000, 900, "splash", 1.0f},     {5000, -900, "splashout", 0.7f},
      {1500, 900, "splash", 1.0f},     {250, -900, "smallsplash", 0.5f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " " + std::to_string(c.vy));
    plays.clear();
    boost::shared_ptr<ElementEntity> e = moving(c.area, 0, c.vy);
    area->splash(2000, 1.0f, e->getBodyVelocity(), e.get(), false, false);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, c.sound);
    EXPECT_NEAR(plays[0].volume, baseVolume(*e) * c.factor, 1e-4);
  }
}

TEST_F(WaterSplashTest, SlowSplashesAreQuieterAndAt300MakeNoParticles) {
  boost::shared_ptr<ElementEntity> e = moving(5000, 600, 300);
  area->splash(2000, 1.0f, e->getBodyVelocity(), e.get(), false, false);
  ASSERT_EQ(plays.size(), 1u);
  // (300 + 0.5 x 600) / 900
  EXPECT_NEAR(plays[0].volume, baseVolume(*e) * 600.0f / 900.0f, 1e-3);
  EXPECT_EQ(foamCount(), 0);
  // The sideways speed drops to 0 too, so the vertical speed alone decides: 301 makes particles
  // where 300 with 600 sideways made none.
  e->getBody()->SetLinearVelocity(b2Vec2(0.0f, 301.0f * 0.03f));
  area->splash(2000, 1.0f, e->getBodyVelocity(), e.get(), false, false);
  EXPECT_GT(foamCount(), 0);
}

// The largest splash: G = 1 with area 10000 and |v.y| 1500; below area
// 2000 every entity splashes as one of 2000.
TEST_F(WaterSplashTest, ParticleCountsGrowWithSizeAndSpeed) {
  // Going up (negative vy) throws 100 spray and 50 foam at G = 1, going down 50 and 20; 20000 at
  // 3000 gives no more than that. With G = 0.316 the counts are cut to whole numbers: 31, 15 and
  // 3. Clay changes the pictures, not the counts.
  struct Case {
    double area;
    double vy;
    bool clay;
    int spray, foam, floating;
  } cases[] = {
      {10000, -1500, false, 100, 50, 10},
      {10000, 1500, false, 50, 20, 10},
      {20000, 3000, true, 50, 20, 10},
      // G = sqrt(0.2 x 0.5) = 0.316
      {500, -750, false, 31, 15, 3},
      {2000, -750, true, 31, 15, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " " + std::to_string(c.vy));
    // Particles of the case before would otherwise be counted in this one.
    area->getFoamEngine()->releaseAll();
    boost::shared_ptr<ElementEntity> e = moving(c.area, 0, c.vy);
    area->splash(2000, 1.0f, e->getBodyVelocity(), e.get(), c.clay, false);
    const int sprayKind = c.clay ? FoamParticles::KIND_CLAY_SMOOTH : FoamParticles::KIND_SMALL;
    const int foamKind = c.clay ? FoamParticles::KIND_CLAY_BUMPY : FoamParticles::KIND_CELL_FOAM;
    EXPECT_EQ(foamCount(), c.spray + c.foam + c.floating);
    // Floating pieces share their pictures with the flying foam, so only the floating flag tells
    // the two apart.
    EXPECT_EQ(countKind(foamKind, true), c.floating);
    EXPECT_EQ(countKind(sprayKind, false), c.spray);
    // The floating ring lies on the wave line, spread over 70 h around x.
    for (FoamParticle *p : area->getFoamEngine()->getActiveParticles()) {
      if (!p->floating)
        continue;
      EXPECT_EQ(p->position.y, 100.0);
      EXPECT_GE(p->position.x, 2000 - 35.0);
      EXPECT_LT(p->position.x, 2000 + 35.0);
    }
  }
}

// The drops fly back onto the water: foam lands and floats after 0.3 s,
// spray dies there, and during the first 0.3 s both skim along the line.
TEST_F(WaterSplashTest, FoamLandsAndSprayDiesOnTheWater) {
  FoamParticles *foam = area->getFoamEngine();
  struct Case {
    bool mayLand;
    float age;
    bool alive;
    bool floating;
  } cases[] = {{true, 0.4f, true, true}, {false, 0.4f, false, false}, {true, 0.1f, true, false},
               {false, 0.1f, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.mayLand) + " " + std::to_string(c.age));
    foam->releaseAll();
    FoamParticle *p = foam->takeParticle();
    // One unit above the line and falling at 400: a step of 0.016 s covers 6.4 units, enough to
    // cross it.
    p->position.set(1000, 99);
    p->velocity.set(100, 400);
    p->mayLand = c.mayLand;
    p->fadeIn = false;
    // The age is set directly, well to either side of 0.3 s, so that adding one step cannot change
    // the outcome.
    p->age = c.age;
    p->life = 2.0f;
    foam->addParticle(p);
    foam->update(0.016);
    ASSERT_EQ(foam->getActiveCount(), c.alive ? 1 : 0);
    // A dead particle has left the active list, so its fields are not checked.
    if (!c.alive)
      continue;
    EXPECT_EQ(p->floating, c.floating);
    EXPECT_NEAR(p->position.y, 100.0, 1e-9);
    if (c.floating) {
      // Landing ends the fall and halves the sideways speed, from 100 to 50.
      EXPECT_EQ(p->velocity.y, 0.0);
      EXPECT_EQ(p->velocity.x, 50.0);
    }
  }
}

TEST_F(WaterSplashTest, AFloatingPieceRidesTheWavesAndNeverGrows) {
  FoamParticles *foam = area->getFoamEngine();
  FoamParticle *p = foam->takeParticle();
  p->floating = true;
  // Starts 60 units off the still line, so the first update must already take the height from the
  // wave.
  p->position.set(2000, 40);
  p->velocity.set(50, 0);
  p->growth = 100.0f;
  p->spin = 300.0f;
  // Turning at 300 per second for 0.16 s would carry 170 to 218, out of the range checked below
  // unless the angle wraps.
  p->angle = 170.0f;
  p->life = 1.0f;
  foam->addParticle(p);
  area->disturb(2000, 30.0f);
  for (int i = 0; i < 10; ++i) {
    area->update(Matrix());
    EXPECT_NEAR(p->position.y, area->getSmoothWaveHeightAt(p->position.x), 1e-9);
  }
  // Shows that the wave really moved the piece; on flat water the loop above would pass without
  // testing much.
  EXPECT_NE(p->position.y, 100.0);
  EXPECT_EQ(p->size, 1.0f);
  EXPECT_GE(p->angle, -180.0f);
  EXPECT_LE(p->angle, 180.0f);
  // Ten updates of 0.016 s at speed 50 drift it 8 units, to 2008.
  EXPECT_NEAR(p->position.x, 2000 + 50 * 0.16, 1e-6);
}

// Right at the still line the strength is doubled twice on the way to one
// particle and must pass 0.15: |v.x| above 68. Below 40 units there is no
// wake at all.
TEST_F(WaterSplashTest, TheWakeNeedsSpeedJustBelowTheSurface) {
  // The wake weakens with depth: a speed of 600 leaves six particles at 100.01 but one at 139.
  // Exactly on the line, at 100, there is none.
  struct Case {
    double y;
    double vx;
    int count;
  } cases[] = {
      {100.01, 67, 0}, {100.01, 70, 1},  {100.01, 300, 3}, {100.01, -600, 6},
      {100, 600, 0},   {139, 600, 1},    {141, 600, 0},    {160, 600, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + " " + std::to_string(c.vx));
    area->getFoamEngine()->releaseAll();
    boost::shared_ptr<ElementEntity> e = moving(1000, c.vx, 0);
    // moving() leaves the entity on the still line, where no wake forms, so each case sets its own
    // depth.
    e->setPosition(Point2D(2000, c.y));
    area->applyEntityWake(e.get(), false, false);
    EXPECT_EQ(foamCount(), c.count);
    for (FoamParticle *p : area->getFoamEngine()->getActiveParticles()) {
      EXPECT_TRUE(p->floating);
      EXPECT_TRUE(p->fadeIn);
      EXPECT_GE(p->position.x, 2000 - 15.0);
    }
  }
}

// With every particle live a splash makes what room allows and its sound.
TEST_F(WaterSplashTest, AFullPoolStillSplashesAudibly) {
  FoamParticles *foam = area->getFoamEngine();
  // Takes just as many as the engine holds; one take more would return null, and the loop writes
  // to the result.
  for (int i = 0; i < foam->getCount(); ++i) {
    FoamParticle *p = foam->takeParticle();
    p->life = 100.0f;
    foam->addParticle(p);
  }
  boost::shared_ptr<ElementEntity> e = moving(10000, 0, -1500);
  // With room this splash would make 160 particles. Here the count must stay at 2000 while the
  // sound still plays.
  area->splash(2000, 1.0f, e->getBodyVelocity(), e.get(), false, true);
  EXPECT_EQ(foam->getActiveCount(), 2000);
  EXPECT_EQ(plays.size(), 1u);
}

} // namespace
