/*
 * Holds how one picture cell looks and sits on its bone, and draws or measures it there. Posing
 * sets the corner colours and scale factors first and then rebuilds the cell's matrix from them;
 * drawing combines that matrix with the bone's base frame and the view. The public posing steps
 * tell the owning pose to forget its kept cells before they change values. Drawing and measuring
 * select a picture level first, as the map and cell they go on to use depend on it.
 */
#include "entity/looks/CellPose.h"

#include <algorithm>

#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Matrix.h"

namespace {

// The corner colours go to the picture in the order it takes them.
void drawCurrent(ImageMap *map, const Matrix &m, const Colour corners[4], float alpha) {
  map->drawWithMatrixFourColours(m, corners[0], corners[1], corners[2], corners[3], alpha);
}

} // namespace

// The cell's position and angle are read once, here, so a later change to them would not reach
// m_placedTurn. Its scale is read at every matrix update instead.
CellPose::CellPose(const BoneCell *cell, BonePose *bone) : m_cell(cell), m_bone(bone) {
  FloatMatrix move, turn;
  move.setTranslation(cell->x, cell->y);
  turn.setRotation(cell->angle);
  m_placedTurn = move.multiply(turn);
}

// A cell with no bone, or whose bone belongs to no pose, has nobody to tell, hence the chain of
// tests.
void CellPose::forget() {
  if (m_bone && m_bone->m_links && m_bone->m_links->owner)
    m_bone->m_links->owner->forgetKeptCells();
}

// A cell with sizeFrames set answers with its own sizeFrame and ignores the level.
int CellPose::frameFor(int level) const { return m_cell->sizeFrames ? sizeFrame : level; }

// The scale also multiplies the translation: a cell at x = 10 with a total scale of 2 sits at 20.
// Call this after the scale factors are set, since it reads them.
void CellPose::updateMatrix() {
  // S x (T x R): the same floats as (S x T) x R, without a sine per frame.
  const float sx = m_cell->scaleX * scaleFactorX, sy = m_cell->scaleY * scaleFactorY;
  const FloatMatrix &m = m_placedTurn;
  matrix = FloatMatrix(sx * m.a, sx * m.b, sx * m.tx, sy * m.c, sy * m.d, sy * m.ty);
}

void CellPose::setRest() {
  forget();
  for (Colour &corner : cornerColours)
    corner = Colour();
  scaleFactorX = scaleFactorY = 1.0f;
  updateMatrix();
}

// Returns whether the track is stepped, which crossFadeValues needs. An index out of range gives
// default colours, not the cell's base colour, and counts as not stepped.
bool CellPose::evaluate(const IndexedCellColours *colours, int index, float time, Colour corners[4], float &scaleX,
                        float &scaleY) const {
  if (index < 0 || index >= kAnimationCount) {
    for (int i = 0; i < 4; ++i)
      corners[i] = Colour();
    scaleX = scaleY = 1.0f;
    return false;
  }
  const CellColourTrack &track = m_cell->colourTracks[index];
  track.evaluate(time, colours, *m_cell, corners, scaleX, scaleY);
  return track.isStepped();
}

void CellPose::animate(const IndexedCellColours *colours, int index, float time, bool place) {
  forget();
  evaluate(colours, index, time, cornerColours, scaleFactorX, scaleFactorY);
  if (place)
    updateMatrix();
}

void CellPose::crossFade(const IndexedCellColours *colours, const CellPose &snapshot, int index, float time,
                         float fraction, bool place) {
  forget();
  crossFadeValues(colours, snapshot, index, time, fraction, place);
}

// Leaves out forget(), so a caller other than crossFade has to see to the kept cells itself.
void CellPose::crossFadeValues(const IndexedCellColours *colours, const CellPose &snapshot, int index, float time,
                               float fraction, bool place) {
  Colour target[4];
  float scaleX, scaleY;
  float c = fraction;
  // A stepped track switches halfway instead of mixing: fraction 0.3 shows the snapshot and 0.5
  // already shows the target, for scales as well as colours.
  if (evaluate(colours, index, time, target, scaleX, scaleY))
    c = c < 0.5f ? 0.0f : 1.0f;
  mix(snapshot.cornerColours, snapshot.scaleFactorX, snapshot.scaleFactorY, target, scaleX, scaleY, c, place);
}

void CellPose::blend(const CellPose &a, const CellPose &b, float weight) {
  forget();
  mix(a.cornerColours, a.scaleFactorX, a.scaleFactorY, b.cornerColours, b.scaleFactorX, b.scaleFactorY, weight);
}

// At w = 0.25 a scale going from 1 to 2 becomes 1.25. The matrix comes last, as it is built from
// the new scales.
void CellPose::mix(const Colour from[4], float fromX, float fromY, const Colour to[4], float toX, float toY,
                   float w, bool place) {
  for (int i = 0; i < 4; ++i)
    cornerColours[i] = from[i].multiplyByScalar(1.0f - w).add(to[i].multiplyByScalar(w));
  scaleFactorX = fromX * (1.0f - w) + toX * w;
  scaleFactorY = fromY * (1.0f - w) + toY * w;
  if (place)
    updateMatrix();
}

// A point passes through the cell's matrix, then the bone's base frame, then the view. The bone
// must have been placed before this is of use.
Matrix CellPose::placement(const Matrix &view) const {
  return view.multiplyFloat(m_bone->getBaseMatrix()).multiplyFloat(matrix);
}

void CellPose::draw(int level, const Matrix &view, const Colour &tint, float alpha) const {
  // A cell whose picture the image maps lack has nothing to draw.
  MipSet *picture = m_cell->picture;
  if (!picture)
    return;
  picture->selectLevel(level);
  ImageMap *map = picture->currentMap;
  if (!map)
    return;
  // The current cell is state of the map, which other pictures may share, so it is set before each
  // draw.
  map->setCell(picture->currentCell);
  Colour corners[4];
  // The tint goes into a local copy, leaving the posed colours as they were for the next draw.
  for (int i = 0; i < 4; ++i)
    corners[i] = cornerColours[i].multiply(tint);
  drawCurrent(map, placement(view), corners, alpha);
}

// Selects level and cell just as draw does, but measures with the untinted colours and full alpha.
bool CellPose::widenByCover(int level, const Matrix &view, int box[4]) const {
  MipSet *picture = m_cell->picture;
  if (!picture)
    return false;
  picture->selectLevel(level);
  ImageMap *map = picture->currentMap;
  if (!map)
    return false;
  map->setCell(picture->currentCell);
  return map->widenByCoverFourColours(placement(view), cornerColours[0], cornerColours[1], cornerColours[2],
                                      cornerColours[3], 1.0f, box);
}

// Draws the given picture in this cell's place, with its posed colours and no tint. A picture
// without a map draws nothing.
void CellPose::drawPicture(const Matrix &view, const NamedCell *picture, float alpha) const {
  if (!picture || !picture->map)
    return;
  picture->select();
  drawCurrent(picture->map, placement(view), cornerColours, alpha);
}

// The box only grows, so the caller must start it off, and it is untouched when there is no quad.
// No view is applied: the result is in the frame the bones are posed in.
bool CellPose::widenBox(int level, double box[4]) const {
  Point2D corners[4];
  if (!getQuad(level, corners))
    return false;
  for (const Point2D &p : corners) {
    box[0] = std::min(box[0], p.x);
    box[1] = std::min(box[1], p.y);
    box[2] = std::max(box[2], p.x);
    box[3] = std::max(box[3], p.y);
  }
  return true;
}

bool CellPose::getQuad(int level, Point2D corners[4]) const {
  MipSet *picture = m_cell->picture;
  if (!picture)
    return false;
  picture->selectLevel(level);
  ImageMap *map = picture->currentMap;
  if (!map || picture->currentCell < 0 || picture->currentCell >= map->getCellCount())
    return false;
  // The quad the picture's drawing puts out: its rectangle about the full
  // picture's centre, in raw units.
  const ImageMapCell &c = map->getCell(picture->currentCell);
  // Written as a negation so that NaN is refused along with zero and negative scales, before the
  // divisions below.
  if (!(c.scaleFromRaw > 0.0))
    return false;
  const Matrix m = placement(Matrix());
  // For a full width of 100, a crop offset of 10, a cropped width of 60 and a scale of 2, left is
  // (10 - 50) / 2 = -20 and right is -20 + 30 = 10.
  const double left = (c.cropOffsetX - c.origWidth * 0.5) / c.scaleFromRaw;
  const double top = (c.cropOffsetY - c.origHeight * 0.5) / c.scaleFromRaw;
  const double right = left + (c.x2 - c.x1) / c.scaleFromRaw;
  const double bottom = top + (c.y2 - c.y1) / c.scaleFromRaw;
  // The corners come out as left top, left bottom, right top, right bottom, which is not an order
  // around the outline.
  int i = 0;
  for (double x : {left, right})
    for (double y : {top, bottom})
      corners[i++] = m.transformPoint(Point2D(x, y));
  return true;
}

// The matrix is copied rather than rebuilt, while m_placedTurn, the cell and the bone stay this
// object's own. A later update therefore works from this cell's placement.
void CellPose::copyValuesFrom(const CellPose &other) {
  forget();
  sizeFrame = other.sizeFrame;
  matrix = other.matrix;
  for (int i = 0; i < 4; i++)
    cornerColours[i] = other.cornerColours[i];
  scaleFactorX = other.scaleFactorX;
  scaleFactorY = other.scaleFactorY;
}
