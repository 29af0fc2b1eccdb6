#pragma once

// A tests-only entity: a circle body (and optionally a mouth circle) built
// through ShapeDefs in a real Box2D world, interaction codes set per
// partner, and a shared log of every call the engine and contacts make.

#include <map>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "entity/ElementEntity.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

class StandInEntity : public ElementEntity {
public:
  // A body circle of the given radius; a mouth sensor circle when
  // mouthRadius > 0. Sizes in level units.
  StandInEntity(const std::string &name, double radius, std::vector<std::string> *log,
                double mouthRadius = 0.0)
      : m_log(log) {
    setName(name, false);
    setNatWidth(1);
    setNatDiameter(1.0);
    setWidth(radius * 2.0);
    recalcSize();
    m_bodyShapes.addShape(circle(radius));
    if (mouthRadius > 0.0)
      m_mouth.addShape(circle(mouthRadius));
  }

  // This entity's code towards other in list 0 or 1; defaultCode for others.
  void setCode(const ElementEntity *other, int list, int code) { m_codes[list][other] = code; }
  void setDefaultCode(int list, int code) { m_defaultCode[list] = code; }
  void setVelocity(double vx, double vy) { m_velocity = b2Vec2(float(vx * 0.03), float(vy * 0.03)); }
  void setFollowBody(bool follow) { m_followBody = follow; }
  void setBeingEaten(bool value) { m_beingEaten = value; }
  int getUpdates() const { return m_updates; }

  void createBody() override {
    if (!getPhysicsWorld())
      return;
    m_live.body = ShapeDefs::createBody(getPhysicsWorld(), getPosition(), getAngle(), 0.0, 0.0,
                                   getSelf(), true, isStatic());
    m_bodyShapes.createFixtures(m_live.body, false, 1.0, false, false, 1.0, 0.0f, 0.0f);
    if (!m_mouth.getShapes().empty())
      m_mouth.createFixtures(m_live.body, false, 1.0, false, true, 1.0, 0.0f, 0.0f);
    ShapeDefs::resetMassData(m_live.body);
    m_live.body->SetLinearVelocity(m_velocity);
  }

  // The start in a level gives the body the initial velocity; the
  // stand-in's own velocity takes its place.
  void startInLevel(bool flag) override {
    ElementEntity::startInLevel(flag);
    if (m_live.body)
      m_live.body->SetLinearVelocity(m_velocity);
  }

  void update() override {
    ++m_updates;
    note("update:" + getDefinitionName());
    if (m_followBody && m_live.body) {
      const b2Vec2 p = m_live.body->GetPosition();
      setPosition(Point2D(p.x / 0.03, p.y / 0.03));
    }
  }

  int getEatRuleResult(ElementEntity *other, int list) override {
    auto found = m_codes[list].find(other);
    return found != m_codes[list].end() ? found->second : m_defaultCode[list];
  }
  void eat(const boost::shared_ptr<ElementEntity> &prey,
           const boost::shared_ptr<ElementEntity> &) override {
    note("eat:" + getDefinitionName() + ":" + prey->getDefinitionName());
  }
  void reactToBump(ElementEntity *other) override {
    note("bump:" + getDefinitionName() + ":" + other->getDefinitionName());
  }
  void applyDamage(ElementEntity *attacker) override {
    note("damage:" + getDefinitionName() + ":" + attacker->getDefinitionName());
  }
  void onEaten() override { note("destroyed:" + getDefinitionName()); }
  bool isBeingEaten() const override { return m_beingEaten; }

private:
  static boost::shared_ptr<ShapeDef> circle(double radius) {
    boost::shared_ptr<ShapeDefCircle> shape = boost::make_shared<ShapeDefCircle>();
    shape->setRadius(radius);
    return shape;
  }
  void note(const std::string &entry) {
    if (m_log)
      m_log->push_back(entry);
  }

  std::vector<std::string> *m_log;
  ShapeDefs m_bodyShapes;
  ShapeDefs m_mouth;
  std::map<const ElementEntity *, int> m_codes[2];
  int m_defaultCode[2] = {2, 2};
  b2Vec2 m_velocity = b2Vec2(0.0f, 0.0f);
  bool m_followBody = false;
  bool m_beingEaten = false;
  int m_updates = 0;
};
