#pragma once

#include <vector>

#include "maths/Matrix.h"
#include "maths/Point2D.h"

class DriftLayer;
class PlayServices;
class NamedCell;
class WaterArea;

// One faint mote of a drift layer; its position is relative to the layer's
// last centre.
struct DriftParticle {
  void reset();

  PlayServices *window = nullptr;
  DriftLayer *layer = nullptr;
  double parallaxX = 1.0;
  double parallaxY = 1.0;
  Point2D position;
  Point2D velocity;
  float alphaScale = 1.0f;
  // Computed by the update: depth, life fade and alpha scale together.
  float alpha = 1.0f;
  float size = 1.0f;
  float age = 0.0f;
  float life = 0.0f;
  bool dead = false;
};

// Motes that drift under a water area's surface around the screen centre,
// sliding against the view's motion by a parallax factor of their own, which
// gives the water depth. A fixed set per layer, sized by the region it
// covers.
class DriftLayer {
public:
  DriftLayer(PlayServices *window, WaterArea *area, double density, double parallaxX,
             double parallaxY, float alpha, float sizeFactor, double surfaceOffset,
             double fadeDepth);
  DriftLayer(const DriftLayer &) = delete;
  DriftLayer &operator=(const DriftLayer &) = delete;

  // Respawns the dead motes around the centre (with random ages when
  // initial) and steps the live ones.
  void update(const Point2D &centre, double lineY, bool initial);
  void update(const Point2D &centre, double lineY, bool initial, double dt);
  void draw(const Matrix &view, float visibility) const;

  int getCount() const { return (int)m_motes.size(); }
  int getActiveCount() const { return (int)m_active.size(); }
  float getSizeFactor() const { return m_sizeFactor; }
  double getRegionWidth() const { return m_regionWidth; }
  double getRegionHeight() const { return m_regionHeight; }
  Point2D getLastCentre() const { return m_lastCentre; }
  // The live motes, oldest first.
  const std::vector<DriftParticle *> &getActive() const { return m_active; }
  PlayServices *getWindow() const { return m_window; }

private:
  PlayServices *m_window;
  WaterArea *m_area;
  Point2D m_lastCentre;
  bool m_hasCentre = false;
  double m_parallaxX;
  double m_parallaxY;
  float m_alpha;
  float m_sizeFactor;
  double m_surfaceOffset;
  double m_fadeDepth;
  std::vector<DriftParticle> m_motes;
  std::vector<DriftParticle *> m_active;
  std::vector<DriftParticle *> m_free;
  double m_regionWidth;
  double m_regionHeight;
  NamedCell *m_picture;
};
