#pragma once

#include <boost/shared_ptr.hpp>

class Element;
class ElementWall;

// What the engine's contact filter and listener ask when an entity touches
// another entity or a wall: the entity room's eat rules and contact table
// answer. The entity room installs its rules before main runs, wherever
// the entity code is linked; with none installed, entities touch as plain
// bodies and nothing follows.
class EntityTouches {
public:
  virtual ~EntityTouches() {}

  // Whether Box2D lets the fixtures of the two entities touch at all.
  virtual bool shouldCollide(Element &a, Element &b) const = 0;
  // False lets the entity pass through the wall.
  virtual bool wallStops(const ElementWall &wall, Element &entity) const = 0;
  // Whether Box2D should not answer the solid touch of the two entities.
  virtual bool disablesResponse(Element &a, Element &b) const = 0;
  // What a recorded touch of two entities does; the sensor flags pick the
  // rule list each one reads.
  virtual void touch(const boost::shared_ptr<Element> &a, const boost::shared_ptr<Element> &b,
                     int aIsSensor, int bIsSensor) const = 0;
  // What an entity's touch of a wall does.
  virtual void touchWall(const boost::shared_ptr<Element> &entity) const = 0;

  // Null while none is installed. Not owned.
  static EntityTouches *get();
  static void install(EntityTouches *touches);
  // Clears it only when it is the installed one.
  static void remove(EntityTouches *touches);

private:
  static EntityTouches *s_touches;
};
