#include "world/ElementContactListener.h"

#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/Element.h"
#include "world/EntityTouches.h"

namespace {

bool isEntity(const boost::shared_ptr<Element> &element) {
  return element->getElementType() == Element::TYPE_ENTITY;
}

} // namespace

// Inside the step no element can end, so the callbacks read the owners
// through their records without taking a reference each: for every touching
// pair in every step, a count's trips to the shared block add up.
void ElementContactListener::BeginContact(b2Contact *contact) {
  b2Fixture *fixtureA = contact->GetFixtureA();
  b2Fixture *fixtureB = contact->GetFixtureB();
  if (fixtureA->IsSensor() == fixtureB->IsSensor())
    return;
  const BodyOwner *a = BodyOwner::get(fixtureA->GetBody());
  const BodyOwner *b = BodyOwner::get(fixtureB->GetBody());
  if (!a || !b)
    return;
  if (fixtureA->IsSensor())
    recordContact(a->element, b->element, 1, 0);
  else
    recordContact(a->element, b->element, 0, 1);
}

void ElementContactListener::PreSolve(b2Contact *contact, const b2Manifold *) {
  const BodyOwner *ownerA = BodyOwner::get(contact->GetFixtureA()->GetBody());
  const BodyOwner *ownerB = BodyOwner::get(contact->GetFixtureB()->GetBody());
  if (!ownerA || !ownerB)
    return;
  Element *a = ownerA->living();
  Element *b = ownerB->living();
  if (!a || !b)
    return;
  if (ownerA->elementType() == Element::TYPE_ENTITY && ownerB->elementType() == Element::TYPE_ENTITY) {
    const EntityTouches *touches = EntityTouches::get();
    if (touches && touches->disablesResponse(*a, *b))
      contact->SetEnabled(false);
  }
  recordContact(ownerA->element, ownerB->element, 0, 0);
}

void ElementContactListener::recordContact(const boost::weak_ptr<Element> &first,
                                           const boost::weak_ptr<Element> &second,
                                           int firstIsSensor, int secondIsSensor) {
  if (first.expired() || second.expired())
    return;
  if (!m_records.empty()) {
    const ContactRecord &last = m_records.back();
    // Same owner block means the same element, and comparing blocks takes
    // no lock.
    const bool sameFirst = !last.first.owner_before(first) && !first.owner_before(last.first);
    const bool sameSecond =
        !last.second.owner_before(second) && !second.owner_before(last.second);
    if (sameFirst && sameSecond && last.firstIsSensor == firstIsSensor &&
        last.secondIsSensor == secondIsSensor)
      return;
  }
  ContactRecord record;
  record.first = first;
  record.second = second;
  record.firstIsSensor = firstIsSensor;
  record.secondIsSensor = secondIsSensor;
  m_records.push_back(record);
}

void ElementContactListener::processContacts() {
  // Effects may end elements; the records only observe them.
  for (size_t i = 0; i < m_records.size(); ++i) {
    // Read in place, not copied: a copy costs four atomic counts a record.
    // Nothing below touches the record once its owners are locked, so an
    // effect that records a contact cannot leave it dangling.
    const ContactRecord &record = m_records[i];
    const int firstIsSensor = record.firstIsSensor, secondIsSensor = record.secondIsSensor;
    boost::shared_ptr<Element> first = record.first.lock();
    boost::shared_ptr<Element> second = record.second.lock();
    if (!first || !second)
      continue;
    const EntityTouches *touches = EntityTouches::get();
    if (!touches)
      continue;
    if (isEntity(first) && isEntity(second)) {
      touches->touch(first, second, firstIsSensor, secondIsSensor);
    } else if (first->getElementType() == Element::TYPE_WALL ||
               second->getElementType() == Element::TYPE_WALL) {
      if (isEntity(first))
        touches->touchWall(first);
      else if (isEntity(second))
        touches->touchWall(second);
    }
  }
  m_records.clear();
}
