#pragma once

#include <cstdint>

#include "entity/looks/SkeletonRig.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"

class BoneCell;
class BonePose;
class IndexedCellColours;
class Matrix;
class NamedCell;
class Point2D;

// One cell's placement and colouring in an entity's pose, owned by the
// BonePose of the cell's bone.
class CellPose {
public:
  CellPose(const BoneCell *cell, BonePose *bone);

  const BoneCell *getCell() const { return m_cell; }
  BonePose *getBonePose() const { return m_bone; }

  // sizeFrame when the cell has size frames, otherwise level.
  int frameFor(int level) const;
  // The cell's picture at that level through view x the bone's base frame
  // x matrix, each corner colour times tint, at that alpha.
  void draw(int level, const Matrix &view, const Colour &tint, float alpha) const;
  // Another picture through the same placement, with this cell's corner
  // colours; none draws nothing.
  void drawPicture(const Matrix &view, const NamedCell *picture, float alpha) const;
  // sizeFrame, matrix, corner colours and both scale factors.
  void copyValuesFrom(const CellPose &other);

  // The ways of posing the cell, as its bone is posed: white and unscaled
  // at rest; from its colour track for index at time when animated; mixed
  // with the snapshot's values (all or nothing for a stepped track) in a
  // cross-fade; mixed by weight in a blend. Each sets matrix again, unless
  // told not to place: a pose only blended from keeps no matrices.
  void setRest();
  void animate(const IndexedCellColours *colours, int index, float time, bool place = true);
  void crossFade(const IndexedCellColours *colours, const CellPose &snapshot, int index, float time, float fraction,
                 bool place = true);
  void blend(const CellPose &a, const CellPose &b, float weight);
  // matrix from the cell's own values and the scale factors.
  void updateMatrix();
  // Widens box (left, top, right, bottom in the bone's skeleton space) by
  // the quad the picture at that level is drawn on; false without one.
  bool widenBox(int level, double box[4]) const;
  // That quad's corners: top left, bottom left, top right, bottom right of
  // the picture; false without one.
  bool getQuad(int level, Point2D corners[4]) const;
  // Widens box (inclusive pixels) by what draw at that level through view,
  // untinted, would cover on the software renderer, without drawing; false
  // when it would cover none.
  bool widenByCover(int level, const Matrix &view, int box[4]) const;

  int32_t sizeFrame = -1;
  FloatMatrix matrix; // relative to the bone's base frame
  Colour cornerColours[4];
  float scaleFactorX = 1.0f;
  float scaleFactorY = 1.0f;

private:

  // The track's values for index at time, or white and 1 without one;
  // true when the track steps.
  bool evaluate(const IndexedCellColours *colours, int index, float time, Colour corners[4], float &scaleX,
                float &scaleY) const;
  // Neither forgets what the pose kept: the pose's own passes, which call
  // them for every cell, forget it once.
  void mix(const Colour from[4], float fromX, float fromY, const Colour to[4], float toX, float toY, float w,
           bool place = true);
  void crossFadeValues(const IndexedCellColours *colours, const CellPose &snapshot, int index, float time,
                       float fraction, bool place);
  // view x the bone's base frame x matrix.
  Matrix placement(const Matrix &view) const;

  friend class SkeletonPose;

  // The values were written some other way than by the pose's pass: what
  // the pose kept of its cells holds no more.
  void forget();

  const BoneCell *m_cell;
  BonePose *m_bone;
  // The cell's own turn and offset, T x R, which never change: posing only
  // scales them.
  FloatMatrix m_placedTurn;
  // Where the cell's colour track was last searched.
  SkeletonRig::Cursor m_cursor;
};
