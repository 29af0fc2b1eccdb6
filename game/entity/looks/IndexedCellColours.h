#pragma once

#include <cstdint>
#include <vector>

#include "maths/Colour.h"

class BinaryFile;
class XmlElement;

// The numbered colours that a skeleton's cells are tinted with.
class IndexedCellColours {
public:
  // Indices run below this; files with more entries are damaged.
  static const int MAX_COUNT = 256;

  IndexedCellColours();
  // A copy has the same colours and a stamp of its own.
  IndexedCellColours(const IndexedCellColours &other);
  IndexedCellColours &operator=(const IndexedCellColours &other);
  // Grows the table as needed; a negative index, or one at MAX_COUNT or
  // beyond, is ignored.
  void setColour(int index, const Colour &colour);
  int getCount() const { return static_cast<int>(m_colours.size()); }
  // White outside the table. Inline: every cell of every pose asks each frame.
  Colour getColour(int index) const {
    return index < 0 || index >= getCount() ? Colour() : m_colours[static_cast<size_t>(index)];
  }

  // The i-th "colour" child sets entry i from its "r", "g", "b", "a"; a
  // missing component is 1. Entries past the last child stay as they were.
  void readXML(XmlElement &element);
  // One "colour" child per entry, in order.
  void writeXML(XmlElement &element) const;
  // An int32 count, then r, g, b, a as floats per entry; each component is
  // kept within 0..1. A count above MAX_COUNT is logged and its entries
  // skipped. The version changes nothing yet.
  void readBinary(BinaryFile &file, int version);
  void writeBinary(BinaryFile &file) const;

  // Taken anew by every table made and every change: no two states of any
  // tables share one, so a pose that kept what it worked out from a table
  // knows from the stamp alone whether that still holds.
  uint64_t getStamp() const { return m_stamp; }

private:
  static uint64_t nextStamp();

  std::vector<Colour> m_colours;
  uint64_t m_stamp;
};
