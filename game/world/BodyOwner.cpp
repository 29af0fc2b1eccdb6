#include "world/BodyOwner.h"

#include <box2d/box2d.h>

#include "world/Element.h"

int BodyOwner::s_liveCount = 0;

BodyOwner::BodyOwner(const boost::shared_ptr<Element> &owner) : element(owner) { ++s_liveCount; }

BodyOwner::~BodyOwner() { --s_liveCount; }

void BodyOwner::attach(b2Body *body, const boost::shared_ptr<Element> &owner) {
  if (!body)
    return;
  release(body);
  body->GetUserData().pointer = reinterpret_cast<uintptr_t>(new BodyOwner(owner));
}

BodyOwner *BodyOwner::get(const b2Body *body) {
  if (!body)
    return nullptr;
  // 2.4.1 offers no const access to the user data.
  return reinterpret_cast<BodyOwner *>(const_cast<b2Body *>(body)->GetUserData().pointer);
}

boost::shared_ptr<Element> BodyOwner::lock(const b2Body *body) {
  BodyOwner *record = get(body);
  if (!record)
    return boost::shared_ptr<Element>();
  return record->element.lock();
}

void BodyOwner::release(b2Body *body) {
  BodyOwner *record = get(body);
  if (!record)
    return;
  body->GetUserData().pointer = 0;
  delete record;
}

void BodyOwner::destroyBody(b2World &world, b2Body *body) {
  if (!body)
    return;
  release(body);
  world.DestroyBody(body);
}

void BodyOwner::markNoTimeOfImpact(b2Body *body) {
  if (BodyOwner *record = get(body))
    record->noTimeOfImpact = true;
}

bool BodyOwner::isMarkedNoTimeOfImpact(const b2Body *body) {
  const BodyOwner *record = get(body);
  return record && record->noTimeOfImpact;
}

bool BodyOwner::anyMarked(const b2World &world) {
  for (const b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (isMarkedNoTimeOfImpact(body))
      return true;
  return false;
}

void BodyOwner::clearMarks(b2World &world) {
  for (b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (BodyOwner *record = get(body))
      record->noTimeOfImpact = false;
}

namespace {

// Whether Box2D keeps a force given to the body now, after waking it when asked.
bool takesForce(b2Body *body, bool wake) {
  if (!body || body->GetType() != b2_dynamicBody)
    return false;
  if (wake && !body->IsAwake())
    body->SetAwake(true);
  return body->IsAwake();
}

} // namespace

void BodyOwner::applyForce(b2Body *body, const b2Vec2 &force, const b2Vec2 &point, bool wake) {
  if (!takesForce(body, wake))
    return;
  body->ApplyForce(force, point, false);
  if (BodyOwner *record = get(body)) {
    record->tally.x += force.x;
    record->tally.y += force.y;
    record->tally.torque += b2Cross(point - body->GetWorldCenter(), force);
  }
}

void BodyOwner::applyForceToCenter(b2Body *body, const b2Vec2 &force, bool wake) {
  if (!takesForce(body, wake))
    return;
  body->ApplyForceToCenter(force, false);
  if (BodyOwner *record = get(body)) {
    record->tally.x += force.x;
    record->tally.y += force.y;
  }
}

void BodyOwner::applyTally(b2Body *body, const ForceTally &tally, bool wake) {
  if (!takesForce(body, wake))
    return;
  body->ApplyForceToCenter(b2Vec2(tally.x, tally.y), false);
  body->ApplyTorque(tally.torque, false);
  if (BodyOwner *record = get(body)) {
    record->tally.x += tally.x;
    record->tally.y += tally.y;
    record->tally.torque += tally.torque;
  }
}

BodyOwner::ForceTally BodyOwner::getTally(const b2Body *body) {
  const BodyOwner *record = get(body);
  return record ? record->tally : ForceTally();
}

void BodyOwner::clearTallies(b2World &world) {
  for (b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (BodyOwner *record = get(body))
      record->tally = ForceTally();
}
