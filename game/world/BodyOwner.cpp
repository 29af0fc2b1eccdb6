/*
 * Keeps a heap record in a Box2D body's user-data slot and finds it again through get, so owner
 * lookup, marks and force tallies all read one place. A force goes to Box2D first and is then
 * added to the record's tally, if there is a record. Tallies expire by comparing the record's
 * stamp with a count kept per world, which clearTallies raises. The two static counters must
 * follow each record's creation, marking and deletion.
 */
#include "world/BodyOwner.h"

#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "world/Element.h"

int BodyOwner::s_liveCount = 0;
int BodyOwner::s_markedCount = 0;

namespace {

// Each world's count of cleared steps, the one asked last in front. Counts
// start at 1, so a record never written is never current; a world made
// again at a freed world's address carries on its count, which only its
// own new records, all zero, ever compare with.
std::vector<std::pair<const b2World *, unsigned long long>> s_worldSteps;

// The reference points into the vector, and a later call may swap or insert entries, so use it at
// once and don't keep it.
unsigned long long &worldStep(const b2World *world) {
  for (size_t i = 0; i < s_worldSteps.size(); ++i)
    if (s_worldSteps[i].first == world) {
      if (i > 0)
        std::swap(s_worldSteps[i], s_worldSteps[0]);
      return s_worldSteps[0].second;
    }
  s_worldSteps.emplace(s_worldSteps.begin(), world, 1ULL);
  return s_worldSteps[0].second;
}

} // namespace

BodyOwner::BodyOwner(const boost::shared_ptr<Element> &owner)
    : element(owner), m_element(owner.get()), m_elementType(owner ? owner->getElementType() : -1) {
  ++s_liveCount;
}

BodyOwner::~BodyOwner() {
  --s_liveCount;
  // A record freed while marked must give back its mark, or the count would never reach 0 again
  // and anyMarked would keep walking bodies.
  if (noTimeOfImpact)
    --s_markedCount;
}

BodyOwner::ForceTally &BodyOwner::currentTally(BodyOwner &record, const b2Body *body) {
  const unsigned long long step = worldStep(body->GetWorld());
  // A new record's stamp is 0 and counts start at 1, so its first force begins from zero; after
  // clearTallies makes the count 2, a tally stamped 1 restarts the same way.
  if (record.tallyStep != step) {
    record.tallyStep = step;
    record.tally = ForceTally();
  }
  return record.tally;
}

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
  // The record goes first because DestroyBody frees the body, and with it the slot that holds the
  // address.
  release(body);
  world.DestroyBody(body);
}

void BodyOwner::markNoTimeOfImpact(b2Body *body) {
  BodyOwner *record = get(body);
  // Marking twice must count once, since clearMarks takes off only one per record.
  if (!record || record->noTimeOfImpact)
    return;
  record->noTimeOfImpact = true;
  ++s_markedCount;
}

bool BodyOwner::isMarkedNoTimeOfImpact(const b2Body *body) {
  const BodyOwner *record = get(body);
  return record && record->noTimeOfImpact;
}

bool BodyOwner::anyMarked(const b2World &world) {
  // The count spans all worlds: 0 settles the answer, but a higher count may belong to another
  // world, so the bodies are still checked.
  if (s_markedCount == 0)
    return false;
  for (const b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (isMarkedNoTimeOfImpact(body))
      return true;
  return false;
}

void BodyOwner::clearMarks(b2World &world) {
  if (s_markedCount == 0)
    return;
  for (b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (BodyOwner *record = get(body); record && record->noTimeOfImpact) {
      record->noTimeOfImpact = false;
      --s_markedCount;
    }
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
  // The wake flag is false because takesForce has already woken the body if that was wanted.
  body->ApplyForce(force, point, false);
  if (BodyOwner *record = get(body)) {
    ForceTally &tally = currentTally(*record, body);
    tally.x += force.x;
    tally.y += force.y;
    // A force (0, 10) applied 2 units right of the centre of mass adds 2 * 10 = 20 of torque.
    tally.torque += b2Cross(point - body->GetWorldCenter(), force);
  }
}

void BodyOwner::applyForceToCenter(b2Body *body, const b2Vec2 &force, bool wake) {
  if (!takesForce(body, wake))
    return;
  body->ApplyForceToCenter(force, false);
  if (BodyOwner *record = get(body)) {
    ForceTally &tally = currentTally(*record, body);
    tally.x += force.x;
    tally.y += force.y;
  }
}

void BodyOwner::applyTally(b2Body *body, const ForceTally &tally, bool wake) {
  if (!takesForce(body, wake))
    return;
  body->ApplyForceToCenter(b2Vec2(tally.x, tally.y), false);
  body->ApplyTorque(tally.torque, false);
  // Recorded here as well, so a body rebuilt twice within one step still passes on the whole sum.
  if (BodyOwner *record = get(body)) {
    ForceTally &sum = currentTally(*record, body);
    sum.x += tally.x;
    sum.y += tally.y;
    sum.torque += tally.torque;
  }
}

BodyOwner::ForceTally BodyOwner::getTally(const b2Body *body) {
  const BodyOwner *record = get(body);
  if (!record || record->tallyStep != worldStep(body->GetWorld()))
    return ForceTally();
  return record->tally;
}

void BodyOwner::clearTallies(b2World &world) { ++worldStep(&world); }
