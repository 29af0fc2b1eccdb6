#pragma once

#include <string>

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the path-follow controller.
class ContVarPathFollow : public ContVarRecord<ContVarPathFollow> {
public:
  ContVarPathFollow();

  // The level's path of that exact name.
  std::string pathName;
  bool loop = false;
  bool deleteAtEnd = false;
  // 0 drive along the path, 1 steer at a point ahead, 2 the same at the
  // starting sideways offset.
  int type = 0;
  // Entity widths ahead of the progress.
  double aimAhead = 1.0;
  int startingPartitions = 10;
  int continuePartitions = 10;

  template <class Self, class Visit> static void fields(Self &self, Visit &&visit) {
    visit("pathname", self.pathName);
    visit("loop", self.loop);
    visit("deleteatend", self.deleteAtEnd);
    visit("type", self.type);
    visit("aimahead", self.aimAhead);
    visit("startingpartitions", self.startingPartitions);
    visit("continuepartitions", self.continuePartitions);
  }
};
