#pragma once

#include <vector>

#include "maths/Matrix.h"
#include "maths/Point2D.h"

class PlayServices;
class LightRays;
class NamedCell;
class WaterArea;

// One soft shaft of light hanging from the surface; its position is relative
// to the set's reference point.
class LightRay {
public:
  LightRay(PlayServices *window, LightRays *set);

  // Back to the plain state before a respawn.
  void reset();
  // One step of dt seconds at the reference point P, leaning away from the
  // sun and wrapping across [low.x, high.x].
  void update(const Point2D &reference, const Point2D &sun, const Point2D &low,
              const Point2D &high, double dt);
  void draw(const Matrix &view, double alpha, double sizeFactor) const;
  // The shaft's corners in the view's input space (top-left, top-right,
  // bottom-right, bottom-left of the picture) and its alpha; false when it
  // is clear or wholly off the screen.
  bool shape(const Matrix &view, double alpha, double sizeFactor, float corners[8],
             float &shownAlpha) const;

  PlayServices *window;
  LightRays *set;
  Point2D lastReference;
  double parallaxX = 1.0;
  double parallaxY = 1.0;
  // Top centre of the shaft.
  Point2D position;
  Point2D velocity;
  float intensity = 1.0f;
  float opacity = 1.0f;
  float width = 1.0f;
  float length = 1.0f;
  // Degrees; 0 hangs straight down.
  float angle = 0.0f;
  float age = 0.0f;
  float lifetime = 0.0f;
  bool finished = false;
};

// A water area's fixed pool of light shafts, recycled between the shown and
// the waiting list. Fewer and brighter rays when the detail setting is off.
class LightRays {
public:
  LightRays(PlayServices *window, WaterArea *area, double spacing, double speedMin, double speedMax,
            double alpha, double sizeFactor, double spawnDepth, double reserve);
  ~LightRays();
  LightRays(const LightRays &) = delete;
  LightRays &operator=(const LightRays &) = delete;

  // Once per frame with the world point at the screen centre and the
  // surface line; the warm-up randomises the ages of the respawned rays.
  void update(const Point2D &reference, double lineY, bool randomiseAges);
  void update(const Point2D &reference, double lineY, bool randomiseAges, double dt);
  void draw(const Matrix &view, double alpha) const;

  int getCount() const { return (int)(m_active.size() + m_idle.size()); }
  const std::vector<LightRay *> &getActive() const { return m_active; }
  const std::vector<LightRay *> &getIdle() const { return m_idle; }
  double getSpeedMin() const { return m_speedMin; }
  double getSpeedMax() const { return m_speedMax; }
  double getAlpha() const { return m_alpha; }
  double getSizeFactor() const { return m_sizeFactor; }
  double getSpawnDepth() const { return m_spawnDepth; }
  double getReserve() const { return m_reserve; }
  float getAlphaScale() const { return m_alphaScale; }
  double getWidth() const { return m_width; }
  Point2D getLastReference() const { return m_lastReference; }
  NamedCell *getPicture() const { return m_picture; }
  PlayServices *getWindow() const { return m_window; }

private:
  PlayServices *m_window;
  WaterArea *m_area;
  Point2D m_lastReference;
  double m_speedMin;
  double m_speedMax;
  double m_alpha;
  double m_sizeFactor;
  double m_spawnDepth;
  double m_reserve;
  std::vector<LightRay *> m_active; // owned
  std::vector<LightRay *> m_idle;   // owned
  double m_width;
  double m_height;
  float m_alphaScale = 1.0f;
  NamedCell *m_picture;
  // Corners and alphas of the shown rays, reused every frame.
  mutable std::vector<float> m_corners;
  mutable std::vector<float> m_alphas;
};
