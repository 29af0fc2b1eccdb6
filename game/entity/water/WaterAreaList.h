#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Matrix.h"
#include "maths/Point2D.h"
#include "world/LevelWater.h"

class AirBubbleParticles;
class SplashParticles;
class ElementEntity;
class ElementWater;
class Level;
class ViewTransform;
class WaterArea;
struct ViewParams;

// The level's water: one area per water element of the content file, in the
// order the layers delivered them (the order breaks ties and picks the first
// perspective surface). It is the one place that answers which area lies
// under a point and how deep the point is, routes splashes and wakes, runs
// the areas' frame step and forwards the engine's water draw passes.
//
// Coordinates are level units with y growing downwards; an area's still line
// is the y of its top edge, and a depth is the point's y minus that line.
class WaterAreaList : public LevelWater {
public:
  WaterAreaList() = default;
  ~WaterAreaList() override;
  // The level's water list; null without a level or a list.
  static WaterAreaList *of(const Level *level);
  WaterAreaList(const WaterAreaList &) = delete;
  WaterAreaList &operator=(const WaterAreaList &) = delete;

  // Appends an area built from the element. The level being loaded may be
  // null. A rectangle that is empty, inverted, not finite or wider than
  // 1,000,000 units makes no area and a log line. True when an area was made.
  bool addArea(const boost::shared_ptr<ElementWater> &water, Level *level) override;
  bool hasAreas() const override { return !m_areas.empty(); }
  int getNumAreas() const { return static_cast<int>(m_areas.size()); }
  WaterArea *getArea(int index) const;

  // At the start of play of the sub-level, and when its transition ends.
  void startAreas();
  void resetAreas() override;

  // The area for a point: among those whose span holds x (strictly) and
  // whose bottom lies below y, the one with the highest still line, the
  // earlier on a tie. A point outside every area gets the first area; -1
  // only for an empty list.
  int findArea(const Point2D &point) const;
  // Point y minus the still line of its area; against the line y = 1000
  // when the level has no water.
  double getSurfaceDepth(const Point2D &point) const;
  // Point y minus the wave line of its area.
  double depthAt(const Point2D &point) const;
  // The still-line depth is strictly positive.
  bool isBelowSurface(const Point2D &point) const;

  // The engines of the area for a point; null without water or while that
  // area is not started.
  AirBubbleParticles *bubbleEngineAt(const Point2D &point) const;
  SplashParticles *particleEngineAt(const Point2D &point) const;
  // An entity entering or leaving the water, and its wake every frame.
  void makeSplash(const Point2D &point, float impulse, const Point2D &motion,
                  ElementEntity *entity, bool clayArt, bool cellArt);
  void updateEntity(ElementEntity *entity, bool clayArt, bool cellArt);

  // The drawn surface line of the first perspective-surface area for this
  // view; 0 without one.
  double getViewSurfaceLine(const Matrix &view, const ViewParams &params) const override;

  // The warm-up before play: layers spawn and windows settle on the view.
  void prepare(const Matrix &view);
  // Every frame: each area's step, then each window follows the focus.
  void update(const Matrix &view, const Point2D &focus);

  // The engine's water draw passes, each over every area in list order.
  void drawSkyPass(const ViewTransform &view, float visibility, const ViewParams &params) override;
  void drawBackPass(const ViewTransform &view, float visibility, const ViewParams &params) override;
  void drawFrontFadePass(const ViewTransform &view, float visibility,
                         const ViewParams &params) override;
  void drawFrontPass(const ViewTransform &view, float visibility,
                     const ViewParams &params) override;
  void drawEffectsParticles(const ViewTransform &view, float visibility) override;
  void drawEffectsFront(const ViewTransform &view, float visibility,
                        const ViewParams &params) override;

private:
  std::vector<WaterArea *> m_areas; // owned
};
