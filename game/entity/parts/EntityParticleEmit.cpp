/*
 * Emits smoke and sparks from the "smoke_emit" bone of the owner's pose, along the bone's
 * direction in the world. Each update adds time to two fractional budgets, measures the bone, and
 * spends the whole particles on two separate pools. The bone's length drives everything visible:
 * it sets the speeds and sizes, and below a minimum it silences each effect, so an animation can
 * turn the emission up or down by stretching the bone.
 */
#include "entity/parts/EntityParticleEmit.h"

#include <cmath>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Geometry.h"
#include "maths/Matrix.h"
#include "entity/PlayServices.h"
#include "shell/Timer.h"

namespace {

const double SMOKE_RATE = 4.0;
const double SPARK_RATE = 16.0;
const int IMAGES_SMOKE = 14;
const int IMAGES_SPARK = 15;
const double SMOKE_MIN_LENGTH = 5.0;
const double SPARK_MIN_SIZE = 4.0;

// Takes the whole part of a budget, leaving its fraction.
int spend(double &budget) {
  // Carrying the fraction over keeps the average rate right at any step length: at 16 per second
  // and steps of 0.02 s the budget grows by 0.32, reaches 1.28 on the fourth step, yields one
  // spark and keeps 0.28.
  const double n = std::floor(budget);
  budget -= n;
  return static_cast<int>(n);
}

Point2D velocityAround(double low, double high, double angle, const Point2D &carried) {
  // Drawn in this order: the length, then the direction.
  const double length = randomRange(low, high);
  const double direction = randomRange(angle - 20.0, angle + 20.0);
  Point2D v;
  v.setFromAngle(length, direction);
  return Point2D(v.x + carried.x, v.y + carried.y);
}

} // namespace

EntityParticleEmit::EntityParticleEmit() = default;

void EntityParticleEmit::update() {
  if (m_disabled != 0 || !m_owner)
    return;
  const double dt = g_stepTime;
  m_smokeBudget += SMOKE_RATE * dt;
  m_sparkBudget += SPARK_RATE * dt;

  SkeletonPose *pose = m_owner->getSkeletonPose();
  const BonePose *bone = pose ? pose->findBone("smoke_emit") : nullptr;
  if (!bone)
    return;
  const Matrix world = m_owner->getWorldMatrix();
  const Point2D origin(0.0, 0.0);
  const BonePose *parent = bone->getParent();
  // The parent's tip is where this bone begins; a root bone is measured from the entity's own
  // origin instead.
  const Point2D p0 =
      parent ? world.multiplyFloat(parent->getTipMatrix()).transformPoint(origin) : world.transformPoint(origin);
  const Point2D p1 = world.multiplyFloat(bone->getTipMatrix()).transformPoint(origin);
  const Point2D d(p1.x - p0.x, p1.y - p0.y);
  const double u = std::sqrt(d.x * d.x + d.y * d.y);
  const double v = atan2Degrees(-d.y, d.x);

  PlayServices *window = PlayServices::get();
  if (!window)
    return;
  // Added to each particle's velocity so that the plume moves along with its owner.
  const Point2D carried = m_owner->getBodyVelocity();

  // Spent before the length test, so a bone that is too short builds up no backlog to burst out
  // later.
  const int smoke = spend(m_smokeBudget);
  if (u > SMOKE_MIN_LENGTH) {
    ParticleEngine *pool = window->getParticlePool();
    for (int i = 0; i < smoke && pool; ++i) {
      Particle *p = pool->takeParticle();
      if (!p)
        continue;
      p->setImageSet(IMAGES_SMOKE);
      p->position = p0;
      p->velocity = velocityAround(1.5 * u, 3.0 * u, v, carried);
      p->red = p->green = p->blue = 0.4f;
      p->alpha = 1.0f;
      p->scale = static_cast<float>(u);
      p->lifetime = static_cast<float>(randomRange(0.75, 1.3));
      pool->addParticle(p);
    }
  }

  const int sparks = spend(m_sparkBudget);
  // Sparks need a longer bone than smoke, more than about 13.3 units against 5. A length of 10
  // gives smoke alone; a length of 20 makes f 6, with sparks scaled 2.4 to 6.
  const double f = 0.3 * u;
  if (f > SPARK_MIN_SIZE) {
    ParticleEngine *pool = window->getSecondParticlePool();
    for (int i = 0; i < sparks && pool; ++i) {
      Particle *p = pool->takeParticle();
      if (!p)
        continue;
      p->setImageSet(IMAGES_SPARK);
      p->position = p0;
      p->velocity = velocityAround(3.0 * u, 10.0 * u, v, carried);
      p->red = static_cast<float>(randomRange(0.75, 1.0));
      p->green = static_cast<float>(randomRange(0.0, 0.5));
      p->blue = static_cast<float>(randomRange(0.0, 0.25));
      p->alpha = 1.0f;
      p->scale = static_cast<float>(randomRange(0.4 * f, f));
      p->lifetime = static_cast<float>(randomRange(0.25, 0.5));
      p->burst = true;
      pool->addParticle(p);
    }
  }
}
