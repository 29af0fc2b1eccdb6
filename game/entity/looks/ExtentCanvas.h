#pragma once

#include <string>

#include "maths/Matrix.h"

class KGraphicSDL;

// Finds the pixels a drawing covers with one off-screen picture: the caller
// boxes what it will draw (analytically, in its own pixel units), draws every
// sample through getPlacement, and the covered box is read back once.
// Covered pixels only accumulate, so several samples in one picture cover
// what they would cover one picture each.
class ExtentCanvas {
public:
  // The largest side of the picture; a drawing beyond it is measured as far
  // as it reaches, with a log line naming the owner.
  static const int MAX_SIDE = 2048;
  // Pixels added round the box: filtering may touch a pixel past an edge.
  static const int PADDING = 2;

  ExtentCanvas(const std::string &owner, double left, double top, double right, double bottom);
  ExtentCanvas(const ExtentCanvas &) = delete;
  ExtentCanvas &operator=(const ExtentCanvas &) = delete;
  ~ExtentCanvas();

  // Makes the picture and draws into it from now on; false when the box is
  // empty or not finite, or no picture can be made.
  bool begin();
  // Maps the caller's units into the picture: a translation by whole pixels.
  const Matrix &getPlacement() const { return m_placement; }
  // Stops drawing into the picture and widens the given bounds (inclusive
  // pixels in the caller's units) by what was covered; false when nothing was.
  bool finish(int &minX, int &minY, int &maxX, int &maxY);

  // The picture's box in the caller's units, after padding and the cut.
  int getLeft() const { return m_x1; }
  int getTop() const { return m_y1; }
  int getWidth() const { return m_x2 - m_x1 + 1; }
  int getHeight() const { return m_y2 - m_y1 + 1; }

private:
  std::string m_owner;
  bool m_valid = false;
  int m_x1 = 0, m_y1 = 0, m_x2 = -1, m_y2 = -1;
  Matrix m_placement;
  KGraphicSDL *m_target = nullptr;
  bool m_drawing = false;
};
