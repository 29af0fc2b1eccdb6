#pragma once

#include <string>
#include <vector>

// What the demo level "pc_paperclip3" places: that level's variants of the
// office world, each standing on the shelf or a floor of the demo room.
struct OfficePlacement {
  std::string definition;
  std::string instance;
  double x;
  bool onShelf; // else on the floor
  double area;
};

const std::vector<OfficePlacement> &officeLevelPlacements();
