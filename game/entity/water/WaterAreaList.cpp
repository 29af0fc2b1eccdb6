#include "entity/water/WaterAreaList.h"

#include <limits>

#include "world/ElementWater.h"

namespace {

// The surface that a level without water measures against.
const double kDryLevelSurface = 1000.0;

} // namespace

void WaterAreaList::addArea(const boost::shared_ptr<ElementWater> &water, Level *) {
  if (!water)
    return;
  m_areas.push_back(Area{water->getCorner1At(), water->getCorner2At()});
}

void WaterAreaList::startAreas() {}

void WaterAreaList::resetAreas() {}

int WaterAreaList::findArea(const Point2D &point) const {
  if (m_areas.empty())
    return -1;
  int result = 0;
  double best = std::numeric_limits<double>::max();
  for (size_t i = 0; i < m_areas.size(); ++i) {
    const Area &area = m_areas[i];
    // A point above the top still belongs to the area below it.
    if (area.topLeft.x < point.x && point.x < area.bottomRight.x && point.y < area.bottomRight.y) {
      const double d = area.topLeft.y - point.y;
      if (d < best) {
        best = d;
        result = static_cast<int>(i);
      }
    }
  }
  return result;
}

double WaterAreaList::getSurfaceDepth(const Point2D &point) const {
  const int index = findArea(point);
  if (index < 0)
    return point.y - kDryLevelSurface;
  return point.y - m_areas[index].topLeft.y;
}

bool WaterAreaList::isBelowSurface(const Point2D &point) const {
  return getSurfaceDepth(point) > 0.0;
}

double WaterAreaList::getViewSurfaceLine(const Matrix &, const ViewParams &) const { return 0.0; }

void WaterAreaList::drawSkyPass(const ViewTransform &, float, const ViewParams &) {}
void WaterAreaList::drawBackPass(const ViewTransform &, float, const ViewParams &) {}
void WaterAreaList::drawFrontFadePass(const ViewTransform &, float, const ViewParams &) {}
void WaterAreaList::drawFrontPass(const ViewTransform &, float, const ViewParams &) {}
void WaterAreaList::drawEffectsParticles(const ViewTransform &, float) {}
void WaterAreaList::drawEffectsFront(const ViewTransform &, float, const ViewParams &) {}
