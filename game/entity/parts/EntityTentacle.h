#pragma once

#include <memory>
#include <string>
#include <vector>

#include "maths/Point2D.h"

class ElementEntity;
class GridMesh;
class Matrix;
class MipSet;

// A flexible strip hanging from a bone of its entity: a chain of equal
// segments that starts along the bone, trails behind when the entity moves
// and bends no more than a limit per segment. One picture is stretched along
// the chain on a deformable grid.
class EntityTentacle {
public:
  // subdivisionLevels smooth the strip's grid.
  EntityTentacle(int segments, int subdivisionLevels);
  // Every value but the last entity position; the mesh comes along only when
  // the source has one whose picture is loaded, else the next update makes it.
  EntityTentacle(const EntityTentacle &other);
  EntityTentacle &operator=(const EntityTentacle &) = delete;
  virtual ~EntityTentacle();

  // Shows that detail level of the picture; the level shown changes nothing.
  virtual void setCell(int index);
  // Widens the box (pixels about the entity's centre at scale 1) by the
  // straight strip swept round its bone in steps of 45 degrees.
  virtual void computeBounds(ElementEntity *entity, int &minX, int &minY, int &maxX, int &maxY);
  // An update at scale 1 about the skeleton's origin, every segment laid
  // straight from the one before.
  virtual void updateRigid(ElementEntity *entity);
  // One pass of the measurement: the strip laid straight from the bone at the
  // angle, in the skeleton's pixels, drawn at full opacity through the matrix
  // into the picture of width x height being drawn to (nothing is drawn when
  // either is 0). The box is widened by the strip's edge points before the
  // matrix. False when the bone is not in the entity's pose.
  virtual bool renderSegments(ElementEntity *entity, const Matrix &matrix, int width, int height,
                              double angle, double &minX, double &minY, double &maxX,
                              double &maxY);
  virtual void markImagesUsed();
  // Makes the strip when there is none yet (nothing without a picture), then
  // updates it for the entity when one is given.
  virtual void createSprite(ElementEntity *entity);
  // The mesh emits its vertices in reverse order.
  virtual void setReversed(bool reversed) { m_reversed = reversed; }
  virtual void setBoneName(const std::string &name) { m_boneName = name; }
  // The picture set of that name at its lowest level; it gives the strip's
  // unscaled length and width. None when unknown.
  virtual void setImage(const std::string &name);
  virtual void setBending(double maxBend, double baseBendFactor, double tipBendFactor,
                          double stiffLength, double lag);
  // The chain step of one frame; a bone not in the entity's pose leaves the
  // tentacle as it was.
  virtual void update(ElementEntity *entity);
  virtual void drawSprite(ElementEntity *entity, const Matrix &matrix, float alpha);

  // Its place among the skeleton's cells: drawn before the first cell of a
  // higher draw order.
  int getLayer() const { return m_layer; }
  void setLayer(int layer) { m_layer = layer; }

  int getSegments() const { return m_segments; }
  int getSubdivisionLevels() const { return m_subdivisionLevels; }
  bool isReversed() const { return m_reversed; }
  const std::string &getBoneName() const { return m_boneName; }
  MipSet *getImage() const { return m_image; }
  // Shares a picture set made elsewhere, as setImage would.
  void setMipSet(MipSet *image);
  int getCellIndex() const { return m_cellIndex; }
  double getSegmentSource() const { return m_segmentSource; }
  double getThicknessSource() const { return m_thicknessSource; }
  double getMaxBend() const { return m_maxBend; }
  double getBaseBendFactor() const { return m_baseBendFactor; }
  double getTipBendFactor() const { return m_tipBendFactor; }
  double getStiffLength() const { return m_stiffLength; }
  double getLag() const { return m_lag; }
  // The chain's points in world coordinates, base first.
  const std::vector<Point2D> &getPoints() const { return m_points; }
  void setPoints(const std::vector<Point2D> &points);
  const Point2D &getLastEntityPosition() const { return m_lastEntityPosition; }
  const GridMesh *getMesh() const { return m_mesh.get(); }

  // The measurement's base angles: 0 to 360 in steps of 45.
  static const int MEASURE_PASSES = 9;

private:
  // The strip without the update that createSprite adds.
  void makeMesh();
  // The chain step; false when the bone is not in the pose.
  bool step(ElementEntity *entity);
  // The strip's edge points from the chain: row 0 then row 1 of each column.
  void computeEdges(double thickness, std::vector<Point2D> &edges) const;

  std::unique_ptr<GridMesh> m_mesh;
  int m_segments;
  MipSet *m_image = nullptr; // the registry's, not owned
  int m_cellIndex = -1;
  double m_segmentSource = 100.0;
  double m_thicknessSource = 10.0;
  std::string m_boneName;
  int m_subdivisionLevels;
  bool m_reversed = false;
  double m_maxBend = 430.0;
  double m_baseBendFactor = 0.6;
  double m_tipBendFactor = 1.0;
  double m_stiffLength = 0.25;
  std::vector<Point2D> m_points;
  bool m_measuring = false;
  double m_measureAngle = 0.0;
  bool m_rigid = false;
  Point2D m_lastEntityPosition;
  double m_lag = 1.0;
  int m_layer = 0;
};
