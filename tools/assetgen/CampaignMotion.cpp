#include "CampaignMotion.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "maths/Geometry.h"
#include "animation/Path.h"
#include "data/XmlElement.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace CampaignMotion {

namespace {

const double kPi = 3.14159265358979;
// The pace of a wander, in level units a second whatever the size: records
// count in widths, so a small creature needs more of them.
const double kWanderPace = 110.0;
const double kHuntPace = 130.0;
// How near the start a hunter's round passes: inside every catalogue
// hunter's reach (600 and more), outside the first ring of meals.
const double kRoundNearStart = 380.0;
const double kRoundFar = 1100.0;

double clampValue(double v, double low, double high) { return std::max(low, std::min(v, high)); }

// A record's speed factor for a pace in level units a second.
double speedFor(const ElementEntity &e, double pace, double most) {
  return clampValue(pace / std::max(1.0, e.getWidth()), 0.3, most);
}

// Inside the arena and its medium, clear of the walls by the margin; the
// spot itself when nothing nearer the wish is clear.
Point2D clearPoint(CampaignLayout &layout, double x, double y, double margin, const Point2D &fallback) {
  const CampaignLayout::Rect &arena = layout.getArena();
  double top = arena.top + margin;
  if (layout.getWaterSurface() < layout.getFloorTop())
    top = std::max(top, layout.getWaterSurface() + margin);
  x = clampValue(x, arena.left + margin, arena.right - margin);
  y = clampValue(y, top, layout.getFloorTop() - margin);
  // Walk back towards the spot until clear.
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    const double px = x + (fallback.x - x) * t, py = y + (fallback.y - y) * t;
    if (layout.isClear(px, py, margin))
      return Point2D(px, py);
  }
  return fallback;
}

boost::shared_ptr<ElementDefinedArea> areaAround(CampaignLayout &layout, const Point2D &spot, double half,
                                                 double margin, const std::string &name) {
  const CampaignLayout::Rect &arena = layout.getArena();
  double top = arena.top + margin;
  if (layout.getWaterSurface() < layout.getFloorTop())
    top = std::max(top, layout.getWaterSurface() + margin);
  const double left = std::max(arena.left + margin, spot.x - half);
  const double right = std::min(arena.right - margin, spot.x + half);
  const double up = std::max(top, spot.y - half * 0.7);
  const double down = std::min(layout.getFloorTop() - margin, spot.y + half * 0.7);
  const double w = std::max(right - left, 1.0), h = std::max(down - up, 1.0);
  boost::shared_ptr<ElementDefinedArea> area = boost::make_shared<ElementDefinedArea>();
  area->setName(name);
  area->setPosition(Point2D((left + right) / 2, (up + down) / 2));
  area->setWidth(w);
  area->setHeight(h);
  boost::shared_ptr<ShapeDefConPoly> box(new ShapeDefConPoly());
  const double k = h / w * 0.5;
  for (const Point2D &p : {Point2D(-0.5, -k), Point2D(0.5, -k), Point2D(0.5, k), Point2D(-0.5, k)})
    box->addPoint(p, true);
  area->getShapes()->addShape(box);
  return area;
}

// Seen from above, a creature starts facing its way: one that rolls (a
// car) turns only as it moves and would push against what lies ahead.
void face(ElementEntity &e, const CampaignLayout &layout, const Point2D &towards) {
  const Point2D at = e.getPosition();
  if (layout.isSideView() || (towards.x == at.x && towards.y == at.y))
    return;
  e.setAngle(atan2Degrees(-(towards.y - at.y), towards.x - at.x));
}

boost::shared_ptr<ElementPointList> pointList(const std::vector<Point2D> &points, const std::string &name) {
  boost::shared_ptr<ElementPointList> list = boost::make_shared<ElementPointList>();
  list->setName(name);
  double left = 1e30, top = 1e30, right = -1e30, bottom = -1e30;
  for (const Point2D &p : points) {
    list->addPoint(p);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  list->setCentreOnly(Point2D((left + right) / 2, (top + bottom) / 2));
  list->setWidth(right - left + 1.0);
  list->setHeight(bottom - top + 1.0);
  return list;
}

void wander(ElementEntity &e, CampaignLayout &layout, const std::string &tag,
            std::vector<boost::shared_ptr<Element>> &named) {
  const Point2D spot = e.getPosition();
  const double margin = e.getWidth() * 0.6 + 20.0;
  const double half = clampValue(e.getWidth() * 4.0 + 150.0, 220.0, 520.0);
  named.push_back(areaAround(layout, spot, half, margin, areaName(tag)));
  ContVarRandomArea *vars = new ContVarRandomArea();
  vars->definedAreaName = areaName(tag);
  vars->maxSpeed = speedFor(e, kWanderPace, 3.0);
  vars->accel = vars->maxSpeed * 4.0;
  vars->rpre = 1.5;
  e.setRandomAreaVars(vars);
}

// A few points about the spot, walked in turn with a pause at each. In a
// side view they keep the spot's height: walkers go along the floor.
void walk(ElementEntity &e, CampaignLayout &layout, const std::string &tag,
          std::vector<boost::shared_ptr<Element>> &named) {
  const Point2D spot = e.getPosition();
  const double margin = e.getWidth() * 0.6 + 20.0;
  const double reach = clampValue(e.getWidth() * 4.0 + 120.0, 200.0, 450.0);
  const bool side = layout.isSideView();
  std::vector<Point2D> points{spot};
  const double turn = layout.unit() * 2.0 * kPi;
  for (int i = 0; i < 3; ++i) {
    const double a = turn + i * 2.0 * kPi / 3.0;
    const double x = spot.x + std::cos(a) * reach, y = side ? spot.y : spot.y + std::sin(a) * reach;
    points.push_back(clearPoint(layout, x, y, margin, spot));
  }
  face(e, layout, points[1]);
  named.push_back(pointList(points, roundName(tag)));
  ContVarPointList *vars = new ContVarPointList();
  vars->pointListName = roundName(tag);
  vars->maxSpeed = speedFor(e, kWanderPace, 3.0);
  vars->accel = vars->maxSpeed * 4.0;
  vars->stopTimeAtEachPoint = 0.4 + layout.unit();
  vars->sequentialStartingPoint = 1;
  e.setPointListVars(vars);
}

// An oval round the spot, inside the medium, flown round and round.
void fly(ElementEntity &e, CampaignLayout &layout, const std::string &tag,
         std::vector<boost::shared_ptr<Element>> &named) {
  const Point2D spot = e.getPosition();
  const double margin = e.getWidth() * 0.6 + 20.0;
  const double rx = clampValue(e.getWidth() * 4.0 + 200.0, 260.0, 600.0), ry = rx * 0.45;
  const Point2D centre = clearPoint(layout, spot.x, spot.y, margin + ry, spot);
  // Four quarter arcs, the first point again at the end: a closed spline.
  const double k = 0.5523, turn = layout.unit() < 0.5 ? 1.0 : -1.0;
  PGUI::Path spline;
  for (int i = 0; i <= 4; ++i) {
    const double a = turn * (i % 4) * kPi / 2.0;
    const Point2D p(centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry);
    const Point2D d(-std::sin(a) * rx * k * turn, std::cos(a) * ry * k * turn);
    spline.addPoint(PGUI::SplinePoint(p, Point2D(-d.x, -d.y), d));
  }
  XmlElement record("path");
  record.setString("name", loopName(tag));
  record.setDouble("posx", centre.x);
  record.setDouble("posy", centre.y);
  record.setDouble("width", rx * 2.0);
  record.setDouble("height", ry * 2.0);
  XmlElement points("path");
  spline.writeXml(points);
  record.addChild(points);
  boost::shared_ptr<ElementPath> path = boost::make_shared<ElementPath>();
  path->readXml(record);
  named.push_back(path);
  ContVarPathFollow *vars = new ContVarPathFollow();
  vars->pathName = loopName(tag);
  vars->loop = true;
  vars->type = 1;
  vars->aimAhead = 1.5;
  vars->maxSpeed = speedFor(e, kWanderPace, 3.0);
  vars->accel = vars->maxSpeed * 4.0;
  e.setPathFollowVars(vars);
}

// A slow heading, any way, drawn anew every few seconds.
void drift(ElementEntity &e, CampaignLayout &layout) {
  ContVarMoveDirection *vars = new ContVarMoveDirection();
  vars->direction = layout.unit() * 360.0;
  vars->directionVariation = 180.0;
  vars->changeDirectionMinPeriod = 3.0;
  vars->changeDirectionMaxPeriod = 6.0;
  vars->maxSpeed = speedFor(e, kWanderPace * 0.5, 1.5);
  vars->accel = vars->maxSpeed * 3.0;
  e.setMoveDirectionVars(vars);
}

// From its spot to a point near the start, across to the far side, near the
// start again on the way back: a hunter comes by now and then, and goes. A
// leg that a wall would block is left out: a hunter finds no way round.
void hunt(ElementEntity &e, CampaignLayout &layout, const std::string &tag,
          std::vector<boost::shared_ptr<Element>> &named) {
  const Point2D spot = e.getPosition();
  const Point2D start(layout.getStartX(), layout.getStartY());
  const double margin = e.getWidth() * 0.5 + 20.0;
  const double a = std::atan2(spot.y - start.y, spot.x - start.x);
  auto at = [&](double angle, double distance) {
    return clearPoint(layout, start.x + std::cos(angle) * distance, start.y + std::sin(angle) * distance, margin,
                      spot);
  };
  auto way = [&](const Point2D &p, const Point2D &q) { return layout.isWayClear(p.x, p.y, q.x, q.y, margin * 0.5); };
  std::vector<Point2D> points{spot};
  // Straight at the start: when the hunt begins there, the way on is clear.
  Point2D near = at(a, kRoundNearStart);
  if (!way(spot, near))
    near = at(a + 0.6, kRoundNearStart);
  points.push_back(near);
  const Point2D far = at(a + kPi, kRoundFar), back = at(a - 0.4, kRoundNearStart);
  if (way(near, far) && way(far, back) && way(back, spot)) {
    points.push_back(far);
    points.push_back(back);
  }
  face(e, layout, near);
  named.push_back(pointList(points, roundName(tag)));
  ContVarPointList *vars = new ContVarPointList();
  vars->pointListName = roundName(tag);
  vars->maxSpeed = speedFor(e, kHuntPace, 2.0);
  vars->accel = vars->maxSpeed * 4.0;
  vars->stopTimeAtEachPoint = 1.5;
  vars->sequentialStartingPoint = 1;
  e.setPointListVars(vars);
}

} // namespace

std::string areaName(const std::string &tag) { return tag + "_area"; }
std::string roundName(const std::string &tag) { return tag + "_round"; }
std::string loopName(const std::string &tag) { return tag + "_loop"; }

Style styleOf(const ElementEntity &prototype, bool hunts) {
  if (prototype.isStatic() || prototype.getEmitter())
    return STILL;
  if (hunts)
    return HUNT;
  if (prototype.getFlyStyle())
    return FLY;
  if ((prototype.getWalkStyle() || prototype.getRunStyle()) && !prototype.getSwimStyle())
    return WALK;
  if (!prototype.getSwimStyle() && !prototype.getGripEnabled() && prototype.getNumControllers() == 0)
    return DRIFT;
  return WANDER;
}

void give(ElementEntity &entity, Style style, CampaignLayout &layout, const std::string &tag,
          std::vector<boost::shared_ptr<Element>> &named) {
  switch (style) {
  case STILL:
    return;
  case WANDER:
    return wander(entity, layout, tag, named);
  case FLY:
    return fly(entity, layout, tag, named);
  case WALK:
    return walk(entity, layout, tag, named);
  case DRIFT:
    return drift(entity, layout);
  case HUNT:
    return hunt(entity, layout, tag, named);
  }
}

} // namespace CampaignMotion
