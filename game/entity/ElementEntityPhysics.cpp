#include "entity/ElementEntity.h"

#include <boost/make_shared.hpp>

#include "world/BodyOwner.h"
#include "world/shapes/ShapeDefs.h"

void ElementEntity::setWorld(const boost::shared_ptr<b2World> &world,
                             const boost::shared_ptr<Element> &self) {
  m_live.world = world;
  m_live.self = boost::dynamic_pointer_cast<ElementEntity>(self);
}

void ElementEntity::createBody() {}

void ElementEntity::destroyPhysicsBody() {
  if (m_live.world && m_live.body)
    BodyOwner::destroyBody(*m_live.world, m_live.body);
  m_live.body = nullptr;
}

void ElementEntity::clearShapeLists() {
  m_shapes.collision = boost::make_shared<ShapeDefs>();
  m_shapes.mouth = boost::make_shared<ShapeDefs>();
  m_shapes.ground = boost::make_shared<ShapeDefs>();
  m_shapes.helperArrow = boost::make_shared<ShapeDefs>();
  m_shapes.helperArrowOutline = boost::make_shared<ShapeDefs>();
}

void ElementEntity::reactToBump(ElementEntity *) {}
