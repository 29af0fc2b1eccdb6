#pragma once

#include <box2d/box2d.h>

// Asks the snow world whether a point lies on covered snow: found when a
// covered area holds the point, blocked (and the query stops) when an
// uncovered one does, since uncovered areas cut holes into covered ones.
class QueryCallPrintSnowCheck : public b2QueryCallback {
public:
  // The point in physics units.
  explicit QueryCallPrintSnowCheck(const b2Vec2 &point) : point(point) {}

  bool ReportFixture(b2Fixture *fixture) override;

  b2Vec2 point;
  bool found = false;
  bool blocked = false;
};
