#pragma once

#include "maths/Point2D.h"

class InjuryOverlay;
class Level;

// One player's view of the level: a centre in level units, a velocity, and
// a scale in level units per screen pixel that eases toward a target with
// bounded acceleration. Each frame update moves it, eases the zoom, keeps
// the view inside the level's edges and ages its injury overlay.
class Camera {
public:
  Camera();
  ~Camera();
  Camera(const Camera &) = delete;
  Camera &operator=(const Camera &) = delete;

  // The smallest scale update leaves: a scale of 0 would give views of no
  // size, whose pixel mappings divide by zero.
  static constexpr double MIN_SCALE = 0.001;

  Point2D getPosition() const { return m_position; }
  // Sets the centre at once.
  void setPosition(const Point2D &position) { m_position = position; }
  // Level units per second, applied (after edge braking) by update.
  void setVelocity(const Point2D &velocity) { m_velocity = velocity; }
  Point2D getVelocity() const { return m_velocity; }

  // Level units per screen pixel; larger shows more of the level.
  double getScale() const { return m_scale; }
  void setScale(double scale) { m_scale = scale; }
  double getTargetScale() const { return m_targetScale; }
  void setTargetScale(double scale) { m_targetScale = scale; }
  double getScaleRate() const { return m_scaleRate; }
  // 0 ends any zoom easing in progress.
  void setScaleRate(double rate) { m_scaleRate = rate; }

  // 0: one player per camera (accelerations 0.1), 1: two players on one
  // camera (0.2). Other values are stored and change nothing else.
  void setMode(int mode);
  int getMode() const { return m_mode; }
  double getZoomInAcceleration() const { return m_zoomInAcceleration; }
  double getZoomOutAcceleration() const { return m_zoomOutAcceleration; }
  void setZoomOutAcceleration(double acceleration) { m_zoomOutAcceleration = acceleration; }
  // Ends a temporary zoom-out acceleration: the mode's own value comes back.
  void restoreZoomOutAcceleration();
  // The last update worked toward a smaller scale.
  bool isShrinking() const { return m_shrinking; }

  // Draw factor of the view; passes skip a view at or below 0.0001.
  double getVisibility() const { return m_visibility; }
  void setVisibility(double visibility) { m_visibility = visibility; }
  bool isEditorView() const { return m_editorView; }

  // The level looked at (not owned); its water shifts horizon-locked layers.
  void setLevel(Level *level) { m_level = level; }
  Level *getLevel() const { return m_level; }

  InjuryOverlay *getInjuryOverlay() const { return m_injuryOverlay; }
  // The overlay over that pixel rectangle.
  void drawInjury(int left, int top, int right, int bottom);

  // One frame. The edges are the level's, the inner box a rectangle the
  // view must keep in sight when keepInner is set; the edges win over it.
  // Index and count say which of the split views this is.
  void update(double edgeLeft, double edgeRight, double edgeTop, double edgeBottom, bool keepInner,
              double innerLeft, double innerRight, double innerTop, double innerBottom,
              int cameraIndex, int cameraCount);

  // The screen size update measures against: the active display, or the
  // developer layout preview's fixed size.
  static void getTargetScreenSize(int &width, int &height);

private:
  double m_modeZoomIn[2] = {0.1, 0.2};
  double m_modeZoomOut[2] = {0.1, 0.2};
  Point2D m_position;
  Point2D m_velocity;
  double m_scale = 1.0;
  double m_scaleRate = 0.0;
  double m_targetScale = 1.0;
  double m_maxScaleRate = 2.0;
  double m_zoomOutAcceleration = 0.1;
  double m_zoomInAcceleration = 0.1;
  bool m_shrinking = false;
  int m_mode = 0;
  double m_visibility = 1.0;
  bool m_editorView = false;
  Level *m_level = nullptr;
  InjuryOverlay *m_injuryOverlay; // owned
};
