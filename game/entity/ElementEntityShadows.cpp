/*
 * Chooses and draws an entity's shadow from its shared parameter block. drawShadowByType takes one
 * of three paths: a stretched polygon, a block image or a named cell. The two picture paths place
 * themselves with calcShadowOffset. The stretched path builds an outline in level units, orders it
 * as a strip, colours it and draws it through the view matrix. That path reuses one point vector
 * and one vertex list for all entities, so each shadow must be filled and drawn before the next
 * begins.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "maths/FloatMatrix.h"
#include "core/Cheats.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// 180 divided by pi: atan2 answers in radians, while the entity's angles are in degrees.
const double DEG_PER_RAD = 57.29577951308232;

// The outline points, shared by every entity's stretched shadow.
std::vector<Point2D> s_stretchPoints;

} // namespace

// Without high detail the width must be strictly above shadowMinWidth: at the default of 25, a
// width of 25 fails and 25.5 passes. An entity with no level counts as allowed. When this test
// fails, shadowFallback decides alone, even where the level has shadows turned off.
bool ElementEntity::castsShadow() const {
  const Options *options = Options::peekInstance();
  const bool highDetail = options && options->getHighDetail();
  const bool levelAllows = !m_live.level || m_live.level->getHasShadows();
  if ((highDetail || m_size.width > block().shadowMinWidth) && levelAllows)
    return true;
  return block().shadowFallback;
}

void ElementEntity::drawShadowByType(const ViewTransform &view) {
  const ElementEntityRefVars &b = block();
  // Stretching takes priority over shadowType, but an entity bigger than its half size falls
  // through to the picture shadows.
  if (b.shadowStretch && !isBiggerThanHalfSize()) {
    drawOverlayShapes(view);
  } else if (b.shadowType == 2) {
    if (b.blockImageA)
      drawShadowPass(view);
  } else if (b.shadowType == 1) {
    if (b.shadowImage)
      drawBouncingShadow(view);
  }
  // Drawn after whichever shadow was chosen, and also when none was; shadowOpacity does not affect
  // it.
  if (b.blockImageC)
    drawBlockImageCell(b.blockImageC, m_size.pictureDetailLevel, getScreenMatrix(view), whiteColour,
                   view.getVisibility());
}

// Gives the distance from entity to shadow in level units. Both axes are fractions of the width,
// not of width and height. Without rotation or bounce, a shadowOffset of (0, 0.1) at width 50
// moves the shadow by (0, 5).
Point2D ElementEntity::calcShadowOffset() const {
  const ElementEntityRefVars &b = block();
  double bounce = 0.0;
  if (b.shadowBounce && m_pose) {
    if (BonePose *bone = m_pose->findBone("shadowbounce")) {
      const double x = bone->getTipMatrix().transformPoint(Point2D(0.0, 0.0)).x;
      // A bone tip at x = 1 means no bounce. With x = 51 and a scale of 0.5 the result is 50 / 100
      // * 0.5 = 0.25, added to both axes.
      bounce = (x - 1.0) / 100.0 * b.shadowBounceScale;
    }
  }
  const bool flipped = m_place.flipY;
  const double w = m_size.width;
  Point2D source = b.shadowSourceOffset;
  // Here the whole offset turns with the entity. In the other case only the source part turns, and
  // shadowOffset keeps its direction in the level.
  if (b.rotateShadowWithEntity) {
    Point2D offset((source.x + b.shadowOffset.x + bounce) * w,
                   (source.y + b.shadowOffset.y + bounce) * w);
    // Turning by the negative angle and then negating y equals negating y first and turning by the
    // positive angle, which is how the other case handles a flip.
    offset.rotate(flipped ? -m_place.angle : m_place.angle);
    if (flipped)
      offset.y = -offset.y;
    return offset;
  }
  if (flipped)
    source.y = -source.y;
  source.rotate(m_place.angle);
  return Point2D((source.x + b.shadowOffset.x + bounce) * w,
                 (source.y + b.shadowOffset.y + bounce) * w);
}

void ElementEntity::drawShadowPass(const ViewTransform &view) {
  const ElementEntityRefVars &b = block();
  if (!b.blockImageA)
    return;
  const Point2D offset = calcShadowOffset();
  Matrix m;
  m.translate(m_place.position.x, m_place.position.y);
  m.translate(offset.x, offset.y);
  // These scales come before the entity's own turn in the matrix chain, so they stretch the shadow
  // along the level's axes whatever the entity's angle.
  m.scaleX(b.shadowWidth);
  m.scaleY(b.shadowHeight);
  appendScaleTurnAndFlip(m);
  drawBlockImageCell(b.blockImageA, m_size.pictureDetailLevel, getViewMatrix(view).multiply(m),
                 Colour(0.0f, 0.0f, 0.0f, 1.0f),
                 static_cast<float>(view.getVisibility() * b.shadowOpacity));
}

void ElementEntity::drawBouncingShadow(const ViewTransform &view) {
  const ElementEntityRefVars &b = block();
  NamedCell *cell = b.shadowImage;
  if (!cell || !cell->map)
    return;
  ImageMap *map = cell->map;
  // The cell must be selected before the sizes are read, since the map reports those of its
  // current cell.
  map->setCell(cell->index);
  const double pictureWidth = map->getWidthDouble();
  const double pictureHeight = map->getHeightDouble();
  // Guards the divisions below; written as a negated comparison, it turns away NaN as well as
  // zero.
  if (!(pictureWidth > 0.0) || !(pictureHeight > 0.0))
    return;
  const Point2D offset = calcShadowOffset();
  const Point2D centre(m_place.position.x + offset.x, m_place.position.y + offset.y);
  // The size wanted on screen, later divided by the picture's size. Width 50 at 2 pixels per unit
  // and shadowWidth 1.2 gives 120; a picture 60 wide is then drawn at scale 2.
  const double sizeX = view.scaleLengthX(m_size.width) * b.shadowWidth;
  const double sizeY = view.scaleLengthY(m_size.height) * b.shadowHeight;
  const float x = static_cast<float>(view.worldToScreenX(centre.x));
  const float y = static_cast<float>(view.worldToScreenY(centre.y));
  map->drawCentredScaledXY(x, y, static_cast<float>(m_place.angle),
                           static_cast<float>(sizeX / pictureWidth),
                           static_cast<float>(sizeY / pictureHeight),
                           static_cast<float>(view.getVisibility() * b.shadowOpacity));
  const Cheats *cheats = Cheats::getInstance();
  if (cheats->debugDraw) {
    ::Shapes *shapes = ::Shapes::getInstance();
    const Point2D source = m_place.position;
    shapes->drawFilledCircle(nullptr, view.worldToScreenX(source.x), view.worldToScreenY(source.y),
                             2.0, 1.0, 1.0, 0.0, 0.7);
    shapes->drawFilledCircle(nullptr, x, y, 2.0, 0.0, 1.0, 1.0, 0.7);
  }
}

// Fills points with the outline of the first ground polygon swept along the stretch offset. The
// list stays empty when stretching is off or that shape is missing, not a polygon or has fewer
// than three points. Normally n vertices give n + 2 points, as each extreme appears both in place
// and shifted.
void ElementEntity::calcStretchedShadow(std::vector<Point2D> &points) const {
  points.clear();
  const ElementEntityRefVars &b = block();
  if (!b.shadowStretch || !m_shapes.ground || m_shapes.ground->getShapes().empty())
    return;
  const boost::shared_ptr<ShapeDef> &first = m_shapes.ground->getShapes().front();
  if (!first || first->getShapeType() != ShapeDef::TYPE_POLY)
    return;
  const ShapeDefConPoly &poly = static_cast<const ShapeDefConPoly &>(*first);
  const int n = poly.getPointCount();
  if (n < 3)
    return;

  const bool flipped = m_place.flipY;
  const double w = m_size.width;
  const Point2D stretch(b.shadowStretchOffset.x * w, b.shadowStretchOffset.y * w);
  const double stretchAngle =
      std::atan2(b.shadowStretchOffset.y, b.shadowStretchOffset.x) * DEG_PER_RAD;

  // W: the vertex in level units.
  Matrix world;
  // Read from the last step back: a vertex is mirrored if needed, turned, scaled by the width and
  // then moved to the entity's position.
  world.translate(m_place.position.x, m_place.position.y);
  world.scale(w);
  world.rotate(-m_place.angle);
  if (flipped)
    world.scaleY(-1.0);

  // The extremes across the stretch direction are where the outline leaves
  // the shape. They are found on the vertex as it lies in the level: a
  // turn measured against the entity's own frame alone would pick the
  // wrong sides of a turned entity. A mirrored shape runs the other way
  // round, so its extremes swap.
  int firstExtreme = 0, secondExtreme = 0;
  // The starting values lie far outside the expected range, so the first vertex replaces both.
  // Strict comparisons leave a tie with the lower index.
  double largest = -100000.0, smallest = 100000.0;
  for (int i = 0; i < n; ++i) {
    Point2D v = poly.getPoint(i);
    if (flipped)
      v.y = -v.y;
    v.rotate(m_place.angle);
    v.rotate(stretchAngle);
    const double across = flipped ? -v.y : v.y;
    if (across > largest) {
      largest = across;
      firstExtreme = i;
    }
    if (across < smallest) {
      smallest = across;
      secondExtreme = i;
    }
  }

  // Walks once round the polygon from firstExtreme. Vertices up to secondExtreme stay in place
  // (W), the rest are shifted by the stretch (S). Four vertices with extremes 2 and 0 give S2, W2,
  // W3, W0, S0, S1.
  bool nearSide = false;
  for (int step = 0; step < n; ++step) {
    const int i = (firstExtreme + step) % n;
    const Point2D W = world.transformPoint(poly.getPoint(i));
    const Point2D S(W.x + stretch.x, W.y + stretch.y);
    if (i == firstExtreme) {
      points.push_back(S);
      points.push_back(W);
      nearSide = true;
      // Both extremes are the same vertex when none lies further across than another, as in an
      // outline flattened along the stretch.
      if (i == secondExtreme) {
        points.push_back(W);
        points.push_back(S);
        nearSide = false;
      }
    } else if (i == secondExtreme) {
      points.push_back(W);
      points.push_back(S);
      nearSide = false;
    } else {
      points.push_back(nearSide ? W : S);
    }
  }
  // Mirroring reverses the outline's winding; reversing the list turns it back.
  if (flipped)
    std::reverse(points.begin(), points.end());
}

// Loads the outline into the list in strip order and returns the vertex count, or 0 when there is
// nothing to draw. Only positions are set; colours and texture coordinates must follow.
int ElementEntity::drawSkeleton(KVertexList *list) {
  calcStretchedShadow(s_stretchPoints);
  const int count = static_cast<int>(s_stretchPoints.size());
  if (!list || count < 3)
    return 0;
  list->resize(count);
  // A strip taken from both ends in turn covers the convex outline.
  int front = 0, back = count - 1;
  // Six points are taken in the order 0, 5, 1, 4, 2, 3, so each new vertex forms a triangle with
  // the two before it.
  for (int k = 0; k < count; ++k) {
    const Point2D &p = s_stretchPoints[(k % 2 == 0) ? front++ : back--];
    list->setPosition(k, static_cast<float>(p.x), static_cast<float>(p.y));
  }
  return count;
}

void ElementEntity::drawShadowImage(const ViewTransform &view, KVertexList *list, int count) {
  const float alpha = static_cast<float>(view.getVisibility() * block().shadowOpacity);
  for (int k = 0; k < count; ++k)
    list->setColor(k, 0.0f, 0.0f, 0.0f, alpha);
}

void ElementEntity::drawOverlayShapes(const ViewTransform &view) {
  WaterTileImages *tiles = WaterTileImages::getInstance();
  ImageMap *white = tiles->getWhitePicture();
  KVertexList *list = tiles->getVertexList();
  if (!white || !white->getGraphic() || !list)
    return;
  const int count = drawSkeleton(list);
  // At zero the shared list was not refilled and may still hold another entity's vertices, so
  // nothing may be drawn from it.
  if (count == 0)
    return;
  drawShadowImage(view, list, count);
  // The plain picture is white everywhere: any point inside it will do.
  KGraphicSDL *graphic = white->getGraphic();
  for (int k = 0; k < count; ++k)
    list->setTexCoord(k, graphic, 2.0f, 2.0f);
  const Matrix m = getViewMatrix(view);
  // The vertices are in level units, so the view matrix is applied only here, passed row by row.
  graphic->drawVertexList(list, static_cast<float>(m.a), static_cast<float>(m.b),
                          static_cast<float>(m.tx), static_cast<float>(m.c),
                          static_cast<float>(m.d), static_cast<float>(m.ty));
}
