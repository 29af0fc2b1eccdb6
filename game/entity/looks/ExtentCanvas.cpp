#include "entity/looks/ExtentCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KWindowSDL.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

} // namespace

ExtentCanvas::ExtentCanvas(const std::string &owner, double left, double top, double right, double bottom)
    : m_owner(owner) {
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
    log(owner + ": the drawing has no finite extent to measure");
    return;
  }
  const double limit = MAX_SIDE / 2;
  const double x1 = std::floor(left) - PADDING, y1 = std::floor(top) - PADDING;
  const double x2 = std::ceil(right) + PADDING, y2 = std::ceil(bottom) + PADDING;
  m_x1 = static_cast<int>(std::max(x1, -limit));
  m_y1 = static_cast<int>(std::max(y1, -limit));
  m_x2 = static_cast<int>(std::min(x2, limit - 1));
  m_y2 = static_cast<int>(std::min(y2, limit - 1));
  if (m_x1 != x1 || m_y1 != y1 || m_x2 != x2 || m_y2 != y2)
    log(owner + ": the drawing is measured only within " + intToString(MAX_SIDE) + " pixels");
  m_valid = m_x1 <= m_x2 && m_y1 <= m_y2;
  m_placement.setTranslation(-m_x1, -m_y1);
}

ExtentCanvas::~ExtentCanvas() {
  if (m_drawing)
    m_target->endRenderToTarget();
  delete m_target;
}

bool ExtentCanvas::begin() {
  if (!m_valid || m_target)
    return false;
  m_target = static_cast<KGraphicSDL *>(createKGraphic());
  if (!m_target)
    return false;
  if (!m_target->makeRenderTarget(getWidth(), getHeight())) {
    log(m_owner + ": no " + intToString(getWidth()) + " x " + intToString(getHeight()) + " picture to measure in");
    delete m_target;
    m_target = nullptr;
    return false;
  }
  m_target->beginRenderToTarget();
  m_target->clearRenderTarget();
  m_drawing = true;
  return true;
}

bool ExtentCanvas::finish(int &minX, int &minY, int &maxX, int &maxY) {
  if (!m_drawing)
    return false;
  // Read while the picture is still drawn into: no copy of it is made, and
  // only the rows and columns up to the covered box's edges are read.
  const int width = getWidth(), height = getHeight();
  const int rowStep = std::max(1, CHUNK_PIXELS / width);
  Box box;
  int top = 0;
  while (top < height && box.x2 < 0) {
    const int rows = std::min(rowStep, height - top);
    scan(0, top, width, rows, box);
    top += rows;
  }
  if (box.x2 >= 0) {
    for (int bottom = height; bottom > top;) {
      const int y = std::max(top, bottom - rowStep);
      if (scan(0, y, width, bottom - y, box))
        break;
      bottom = y;
    }
    // Every covered pixel lies in rows box.y1..box.y2; columns outside the
    // box found so far are read only as far as the first covered one.
    const int y1 = box.y1, rows = box.y2 - box.y1 + 1;
    const int columnStep = std::max(1, CHUNK_PIXELS / rows);
    for (int x = 0; x < box.x1;) {
      const int w = std::min(columnStep, box.x1 - x);
      if (scan(x, y1, w, rows, box))
        break;
      x += w;
    }
    for (int x2 = width; x2 > box.x2 + 1;) {
      const int x = std::max(box.x2 + 1, x2 - columnStep);
      if (scan(x, y1, x2 - x, rows, box))
        break;
      x2 = x;
    }
  }
  m_target->endRenderToTarget();
  m_drawing = false;
  delete m_target;
  m_target = nullptr;
  return widen(box, minX, minY, maxX, maxY);
}

bool ExtentCanvas::measure(const std::function<void()> &draw, int &minX, int &minY, int &maxX, int &maxY) {
  if (!begin())
    return false;
  // The samples that must not be cut, whole.
  m_wholePass = true;
  draw();
  m_wholePass = false;
  const int width = getWidth(), height = getHeight();
  Box box;
  // The left edge: bands of whole columns from the left until one covers a
  // pixel; when none does, nothing is covered. Each band is as wide as all
  // before it together, so a far edge costs few bands and a near one
  // little drawing.
  bool found = false;
  for (int x = 0; x < width && !found;) {
    const int w = std::min(nextBand(x), width - x);
    found = drawBand(draw, x, 0, w, height, box);
    x += w;
  }
  if (found) {
    const int left = box.x1;
    // The right edge, from the right down to the covered columns found.
    for (int x2 = width; x2 > box.x2 + 1;) {
      const int x = std::max(box.x2 + 1, x2 - nextBand(width - x2));
      if (drawBand(draw, x, 0, x2 - x, height, box))
        break;
      x2 = x;
    }
    // The top and bottom edges, within the covered columns.
    const int columns = box.x2 - left + 1;
    for (int y = 0; y < box.y1;) {
      const int h = std::min(nextBand(y), box.y1 - y);
      if (drawBand(draw, left, y, columns, h, box))
        break;
      y += h;
    }
    for (int y2 = height; y2 > box.y2 + 1;) {
      const int y = std::max(box.y2 + 1, y2 - nextBand(height - y2));
      if (drawBand(draw, left, y, columns, y2 - y, box))
        break;
      y2 = y;
    }
  }
  m_target->endRenderToTarget();
  m_drawing = false;
  delete m_target;
  m_target = nullptr;
  return widen(box, minX, minY, maxX, maxY);
}

bool ExtentCanvas::drawBand(const std::function<void()> &draw, int x, int y, int width, int height, Box &box) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  SDL_Renderer *renderer = window ? window->getRenderer() : nullptr;
  if (!renderer)
    return false;
  // Clipped, not drawn into a picture of the band's own: the samples keep
  // the whole picture's pixel positions, and the renderer rounds a vertex
  // left of or above a picture differently. Triangles are cut exactly.
  const SDL_Rect rect = {x, y, width, height};
  SDL_RenderSetClipRect(renderer, &rect);
  m_band.x1 = x;
  m_band.y1 = y;
  m_band.x2 = x + width - 1;
  m_band.y2 = y + height - 1;
  m_banding = true;
  draw();
  m_banding = false;
  SDL_RenderSetClipRect(renderer, nullptr);
  return scan(x, y, width, height, box);
}

bool ExtentCanvas::mayCover(double left, double top, double right, double bottom) const {
  if (!m_banding)
    return !m_wholePass;
  // Boxed as the constructor boxes the whole drawing.
  return std::floor(left) - PADDING - m_x1 <= m_band.x2 && std::ceil(right) + PADDING - m_x1 >= m_band.x1 &&
         std::floor(top) - PADDING - m_y1 <= m_band.y2 && std::ceil(bottom) + PADDING - m_y1 >= m_band.y1;
}

bool ExtentCanvas::scan(int x, int y, int width, int height, Box &box) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  SDL_Renderer *renderer = window ? window->getRenderer() : nullptr;
  if (!renderer || width <= 0 || height <= 0)
    return false;
  bool covered = false;
  const int rowStep = std::max(1, CHUNK_PIXELS / width);
  for (int row = 0; row < height; row += rowStep) {
    const int rows = std::min(rowStep, height - row);
    m_pixels.resize(static_cast<size_t>(width) * rows);
    const SDL_Rect rect = {x, y + row, width, rows};
    // Alpha is the top byte in the target's own format: no conversion.
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, m_pixels.data(), width * 4) != 0) {
      log(m_owner + ": the measuring picture could not be read: " + SDL_GetError());
      SDL_ClearError();
      return covered;
    }
    for (int j = 0; j < rows; j++) {
      const uint32_t *line = m_pixels.data() + static_cast<size_t>(j) * width;
      int first = 0, last = width - 1;
      while (first < width && !(line[first] >> 24))
        first++;
      if (first == width)
        continue;
      covered = true;
      while (!(line[last] >> 24))
        last--;
      const int py = y + row + j;
      if (box.x2 < 0) {
        box.x1 = x + first;
        box.x2 = x + last;
        box.y1 = box.y2 = py;
        continue;
      }
      box.x1 = std::min(box.x1, x + first);
      box.x2 = std::max(box.x2, x + last);
      box.y1 = std::min(box.y1, py);
      box.y2 = std::max(box.y2, py);
    }
  }
  return covered;
}

bool ExtentCanvas::widen(const Box &box, int &minX, int &minY, int &maxX, int &maxY) const {
  if (box.x2 < 0)
    return false;
  minX = std::min(minX, box.x1 + m_x1);
  minY = std::min(minY, box.y1 + m_y1);
  maxX = std::max(maxX, box.x2 + m_x1);
  maxY = std::max(maxY, box.y2 + m_y1);
  return true;
}
