#pragma once

// The layout the curve files of the game share, for tests that write their
// own: a section is a curve count, then each curve's name, point count and
// (x, y) pairs.

#include "data/BinaryFile.h"
#include "maths/Point2D.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace curvefile {

struct CurveSpec {
  std::string name;
  std::vector<Point2D> points;
};

inline void writeSection(BinaryFile &f, const std::vector<CurveSpec> &curves) {
  f.writeInt((int32_t)curves.size());
  for (const CurveSpec &c : curves) {
    f.writeString(c.name);
    f.writeInt((int32_t)c.points.size());
    for (const Point2D &p : c.points) {
      f.writeDouble(p.x);
      f.writeDouble(p.y);
    }
  }
}

// The bytes with the little-endian 32-bit int at offset replaced: a count
// or length of a written file made wrong.
inline std::string withInt(std::string bytes, size_t offset, int32_t v) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = (char)((uint32_t)v >> (8 * i));
  return bytes;
}

} // namespace curvefile
