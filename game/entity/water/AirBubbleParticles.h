#pragma once

#include <vector>

#include "entity/looks/RecordPool.h"
#include "maths/Matrix.h"
#include "maths/Point2D.h"

class AirBubbleParticles;
class ParticleImageSet;
class WaterArea;

// One air bubble rising through a water area, in level units; it pops in two
// frames when it reaches the surface.
class AirBubbleParticle {
public:
  enum { STATE_RISING = 0, STATE_POP_FIRST = 1, STATE_POP_SECOND = 2 };

  // The state a taken bubble starts from; position, drift and wobble keep
  // their values.
  void reset();
  void setImageSet(int index);
  // One step of dt seconds; true when the bubble is done.
  bool update(double dt);
  void draw(const Matrix &view, float alpha) const;

  AirBubbleParticles *engine = nullptr;
  const ParticleImageSet *imageSet = nullptr;
  int frame = 0;
  Point2D position;
  // Velocity taken from the entity, decaying.
  Point2D drift;
  // Random-walk velocity.
  Point2D wobble;
  float fade = 1.0f;
  // Diameter, level units.
  float size = 1.0f;
  // The size factor while the bubble grows in; after the first 0.07 s it
  // keeps its last value.
  float growIn = 1.0f;
  float angle = 0.0f;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float age = 0.0f;
  float lifetime = 0.0f;
  bool done = false;
  double stateTimer = 0.0;
  int state = STATE_RISING;
};

// The pool of a water area's air bubbles. A full pool makes no bubble: live
// ones are never taken over.
class AirBubbleParticles {
public:
  enum { IMAGES_POP_FIRST = 1, IMAGES_POP_SECOND = 2, IMAGES_DONUT = 4 };
  static const int POOL_SIZE = 1000;

  AirBubbleParticles(WaterArea *owner, int count = POOL_SIZE);
  ~AirBubbleParticles();
  AirBubbleParticles(const AirBubbleParticles &) = delete;
  AirBubbleParticles &operator=(const AirBubbleParticles &) = delete;

  void setOwner(WaterArea *owner) { m_owner = owner; }
  WaterArea *getOwner() const { return m_owner; }
  // A free bubble in reset state, or null when none is free.
  AirBubbleParticle *takeParticle();
  void addParticle(AirBubbleParticle *particle);
  void releaseAll();
  // Advances every live bubble by the simulation step.
  void update();
  void update(double dt);
  // Every live bubble, oldest first, through the view's matrix.
  void draw(const Matrix &view, float alpha);
  // Null for an empty entry or an index outside the table.
  const ParticleImageSet *getImageSet(int index) const;

  int getCount() const { return m_pool.size(); }
  int getActiveCount() const { return m_pool.getActiveCount(); }
  int getFreeCount() const { return m_pool.getFreeCount(); }
  std::vector<AirBubbleParticle *> getActiveParticles();

private:
  WaterArea *m_owner;
  RecordPool<AirBubbleParticle> m_pool;
  std::vector<ParticleImageSet *> m_imageSets; // owned; null for empty entries
};
