#include "entity/parts/EntityEyeball.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"

namespace {

MipSet *findMipSet(const std::string &name) {
  ImageMaps *maps = ImageMaps::getInstance();
  return maps && !name.empty() ? maps->getMipSet(name) : nullptr;
}

} // namespace

EntityEyeball::EntityEyeball() = default;

void EntityEyeball::setBackImage(const std::string &name) { m_backImage = findMipSet(name); }
void EntityEyeball::setOpenImage(const std::string &name) { m_openImage = findMipSet(name); }
void EntityEyeball::setFrontImage(const std::string &name) { m_frontImage = findMipSet(name); }
void EntityEyeball::setPupilImage(const std::string &name) { m_pupilImage = findMipSet(name); }
void EntityEyeball::setClosedLidImage(const std::string &name) { m_closedLidImage = findMipSet(name); }
void EntityEyeball::setHalfLidImage(const std::string &name) { m_halfLidImage = findMipSet(name); }

void EntityEyeball::setScaleCellName(const std::string &name) {
  m_hasScaleCell = true;
  m_scaleCellName = name;
}

void EntityEyeball::finishLimitPoints() {
  if (m_limitPoints.empty())
    return;
  Point2D low = Point2D(m_limitPoints[0].x, -m_limitPoints[0].y);
  Point2D high = low;
  for (Point2D &p : m_limitPoints) {
    p.y = -p.y;
    low = Point2D(std::min(low.x, p.x), std::min(low.y, p.y));
    high = Point2D(std::max(high.x, p.x), std::max(high.y, p.y));
  }
  m_limitSpan = std::hypot(high.x - low.x, high.y - low.y);
}

void EntityEyeball::setFrameRadius(double radius, int index) {
  if (index >= 0 && index < 8)
    m_frameRadius[index] = radius;
}

double EntityEyeball::getFrameRadius(int index) const {
  return index >= 0 && index < 8 ? m_frameRadius[index] : 0.0;
}

// The look offsets join with the eye's look; until then the pupil rests at
// the eye's centre.
void EntityEyeball::resetLook() { m_pupilOffset = Point2D(); }

void EntityEyeball::selectFrame(int index) {
  if (index == m_frameIndex || index < 0 || index >= 8)
    return;
  m_frameIndex = index;
  m_pupilRadius = m_frameRadius[index];
}

void EntityEyeball::update(ElementEntity &) {}

void EntityEyeball::drawOnSkeleton(ElementEntity &, const Matrix &, float) {}

void EntityEyeball::markImagesUsed() {
  for (MipSet *set : {m_backImage, m_openImage, m_frontImage, m_pupilImage, m_closedLidImage,
                      m_halfLidImage})
    if (set)
      set->markNeeded();
}
