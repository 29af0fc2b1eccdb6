/*
 * Draws an entity into a view and supplies the matrices and points that the drawing rests on. The
 * draw entry points reject emitters and a null view, put the shadow or marker down first and then
 * hand over to drawAppearance, which layers the picture, the visual representation, the posed
 * skeleton with its hat, the wavy image and the block images. Placement comes from m_place and
 * size from m_size, joined in the world matrix and then put behind the view matrix. The retained
 * rectangle's corners go through that same view matrix to the screen, and through its inverse when
 * a corner is moved. A separate path fits the entity into a box on screen, and for that it
 * temporarily moves and turns the entity itself.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "animation/Sprite.h"
#include "core/Options.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityTentacle.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "entity/HatDrawing.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {


} // namespace

// Puts nothing on screen: the result is the summed edge length of the set's polygons, in the units
// of their points. A set without polygons gives 0.
double ElementEntity::drawShapeSet(const ShapeDefs &shapes) {
  double perimeter = 0.0;
  for (const boost::shared_ptr<ShapeDef> &shape : shapes.getShapes()) {
    // The type test is what makes the static cast below valid, so other shape types must be
    // skipped before it.
    if (!shape || shape->getShapeType() != ShapeDef::TYPE_POLY)
      continue;
    const ShapeDefConPoly &poly = static_cast<const ShapeDefConPoly &>(*shape);
    const int n = poly.getPointCount();
    for (int i = 0; i < n; ++i) {
      const Point2D a = poly.getPoint(i);
      // The modulo joins the last point back to the first. A unit square therefore counts four
      // edges and gives 4, and a single point gives 0.
      const Point2D b = poly.getPoint((i + 1) % n);
      perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return perimeter;
}

double ElementEntity::drawHelperArrowShapes() const {
  return m_shapes.helperArrow ? drawShapeSet(*m_shapes.helperArrow) : 0.0;
}

double ElementEntity::drawHelperArrowOutline() const {
  return m_shapes.helperArrowOutline ? drawShapeSet(*m_shapes.helperArrowOutline) : 0.0;
}

// ---- Element drawing ----

void ElementEntity::draw(const ViewTransform *view) {
  if (m_emitter || !view)
    return;
  if (castsShadow())
    drawShadowByType(*view);
  drawAppearance(*view);
}

// The qualified call runs this class's draw even when a derived class has its own.
void ElementEntity::drawAlternate(const ViewTransform *view) { ElementEntity::draw(view); }

void ElementEntity::drawBody(const ViewTransform *view) {
  if (m_emitter || !view)
    return;
  // The marker goes down before the appearance so that it lies beneath the entity. Unlike draw,
  // this path casts no shadow.
  drawSmallEntityMarker(*view);
  drawAppearance(*view);
}

void ElementEntity::drawShadow(const ViewTransform *view) {
  if (m_emitter || !view)
    return;
  if (castsShadow())
    drawShadowByType(*view);
}

// ---- Matrices and points ----

Point2D ElementEntity::drawAt(const Point2D &widths) const {
  // Both coordinates are measured in entity widths, y included. The flip must come before the
  // turn, as it mirrors the entity's own axis. With width 200, position (10, 10), angle 0 and
  // flipY, the input (0.5, 0.25) becomes (100, 50), then (100, -50), and ends at (110, -40).
  const double w = m_size.width;
  Point2D p(widths.x * w, widths.y * w);
  if (m_place.flipY)
    p.y = -p.y;
  p.rotate(m_place.angle);
  return Point2D(p.x + m_place.position.x, p.y + m_place.position.y);
}

// Steps reach a point in the reverse order of the calls: it is flipped, turned and scaled about
// the entity's origin, and only then moved to its position. Translating later in the code would
// scale and turn the position too.
Matrix ElementEntity::getWorldMatrix() const {
  Matrix m;
  m.translate(m_place.position.x, m_place.position.y);
  appendScaleTurnAndFlip(m);
  return m;
}

void ElementEntity::appendScaleTurnAndFlip(Matrix &m) const {
  // The two flip animations differ by their side of the rotation: the first squeezes along the
  // world's axes, the second along the entity's own turned axes.
  m.scale(m_size.scale);
  if (m_flipAnims[0].running)
    m_flipAnims[0].drawScale(m);
  m.rotate(-m_place.angle);
  if (m_flipAnims[1].running)
    m_flipAnims[1].drawScale(m);
  if (m_place.flipY)
    m.scaleY(-1.0);
}

// Maps world to screen by moving the view's centre to the origin, scaling, then moving to the
// viewport's middle. In an 800 by 600 viewport centred on world (100, 50), that point lands at
// (400, 300). The horizontal scale serves both axes.
Matrix ElementEntity::getViewMatrix(const ViewTransform &view) const {
  Matrix m;
  m.translate(view.getViewportWidth() / 2, view.getViewportHeight() / 2);
  m.scale(view.scaleLengthX(1.0));
  m.translate(-(view.getLeft() + view.getRight()) * 0.5, -(view.getTop() + view.getBottom()) * 0.5);
  return m;
}

Matrix ElementEntity::getScreenMatrix(const ViewTransform &view) const {
  return getViewMatrix(view).multiply(getWorldMatrix());
}

// ---- Appearance ----

void ElementEntity::drawAppearance(const ViewTransform &view) {
  const float opacity = view.getVisibility();
  const Colour tint = getColour();
  // Without a pose, the eaten entities are drawn here first, so the entity's own layers cover
  // them.
  if (!m_pose)
    drawBloodyMouth(view);

  if (Sprite *sprite = m_picture.get()) {
    sprite->setPosition(m_place.position);
    // The angle changes sign together with the vertical flip given to the sprite below; the two
    // must stay paired.
    sprite->angle = m_place.flipY ? -m_place.angle : m_place.angle;
    sprite->setCrop(true, m_place.clipLeft, m_place.clipTop, m_place.clipRight,
                    m_place.clipBottom);
    sprite->setFlip(false, m_place.flipY);
    // The guard avoids dividing by zero. A width of 50 over a natural width of 200 gives a ratio
    // of 0.25.
    if (m_size.naturalWidth > 0)
      sprite->setSizeRelativeToCell(m_size.width / m_size.naturalWidth);
    sprite->setColour(tint.r, tint.g, tint.b, tint.a * opacity);
    sprite->draw(view);
  }

  const int current = m_looks.currentVisualRep;
  // An index outside the list, such as -1, or an empty slot means that no representation is drawn.
  if (current >= 0 && current < static_cast<int>(m_visualReps.size()) && m_visualReps[current]) {
    VisualRep *rep = m_visualReps[current].get();
    rep->setTint(tint.r, tint.g, tint.b, tint.a * opacity);
    rep->draw(*this, view);
  }

  const Matrix M = getScreenMatrix(view);
  if (m_pose) {
    // The view pointer is set only for the duration of the skeleton drawing. It points at the
    // caller's object, so it is cleared before it could outlive it.
    m_drawingView = &view;
    drawSkeletonCells(getViewMatrix(view), M, opacity);
    m_drawingView = nullptr;
    drawHat(opacity, M);
  }

  if (m_wavyImage) {
    // A negative level means none has been chosen yet, and the image then keeps its current cell.
    if (m_size.wavyDetailLevel >= 0)
      m_wavyImage->setCell(m_size.wavyDetailLevel);
    m_wavyImage->draw(M, opacity);
  }

  if (MipSet *a = getBlockImageA())
    drawBlockImageCell(a, m_size.pictureDetailLevel, M, tint, opacity);
  // The second block image lies over the first and ignores the entity's tint, its alpha included;
  // only the view's opacity fades it.
  if (MipSet *b = getBlockImageB())
    drawBlockImageCell(b, m_size.pictureDetailLevel, M, whiteColour, opacity);

  const Cheats *cheats = Cheats::getInstance();
  if (cheats->debugDraw)
    drawGrowthBar(view);
  if (cheats->debugDrawRoll && getSteerFlag())
    ::Shapes::getInstance()->drawCircle(&view, m_place.position.x, m_place.position.y,
                                      m_size.width * block().rollFactor, 0.0, 0.0, 0.0, 0.5);
}

void ElementEntity::drawEyeballs(const Matrix &matrix, float alpha) {
  for (DeepCopied<EntityEyeball> &eye : m_eyes) {
    if (!eye)
      continue;
    eye->selectFrame(m_size.cellFrameIndex);
    eye->drawOnSkeleton(*this, matrix, alpha);
  }
}

// Draws the eaten entities. Through this class's drawAlternate each goes through the full draw, so
// the meals of a meal appear as well. An entity must not end up in its own eaten list, directly or
// through others, or the recursion would not end.
void ElementEntity::drawBloodyMouth(const ViewTransform &view) {
  for (const boost::shared_ptr<ElementEntity> &meal : m_live.eatenList)
    if (meal)
      meal->drawAlternate(&view);
}

void ElementEntity::drawTentaclesPass(const ViewTransform &view) {
  // Tentacles get the view matrix alone, without this entity's placement, whereas the hat gets the
  // full screen matrix.
  const Matrix viewMatrix = getViewMatrix(view);
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    if (tentacle)
      tentacle->drawSprite(this, viewMatrix, view.getVisibility());
}

void ElementEntity::drawHat(float alpha, const Matrix &matrix) {
  HatDrawing *hats = HatDrawing::get();
  if (m_hat && hats)
    hats->drawHat(m_hat, *this, alpha, matrix, m_size.cellFrameIndex);
}

void ElementEntity::drawVisualReps(const ViewTransform &view) {
  // The game's own drawing does not use this pass: the picture drops its
  // own shadow, then the representation draws.
  if (Sprite *sprite = m_picture.get()) {
    sprite->setPosition(m_place.position);
    sprite->angle = m_place.angle;
    sprite->draw(view);
  }
  const int current = m_looks.currentVisualRep;
  if (current >= 0 && current < static_cast<int>(m_visualReps.size()) && m_visualReps[current])
    m_visualReps[current]->drawExtra(view, getColour(), Point2D(getWidth(), getHeight()));
}

// ---- The small-entity marker ----

void ElementEntity::drawSmallEntityMarker(const ViewTransform &view) {
  const ElementEntityRefVars &b = block();
  if (!b.markerFlagA)
    return;
  const double lower = b.markerFlagB ? 96.0 : 80.0;
  const double upper = b.markerFlagB ? 120.0 : 100.0;
  // Runs from 1 on screens of 3.7 inches or less down to 0 at 9 inches or more. At 6.35 inches it
  // is 0.5, which puts the size limit at 90 without markerFlagB and at 108 with it.
  const double t =
      std::min(1.0, std::max(0.0, 1.0 - (Manager::getScreenInches() - 3.7) / 5.3));
  if (!(getMaxSide() < lower + (upper - lower) * t))
    return;
  NamedCell *cell = ImageMaps::getInstance()->getSmallObjectHighlight();
  if (!cell || !cell->map || !cell->map->isLoaded())
    return;
  ImageMap *map = cell->map;
  map->setCell(cell->index);
  const double pictureWidth = map->getWidthDouble();
  if (!(pictureWidth > 0.0))
    return;
  // The marker is 2.5 times the entity's longer side on screen, but no narrower than 60 to 80
  // depending on screen size. On the smallest screens a side of 20 would ask for 50 and gets 80,
  // while a side of 40 gets 100.
  const double scale = std::max(view.scaleLengthX(getMaxSide()) / pictureWidth * 2.5,
                                (60.0 + 20.0 * t) / pictureWidth);
  const float alpha =
      static_cast<float>(view.getVisibility() * (0.085 + 0.165 * t) * getColour().a);
  const bool dark = m_id.world == 2;
  if (dark)
    map->setColour(0.0f, 0.0f, 0.0f, 1.0f);
  map->drawCentred(static_cast<float>(view.worldToScreenX(m_place.position.x)),
                   static_cast<float>(view.worldToScreenY(m_place.position.y)), 0.0f,
                   static_cast<float>(scale), alpha);
  // The map comes from the shared ImageMaps, so the black must not stay behind for its next user.
  if (dark)
    map->resetColour();
}

// ---- Editing the retained rectangle ----

namespace {

// Clockwise from the top left, matching the letters A to D of the methods below.
enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

} // namespace

// The rectangle's edges are offsets from the entity's position, which is added here. The entity's
// angle plays no part, so the rectangle stays upright.
static Point2D retainedCorner(const ElementEntity &entity, int corner) {
  double l, t, r, b;
  entity.getRetainedRectWorld(l, t, r, b);
  const Point2D p = entity.getPosition();
  const bool right = corner == TOP_RIGHT || corner == BOTTOM_RIGHT;
  const bool bottom = corner == BOTTOM_RIGHT || corner == BOTTOM_LEFT;
  return Point2D(p.x + (right ? r : l), p.y + (bottom ? b : t));
}

Point2D ElementEntity::drawDebugRectA(const ViewTransform &view) const {
  return getViewMatrix(view).transformPoint(retainedCorner(*this, TOP_LEFT));
}

Point2D ElementEntity::drawDebugRectB(const ViewTransform &view) const {
  return getViewMatrix(view).transformPoint(retainedCorner(*this, TOP_RIGHT));
}

Point2D ElementEntity::drawDebugRectC(const ViewTransform &view) const {
  return getViewMatrix(view).transformPoint(retainedCorner(*this, BOTTOM_RIGHT));
}

Point2D ElementEntity::drawDebugRectD(const ViewTransform &view) const {
  return getViewMatrix(view).transformPoint(retainedCorner(*this, BOTTOM_LEFT));
}

// The reverse of drawDebugRectA: the screen point goes back to the world and is stored relative to
// the position. For an entity at (100, 100), a point at world (80, 90) gives left -20 and top -10.
// Normalising waits until both edges are set, so it works on the finished corner. B, C and D do
// the same for their own two edges.
void ElementEntity::drawRetainedEdgeA(const ViewTransform &view, const Point2D &screen) {
  const Point2D w = getViewMatrix(view).inverse().transformPoint(screen);
  setRetainedLeftPixels(w.x - m_place.position.x);
  setRetainedTopPixels(w.y - m_place.position.y);
  normaliseRetainedRect();
}

void ElementEntity::drawRetainedEdgeB(const ViewTransform &view, const Point2D &screen) {
  const Point2D w = getViewMatrix(view).inverse().transformPoint(screen);
  setRetainedRightPixels(w.x - m_place.position.x);
  setRetainedTopPixels(w.y - m_place.position.y);
  normaliseRetainedRect();
}

void ElementEntity::drawRetainedEdgeC(const ViewTransform &view, const Point2D &screen) {
  const Point2D w = getViewMatrix(view).inverse().transformPoint(screen);
  setRetainedRightPixels(w.x - m_place.position.x);
  setRetainedBottomPixels(w.y - m_place.position.y);
  normaliseRetainedRect();
}

void ElementEntity::drawRetainedEdgeD(const ViewTransform &view, const Point2D &screen) {
  const Point2D w = getViewMatrix(view).inverse().transformPoint(screen);
  setRetainedLeftPixels(w.x - m_place.position.x);
  setRetainedBottomPixels(w.y - m_place.position.y);
  normaliseRetainedRect();
}

// Two opposite corners suffice because the rectangle is upright. They are already in screen
// coordinates, so no view is passed on.
void ElementEntity::drawEmitter(const ViewTransform &view, float alpha) {
  const Point2D a = drawDebugRectA(view);
  const Point2D c = drawDebugRectC(view);
  ::Shapes::getInstance()->drawRect(nullptr, a.x, a.y, c.x, c.y, 1.0, 0.0, 1.0, alpha);
}

// Debug outline of the collision shapes in white, with the small shape over them in blue.
void ElementEntity::drawGrowthBar(const ViewTransform &view) {
  if (!m_shapes.collision)
    return;
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes.collision->getShapes())
    if (shape)
      shape->debugDraw(&view, m_place.position, m_place.angle, m_size.width, m_place.flipY,
                       whiteColour, false);
  if (const boost::shared_ptr<ShapeDef> &small = m_shapes.collision->getSmallShape())
    small->debugDraw(&view, m_place.position, m_place.angle, m_size.width, m_place.flipY,
                     Colour(0.0f, 0.0f, 1.0f, 1.0f), false);
}

// ---- Drawing outside play ----

void ElementEntity::drawEatenList(const Point2D &screen, double angle, double boxSize,
                                  double zoom, bool shadowOnly, float alpha) {
  double l, t, r, b;
  // Measured at width 1, so the edges are in entity widths and dividing the box by the longer side
  // gives the fitting width. A rectangle 1 wide and 2 high in a box of 100 gives a width of 50.
  getRetainedRectScaled(1.0, getAspectRatio(), l, t, r, b);
  const double side = std::max(r - l, b - t);
  if (!(side > 0.0))
    return;
  const double w = boxSize / side;
  // Centres the retained rectangle, not the entity's origin, on the requested point. With edges at
  // -0.25 and 0.75 and a width of 100, the origin moves 25 to the left.
  const Point2D at(screen.x - (l + r) * 0.5 * w, screen.y - (t + b) * 0.5 * w);

  // Only position and angle are kept for restoring; the fitted width and any detail levels chosen
  // below remain on the entity afterwards.
  const Point2D keptPosition = m_place.position;
  const double keptAngle = m_place.angle;
  int windowWidth = 0, windowHeight = 0;
  if (const Options *options = Options::peekInstance()) {
    windowWidth = options->getActiveWidth();
    windowHeight = options->getActiveHeight();
  } else if (const PGUI::SettingsAccess *settings = PGUI::getSettings()) {
    windowWidth = settings->getActiveWidth();
    windowHeight = settings->getActiveHeight();
  }

  setAngle(angle);
  setWidth(w);
  recalcSize();
  // The camera below stands at the world's origin, which shows in the middle of the window, so
  // half the window is subtracted. In an 800 by 600 window, the point (400, 300) becomes (0, 0).
  m_place.position = Point2D(at.x - windowWidth / 2.0, at.y - windowHeight / 2.0);
  drawPreview();

  const float s = m_size.naturalWidth > 0 ? static_cast<float>(w / m_size.naturalWidth) : 1.0f;
  MipSet *imageA = getBlockImageA();
  // Levels are filled in only while negative; one already chosen is left alone.
  if (m_size.pictureDetailLevel < 0 && imageA)
    m_size.pictureDetailLevel = imageA->levelForScale(s);
  if (m_size.cellFrameIndex < 0 && m_pose) {
    m_size.cellFrameIndex = m_pose->cellFrameForSize(s);
    Skeleton *skeleton = m_pose->getSkeleton();
    if (skeleton && skeleton->hasSizeFrames())
      m_pose->selectCellFramesBySize(s);
  }
  MipSet *wavy = m_wavyImage ? m_wavyImage->getMipSet() : nullptr;
  if (m_size.wavyDetailLevel < 0 && wavy)
    m_size.wavyDetailLevel = wavy->levelForScale(s);

  // With no window size from either source nothing is drawn, but the resizing above has still
  // taken place.
  if (windowWidth > 0 && windowHeight > 0) {
    Camera camera;
    camera.setPosition(Point2D(0.0, 0.0));
    // The zoom magnifies; the camera counts level units per pixel.
    camera.setScale(zoom > 0.0 ? 1.0 / zoom : 1.0);
    ViewTransform view;
    ViewParams params;
    setFromCamera(view, camera, 1.0, 1.0, 0, 0, windowWidth, windowHeight, false, params);
    // Lists fade with the window they stand in.
    view.visibility *= alpha;
    // Visibility is held in two fields, and both must be scaled to stay in step.
    view.visibilityF *= alpha;
    if (shadowOnly)
      drawShadowByType(view);
    else
      drawAppearance(view);
  }

  m_place.position = keptPosition;
  m_place.angle = keptAngle;
  setWidth(w);
  recalcSize();
}

// Draws nothing: it records the largest and smallest scale at which each picture set is used. The
// maps are not cleared, so calls for several entities accumulate. Scales of 0.5, 0.2 and 0.9 for
// one set leave 0.9 and 0.2.
void ElementEntity::drawMouth(std::map<MipSet *, double> &largest,
                              std::map<MipSet *, double> &smallest) {
  const double scale = m_size.scale;
  std::map<MipSet *, double> drawn;
  if (m_wavyImage && m_wavyImage->getMipSet())
    drawn[m_wavyImage->getMipSet()] = scale;
  if (m_skeleton)
    m_skeleton->collectImageSizes(drawn, scale);
  // Indexing creates a missing entry as 0, so the maximum then yields this scale; a larger scale
  // already collected for the same set wins.
  if (MipSet *a = getBlockImageA())
    drawn[a] = std::max(drawn[a], scale);
  for (const std::pair<MipSet *const, double> &d : drawn) {
    std::map<MipSet *, double>::iterator big = largest.find(d.first);
    // The first sighting of a set fills both maps, so no starting values are needed.
    if (big == largest.end() || big->second < d.second)
      largest[d.first] = d.second;
    std::map<MipSet *, double>::iterator little = smallest.find(d.first);
    if (little == smallest.end() || little->second > d.second)
      smallest[d.first] = d.second;
  }
}

// The cell of a picture set at a level, through the matrix, in one colour.
void ElementEntity::drawBlockImageCell(MipSet *set, int level, const Matrix &matrix,
                                       const Colour &colour, float alpha) {
  set->clampLevel(level);
  set->selectLevel(level);
  ImageMap *map = set->currentMap;
  if (!map)
    return;
  map->setCell(set->currentCell);
  map->drawWithMatrixFourColours(matrix, colour, colour, colour, colour, alpha);
}
