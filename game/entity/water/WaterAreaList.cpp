/*
 * Keeps the water areas of a level and sends each question, splash or wake to the one area that
 * findArea() picks for a point. That index goes through getArea(), which turns the -1 of an empty
 * list into null, so the callers need a single null check. Frame steps and draw passes instead
 * loop over the whole list. The list is filled by addArea(), and the engine getters depend on
 * startAreas() having run.
 */
#include "entity/water/WaterAreaList.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "core/Options.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/water/WaterArea.h"
#include "world/ViewParams.h"
#include "world/ElementWater.h"
#include "world/Level.h"

namespace {

// The surface that a level without water measures against.
const double kDryLevelSurface = 1000.0;
// Wider water would need more generators than any level can use.
const double kMaxAreaWidth = 1000000.0;

bool isUsableRectangle(const Point2D &topLeft, const Point2D &bottomRight) {
  // Needed before the size tests: an infinite bottom would give an infinite height, which passes
  // since height has no upper limit.
  if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y) || !std::isfinite(bottomRight.x) ||
      !std::isfinite(bottomRight.y))
    return false;
  const double width = bottomRight.x - topLeft.x;
  const double height = bottomRight.y - topLeft.y;
  // The width limit is inclusive: x from 0 to 1000000 passes, 1000001 fails. Swapped corners give
  // a negative size and fail too.
  return width > 0.0 && height > 0.0 && width <= kMaxAreaWidth;
}

LevelWater *makeWaterAreaList() { return new WaterAreaList(); }

// Every level whose settings are read gets its water list from here; the
// maker is in place before main runs, wherever the water code is linked.
struct MakerInstaller {
  // Runs during static initialisation; the destructor passes the same function pointer to take the
  // maker out again at exit.
  MakerInstaller() { LevelWater::installMaker(&makeWaterAreaList); }
  ~MakerInstaller() { LevelWater::removeMaker(&makeWaterAreaList); }
} s_makerInstaller;

} // namespace

WaterAreaList *WaterAreaList::of(const Level *level) {
  // The cast is unchecked and relies on the level's water having come from makeWaterAreaList(). A
  // null water pointer stays null through it.
  return level ? static_cast<WaterAreaList *>(level->getWater()) : nullptr;
}

WaterAreaList::~WaterAreaList() {
  // The vector holds raw pointers, so the areas are freed here, while the list's deleted copy
  // operations keep two lists from freeing the same ones.
  for (WaterArea *area : m_areas)
    delete area;
}

bool WaterAreaList::addArea(const boost::shared_ptr<ElementWater> &water, Level *level) {
  // A null element is refused without a log line, unlike a bad rectangle.
  if (!water)
    return false;
  const Point2D topLeft = water->getCorner1At();
  const Point2D bottomRight = water->getCorner2At();
  if (!isUsableRectangle(topLeft, bottomRight)) {
    std::ostringstream line;
    line << "water area " << water->getName() << " skipped: rectangle (" << topLeft.x << ", "
         << topLeft.y << ") to (" << bottomRight.x << ", " << bottomRight.y << ")";
    DebugLog::getInstance()->write(line.str());
    return false;
  }
  m_areas.push_back(new WaterArea(*water, level));
  return true;
}

WaterArea *WaterAreaList::getArea(int index) const {
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= getNumAreas())
    return nullptr;
  return m_areas[static_cast<size_t>(index)];
}

void WaterAreaList::startAreas() {
  for (WaterArea *area : m_areas)
    area->start();
}

void WaterAreaList::resetAreas() {
  // The areas stay in the list and keep answering depth queries; only their borrowed engines go
  // back.
  for (WaterArea *area : m_areas)
    area->stop();
}

int WaterAreaList::findArea(const Point2D &point) const {
  if (m_areas.empty())
    return -1;
  // Index 0 is the fallback when no area contains the point, so a point far from all water is
  // still measured against the first area.
  int result = 0;
  double best = std::numeric_limits<double>::max();
  for (size_t i = 0; i < m_areas.size(); ++i) {
    const WaterArea *area = m_areas[i];
    // A point above the top still belongs to the area below it.
    if (area->contains(point)) {
      // The smallest difference marks the highest top edge. For a point at y 500 and tops at 300
      // and 450 the values are -200 and -50, so the area with top 300 wins. The strict comparison
      // keeps the earlier area on a tie.
      const double d = area->getTopLeft().y - point.y;
      if (d < best) {
        best = d;
        result = static_cast<int>(i);
      }
    }
  }
  return result;
}

double WaterAreaList::getSurfaceDepth(const Point2D &point) const {
  const WaterArea *area = getArea(findArea(point));
  if (!area)
    return point.y - kDryLevelSurface;
  return point.y - area->getTopLeft().y;
}

double WaterAreaList::depthAt(const Point2D &point) const {
  const WaterArea *area = getArea(findArea(point));
  if (!area)
    return point.y - kDryLevelSurface;
  // Uses the wave height at the point's x, so the result can differ from getSurfaceDepth() for the
  // same point.
  return point.y - area->getWaveHeightAt(point.x);
}

bool WaterAreaList::isBelowSurface(const Point2D &point) const {
  // Ignores waves, and a point exactly on the still line does not count as below.
  return getSurfaceDepth(point) > 0.0;
}

AirBubbleParticles *WaterAreaList::bubbleEngineAt(const Point2D &point) const {
  const WaterArea *area = getArea(findArea(point));
  return area ? area->getBubbleEngine() : nullptr;
}

SplashParticles *WaterAreaList::particleEngineAt(const Point2D &point) const {
  const WaterArea *area = getArea(findArea(point));
  return area ? area->getSplashEngine() : nullptr;
}

void WaterAreaList::makeSplash(const Point2D &point, float impulse, const Point2D &motion,
                               ElementEntity *entity, bool clayArt, bool cellArt) {
  // The point's y only helps to choose the area; the splash itself receives just the x.
  if (WaterArea *area = getArea(findArea(point)))
    area->splash(point.x, impulse, motion, entity, clayArt, cellArt);
}

void WaterAreaList::updateEntity(ElementEntity *entity, bool clayArt, bool cellArt) {
  if (!entity)
    return;
  if (WaterArea *area = getArea(findArea(entity->getPosition())))
    area->applyEntityWake(entity, clayArt, cellArt);
}

double WaterAreaList::getViewSurfaceLine(const Matrix &view, const ViewParams &params) const {
  for (const WaterArea *area : m_areas) {
    if (area->hasPerspectiveSurface())
      return area->getSurfaceLineY(area->getSurfaceOffset(view, params).offset);
  }
  return 0.0;
}

void WaterAreaList::prepare(const Matrix &view) {
  double lineY = 0.0;
  for (const WaterArea *area : m_areas) {
    if (area->hasPerspectiveSurface()) {
      // The same search as getViewSurfaceLine(), but with default ViewParams, as this call has
      // none to pass on.
      lineY = area->getSurfaceLineY(area->getSurfaceOffset(view, ViewParams()).offset);
      break;
    }
  }
  // Every area gets the one shared line, including those without a perspective surface; it is 0 if
  // none has one.
  for (WaterArea *area : m_areas)
    area->prepareLayers(view, lineY);
  double w = Options::getDesignWidth(), h = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      w = options->getActiveWidth();
      h = options->getActiveHeight();
    }
  }
  // No focus point is passed in here, so the windows settle on the world x at the middle of the
  // screen, while update() uses the focus.
  const Point2D centre = view.inverse().transformPoint(Point2D(w / 2.0, h / 2.0));
  for (WaterArea *area : m_areas)
    area->scrollWindow(centre.x);
}

void WaterAreaList::update(const Matrix &view, const Point2D &focus) {
  // All areas finish their step before any window moves.
  for (WaterArea *area : m_areas)
    area->update(view);
  for (WaterArea *area : m_areas)
    area->scrollWindow(focus.x);
}

void WaterAreaList::drawSkyPass(const ViewTransform &view, float visibility,
                                const ViewParams &params) {
  for (WaterArea *area : m_areas)
    area->drawSkyPass(view, visibility, params);
}

void WaterAreaList::drawBackPass(const ViewTransform &view, float visibility,
                                 const ViewParams &params) {
  for (WaterArea *area : m_areas)
    area->drawBackPass(view, visibility, params);
}

void WaterAreaList::drawFrontFadePass(const ViewTransform &view, float visibility,
                                      const ViewParams &params) {
  for (WaterArea *area : m_areas)
    area->drawFrontFadePass(view, visibility, params);
}

void WaterAreaList::drawFrontPass(const ViewTransform &view, float visibility,
                                  const ViewParams &params) {
  for (WaterArea *area : m_areas)
    area->drawFrontPass(view, visibility, params);
}

void WaterAreaList::drawEffectsParticles(const ViewTransform &view, float visibility) {
  // This pass carries no ViewParams, unlike the other draw passes here.
  for (WaterArea *area : m_areas)
    area->drawParticles(view, visibility);
}

void WaterAreaList::drawEffectsFront(const ViewTransform &view, float visibility,
                                     const ViewParams &params) {
  for (WaterArea *area : m_areas)
    area->drawEffectsFront(view, visibility, params);
}
