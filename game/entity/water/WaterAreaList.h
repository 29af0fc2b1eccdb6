#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Matrix.h"
#include "maths/Point2D.h"

class AirBubbleParticles;
class SplashParticles;
class ElementEntity;
class ElementWater;
class Level;
class ViewTransform;
struct ViewParams;

// The level's water: one area per water element of the content file, in the
// order the layers delivered them. It answers where the water is and how
// deep a point lies; the live surfaces, particles and drawing join the areas
// when the water looks arrive, and until then the start, reset and draw
// passes do nothing.
//
// Coordinates are level units with y growing downwards; an area's still line
// is the y of its top edge, and a depth is the point's y minus that line.
class WaterAreaList {
public:
  WaterAreaList() = default;
  WaterAreaList(const WaterAreaList &) = delete;
  WaterAreaList &operator=(const WaterAreaList &) = delete;

  // Appends an area with the element's rectangle in level coordinates. The
  // level being loaded may be null.
  void addArea(const boost::shared_ptr<ElementWater> &water, Level *level);
  bool hasAreas() const { return !m_areas.empty(); }
  int getNumAreas() const { return static_cast<int>(m_areas.size()); }

  // At the start of play of the sub-level, and when its transition ends.
  void startAreas();
  void resetAreas();

  // The area for a point: among those whose span holds x (strictly) and
  // whose bottom lies below y, the one with the highest still line, the
  // earlier on a tie. A point outside every area gets the first area; -1
  // only for an empty list.
  int findArea(const Point2D &point) const;
  // Point y minus the still line of its area; against the line y = 1000
  // when the level has no water.
  double getSurfaceDepth(const Point2D &point) const;
  // The depth is strictly positive.
  bool isBelowSurface(const Point2D &point) const;

  // The air-bubble engine of the area for a point; the engines join with the
  // water looks, until then there is none.
  AirBubbleParticles *bubbleEngineAt(const Point2D &) const { return nullptr; }
  // The splash engine of the area for a point, which the player's swim trail
  // fills; it joins with the water looks, until then there is none.
  SplashParticles *particleEngineAt(const Point2D &) const { return nullptr; }
  // An entity entering or leaving the water, and its wake every frame; the
  // surfaces that answer them join with the water looks.
  void makeSplash(const Point2D &, float, const Point2D &, ElementEntity *, bool, bool) {}
  void updateEntity(ElementEntity *, bool, bool) {}

  // How far a horizon-locked layer of this view moves up to keep its
  // horizon on the surface line; 0 until the live surfaces come.
  double getViewSurfaceLine(const Matrix &view, const ViewParams &params) const;

  // The engine's water draw passes, each over every area in list order.
  void drawSkyPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawBackPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawFrontFadePass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawFrontPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawEffectsParticles(const ViewTransform &view, float visibility);
  void drawEffectsFront(const ViewTransform &view, float visibility, const ViewParams &params);

private:
  struct Area {
    Point2D topLeft;
    Point2D bottomRight;
  };

  std::vector<Area> m_areas;
};
