#include "entity/ElementEntity.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

ElementEntity::ElementEntity() = default;

ElementEntity::ElementEntity(const ElementEntity &other)
    : Element(other), m_definitionName(other.m_definitionName), m_world(other.m_world),
      m_eatenKindIndex(other.m_eatenKindIndex), m_player(other.m_player),
      m_position(other.m_position), m_angle(other.m_angle), m_width(other.m_width),
      m_height(other.m_height), m_naturalWidth(other.m_naturalWidth),
      m_naturalDiameter(other.m_naturalDiameter), m_scale(other.m_scale),
      m_diameter(other.m_diameter), m_aspectRatio(other.m_aspectRatio),
      m_removed(other.m_removed), m_static(other.m_static),
      m_alwaysUpdated(other.m_alwaysUpdated), m_goThroughEdge(other.m_goThroughEdge),
      m_passesWalls(other.m_passesWalls),
      m_destroyedOnWallContact(other.m_destroyedOnWallContact) {}

ElementEntity::~ElementEntity() { destroyPhysicsBody(); }

void ElementEntity::setPosition(const Point2D &position) {
  if (position.x == m_position.x && position.y == m_position.y)
    return;
  m_position = position;
  // A swallowed entity follows its eater and stays where the tree has it.
  if (isBeingEaten() || !m_quadTreeNode || m_quadTreeNode->fits(*this))
    return;
  QuadTreeNode *node = m_quadTreeNode;
  QuadTreeNode *root = node;
  while (root->getParent())
    root = root->getParent();
  boost::shared_ptr<Element> self = node->remove(this);
  if (!self)
    return;
  ElementEngine::pruneQuadTreeUpward(node);
  root->insert(self);
}

void ElementEntity::recalcSize() {
  m_height = m_width * m_aspectRatio;
  m_scale = m_naturalWidth != 0 ? m_width / m_naturalWidth : 0.0;
  m_diameter = m_scale * m_naturalDiameter;
}

double ElementEntity::getMaxSide() const { return std::max(getWidth(), getHeight()); }

void ElementEntity::setWorld(const boost::shared_ptr<b2World> &world,
                             const boost::shared_ptr<Element> &self) {
  m_physicsWorld = world;
  m_self = boost::dynamic_pointer_cast<ElementEntity>(self);
}

int ElementEntity::getUpdateClass() const {
  return (m_static && !m_alwaysUpdated) ? UPDATE_IN_VIEW : UPDATE_ALWAYS;
}

boost::shared_ptr<Element> ElementEntity::clone() const {
  return boost::shared_ptr<Element>(new ElementEntity(*this));
}

void ElementEntity::destroyPhysicsBody() {
  if (m_physicsWorld && m_body)
    BodyOwner::destroyBody(*m_physicsWorld, m_body);
  m_body = nullptr;
}

int ElementEntity::getEatRuleResult(ElementEntity *, int) { return 2; }

void ElementEntity::eat(const boost::shared_ptr<ElementEntity> &,
                        const boost::shared_ptr<ElementEntity> &) {}

void ElementEntity::reactToBump(ElementEntity *) {}

void ElementEntity::forwardEaten(ElementEntity *other) {
  if (other)
    other->applyDamage(this);
}

void ElementEntity::applyDamage(ElementEntity *) {}

void ElementEntity::onEaten() {}
