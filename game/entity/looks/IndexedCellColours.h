#pragma once

#include <vector>

#include "maths/Colour.h"

// The numbered colours that a skeleton's cells are tinted with.
class IndexedCellColours {
public:
  IndexedCellColours();
  // Grows the table as needed; a negative index is ignored.
  void setColour(int index, const Colour &colour);
  int getCount() const { return static_cast<int>(m_colours.size()); }
  // White outside the table.
  Colour getColour(int index) const;

private:
  std::vector<Colour> m_colours;
};
