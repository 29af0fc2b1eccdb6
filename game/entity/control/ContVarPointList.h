#pragma once

#include <string>

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the point-list controller.
class ContVarPointList : public ContVarRecord<ContVarPointList> {
public:
  ContVarPointList();

  // The level's point list of that exact name.
  std::string pointListName;
  // 0 the points in order, 1 at random.
  int type = 0;
  // At the last point: 0 start again, 1 stop, 2 leave the level.
  int doAtEnd = 0;
  double stopTimeAtEachPoint = 0.0;
  // In random order, how strongly nearer points are preferred.
  double randomPrioritizeCloserElements = 0.0;
  // In order: the first point; -1 the nearest.
  int sequentialStartingPoint = 0;
  double considerDoneAfterStuckTime = 1.0;

  template <class Self, class Visit> static void fields(Self &self, Visit &&visit) {
    visit("pointlistname", self.pointListName);
    visit("type", self.type);
    visit("doatend", self.doAtEnd);
    visit("stoptimeateachpoint", self.stopTimeAtEachPoint);
    visit("randomprioritizecloserelements", self.randomPrioritizeCloserElements);
    visit("sequentialstartingpoint", self.sequentialStartingPoint);
    visit("considerdoneafterstucktime", self.considerDoneAfterStuckTime);
  }
};
