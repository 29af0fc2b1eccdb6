#pragma once

#include <vector>

#include "maths/Point2D.h"

class ElementEntity;
class GameWindow;
class NamedCell;
class ViewTransform;

// One camera's warnings of deadly entities still outside its view. During
// the physics step every entity that could eat that camera's player and is
// near the camera leaves a marker; the drawing of the view puts the
// "deadlywarning" picture at the view's edge toward each marker, fading in
// just past the edge and out with distance. Markers last one frame.
class DeadlyWarning {
public:
  struct Marker {
    Point2D position; // level units, where the entity was when it reported
    double radius = 10.0;
  };

  // Where a marker's picture goes, in screen pixels, and how strongly.
  struct Placement {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    double alpha = 0.0;
  };

  // Entities this far from the camera's centre or farther leave no marker.
  static constexpr double NOTE_DISTANCE = 2000.0;

  // Takes the picture "deadlywarning" from the atlases now; without it the
  // record keeps markers but draws nothing.
  explicit DeadlyWarning(GameWindow &owner);
  DeadlyWarning(const DeadlyWarning &) = delete;
  DeadlyWarning &operator=(const DeadlyWarning &) = delete;

  // At the start of every live frame and at the level start.
  void clearMarkers() { m_markers.clear(); }
  // A marker when the entity is nearer than NOTE_DISTANCE to that camera's
  // centre (the first camera for an index without one).
  void noteDeadlyEntity(ElementEntity &entity, int cameraIndex);
  const std::vector<Marker> &getMarkers() const { return m_markers; }

  // The warnings of this frame, unless the level is lost.
  void draw(const ViewTransform &view);

  // Where the warning of a marker at that position goes in the view; false
  // when the marker lies inside the view (no edge between it and the
  // view's centre).
  bool place(const ViewTransform &view, const Point2D &position, Placement &out) const;

private:
  GameWindow &m_owner;
  NamedCell *m_picture;
  std::vector<Marker> m_markers;
};
