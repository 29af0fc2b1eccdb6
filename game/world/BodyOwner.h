#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class b2Body;
class b2World;
class Element;
struct b2Vec2;

// The record a physics body carries in its user data: a weak reference to
// the element that owns it, so contacts and queries never keep an element
// alive, plus the body's time-of-impact mark and its force tally. Box2D 2.4
// gives a body only an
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
  // The owner while it lives, else null, taking no reference: only for a
  // caller that ends no element before it is done with the answer, as the
  // contact callbacks inside a step. What lock gives, without its count.
  Element *living() const { return element.expired() ? nullptr : m_element; }
  // The owner's element type, read once when the record was made.
  int elementType() const { return m_elementType; }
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

  // Box2D 2.4 can neither read nor clear the force a body has gathered in
  // the coming step, yet a body rebuilt at a new size must take it along.
  // Every game force goes through these helpers, which apply it to the body
  // and add it, with its torque about the centre of mass, to the body's
  // tally. Box2D takes no force from a body that is not dynamic, or that
  // sleeps and is not woken; neither does the tally.
  struct ForceTally {
    float x = 0.0f;
    float y = 0.0f;
    float torque = 0.0f;
  };
  static void applyForce(b2Body *body, const b2Vec2 &force, const b2Vec2 &point, bool wake);
  static void applyForceToCenter(b2Body *body, const b2Vec2 &force, bool wake);
  // Puts a tally taken from another body onto this one.
  static void applyTally(b2Body *body, const ForceTally &tally, bool wake);
  // Zero for a body without a record.
  static ForceTally getTally(const b2Body *body);
  // What the world's step does to every body's force; the engine calls it
  // right after the step. It visits no body: each world counts its steps,
  // and a tally written in an earlier count reads as zero.
  static void clearTallies(b2World &world);

  // Live records; tests use it to show that no record is lost.
  static int getLiveCount() { return s_liveCount; }

  boost::weak_ptr<Element> element;
  bool noTimeOfImpact = false;

private:
  // The element the weak reference names, and its type; read only while
  // the reference has not expired.
  Element *m_element = nullptr;
  int m_elementType = -1;
  // The tally, and the world's step count it was written in.
  ForceTally tally;
  unsigned long long tallyStep = 0;

  explicit BodyOwner(const boost::shared_ptr<Element> &owner);
  ~BodyOwner();
  BodyOwner(const BodyOwner &) = delete;
  BodyOwner &operator=(const BodyOwner &) = delete;

  // The tally as it stands in the body's world now, made current first.
  static ForceTally &currentTally(BodyOwner &record, const b2Body *body);

  static int s_liveCount;
  // Marked records, so a frame without any asks no body.
  static int s_markedCount;
};
