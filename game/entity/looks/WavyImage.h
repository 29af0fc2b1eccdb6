#pragma once

// A picture drawn through a waving grid. The grid and its drawing join it
// with the looks.
class WavyImage {
public:
  WavyImage();
};
