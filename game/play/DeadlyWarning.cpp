/*
 * Turns deadly entities near a camera into pictures at the edge of its view. noteDeadlyEntity
 * stores positions in level units; draw later passes each to place, which finds where the line
 * from the view's centre to the marker leaves the view and converts that point to screen pixels.
 * Markers stay until clearMarkers, so it has to run between frames or old ones are drawn again.
 */
#include "play/DeadlyWarning.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "graphics/ViewTransform.h"
#include "maths/Geometry.h"
#include "world/Camera.h"
#include "play/GameWindow.h"

namespace {

// Alpha rises over the first 80 units past the edge, then fades over 1300.
const double FADE_IN = 80.0;
const double FADE_OUT = 1300.0;

// A distance of 40 gives 0.5, 80 gives 1, 730 gives 0.5, and 1380 or more gives 0.
double warningAlpha(double distance) {
  if (distance < FADE_IN)
    return distance / FADE_IN;
  return std::min(1.0, std::max(0.0, 1.0 - (distance - FADE_IN) / FADE_OUT));
}

// Keeps [low, low + size) inside [margin, limit - margin], the far side first.
void keepInside(double &low, double &high, double size, int limit, int margin) {
  // With limit 1920, margin 10 and size 24, a span of 1908 to 1932 moves to 1886 to 1910.
  if (high > limit - margin) {
    high = limit - margin;
    low = high - size;
  } else if (low < margin) {
    low = margin;
    high = low + size;
  }
}

} // namespace

DeadlyWarning::DeadlyWarning(GameWindow &owner)
    : m_owner(owner), m_picture(ImageMaps::getInstance()->getNamedCell("deadlywarning")) {}

void DeadlyWarning::noteDeadlyEntity(ElementEntity &entity, int cameraIndex) {
  // Without a camera there is no view to warn in.
  const Camera *camera = m_owner.getCamera(cameraIndex);
  if (!camera)
    return;
  const Point2D centre = camera->getPosition();
  const Point2D position = entity.getPosition();
  if (std::hypot(position.x - centre.x, position.y - centre.y) >= NOTE_DISTANCE)
    return;
  Marker marker;
  // The position is copied, so drawing does not need the entity to still exist.
  marker.position = position;
  marker.radius = entity.getRadius();
  m_markers.push_back(marker);
}

bool DeadlyWarning::place(const ViewTransform &view, const Point2D &position,
                          Placement &out) const {
  const double l = view.getLeft(), r = view.getRight(), t = view.getTop(), b = view.getBottom();
  const double cx = (l + r) * 0.5, cy = (t + b) * 0.5;
  // Top, bottom, left, right: the search stops at the first edge crossed.
  const double edges[4][4] = {{l, t, r, t}, {l, b, r, b}, {l, t, l, b}, {r, t, r, b}};
  double qx = 0.0, qy = 0.0;
  bool crossed = false;
  for (const auto &e : edges)
    if (segmentIntersection(cx, cy, position.x, position.y, e[0], e[1], e[2], e[3], qx, qy)) {
      crossed = true;
      break;
    }
  if (!crossed)
    return false;

  Options *options = Options::getInstance();
  const double w = options->getWidth(), h = options->getHeight();
  // The picture is 4 wide to 13 high and covers 13/14400 of the screen: 24 by 78 pixels at 1920 by
  // 1080.
  const double height = std::sqrt(w * h * 13.0 / 14400.0 / (4.0 / 13.0));
  const double width = height * 4.0 / 13.0;
  const int marginX = roundToInt(w / 1920.0 * 10.0);
  const int marginY = roundToInt(h / 1080.0 * 5.0);

  // Measured in level units from the edge point, before the picture is shifted inward.
  out.alpha = warningAlpha(std::hypot(position.x - qx, position.y - qy));
  out.left = view.worldToScreenX(qx) - width / 2.0;
  out.top = view.worldToScreenY(qy) - height / 2.0;
  out.right = out.left + width;
  out.bottom = out.top + height;
  keepInside(out.left, out.right, width, options->getActiveWidth(), marginX);
  keepInside(out.top, out.bottom, height, options->getActiveHeight(), marginY);
  return true;
}

void DeadlyWarning::draw(const ViewTransform &view) {
  if (m_owner.isFailed() || !m_picture || !m_picture->map)
    return;
  ImageMap *map = m_picture->map;
  for (const Marker &marker : m_markers) {
    m_picture->select();
    map->resetColour();
    Placement p;
    if (!place(view, marker.position, p))
      continue;
    map->drawStretched((float)p.left, (float)p.top, (float)p.right, (float)p.bottom,
                       (float)p.alpha);
  }
}
