#pragma once

// A bone tree shared by every entity of a kind. Bones, cells and the file
// reader join it with the skeletal looks.
class Skeleton {
public:
  Skeleton();
};
