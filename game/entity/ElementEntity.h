#pragma once

#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "world/Element.h"

class b2Body;

// Every creature and object of a level: a level element of type 0. So far
// it holds its identity, placement, size, physics link and the flags the
// world core reads; the operations that contacts call are virtual with
// neutral bodies until the entity model fills them.
class ElementEntity : public Element {
public:
  ElementEntity();
  // A prototype copy takes the record along, but no body, world or node.
  ElementEntity(const ElementEntity &other);
  ~ElementEntity() override;
  ElementEntity &operator=(const ElementEntity &) = delete;

  // Definition name; the debug name is "Entity " followed by it.
  void setName(const std::string &name) { m_definitionName = name; }
  const std::string &getName() const { return m_definitionName; }

  // World whose catalogue built the definition; -1 for players and projectiles.
  int getWorldIndex() const { return m_world; }
  void setWorldIndex(int world) { m_world = world; }
  // Index of the entity's eatable kind in EatenEntityDefs; -1 for none.
  int getEatenKindIndex() const { return m_eatenKindIndex; }
  void setEatenKindIndex(int index) { m_eatenKindIndex = index; }

  // Element operations.
  std::string getDebugName() const override { return "Entity " + m_definitionName; }
  Point2D getPosition() const override { return m_position; }
  // Moves the entity into another quadtree node when it no longer fits its
  // own; the body is not moved.
  void setPosition(const Point2D &position) override;
  double getAngle() const override { return m_angle; }
  void setAngle(double degrees) override { m_angle = degrees; }
  void rotate(double degrees) override { m_angle += degrees; }
  double getWidth() const override { return m_width; }
  double getHeight() const override { return m_height; }
  void scale(double factor) override { setWidth(getWidth() * factor); }
  // Height, scale and diameter follow the width.
  void recalcSize() override;
  double getLeft() const override { return m_position.x - getRadius(); }
  double getRight() const override { return m_position.x + getRadius(); }
  double getTop() const override { return m_position.y - getRadius(); }
  double getBottom() const override { return m_position.y + getRadius(); }
  double getX() const override { return m_position.x; }
  double getY() const override { return m_position.y; }
  double getBoundsMaxSide() const override { return m_diameter; }
  double getDiagonal() const override { return m_diameter; }
  double getRadius() const override { return m_diameter * 0.5; }
  double getMaxSide() const override;
  int getElementType() const override { return TYPE_ENTITY; }
  bool isRemoved() const override { return m_removed; }
  void setWorld(const boost::shared_ptr<b2World> &world,
                const boost::shared_ptr<Element> &self) override;
  void setQuadTreeNode(QuadTreeNode *node) override { m_quadTreeNode = node; }
  QuadTreeNode *getQuadTreeNode() const { return m_quadTreeNode; }
  // Static entities that are not always updated are updated only in view.
  int getUpdateClass() const override;
  void update() override {}
  void draw(const ViewTransform *) override {}
  boost::shared_ptr<Element> clone() const override;

  // Size.
  void setWidth(double width) { m_width = width; }
  void setAspectRatio(double ratio) { m_aspectRatio = ratio; }
  void setNatWidth(int width) { m_naturalWidth = width; }
  void setNatDiameter(double diameter) { m_naturalDiameter = diameter; }
  double getScale() const { return m_scale; }

  // Physics link.
  b2Body *getBody() const { return m_body; }
  const boost::shared_ptr<b2World> &getPhysicsWorld() const { return m_physicsWorld; }
  boost::shared_ptr<ElementEntity> getSelf() const { return m_self.lock(); }
  // Frees the body's owner record and destroys the body.
  void destroyPhysicsBody();

  void setRemoved(bool removed) { m_removed = removed; }
  void setStatic(bool value) { m_static = value; }
  bool isStatic() const { return m_static; }
  void setAlwaysUpdated(bool value) { m_alwaysUpdated = value; }
  bool isAlwaysUpdated() const { return m_alwaysUpdated; }
  void setPlayerFlag(bool value) { m_player = value; }
  bool isPlayer() const { return m_player; }
  void setGoThroughEdge(bool value) { m_goThroughEdge = value; }
  bool getGoThroughEdge() const { return m_goThroughEdge; }
  void setPassesWalls() { m_passesWalls = true; }
  bool getPassesWalls() const { return m_passesWalls; }
  void setDestroyedOnWallContact() { m_destroyedOnWallContact = true; }
  bool isDestroyedOnWallContact() const { return m_destroyedOnWallContact; }

  // What contacts call.
  // This entity's interaction code 0..7 towards other in list 0 (body) or
  // 1 (mouth); 2, "no rule matched", until eat rules exist.
  virtual int getEatRuleResult(ElementEntity *other, int list);
  virtual void eat(const boost::shared_ptr<ElementEntity> &prey,
                   const boost::shared_ptr<ElementEntity> &self);
  virtual void reactToBump(ElementEntity *other);
  // Other takes damage from this entity.
  virtual void forwardEaten(ElementEntity *other);
  virtual void applyDamage(ElementEntity *attacker);
  // Destruction by contact.
  virtual void onEaten();
  virtual bool isBeingEaten() const { return false; }

protected:
  b2Body *m_body = nullptr;
  boost::shared_ptr<b2World> m_physicsWorld;
  boost::weak_ptr<ElementEntity> m_self;

private:
  std::string m_definitionName;
  int m_world = -1;
  int m_eatenKindIndex = -1;
  bool m_player = false;

  Point2D m_position;
  double m_angle = 0.0;

  double m_width = 50.0;
  double m_height = 50.0;
  int m_naturalWidth = 50;
  double m_naturalDiameter = 1.0;
  double m_scale = 1.0;
  double m_diameter = 1.0;
  double m_aspectRatio = 1.0;

  bool m_removed = false;
  bool m_static = false;
  bool m_alwaysUpdated = false;
  bool m_goThroughEdge = true;
  bool m_passesWalls = false;
  bool m_destroyedOnWallContact = false;

  QuadTreeNode *m_quadTreeNode = nullptr;
};
