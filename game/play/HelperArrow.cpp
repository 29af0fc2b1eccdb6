/*
 * Points the player at a target with an arrow on the rim of the player's outline and four reticle
 * pieces around the target. update() runs the fades and copies the target's looks and movement
 * into members, which the drawing code then works from, so it has to run before draw(). draw()
 * asks place() for the arrow, place() finds the rim through anchorOnRim(), and the reticle is laid
 * out and drawn last. The owner supplies player, outline and level. A newly wanted target replaces
 * a shown one only when the fade has reached zero.
 */
#include "play/HelperArrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "graphics/ViewTransform.h"
#include "maths/Geometry.h"
#include "maths/Matrix.h"
#include "play/HelperArrows.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

// A fade takes 1/6 s.
const double FADE_RATE = 6.0;
// How fast the arrow follows a rim that grows or shrinks, level units per second.
const double DISTANCE_RATE = 300.0;
const double SMALLEST = 22.0, LARGEST = 55.0;
const double UNDERLAY_ALPHA = 0.15;
const double MORE_VISIBLE_SIZE = 1.1, MORE_VISIBLE_UNDERLAY_ALPHA = 0.4;
const double RETICLE_SMALL = 19.0, RETICLE_LARGE = 26.0;
// Level units ahead of the player in the arrow's direction, to find that
// direction in the player's own frame.
const double PROBE = 1000.0;

double clamp(double v, double low, double high) { return std::min(high, std::max(low, v)); }

// Level y grows downwards while angles turn counter-clockwise, hence the minus: a point straight
// up, (0, -1), gives 90.
double angleOf(const Point2D &p) { return atan2Degrees(-p.y, p.x); }

double length(const Point2D &p) { return std::hypot(p.x, p.y); }

NamedCell *cellNamed(const char *name) { return ImageMaps::getInstance()->getNamedCell(name); }

// The cell is selected before its map is drawn, and the colour is reset afterwards so the tint
// does not stick to a map others may use.
void drawPicture(NamedCell *cell, const Colour &tint, const HelperArrow::Placement &at,
                 const ViewTransform &view) {
  if (!cell || !cell->map)
    return;
  cell->select();
  ImageMap *map = cell->map;
  map->setColour(tint.r, tint.g, tint.b, tint.a);
  map->drawCentred((float)view.worldToScreenX(at.anchor.x), (float)view.worldToScreenY(at.anchor.y),
                   (float)at.angle, (float)at.scale, (float)at.alpha);
  map->resetColour();
}

} // namespace

HelperArrow::HelperArrow(HelperArrows *owner) : m_owner(owner) {}

// Leaves m_wantedTarget alone, so a target still wanted is taken up by the next update() and fades
// in from zero.
void HelperArrow::reset() {
  m_shownTarget.reset();
  m_targetArea = 0.0;
  m_targetRadius = 0.0;
  m_targetColour = Colour();
  m_targetWidth = 10.0;
  m_targetHeight = 10.0;
  m_targetRect[0] = -5.0;
  m_targetRect[1] = -5.0;
  m_targetRect[2] = 5.0;
  m_targetRect[3] = 5.0;
  m_targetAngle = 0.0;
  m_targetVelocity = Point2D();
  m_targetTurnRate = 0.0;
  m_fadingIn = false;
  m_fadingOut = false;
  m_fade = 0.0;
  m_closeness = 0.0;
  m_onTarget = false;
  m_placed = false;
  m_arrowDistance = 0.0;
}

// A change of mind in mid-fade turns the fade round from where it is, without a jump: at 0.5 it
// needs another 1/12 s to disappear.
void HelperArrow::update() {
  const double dt = g_stepTime;
  const bool same = m_shownTarget == m_wantedTarget;
  if (m_shownTarget) {
    if (m_fadingOut) {
      if (same) {
        m_fadingOut = false;
        m_fadingIn = true;
      }
    } else if (m_fadingIn) {
      if (!same) {
        m_fadingIn = false;
        m_fadingOut = true;
      }
    } else if (same) {
      // Set again on each settled update; the fade is capped at 1 below and the flag cleared, so
      // nothing visible changes.
      m_fadingIn = true;
    } else {
      m_fadingOut = true;
    }
  } else if (m_wantedTarget) {
    m_shownTarget = m_wantedTarget;
    // Lets the first placement go straight to the rim and not glide from an earlier distance.
    m_placed = false;
    m_arrowDistance = 0.0;
    m_fadingIn = true;
  }

  if (const ElementEntity *shown = m_shownTarget.get()) {
    // What a target looked like when it was wanted stays while it fades out.
    if (m_shownTarget == m_wantedTarget) {
      m_targetArea = shown->getArea();
      m_targetRadius = shown->getRadius();
      m_targetColour = shown->getTintedBodyColour();
      m_targetWidth = shown->getWidth();
      m_targetHeight = shown->getHeight();
      shown->getRetainedRectWorld(m_targetRect[0], m_targetRect[1], m_targetRect[2],
                                  m_targetRect[3]);
    }
    // Position and movement are followed even during a fade-out, so the reticle stays on a moving
    // target while its size and colour are frozen.
    m_targetPosition = shown->getPosition();
    m_targetAngle = shown->getAngle();
    m_targetVelocity = shown->getLinearVelocity();
    m_targetTurnRate = shown->getBodyAngleDegrees();
  }

  if (m_fadingIn) {
    // With steps of 1/60 s this adds 0.1, so a full fade takes ten steps.
    m_fade += FADE_RATE * dt;
    if (m_fade >= 1.0) {
      m_fade = 1.0;
      m_fadingIn = false;
    }
  }
  if (m_fadingOut) {
    m_fade -= FADE_RATE * dt;
    if (m_fade <= 0.0) {
      m_fade = 0.0;
      m_fadingOut = false;
      // With nothing wanted, the old target stays as the shown one at fade 0. A target wanted
      // later starts a fade-out that ends in the same step, and is taken here.
      if (m_wantedTarget) {
        m_shownTarget = m_wantedTarget;
        m_fadingIn = true;
      }
    }
  }
  m_onTarget = m_shownTarget == m_wantedTarget;
}

// Finds where the ray at the given angle crosses the outline and returns a point half an arrow
// outside it. The outline must not be empty, which place() checks, and its vertices must be in
// order of rising angle. size and distance are in level units.
void HelperArrow::anchorOnRim(const ElementEntity &player, double angle, double size,
                              Point2D &point, double &distance) {
  const std::vector<Point2D> &outline = m_owner->getOutline();
  const Point2D centre = player.getPosition();
  const Matrix world = player.getWorldMatrix();
  const double radians = angle * M_PI / 180.0;
  // Sending a far point through the inverse matrix gives the direction in the player's own frame,
  // whatever its turn or flip.
  const Point2D ahead(centre.x + std::cos(radians) * PROBE, centre.y - std::sin(radians) * PROBE);
  const double localAngle = wrapAngle360(angleOf(world.inverse().transformPoint(ahead)));

  // Starts at the last vertex for a direction below all vertex angles, where the edge wraps round.
  // With vertices at 10, 130 and 250, a direction of 5 picks the edge from 250 to 10, and f is 115
  // / 120.
  size_t p = outline.size() - 1;
  for (size_t i = outline.size(); i-- > 0;)
    if (wrapAngle360(angleOf(outline[i])) <= localAngle) {
      p = i;
      break;
    }
  const Point2D &from = outline[p];
  const Point2D &to = outline[(p + 1) % outline.size()];
  const double span = wrapAngleDifference(angleOf(to), angleOf(from));
  // A one-vertex outline, or two vertices in one direction, has no edge to
  // share out: the arrow sits on the first vertex.
  const double f = span != 0.0 ? wrapAngleDifference(localAngle, angleOf(from)) / span : 0.0;
  Point2D edge(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);

  // A ball gets the mean vertex distance in every direction, so the arrow runs on a circle:
  // lengths 0.4 and 0.6 give 0.5.
  if (player.isMoveModePaperclipBall()) {
    double mean = 0.0;
    for (const Point2D &v : outline)
      mean += length(v);
    edge.setLength(mean / (double)outline.size());
  }
  // Outline points are fractions of the natural width and need scaling up before the world matrix
  // applies.
  const double natWidth = player.getNatWidth();
  Point2D rim = world.transformPoint(Point2D(edge.x * natWidth, edge.y * natWidth));

  Point2D out(rim.x - centre.x, rim.y - centre.y);
  out.normalize();
  rim = Point2D(rim.x + out.x * size * 0.5, rim.y + out.y * size * 0.5);

  double r = length(Point2D(rim.x - centre.x, rim.y - centre.y));
  // Moves at most one step per call: at 1/60 s that is 5 units, so going from 100 to 130 takes
  // six. The min and max stop it from overshooting. Only the distance is smoothed, not the
  // direction.
  if (m_placed) {
    const double step = DISTANCE_RATE * g_stepTime;
    if (m_arrowDistance < r)
      m_arrowDistance = std::min(r, m_arrowDistance + step);
    else
      m_arrowDistance = std::max(r, m_arrowDistance - step);
    r = m_arrowDistance;
  }
  Point2D direction(rim.x - centre.x, rim.y - centre.y);
  direction.normalize();
  point = Point2D(centre.x + direction.x * r, centre.y + direction.y * r);
  distance = r;
  m_arrowDistance = r;
  m_placed = true;
}

// Besides filling in the placement this advances m_arrowDistance and m_closeness, so an extra call
// moves the arrow on. Returns false without a target, player or outline.
bool HelperArrow::place(const ViewTransform &view, Placement &out) {
  const ElementEntity *player = m_owner->getPlayer().get();
  if (!m_shownTarget || !player || m_owner->getOutline().empty())
    return false;
  const Point2D centre = player->getPosition();
  const Point2D d(m_targetPosition.x - centre.x, m_targetPosition.y - centre.y);
  out.angle = angleOf(d);
  const double dist = length(d);
  // Roots of the areas compare sizes as lengths: a target of 400 against a player of 1600 gives
  // 0.5, not 0.25.
  const double ratio = std::sqrt(m_targetArea) / std::sqrt(player->getArea());

  const double f = HelperArrows::screenScale();
  double smallest = SMALLEST * f, largest = LARGEST * f;
  out.underlayAlpha = UNDERLAY_ALPHA;
  const Level *level = m_owner->getLevel();
  if (level && level->getMoreVisibleHelperArrows()) {
    smallest *= MORE_VISIBLE_SIZE;
    largest *= MORE_VISIBLE_SIZE;
    out.underlayAlpha = MORE_VISIBLE_UNDERLAY_ALPHA;
  }
  const double u = clamp(ratio - 0.4, 0.0, 1.0) / 0.6;
  out.size = smallest + (largest - smallest) * u;

  double anchorDistance = 0.0;
  anchorOnRim(*player, out.angle, view.screenLengthToWorldX(out.size), out.anchor,
              anchorDistance);
  // Once the target is dead the closeness only falls.
  const double w = (dist - anchorDistance) / (2.0 * out.size);
  if (m_closeness > w || !HelperArrows::isDead(*m_shownTarget))
    m_closeness = clamp(w, 0.0, 1.0);

  NamedCell *arrow = cellNamed("helperarrow");
  double cellWidth = 0.0;
  if (arrow && arrow->map) {
    arrow->select();
    cellWidth = arrow->map->getWidth();
  }
  // Without a usable cell the scale is 0; draw() then leaves out the arrow but still draws the
  // reticle.
  out.scale = cellWidth > 0.0 ? out.size / cellWidth : 0.0;
  // Either factor can hide the arrow, and the reticle takes the same alpha: closeness 0.5 at fade
  // 0.5 gives 0.25.
  out.alpha = m_closeness * m_fade;
  return true;
}

void HelperArrow::draw(const ViewTransform &view) {
  Placement at;
  if (!place(view, at))
    return;
  if (at.scale > 0.0) {
    // The back picture goes first so that the coloured arrow lies on top of it.
    drawPicture(cellNamed("helperarrowback"), Colour(1.0f, 1.0f, 1.0f, (float)at.underlayAlpha),
                at, view);
    drawPicture(cellNamed("helperarrow"), m_targetColour, at, view);
  }
  drawReticle(view, at.alpha);
}

// Sizes the pieces by the target's diameter: 30 gives the small size, 100 the large one, and 65
// lies halfway at 22.5 before screen scaling. Values outside are clamped.
void HelperArrow::layoutReticle(const ViewTransform &view, Reticle &out) const {
  const double f = HelperArrows::screenScale();
  out.sizePixels =
      clamp(RETICLE_SMALL * f +
                (m_targetRadius * 2.0 - 30.0) / 70.0 * (RETICLE_LARGE * f - RETICLE_SMALL * f),
            RETICLE_SMALL * f, RETICLE_LARGE * f);
  out.size = view.screenLengthToWorldX(out.sizePixels);
  const double e = out.size * 0.1;
  double left = m_targetRect[0] + e, top = m_targetRect[1] + e;
  double right = m_targetRect[2] - e, bottom = m_targetRect[3] - e;
  // A target smaller than the pieces gets them side by side, not overlapping.
  if (out.size > right - left) {
    // Widens both sides equally, so the box stays centred: pieces of 20 on a box 12 wide move each
    // side out by 4, and the corners end up exactly 20 apart.
    const double spread = (out.size - (right - left)) * 0.5;
    left -= spread;
    right += spread;
  }
  if (out.size > bottom - top) {
    const double spread = (out.size - (bottom - top)) * 0.5;
    top -= spread;
    bottom += spread;
  }
  const Point2D corners[4] = {Point2D(left, top), Point2D(right, top), Point2D(right, bottom),
                              Point2D(left, bottom)};
  // One picture serves all four corners, turned by a quarter each time in the order of the corners
  // above.
  const double turns[4] = {0.0, 270.0, 180.0, 90.0};
  for (int i = 0; i < 4; ++i) {
    Point2D c = corners[i];
    // The corners are relative to the target's position, so they are turned with the target first
    // and moved to its place afterwards.
    c.setAngle(angleOf(c) + m_targetAngle);
    out.corners[i] = Point2D(c.x + m_targetPosition.x, c.y + m_targetPosition.y);
    out.angles[i] = m_targetAngle + turns[i];
  }
}

void HelperArrow::drawReticle(const ViewTransform &view, double alpha) {
  // The picture is looked up on the first draw that needs it and then kept. While the cell is
  // unavailable nothing is drawn, and the next draw tries again.
  if (!m_reticle.imageMap) {
    NamedCell *cell = cellNamed("reticle");
    if (!cell || !cell->map)
      return;
    m_reticle.setImageMap(cell->map);
    m_reticle.setCell(cell->index);
  }
  Reticle layout;
  layoutReticle(view, layout);
  m_reticle.setColour(m_targetColour.r, m_targetColour.g, m_targetColour.b,
                      (float)(m_targetColour.a * alpha));
  m_reticle.setShadow(false, 0, 0);
  m_reticle.setSize(layout.size);
  for (int i = 0; i < 4; ++i) {
    m_reticle.setPosition(layout.corners[i]);
    m_reticle.angle = layout.angles[i];
    m_reticle.draw(view);
  }
}
