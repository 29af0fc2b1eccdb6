#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maths/Matrix.h"

class KGraphicSDL;

// Finds the pixels a drawing covers with one off-screen picture: the caller
// boxes what it will draw (analytically, in its own pixel units), draws every
// sample through getPlacement, and the covered box is read back from the
// picture's edges inwards.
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

  // The same measurement drawing only near the covered box's edges: draw is
  // called once whole, then once per band along each side, ever wider
  // inwards until the band covers a pixel; it draws through getPlacement,
  // and what falls outside the band is clipped. The software renderer's
  // cost follows the area drawn. Instead of begin and finish.
  //
  // The renderer blits an upright rectangle (two triangles with level sides)
  // as a picture, and cut at a band's edge it scales it differently: such
  // samples are drawn in the whole call only (isWholePass), every other
  // sample in the bands only.
  bool measure(const std::function<void()> &draw, int &minX, int &minY, int &maxX, int &maxY);
  // During measure, whether draw is called for the samples drawn whole.
  bool isWholePass() const { return m_wholePass; }
  // Whether a sample boxed so (in the caller's units, as the constructor's
  // box) can cover a pixel of the band being drawn; one that cannot may be
  // left out. False in the whole pass, true outside measure.
  bool mayCover(double left, double top, double right, double bottom) const;

  // The picture's box in the caller's units, after padding and the cut.
  int getLeft() const { return m_x1; }
  int getTop() const { return m_y1; }
  int getWidth() const { return m_x2 - m_x1 + 1; }
  int getHeight() const { return m_y2 - m_y1 + 1; }

private:
  // Pixels a side of the first band of measure.
  static const int FIRST_BAND = 8;
  // The next band after walked pixels of bands: as wide as those together.
  static int nextBand(int walked) { return walked > FIRST_BAND ? walked : FIRST_BAND; }
  // Pixels read back at a time.
  static const int CHUNK_PIXELS = 16384;

  // A box of picture pixels; none while x2 < 0.
  struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  };
  // Draws only into the band at (x, y) of the picture and widens box by
  // what the band covers; true when it covers any pixel.
  bool drawBand(const std::function<void()> &draw, int x, int y, int width, int height, Box &box);
  // Widens box by the covered pixels of the picture's rectangle (x, y,
  // width, height); true when any is covered.
  bool scan(int x, int y, int width, int height, Box &box);
  // Widens the bounds by box in the caller's units; false when box is none.
  bool widen(const Box &box, int &minX, int &minY, int &maxX, int &maxY) const;

  std::string m_owner;
  bool m_valid = false;
  int m_x1 = 0, m_y1 = 0, m_x2 = -1, m_y2 = -1;
  Matrix m_placement;
  KGraphicSDL *m_target = nullptr;
  bool m_drawing = false;
  Box m_band; // the band being drawn by measure, in picture pixels
  bool m_banding = false;
  bool m_wholePass = false;
  std::vector<uint32_t> m_pixels; // read-back rows, kept for the measurement
};
