/*
 * Flies, lands, floats and draws the splash and wake particles of one water area. A taken particle
 * starts in reset state, is given its motion, life and pictures, and joins the live ones through
 * addParticle. In flight it falls under gravity; on meeting the waves it skims, floats or dies
 * depending on its age and mayLand. The engine supplies both the pictures and the owner whose
 * waves are tested.
 */
#include "entity/water/FoamParticles.h"

#include <cmath>
#include <string>

#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterArea.h"
#include "shell/Timer.h"

namespace {

const float GRAVITY = 2500.0f;
// Before this age a drop under the wave line skims along it instead of
// landing or dying.
const float SKIM_AGE = 0.3f;
const float FADE_IN_TIME = 0.15f;

// Fading over life is switched off in the set because FoamParticle::update works out the fade
// itself.
ParticleImageSet *makeSet(const std::vector<std::string> &names) {
  ParticleImageSet *set = new ParticleImageSet();
  for (const std::string &name : names)
    set->addImage(name);
  set->setFadeOverLife(false);
  return set;
}

std::vector<std::string> numbered(const std::string &prefix, const std::vector<int> &numbers) {
  std::vector<std::string> names;
  for (int n : numbers)
    names.push_back(prefix + std::to_string(n));
  return names;
}

// Corrects by one turn, so 190 becomes -170; that is enough while a step turns the particle by
// less than 360 degrees.
void wrapOnce(float &angle) {
  if (angle < -180.0f)
    angle += 360.0f;
  else if (angle > 180.0f)
    angle -= 360.0f;
}

} // namespace

// With life 0 the particle dies at its first step of positive length, so the taker must set one.
void FoamParticle::reset() {
  imageSet = nullptr;
  frame = 0;
  red = green = blue = alpha = 1.0f;
  fade = 1.0f;
  size = 1.0f;
  growth = 0.0f;
  angle = 1.0f;
  spin = 0.0f;
  floating = false;
  fadeIn = true;
  mayLand = false;
  age = 0.0f;
  life = 0.0f;
  additive = false;
  dead = false;
}

void FoamParticle::setImageSet(int kind) {
  imageSet = engine ? engine->getImageSet(kind) : nullptr;
  frame = 0;
}

bool FoamParticle::update(double dt) {
  age += (float)dt;
  frame = particleFrameFor(age, life, imageSet ? imageSet->getCount() : 0);
  if (age > life) {
    dead = true;
    return true;
  }
  // With fadeIn the fade climbs to 1 over the first 0.15 s and then follows the remaining life:
  // age 0.75 of 1.5 s gives 0.5. Without it the particle stays at full strength until its life
  // ends.
  if (!fadeIn)
    fade = 1.0f;
  else if (age < FADE_IN_TIME)
    fade = age / FADE_IN_TIME;
  else
    fade = std::fmin(1.0f, std::fmax(0.0f, 1.0f - age / life));

  const WaterArea *owner = engine ? engine->getOwner() : nullptr;
  // A floating particle takes its height from the wave at its x, and the early return spares it
  // gravity, growth and the fade test, so it lasts until its life runs out.
  if (floating) {
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    angle += spin * (float)dt;
    angle = std::remainder(angle, 360.0f);
    if (owner)
      position.y = owner->getSmoothWaveHeightAt(position.x);
    return false;
  }

  velocity.y += GRAVITY * dt;
  position.x += velocity.x * dt;
  position.y += velocity.y * dt;
  angle += spin * (float)dt;
  wrapOnce(angle);

  // Without an owner the depth is 0, so the particle flies on without landing.
  const double d = owner ? owner->getSmoothWaveDepth(position) : 0.0;
  if (d > 0.0) {
    if (age > SKIM_AGE && mayLand) {
      floating = true;
      velocity.y = 0.0;
      velocity.x *= 0.5;
      position.y -= d;
    } else if (age > SKIM_AGE) {
      fade = 0.0f;
      dead = true;
      return true;
    } else {
      // Put back on the wave line with its velocity kept, so a drop thrown upwards can still leave
      // the water.
      position.y -= d;
    }
  }
  // The age test matters for fadeIn: at age 0.001 s the fade is below 0.01, and the particle would
  // die at birth.
  if (fade < 0.01f && age > SKIM_AGE) {
    dead = true;
    return true;
  }
  size += growth * (float)dt;
  return false;
}

void FoamParticle::draw(const Matrix &view, float visibility) const {
  const Point2D screen = view.transformPoint(position);
  drawParticleFrame(imageSet, frame, additive, red, green, blue, alpha, screen.x, screen.y, angle,
                    view.getScale() * size, visibility * fade);
}

FoamParticles::FoamParticles(WaterArea *owner, int count) : m_owner(owner), m_pool(this, count) {
  std::vector<ParticleImageSet *> &sets = m_pool.imageSets();
  // Fills indices 0 to 30 with null so that the four pushes land on kinds 31 to 34; their order
  // must follow the enum.
  sets.assign(KIND_CLAY_BUMPY, nullptr);
  sets.push_back(makeSet(numbered(
      "clay_bumpy_particle_", {16, 14, 12, 10, 8, 6, 4, 2, 1, 3, 5, 7, 9, 11, 13, 15, 16})));
  sets.push_back(
      makeSet(numbered("clay_smooth_particle_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})));
  sets.push_back(makeSet(numbered("cellfoam", {1, 2, 3, 4, 5, 6, 7, 8})));
  sets.push_back(makeSet({"small_particle6_01", "small_particle6_02", "small_particle6_03",
                                 "small_particle6_04", "small_particle6_05", "small_particle6_06",
                                 "small_particle6_07", "small_particle6_07a", "small_particle6_08"}));
}

void FoamParticles::addParticle(FoamParticle *particle) { m_pool.add(particle); }

void FoamParticles::update() { update(g_stepTime); }

void FoamParticles::update(double dt) {
  m_pool.walk([dt](FoamParticle &p) { return p.update(dt); });
}

void FoamParticles::draw(const Matrix &view, float visibility) {
  m_pool.forEachActive([&view, visibility](FoamParticle &p) { p.draw(view, visibility); });
}

void FoamParticles::releaseAll() { m_pool.releaseAll(); }
