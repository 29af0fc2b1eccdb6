#pragma once

#include <string>
#include <vector>

#include "maths/Point2D.h"

class ElementEntity;
class Matrix;
class MipSet;

// One eye of an entity, drawn at a bone and looking at a target. The
// pictures, outline and radii are set by the catalogue; the look, blink and
// drawing join with the player looks, until then the eye stays still and
// draws nothing.
class EntityEyeball {
public:
  EntityEyeball();

  // Pictures by mip-set name; unknown names leave none.
  void setBackImage(const std::string &name);
  void setOpenImage(const std::string &name);
  // An empty name sets none.
  void setFrontImage(const std::string &name);
  void setPupilImage(const std::string &name);
  void setClosedLidImage(const std::string &name);
  void setHalfLidImage(const std::string &name);
  MipSet *getBackImage() const { return m_backImage; }
  MipSet *getOpenImage() const { return m_openImage; }
  MipSet *getFrontImage() const { return m_frontImage; }
  MipSet *getPupilImage() const { return m_pupilImage; }
  MipSet *getClosedLidImage() const { return m_closedLidImage; }
  MipSet *getHalfLidImage() const { return m_halfLidImage; }

  void setBoneName(const std::string &name) { m_boneName = name; }
  const std::string &getBoneName() const { return m_boneName; }
  // A cell of the pose whose scale sizes the eye.
  void setScaleCellName(const std::string &name);
  bool hasScaleCell() const { return m_hasScaleCell; }
  // Kept with the eye for the looks that place it: a second bone and a
  // drawing layer.
  void setLidBoneName(const std::string &name) { m_lidBoneName = name; }
  const std::string &getLidBoneName() const { return m_lidBoneName; }
  void setLayer(int layer) { m_layer = layer; }
  int getLayer() const { return m_layer; }
  const std::string &getScaleCellName() const { return m_scaleCellName; }

  // The outline the pupil keeps within; finishing it turns y up and
  // measures its span.
  void addLimitPoint(double x, double y) { m_limitPoints.push_back(Point2D(x, y)); }
  void finishLimitPoints();
  const std::vector<Point2D> &getLimitPoints() const { return m_limitPoints; }
  double getLimitSpan() const { return m_limitSpan; }

  void setPupilRadius(double radius) { m_pupilRadius = radius; }
  double getPupilRadius() const { return m_pupilRadius; }
  // Detail levels 0..7; others are ignored.
  void setFrameRadius(double radius, int index);
  double getFrameRadius(int index) const;
  void setPupilAnchor(double x, double y) { m_pupilAnchor = Point2D(x, y); }
  Point2D getPupilAnchor() const { return m_pupilAnchor; }
  void setPupilSize(double w, double h) { m_pupilSize = Point2D(w, h); }
  Point2D getPupilSize() const { return m_pupilSize; }
  void setPupilRotates(bool value) { m_pupilRotates = value; }

  // Look at a fixed world point instead of the helper arrows.
  void setLookTarget(bool fixed, const Point2D &point) {
    m_lookAtFixedPoint = fixed;
    m_lookPoint = point;
  }
  bool isLookAtFixedPoint() const { return m_lookAtFixedPoint; }
  Point2D getLookPoint() const { return m_lookPoint; }
  void resetLook();
  Point2D getPupilOffset() const { return m_pupilOffset; }

  // The blink state the entity copies from its first eye into the others.
  bool isBlinking() const { return m_blinking; }
  void setBlinking(bool value) { m_blinking = value; }
  bool isLidClosed() const { return m_lidClosed; }
  void setLidClosed(bool value) { m_lidClosed = value; }
  bool isLidHalfClosed() const { return m_lidHalfClosed; }
  void setLidHalfClosed(bool value) { m_lidHalfClosed = value; }

  // The pupil radius of a detail level.
  void selectFrame(int index);
  int getFrameIndex() const { return m_frameIndex; }
  void update(ElementEntity &entity);
  void drawOnSkeleton(ElementEntity &entity, const Matrix &matrix, float alpha);
  void markImagesUsed();

private:
  MipSet *m_backImage = nullptr;
  MipSet *m_openImage = nullptr;
  MipSet *m_frontImage = nullptr;
  MipSet *m_pupilImage = nullptr;
  MipSet *m_closedLidImage = nullptr;
  MipSet *m_halfLidImage = nullptr;
  std::string m_boneName;
  bool m_hasScaleCell = false;
  std::string m_scaleCellName;
  std::string m_lidBoneName;
  int m_layer = 0;
  bool m_blinking = false;
  bool m_lidClosed = false;
  bool m_lidHalfClosed = false;
  Point2D m_pupilOffset;
  std::vector<Point2D> m_limitPoints;
  double m_limitSpan = 0.0;
  double m_pupilRadius = 0.0;
  double m_frameRadius[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Point2D m_pupilAnchor;
  Point2D m_pupilSize;
  int m_frameIndex = -1;
  bool m_lookAtFixedPoint = false;
  Point2D m_lookPoint;
  bool m_pupilRotates = false;
};
