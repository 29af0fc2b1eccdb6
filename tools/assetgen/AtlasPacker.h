#pragma once

#include <vector>

// Places rectangles on shelves of a fixed-width atlas, tallest first, with a
// transparent gap between them so that filtering never mixes two cells.
class AtlasPacker {
public:
  struct Placement {
    int x, y;
  };

  AtlasPacker(int width, int gap) : m_width(width), m_gap(gap) {}

  // One placement per size, in the order given; false when a size is wider
  // than the atlas.
  bool pack(const std::vector<std::pair<int, int>> &sizes, std::vector<Placement> &placements);
  // The height used, rounded up to a multiple of 4.
  int height() const { return m_height; }
  int width() const { return m_width; }

private:
  int m_width;
  int m_gap;
  int m_height = 0;
};
