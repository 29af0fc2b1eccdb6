#pragma once

// A bone tree shared by every entity of a kind. Bones, cells and the file
// reader join it with the skeletal looks.
class Skeleton {
public:
  Skeleton();

  // Whether some bone cell picks its picture from the entity's size.
  bool hasSizeFrames() const { return false; }
};
