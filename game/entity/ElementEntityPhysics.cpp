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

Point2D ElementEntity::getLinearVelocity() const { return Point2D(); }
void ElementEntity::setLinearVelocity(const Point2D &) {}
Point2D ElementEntity::getBodyCentre() const { return Point2D(); }
double ElementEntity::getBodyAngleDegrees() const { return 0; }
int ElementEntity::isBodyTouching() const { return 0; }
bool ElementEntity::getTouchingEntities(const Element *) const { return false; }
double ElementEntity::distanceTo(const Element *) const { return 0; }
void ElementEntity::steerTowards(const Point2D &, double, double, bool) {}
void ElementEntity::limitSpeed(double) {}
void ElementEntity::applyImpulseScaled(const Point2D &, double) {}
void ElementEntity::applyMoveForceOnce(double, double, double) {}
void ElementEntity::applyMoveForce(double, double, double) {}
void ElementEntity::applyMoveForceFull(double, double, double) {}
void ElementEntity::turnToFace(double) {}
void ElementEntity::setupFloating() {}
void ElementEntity::updateFloating() {}
void ElementEntity::setDampingPairA(double) {}
void ElementEntity::setDampingPairB(double) {}
void ElementEntity::setSideFacing(bool, double) {}
void ElementEntity::setSpinRate(double) {}
double ElementEntity::updateSpin(double) const { return 0; }
void ElementEntity::addPointForce(double, double) {}
void ElementEntity::addPointForceAt(const Point2D &, double, double) {}
void ElementEntity::addPointForces(double, double, double) {}
const PointForce &ElementEntity::getPointForce(int index) const { return m_pointForces[index]; }
void ElementEntity::updateStuckMassBooster() {}
void ElementEntity::buildShapes() {}
void ElementEntity::copyShapesFrom(const ElementEntity &) {}
void ElementEntity::transformShapeSet(const ShapeDefs &, int, std::vector<Point2D> &, std::vector<Point2D> &) const {}
void ElementEntity::transformHelperArrowShapes(int, std::vector<Point2D> &, std::vector<Point2D> &) const {}
void ElementEntity::transformHelperArrowOutline(int, std::vector<Point2D> &, std::vector<Point2D> &) const {}
Matrix ElementEntity::getWorldMatrix() const { return Matrix(); }
void ElementEntity::rebuildBody() {}
