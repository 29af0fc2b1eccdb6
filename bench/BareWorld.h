// A bare copy of a played world, to step beside it in the same frames: every
// body with its fixtures, mass and motion, in a b2World of its own with the
// game's contact filter (the same bodies touch) and no contact listener (the
// game's contact bookkeeping is the frame's, not the step's). Left alone the
// copies would come to rest and sleep, and the step of a sleeping world is no
// measure of a moving one: follow(), untimed, gives each copy the velocity,
// spin and wakefulness its original carries into the frame's step, and takes
// a copy out of the step once its original has left play.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "world/BodyOwner.h"

class BareWorld {
public:
  explicit BareWorld(b2World &source) : m_source(source), m_world(new b2World(source.GetGravity())) {
    m_world->SetAllowSleeping(source.GetAllowSleeping());
    m_world->SetContinuousPhysics(source.GetContinuousPhysics());
    m_world->SetWarmStarting(source.GetWarmStarting());
    m_world->SetSubStepping(source.GetSubStepping());
    m_world->SetContactFilter(source.GetContactManager().m_contactFilter);
    for (b2Body *body = source.GetBodyList(); body; body = body->GetNext()) {
      m_originals.push_back(body);
      m_copies.push_back(copyBody(*body));
    }
  }

  ~BareWorld() {
    for (b2Body *copy : m_copies)
      BodyOwner::release(copy);
  }

  BareWorld(const BareWorld &) = delete;
  BareWorld &operator=(const BareWorld &) = delete;

  b2World &world() { return *m_world; }
  int bodies() const { return static_cast<int>(m_copies.size()); }

  void follow() {
    m_live.clear();
    for (b2Body *body = m_source.GetBodyList(); body; body = body->GetNext())
      m_live.push_back(body);
    std::sort(m_live.begin(), m_live.end());
    for (size_t i = 0; i < m_copies.size(); ++i) {
      b2Body *copy = m_copies[i];
      b2Body *original = m_originals[i];
      // Destroyed bodies are only compared, never read.
      const bool alive = std::binary_search(m_live.begin(), m_live.end(), original) && original->IsEnabled();
      if (!alive) {
        if (copy->IsEnabled())
          copy->SetEnabled(false);
        continue;
      }
      if (copy->GetType() == b2_staticBody)
        continue;
      copy->SetAwake(original->IsAwake());
      if (original->IsAwake()) {
        copy->SetLinearVelocity(original->GetLinearVelocity());
        copy->SetAngularVelocity(original->GetAngularVelocity());
      }
    }
  }

  void step(float seconds) { m_world->Step(seconds, 8, 3); }

private:
  b2Body *copyBody(b2Body &original) {
    b2BodyDef def;
    def.type = original.GetType();
    def.position = original.GetPosition();
    def.angle = original.GetAngle();
    def.linearVelocity = original.GetLinearVelocity();
    def.angularVelocity = original.GetAngularVelocity();
    def.linearDamping = original.GetLinearDamping();
    def.angularDamping = original.GetAngularDamping();
    def.allowSleep = original.IsSleepingAllowed();
    def.awake = original.IsAwake();
    def.fixedRotation = original.IsFixedRotation();
    def.bullet = original.IsBullet();
    def.enabled = original.IsEnabled();
    def.gravityScale = original.GetGravityScale();
    b2Body *copy = m_world->CreateBody(&def);
    for (b2Fixture *f = original.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.restitutionThreshold = f->GetRestitutionThreshold();
      fixture.density = f->GetDensity();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      copy->CreateFixture(&fixture);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData mass;
      original.GetMassData(&mass);
      copy->SetMassData(&mass);
    }
    // The filter asks each body's owner what it may touch.
    BodyOwner::attach(copy, BodyOwner::lock(&original));
    return copy;
  }

  b2World &m_source;
  std::unique_ptr<b2World> m_world;
  std::vector<b2Body *> m_originals, m_copies, m_live;
};
