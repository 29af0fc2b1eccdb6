#pragma once

#include <cfloat>

#include <boost/shared_ptr.hpp>
#include <box2d/b2_world_callbacks.h>

class ElementEntity;

// The mouth probe: sees every fixture along every ray it is cast with and
// keeps the largest entity that the centre entity's mouth rules would eat
// (code 3 in the mouth list); of equal areas the first kept stays.
class IntersecFutureLargestEdibleRayCastCallback : public b2RayCastCallback {
public:
  explicit IntersecFutureLargestEdibleRayCastCallback(ElementEntity *centre);

  float ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal,
                      float fraction) override;

  const boost::shared_ptr<ElementEntity> &getBest() const { return m_best; }

private:
  ElementEntity *m_centre;
  boost::shared_ptr<ElementEntity> m_best;
  double m_bestArea = -DBL_MAX;
};
