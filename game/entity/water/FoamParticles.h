#pragma once

#include <vector>

#include "entity/looks/ParticlePool.h"
#include "maths/Matrix.h"
#include "maths/Point2D.h"

class FoamParticles;
class ParticleImageSet;
class WaterArea;

// A drop, a fleck of foam or a floating piece of a splash or a wake, in
// level units. Spawners take it from an engine, set its fields and hand it
// back with FoamParticles::addParticle.
class FoamParticle {
public:
  // The state a taken particle starts from; position and velocity keep
  // their values.
  void reset();
  // Image set = the engine's set of that kind (none outside the table),
  // frame 0.
  void setImageSet(int kind);
  // One step of dt seconds; true when the particle died.
  bool update(double dt);
  void draw(const Matrix &view, float visibility) const;

  FoamParticles *engine = nullptr;
  const ParticleImageSet *imageSet = nullptr;
  int frame = 0;
  Point2D position;
  Point2D velocity;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float fade = 1.0f;
  // The drawn width, level units, and its change per second.
  float size = 1.0f;
  float growth = 0.0f;
  float angle = 1.0f;
  float spin = 0.0f;
  // Riding the waves rather than flying under gravity.
  bool floating = false;
  bool fadeIn = true;
  // A flying drop that falls back onto the water lands and floats, instead
  // of dying.
  bool mayLand = false;
  float age = 0.0f;
  float life = 0.0f;
  bool additive = false;
  bool dead = false;
};

// The pool of a water area's splash and wake particles. They fly under
// gravity, land on the area's waves and float there. A full pool makes no
// particle: live ones are never taken over.
class FoamParticles {
public:
  // The kinds of particle with pictures; the lower kinds of the shared
  // numbering have none here.
  enum { KIND_CLAY_BUMPY = 31, KIND_CLAY_SMOOTH = 32, KIND_CELL_FOAM = 33, KIND_SMALL = 34 };
  static const int POOL_SIZE = 2000;

  explicit FoamParticles(WaterArea *owner, int count = POOL_SIZE);
  FoamParticles(const FoamParticles &) = delete;
  FoamParticles &operator=(const FoamParticles &) = delete;

  // A free particle in reset state, on neither list; null when every one is
  // live or held.
  FoamParticle *takeParticle() { return m_pool.takeReset(false); }
  void addParticle(FoamParticle *particle);
  // Advances every live particle by the simulation step; dead ones go back
  // to the free list.
  void update();
  void update(double dt);
  // Every live particle, oldest first, through the view matrix.
  void draw(const Matrix &view, float visibility);
  void releaseAll();

  void setOwner(WaterArea *owner) { m_owner = owner; }
  WaterArea *getOwner() const { return m_owner; }
  // Null for a kind without pictures.
  const ParticleImageSet *getImageSet(int kind) const { return m_pool.getImageSet(kind); }

  int getCount() const { return m_pool.size(); }
  int getActiveCount() const { return m_pool.getActiveCount(); }
  int getFreeCount() const { return m_pool.getFreeCount(); }
  // The live particles, oldest first.
  std::vector<FoamParticle *> getActiveParticles() { return m_pool.activeList<FoamParticle>(); }

private:
  WaterArea *m_owner;
  ParticlePool<FoamParticle> m_pool;
};
