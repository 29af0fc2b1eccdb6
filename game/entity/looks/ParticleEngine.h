#pragma once

#include <string>
#include <vector>

#include "KQuadComposer.h"
#include "entity/looks/ParticlePool.h"
#include "maths/Point2D.h"

class MultiLevel;
class NamedCell;
class ParticleEngine;
class ViewTransform;

// age / lifetime x count, truncated and kept inside 0..count - 1; 0 for an
// empty set or a lifetime of 0 at age 0.
int particleFrameFor(float age, float lifetime, int count);

// The frames of one particle animation.
class ParticleImageSet {
public:
  static constexpr int MAX_FRAMES = 20;

  // Looks the picture up by name and appends it as the next frame; its
  // width becomes the reference width. An unknown name or a frame past the
  // twentieth is skipped with a log line, so the set only ever holds
  // pictures it can draw.
  void addImage(const std::string &name);

  NamedCell *getFrame(int index) const { return index >= 0 && index < count ? pictures[index] : nullptr; }
  int getCount() const { return count; }
  float getReferenceWidth() const { return referenceWidth; }
  bool getFadeOverLife() const { return fadeOverLife; }
  void setFadeOverLife(bool fade) { fadeOverLife = fade; }

private:
  NamedCell *pictures[MAX_FRAMES] = {};
  int count = 0;
  float referenceWidth = 0.0f;
  bool fadeOverLife = true;
};

// One sprite particle. Spawners take it from an engine, set its fields and
// hand it back with ParticleEngine::addParticle.
class Particle {
public:
  // Image set = the engine's entry at that index (none outside the table),
  // frame 0.
  void setImageSet(int index);
  // One step of dt seconds; sets done when the particle ends, and bursts
  // into fragments of the same engine when its burst timer runs out.
  void update(double dt);
  void draw(const ViewTransform *view) const;
  // Into the current sub-level's coordinates.
  void convertLevelPosition(const MultiLevel *multiLevel);
  // The state a taken particle starts from; position, velocity and the
  // burst timer keep their values.
  void reset();

  ParticleEngine *engine = nullptr;
  const ParticleImageSet *imageSet = nullptr;
  int frame = 0;
  Point2D position;
  Point2D velocity;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float fade = 1.0f;
  float scale = 1.0f;
  float scaleSpeed = 0.0f;
  float angle = 1.0f;
  float angularSpeed = 0.0f;
  float age = 0.0f;
  float lifetime = 0.0f;
  bool burst = false;
  float burstTimer = 0.0f;
  bool fadeIn = false;
  double fadeInTime = 0.0;
  bool additive = false;
  bool done = false;

private:
  void burstIntoFragments();
};

// A fixed pool of sprite particles with the shared table of particle
// animations. When every record is in use a new particle takes over the
// oldest active one, so an effect never fails for lack of room.
class ParticleEngine {
public:
  explicit ParticleEngine(int count);
  ParticleEngine(const ParticleEngine &) = delete;
  ParticleEngine &operator=(const ParticleEngine &) = delete;

  void addEmptyImageSet();
  // A new one-frame set, fading over its life, appended to the table.
  ParticleImageSet *addImageSet(const std::string &name);
  // Null for an empty entry or an index outside the table.
  const ParticleImageSet *getImageSet(int index) const { return m_pool.getImageSet(index); }
  int getImageSetCount() const { return (int)m_pool.imageSets().size(); }

  // A particle in reset state, on neither list; null only while every
  // record is held between take and add.
  Particle *takeParticle() { return m_pool.takeReset(true); }
  void addParticle(Particle *particle);

  // Advances every active particle by the clamped frame time and recycles
  // the ones that ended.
  void update();
  void update(double dt);
  // Every active particle, oldest first, through the view (null: screen
  // pixels).
  void draw(const ViewTransform *view);
  void convertLevelPositions(const MultiLevel *multiLevel);
  void releaseAll();

  int getCount() const { return m_pool.size(); }
  int getActiveCount() const { return m_pool.getActiveCount(); }
  int getFreeCount() const { return m_pool.getFreeCount(); }
  // The active particles, oldest first.
  std::vector<const Particle *> getActiveParticles() { return m_pool.activeList<const Particle>(); }

private:
  ParticlePool<Particle> m_pool;
  // In software the particles are sampled into pictures of the boxes they
  // cover, which SDL then only copies.
  KQuadComposer m_composer;
};
