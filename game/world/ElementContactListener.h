#pragma once

#include <vector>

#include <box2d/b2_world_callbacks.h>
#include <boost/shared_ptr.hpp>

#include "world/ContactRecord.h"

class Element;

// Records the touching pairs of the main world during a step and switches
// off Box2D's answer to the touches the table handles itself. Every game
// effect waits for processContacts after the step, when bodies may be
// created and destroyed.
class ElementContactListener : public b2ContactListener {
public:
  ElementContactListener() = default;
  ~ElementContactListener() override = default;
  ElementContactListener(const ElementContactListener &) = delete;
  ElementContactListener &operator=(const ElementContactListener &) = delete;

  // Records a mouth touch (exactly one sensor) when it begins.
  void BeginContact(b2Contact *contact) override;
  void EndContact(b2Contact *) override {}
  // Records every solid touch in each step.
  void PreSolve(b2Contact *contact, const b2Manifold *oldManifold) override;
  void PostSolve(b2Contact *, const b2ContactImpulse *) override {}

  // Applies every record through the table, then forgets them.
  void processContacts();

  // Only the last record is compared: a pair recorded again after another
  // pair is kept twice.
  // Nothing when either element is gone.
  void recordContact(const boost::weak_ptr<Element> &first, const boost::weak_ptr<Element> &second,
                     int firstIsSensor, int secondIsSensor);
  const std::vector<ContactRecord> &getRecords() const { return m_records; }

private:
  std::vector<ContactRecord> m_records;
};
