#include "entity/looks/ExtentCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "KEngine.h"
#include "KGraphicSDL.h"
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
  m_target->endRenderToTarget();
  m_drawing = false;
  const int width = getWidth(), height = getHeight();
  uint32_t *pixels = nullptr;
  const bool read = m_target->readPixelsForward(&pixels) && pixels;
  int box[4] = {width, height, -1, -1};
  if (read)
    for (int y = 0; y < height; y++) {
      const uint32_t *row = pixels + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; x++)
        if (row[x] >> 24) {
          box[0] = std::min(box[0], x);
          box[1] = std::min(box[1], y);
          box[2] = std::max(box[2], x);
          box[3] = std::max(box[3], y);
        }
    }
  delete[] pixels;
  delete m_target;
  m_target = nullptr;
  if (box[2] < 0)
    return false;
  minX = std::min(minX, box[0] + m_x1);
  minY = std::min(minY, box[1] + m_y1);
  maxX = std::max(maxX, box[2] + m_x1);
  maxY = std::max(maxY, box[3] + m_y1);
  return true;
}
