#include "entity/water/FoamParticles.h"

#include <cmath>
#include <string>

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterArea.h"
#include "shell/Timer.h"

namespace {

const float GRAVITY = 2500.0f;
// Before this age a drop under the wave line skims along it instead of
// landing or dying.
const float SKIM_AGE = 0.3f;
const float FADE_IN_TIME = 0.15f;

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

void wrapOnce(float &angle) {
  if (angle < -180.0f)
    angle += 360.0f;
  else if (angle > 180.0f)
    angle -= 360.0f;
}

} // namespace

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
  if (!fadeIn)
    fade = 1.0f;
  else if (age < FADE_IN_TIME)
    fade = age / FADE_IN_TIME;
  else
    fade = std::fmin(1.0f, std::fmax(0.0f, 1.0f - age / life));

  const WaterArea *owner = engine ? engine->getOwner() : nullptr;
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
      position.y -= d;
    }
  }
  if (fade < 0.01f && age > SKIM_AGE) {
    dead = true;
    return true;
  }
  size += growth * (float)dt;
  return false;
}

void FoamParticle::draw(const Matrix &view, float visibility) const {
  NamedCell *cell = imageSet ? imageSet->getFrame(frame) : nullptr;
  if (!cell || imageSet->getReferenceWidth() <= 0.0f)
    return;
  ImageMap *map = cell->map;
  cell->select();
  if (additive)
    map->setAdditiveBlend();
  else
    map->setAlphaBlend();
  map->setColour(red, green, blue, alpha);
  const Point2D screen = view.transformPoint(position);
  const double scale = view.getScale() * size / imageSet->getReferenceWidth();
  map->drawCentred((float)screen.x, (float)screen.y, angle, (float)scale, visibility * fade);
  if (additive)
    map->setAlphaBlend();
}

FoamParticles::FoamParticles(WaterArea *owner, int count) : m_owner(owner), m_pool(count) {
  for (int i = 0; i < m_pool.size(); ++i) {
    FoamParticle &p = m_pool.record(i);
    p.engine = this;
    p.reset();
  }
  m_imageSets.assign(KIND_CLAY_BUMPY, nullptr);
  m_imageSets.push_back(makeSet(numbered(
      "clay_bumpy_particle_", {16, 14, 12, 10, 8, 6, 4, 2, 1, 3, 5, 7, 9, 11, 13, 15, 16})));
  m_imageSets.push_back(
      makeSet(numbered("clay_smooth_particle_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})));
  m_imageSets.push_back(makeSet(numbered("cellfoam", {1, 2, 3, 4, 5, 6, 7, 8})));
  m_imageSets.push_back(makeSet({"small_particle6_01", "small_particle6_02", "small_particle6_03",
                                 "small_particle6_04", "small_particle6_05", "small_particle6_06",
                                 "small_particle6_07", "small_particle6_07a", "small_particle6_08"}));
}

FoamParticles::~FoamParticles() {
  for (ParticleImageSet *set : m_imageSets)
    delete set;
}

const ParticleImageSet *FoamParticles::getImageSet(int kind) const {
  if (kind < 0 || kind >= (int)m_imageSets.size())
    return nullptr;
  return m_imageSets[(size_t)kind];
}

FoamParticle *FoamParticles::takeParticle() {
  FoamParticle *p = m_pool.takeFree();
  if (p)
    p->reset();
  return p;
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

std::vector<FoamParticle *> FoamParticles::getActiveParticles() {
  std::vector<FoamParticle *> list;
  m_pool.forEachActive([&list](FoamParticle &p) { list.push_back(&p); });
  return list;
}
