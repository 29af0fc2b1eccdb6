#pragma once

#include <string>
#include <vector>

#include "maths/Point2D.h"

class BonePose;
class ElementEntity;
class Matrix;
class MipSet;

// One drawn eye of a skeletal entity: a stack of pictures on a bone of the
// entity's pose, with a pupil that keeps within an outline and a lid that
// blinks at random intervals. A player's eyes look where its helper arrows
// point; an eye can also be told to look at a fixed point.
class EntityEyeball {
public:
  static const int FRAME_COUNT = 8;

  EntityEyeball();
  // Everything but the cached bone and cell; the next blink is drawn anew.
  EntityEyeball(const EntityEyeball &other);
  EntityEyeball &operator=(const EntityEyeball &) = delete;
  virtual ~EntityEyeball();

  // The pupil radius of a detail level, clamped into 0..7.
  virtual void selectFrame(int index);
  // Look at a fixed world point instead of the helper arrows.
  virtual void setLookTarget(bool fixed, const Point2D &point);
  // False keeps the pupil picture upright on screen.
  virtual void setPupilRotates(bool value) { m_pupilRotates = value; }
  virtual void setBoneName(const std::string &name);
  // The bone in the entity's current pose; null when missing. Looked up on
  // every call: the entity may build its pose anew at any time, and a
  // handle kept from the old one would point into freed memory.
  virtual BonePose *getBone(ElementEntity &entity);
  // A cell of the pose whose scale sizes the eye.
  virtual void setScaleCellName(const std::string &name);
  // The blink state the entity copies from its first eye into the others.
  virtual bool isBlinking() const { return m_blinking; }
  virtual void setBlinking(bool value) { m_blinking = value; }
  virtual bool isLidClosed() const { return m_lidClosed; }
  virtual void setLidClosed(bool value) { m_lidClosed = value; }
  virtual bool isLidHalfClosed() const { return m_lidHalfClosed; }
  virtual void setLidHalfClosed(bool value) { m_lidHalfClosed = value; }
  virtual void markImagesUsed();
  // The outline the pupil keeps within, counter-clockwise with y up from
  // angle 0; finishing it turns y down and measures its span.
  virtual void addLimitPoint(double x, double y);
  virtual void finishLimitPoints();
  // The pupil at the look offset for angle 0.
  virtual void resetLook();
  // Pictures by mip-set name; unknown names leave none.
  virtual void setBackImage(const std::string &name);
  virtual void setOpenImage(const std::string &name);
  // An empty name sets none.
  virtual void setFrontImage(const std::string &name);
  virtual void setPupilImage(const std::string &name);
  virtual void setClosedLidImage(const std::string &name);
  // Its presence gives a blink half-closed phases.
  virtual void setHalfLidImage(const std::string &name);
  virtual void setPupilRadius(double radius) { m_pupilRadius = radius; }
  // Detail levels 0..7; others are ignored.
  virtual void setFrameRadius(double radius, int index);
  virtual void setPupilAnchor(double x, double y) { m_pupilAnchor = Point2D(x, y); }
  virtual void setPupilSize(double w, double h) { m_pupilSize = Point2D(w, h); }
  // Look and blink; the entity calls it while it has a body.
  virtual void update(ElementEntity &entity);
  // The pupil centre for a look direction in degrees.
  virtual Point2D computeLookOffset(double angle) const;
  virtual void drawPupil(const Matrix &eye, float alpha);
  // The whole eye through the skeleton's drawing matrix.
  virtual void drawOnSkeleton(ElementEntity &entity, const Matrix &matrix, float alpha);

  MipSet *getBackImage() const { return m_backImage; }
  MipSet *getOpenImage() const { return m_openImage; }
  MipSet *getFrontImage() const { return m_frontImage; }
  MipSet *getPupilImage() const { return m_pupilImage; }
  MipSet *getClosedLidImage() const { return m_closedLidImage; }
  MipSet *getHalfLidImage() const { return m_halfLidImage; }
  const std::string &getBoneName() const { return m_boneName; }
  bool hasScaleCell() const { return m_hasScaleCell; }
  const std::string &getScaleCellName() const { return m_scaleCellName; }
  const std::vector<Point2D> &getLimitPoints() const { return m_limitPoints; }
  double getLimitSpan() const { return m_limitSpan; }
  double getPupilRadius() const { return m_pupilRadius; }
  double getFrameRadius(int index) const;
  Point2D getPupilAnchor() const { return m_pupilAnchor; }
  Point2D getPupilSize() const { return m_pupilSize; }
  bool getPupilRotates() const { return m_pupilRotates; }
  bool isLookAtFixedPoint() const { return m_lookAtFixedPoint; }
  Point2D getLookPoint() const { return m_lookPoint; }
  Point2D getPupilOffset() const { return m_pupilOffset; }
  int getFrameIndex() const { return m_frameIndex; }
  double getBlinkTimer() const { return m_blinkTimer; }
  double getNextBlink() const { return m_nextBlink; }

private:
  // The eye's frame in the world: the entity's model matrix times the bone's.
  Matrix eyeMatrix(ElementEntity &entity, const BonePose &bone) const;
  // The look offset toward a world point.
  Point2D offsetToward(ElementEntity &entity, const BonePose &bone, const Point2D &point) const;
  void updateBlink();
  void endBlink();
  // Draws one picture at the frame's level through the matrix.
  void drawPicture(MipSet *set, const Matrix &matrix, float alpha) const;

  MipSet *m_backImage = nullptr;
  MipSet *m_openImage = nullptr;
  MipSet *m_frontImage = nullptr;
  MipSet *m_pupilImage = nullptr;
  MipSet *m_closedLidImage = nullptr;
  MipSet *m_halfLidImage = nullptr;
  std::string m_boneName;
  bool m_hasScaleCell = false;
  std::string m_scaleCellName;
  bool m_blinking = false;
  double m_blinkTimer = 0.0;
  double m_nextBlink;
  bool m_lidClosed = false;
  bool m_lidHalfClosed = false;
  Point2D m_pupilOffset;
  std::vector<Point2D> m_limitPoints;
  // Each limit point's angle, kept with the points: the look reads them
  // every frame.
  std::vector<double> m_limitAngles;
  double m_limitSpan = 0.0;
  double m_pupilRadius = 0.0;
  double m_frameRadius[FRAME_COUNT] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Point2D m_pupilAnchor;
  Point2D m_pupilSize;
  int m_frameIndex = -1;
  bool m_lookAtFixedPoint = false;
  Point2D m_lookPoint;
  bool m_pupilRotates = false;
};
