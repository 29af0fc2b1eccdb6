/*
 * Checks what a bone-mounted emitter puts into the two particle pools of a recording play screen,
 * smoke in the first and sparks in the second. smoker builds a skeleton, poses an entity on it and
 * returns the entity's emitter; the test then calls update on that emitter alone and reads the
 * pools. The window has to exist before the updates, since the particles are collected there.
 */
#include <gtest/gtest.h>

#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/parts/PartSkeletonSupport.h"

#include "entity/looks/ParticleEngine.h"
#include "entity/parts/EntityParticleEmit.h"

namespace {

// An entity whose "smoke_emit" bone, of the length under test, starts at
// the tip of a 10-unit root, on a recording play screen.
class ParticleEmitTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    window.reset(new RecordingGameWindow());
  }
  // Undone in the reverse order of SetUp: the entity goes while the window still exists, and the
  // window while the world of the base fixture does.
  void TearDown() override {
    entity.reset();
    window.reset();
    EntityWorldFixture::TearDown();
  }

  // With the pose at (50, 20), an angle of 0 and a root of 10 units, the emitting bone starts at
  // (60, 20).
  EntityParticleEmit *smoker(double boneLength) {
    skeleton.reset(new Skeleton());
    partskeleton::build(*skeleton, 10.0, "smoke_emit", boneLength);
    entity.reset(new ElementEntity());
    partskeleton::pose(*entity, *skeleton, Point2D(50, 20), 0.0);
    return entity->createParticleEmit(0);
  }

  std::unique_ptr<RecordingGameWindow> window;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<ElementEntity> entity;
};

TEST_F(ParticleEmitTest, TheBoneLengthDecidesBetweenNothingSmokeAndSparks) {
  struct Case {
    double length;
    bool smoke, sparks;
  } cases[] = {
      {5.0, false, false}, {6.0, true, false}, {13.3, true, false}, {13.4, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    // A new window gives empty pools, so the counts of one case do not carry into the next.
    window.reset(new RecordingGameWindow());
    EntityParticleEmit *emit = smoker(c.length);
    // At a step of 0.016 s this is 2.016 s: 4 a second make 8.06, so 8 puffs, and 16 a second make
    // 32.3, so 32 sparks. Nothing in the loop ages the particles, so those with a lifetime under
    // two seconds are still counted.
    for (int i = 0; i < 126; ++i) // just over two seconds
      emit->update();
    const std::vector<const Particle *> smoke = window->getParticlePool()->getActiveParticles();
    const std::vector<const Particle *> sparks = window->getSecondParticlePool()->getActiveParticles();
    EXPECT_EQ(smoke.size(), c.smoke ? 8u : 0u) << "4 a second";
    EXPECT_EQ(sparks.size(), c.sparks ? 32u : 0u) << "16 a second";
    for (const Particle *p : smoke) {
      EXPECT_NEAR(p->position.x, 60.0, 1e-4) << "from the root's tip";
      EXPECT_NEAR(p->position.y, 20.0, 1e-4);
      EXPECT_FLOAT_EQ(p->scale, static_cast<float>(c.length));
      EXPECT_FLOAT_EQ(p->red, 0.4f);
      EXPECT_GE(p->lifetime, 0.75f);
      EXPECT_LE(p->lifetime, 1.3f);
      const double speed = std::hypot(p->velocity.x, p->velocity.y);
      // The speed grows with the bone: a length of 6 allows 9 to 18.
      EXPECT_GE(speed, 1.5 * c.length - 1e-6);
      EXPECT_LE(speed, 3.0 * c.length + 1e-6);
      EXPECT_GT(p->velocity.x, 0.0) << "along the bone, within 20 degrees";
      // Half a degree of slack over the 20. The bound only means something for a positive x speed,
      // hence the check before it.
      EXPECT_LT(std::fabs(p->velocity.y), p->velocity.x * std::tan(20.5 * M_PI / 180.0));
    }
    for (const Particle *p : sparks) {
      EXPECT_TRUE(p->burst);
      EXPECT_LE(p->scale, 0.3f * static_cast<float>(c.length) + 1e-5f);
      EXPECT_LE(p->blue, 0.25f);
    }
  }
}

TEST_F(ParticleEmitTest, ADisabledPartOrOneWithoutItsBoneEmitsNothing) {
  EntityParticleEmit *emit = smoker(20.0);
  emit->setDisabled(1);
  for (int i = 0; i < 60; ++i)
    emit->update();
  // The budget stays at zero as well, so a disabled emitter saves up no smoke to release later.
  EXPECT_EQ(emit->getSmokeBudget(), 0.0);
  EXPECT_EQ(window->getParticlePool()->getActiveCount(), 0);

  skeleton.reset(new Skeleton());
  // A length of 20 is enough for both smoke and sparks, so only the bone's name can hold them
  // back.
  partskeleton::build(*skeleton, 10.0, "exhaust", 20.0);
  entity.reset(new ElementEntity());
  partskeleton::pose(*entity, *skeleton, Point2D(0, 0), 0.0);
  emit = entity->createParticleEmit(0);
  for (int i = 0; i < 60; ++i)
    emit->update();
  EXPECT_EQ(window->getParticlePool()->getActiveCount(), 0);
  EXPECT_EQ(window->getSecondParticlePool()->getActiveCount(), 0);
}

} // namespace
