#pragma once

#include <vector>

#include "entity/looks/ParticlePool.h"
#include "maths/Point2D.h"

class ParticleImageSet;
class SplashParticles;
class ViewTransform;
class WaterArea;

// One particle of the splash trail that a swimmer leaves under the surface,
// in level units.
class SplashParticle {
public:
  // The state a taken particle starts from; position and velocity keep
  // their values.
  void reset();
  // Image set = the engine's set of that index (none outside the table),
  // frame 0.
  void setImageSet(int index);
  // One step of dt seconds below a still line; true when it ended.
  bool update(double dt, double stillLine, double fadeDepth);
  void draw(const ViewTransform *view, float visibility) const;

  SplashParticles *engine = nullptr;
  const ParticleImageSet *imageSet = nullptr;
  int frame = 0;
  Point2D position;
  Point2D velocity;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float alphaScale = 1.0f;
  // Computed by the update: depth, life fade and alpha scale together.
  float shownAlpha = 1.0f;
  float size = 1.0f;
  float angle = 1.0f;
  float age = 0.0f;
  float life = 0.0f;
  bool additive = false;
  bool dead = false;
};

// The pool of a water area's swim-trail particles. Unlike the foam, a full
// pool hands out its oldest live particle, so a trail never stops.
class SplashParticles {
public:
  enum { IMAGES_GLOW = 0, IMAGES_CLAY = 1, IMAGES_SPARKLE = 2 };
  static const int POOL_SIZE = 200;
  // Depth below the still line over which a particle fades in.
  static constexpr double FADE_DEPTH = 100.0;

  explicit SplashParticles(WaterArea *owner, int count = POOL_SIZE);
  SplashParticles(const SplashParticles &) = delete;
  SplashParticles &operator=(const SplashParticles &) = delete;

  // A free particle, else the oldest live one, in reset state; null only
  // while every record is held between take and add.
  SplashParticle *takeParticle() { return m_pool.takeReset(true); }
  void addParticle(SplashParticle *particle);
  // Advances every live particle by the clamped frame time.
  void update();
  void update(double dt);
  // Every live particle, oldest first (null view: raw units).
  void draw(const ViewTransform *view, float visibility);
  void releaseAll();

  void setOwner(WaterArea *owner) { m_owner = owner; }
  WaterArea *getOwner() const { return m_owner; }
  const ParticleImageSet *getImageSet(int index) const { return m_pool.getImageSet(index); }

  int getCount() const { return m_pool.size(); }
  int getActiveCount() const { return m_pool.getActiveCount(); }
  int getFreeCount() const { return m_pool.getFreeCount(); }
  std::vector<SplashParticle *> getActiveParticles() { return m_pool.activeList<SplashParticle>(); }

private:
  WaterArea *m_owner;
  ParticlePool<SplashParticle> m_pool;
};
