#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class b2Body;
class b2World;
class Element;

// The record a physics body carries in its user data: a weak reference to
// the element that owns it, so contacts and queries never keep an element
// alive, plus the body's time-of-impact mark. Box2D 2.4 gives a body only an
// integer slot, so the record lives on the heap and the slot holds its
// address; whoever destroys the body frees the record first.
class BodyOwner {
public:
  // Gives the body a new record naming owner (which may be empty). A record
  // the body already had is freed.
  static void attach(b2Body *body, const boost::shared_ptr<Element> &owner);
  // The body's record; null when the body is null or has none.
  static BodyOwner *get(const b2Body *body);
  // The owner; empty when the body has no record or the element is gone.
  static boost::shared_ptr<Element> lock(const b2Body *body);
  // Frees the body's record and clears the slot.
  static void release(b2Body *body);
  // Frees the record, then destroys the body in its world.
  static void destroyBody(b2World &world, b2Body *body);

  // Box2D 2.4 has no per-body switch for the time-of-impact pass. A marked
  // body makes its world step once without continuous physics; the engine
  // clears the marks after that step.
  static void markNoTimeOfImpact(b2Body *body);
  static bool isMarkedNoTimeOfImpact(const b2Body *body);
  // True when any body of the world is marked.
  static bool anyMarked(const b2World &world);
  static void clearMarks(b2World &world);

  // Live records; tests use it to show that no record is lost.
  static int getLiveCount() { return s_liveCount; }

  boost::weak_ptr<Element> element;
  bool noTimeOfImpact = false;

private:
  explicit BodyOwner(const boost::shared_ptr<Element> &owner);
  ~BodyOwner();
  BodyOwner(const BodyOwner &) = delete;
  BodyOwner &operator=(const BodyOwner &) = delete;

  static int s_liveCount;
};
