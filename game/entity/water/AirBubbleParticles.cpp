/*
 * Steps, pops and draws the air bubbles of one water area, all held in a pool of fixed size. A
 * record from takeParticle is filled in by its taker and handed to addParticle; update then moves
 * it until it reports itself done. The engine owns the image sets and each bubble reaches them
 * through its engine pointer. The owner's waves decide when a rising bubble turns into a popping
 * one.
 */
#include "entity/water/AirBubbleParticles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "data/RandomNumbers.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterArea.h"
#include "entity/PlayServices.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

const float GROW_IN_TIME = 0.07f;
const double POP_FRAME_TIME = 0.1;

// The per-sub-level scale of the level in play; 1 without one.
double currentLevelScale() {
  const PlayServices *window = PlayServices::get();
  const Level *level = window ? window->getCurrentLevel() : nullptr;
  return level ? level->getScale() : 1.0;
}

} // namespace

// The lifetime of 0 ends a bubble at its first step of positive length, and without an image set
// nothing is drawn, so both must be set after this call.
void AirBubbleParticle::reset() {
  imageSet = nullptr;
  frame = 0;
  fade = 1.0f;
  size = 1.0f;
  growIn = 1.0f;
  angle = 0.0f;
  red = green = blue = alpha = 1.0f;
  age = 0.0f;
  lifetime = 0.0f;
  done = false;
  stateTimer = 0.0;
  state = STATE_RISING;
}

void AirBubbleParticle::setImageSet(int index) {
  imageSet = engine ? engine->getImageSet(index) : nullptr;
  frame = 0;
}

bool AirBubbleParticle::update(double dt) {
  age += (float)dt;
  frame = particleFrameFor(age, lifetime, imageSet ? imageSet->getCount() : 0);
  if (age > lifetime) {
    done = true;
    return true;
  }
  // Linear growth with a floor of 5%: at age 0.035 s the bubble is drawn at half its size.
  if (age < GROW_IN_TIME)
    growIn = std::min(1.0f, std::max(0.05f, age / GROW_IN_TIME));
  fade = 1.0f;
  // Full for the first half of the life, then linear to 0: with a lifetime of 4 s, age 3 s gives
  // (4 - 3) / 2 = 0.5.
  if (imageSet && imageSet->getFadeOverLife())
    fade = std::min(1.0f, std::max(0.0f, (lifetime - age) / (lifetime * 0.5f)));

  // The rise speed, which also bounds the random kicks below. A level scale of 0.01 gives about
  // 167, and a bubble of size 8 rises at just that; one of size 32 rises twice as fast.
  const double v =
      std::min(300.0, std::max(50.0, (5.0 / 3.0) / currentLevelScale())) * std::sqrt(size * 0.125);
  // A step of 0.02 s takes away a fifth of the inherited drift but only 0.6% of the wobble, so the
  // entity's push dies out quickly.
  drift.x -= drift.x * 10.0 * dt;
  drift.y -= drift.y * 10.0 * dt;
  wobble.x += randomRange(-v, v) * dt;
  wobble.y += randomRange(-v, v) * dt;
  wobble.x -= wobble.x * 0.3 * dt;
  wobble.y -= wobble.y * 0.3 * dt;
  position.x += (wobble.x + drift.x) * dt;
  position.y += (wobble.y + drift.y - v) * dt;
  size += size * 0.05f * (float)dt;

  const WaterArea *owner = engine ? engine->getOwner() : nullptr;
  if (owner) {
    // Depth counts downwards from the surface: a bubble of size 10 at depth 1 is moved down to
    // depth 2.
    const double d = owner->getSmoothWaveDepth(position);
    // Held just under the surface while it pops.
    if (d < size * 0.2) {
      position.y = position.y - d + size * 0.2;
      // The hold above repeats on later steps; this test keeps it from restarting the pop.
      if (state == STATE_RISING) {
        setImageSet(AirBubbleParticles::IMAGES_POP_FIRST);
        state = STATE_POP_FIRST;
        stateTimer = 0.0;
      }
    }
  }
  if (state == STATE_POP_FIRST) {
    stateTimer += dt;
    if (stateTimer > POP_FRAME_TIME) {
      setImageSet(AirBubbleParticles::IMAGES_POP_SECOND);
      state = STATE_POP_SECOND;
      stateTimer = 0.0;
    }
  } else if (state == STATE_POP_SECOND) {
    stateTimer += dt;
    if (stateTimer > POP_FRAME_TIME) {
      done = true;
      return true;
    }
  }
  if (fade < 0.01f) {
    done = true;
    return true;
  }
  return false;
}

void AirBubbleParticle::draw(const Matrix &view, float viewAlpha) const {
  NamedCell *cell = imageSet ? imageSet->getFrame(frame) : nullptr;
  // A frame whose atlas page is not loaded has no map to draw from.
  if (!cell || !cell->map || imageSet->getReferenceWidth() <= 0.0f)
    return;
  ImageMap *map = cell->map;
  cell->select();
  map->setColour(red, green, blue, alpha);
  const Point2D screen = view.transformPoint(position);
  // Turns the diameter into a picture scale: view scale 2, size 10 and reference width 40 give 0.5
  // once grown in.
  const double scale = growIn * view.getScale() * size / imageSet->getReferenceWidth();
  map->drawCentred((float)screen.x, (float)screen.y, angle, (float)scale, viewAlpha * fade);
}

AirBubbleParticles::AirBubbleParticles(WaterArea *owner, int count) : m_owner(owner), m_pool(count) {
  for (int i = 0; i < m_pool.size(); ++i) {
    AirBubbleParticle &p = m_pool.record(i);
    p.engine = this;
    p.reset();
  }
  // The order of these pushes must match the IMAGES_ values: null fills 0 and 3, the two bursts
  // sit at 1 and 2, the donut at 4.
  m_imageSets.push_back(nullptr);
  for (const char *name : {"particleairbubbleburst1", "particleairbubbleburst2"}) {
    ParticleImageSet *set = new ParticleImageSet();
    set->addImage(name);
    m_imageSets.push_back(set);
  }
  m_imageSets.push_back(nullptr);
  ParticleImageSet *donut = new ParticleImageSet();
  for (int i = 1; i <= 15; ++i)
    donut->addImage("donut_particle_" + std::to_string(i));
  // With no fade over life, a bubble showing this set stays at full strength until it pops or its
  // lifetime runs out.
  donut->setFadeOverLife(false);
  m_imageSets.push_back(donut);
}

AirBubbleParticles::~AirBubbleParticles() {
  for (ParticleImageSet *set : m_imageSets)
    delete set;
}

const ParticleImageSet *AirBubbleParticles::getImageSet(int index) const {
  if (index < 0 || index >= (int)m_imageSets.size())
    return nullptr;
  return m_imageSets[(size_t)index];
}

AirBubbleParticle *AirBubbleParticles::takeParticle() {
  AirBubbleParticle *p = m_pool.takeFree();
  if (p)
    p->reset();
  return p;
}

void AirBubbleParticles::addParticle(AirBubbleParticle *particle) { m_pool.add(particle); }

void AirBubbleParticles::releaseAll() { m_pool.releaseAll(); }

void AirBubbleParticles::update() { update(g_stepTime); }

void AirBubbleParticles::update(double dt) {
  m_pool.walk([dt](AirBubbleParticle &p) { return p.update(dt); });
}

void AirBubbleParticles::draw(const Matrix &view, float alpha) {
  m_pool.forEachActive([&view, alpha](AirBubbleParticle &p) { p.draw(view, alpha); });
}

std::vector<AirBubbleParticle *> AirBubbleParticles::getActiveParticles() {
  std::vector<AirBubbleParticle *> list;
  m_pool.forEachActive([&list](AirBubbleParticle &p) { list.push_back(&p); });
  return list;
}
