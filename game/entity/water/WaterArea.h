#pragma once

#include <vector>

#include "maths/Matrix.h"
#include "maths/Point2D.h"

class AirBubbleParticles;
class DriftLayer;
class ElementEntity;
class ElementWater;
class FoamParticles;
class PlayServices;
class ImageMap;
class KVertexList;
class Level;
class LightRays;
class NamedCell;
class SplashParticles;
class ViewTransform;
struct ViewParams;

// One column of the surface: its height above (negative) or below the still
// line, and its speed.
struct WaterSpring {
  float height = 0.0f;
  float velocity = 0.0f;
};

// A push that drifts along the area and drives the columns it passes; the
// bounds are negative heights (upper is the smaller magnitude).
struct WaveGenerator {
  double x = 0.0;
  double height = 0.0;
  double velocity = 0.0;
  double speed = 0.0;
  double upperBound = 0.0;
  double lowerBound = 0.0;
  double acceleration = 0.0;
  double maxVelocity = 0.0;
  bool rising = false;
};

// The surface offset of a view: how far the drawn surface line moves, and
// whether the camera looks from deep below it.
struct SurfaceOffset {
  double offset = 0.0;
  bool deep = false;
};

// One body of water in play: its rectangle, a ring of spring columns over a
// window that follows the camera, its look, the particle engines it borrows
// while started, and its drift motes and light shafts.
//
// Level units with y growing downward; the still line is the top edge and a
// depth is a point's y minus the surface's y.
class WaterArea {
public:
  // The level being loaded may be null.
  WaterArea(const ElementWater &water, Level *level);
  ~WaterArea();
  WaterArea(const WaterArea &) = delete;
  WaterArea &operator=(const WaterArea &) = delete;

  // Borrows the three engines once; a started area never starts again.
  void start();
  // Gives the engines back.
  void stop();
  bool isStarted() const { return m_started; }

  // Strictly inside the span and above the bottom; a point above the top
  // still counts.
  bool contains(const Point2D &point) const;
  Point2D getTopLeft() const { return m_topLeft; }
  Point2D getBottomRight() const { return m_bottomRight; }
  double getStillLine() const { return m_stillLine; }
  PlayServices *getGameWindow() const { return m_gameWindow; }
  int getStyle() const { return m_style; }
  bool isClayLook() const;
  bool hasSurface() const { return m_surface; }
  bool hasPerspectiveSurface() const { return m_perspectiveSurface; }
  bool hasSoftEdges() const { return m_softEdges; }
  double getWaveStrength() const { return m_waveStrength; }
  double getDriftSize() const { return m_driftSize; }

  // The wave window.
  double getWindowWidth() const { return m_windowWidth; }
  double getVisibleHeight() const { return m_visibleHeight; }
  double getMaxWindowWidth() const { return m_maxWindowWidth; }
  double getMaxVisibleHeight() const { return m_maxVisibleHeight; }
  double getWindowStart() const { return m_windowStart; }
  double getWindowRemainder() const { return m_windowRemainder; }
  double getWindowCentre() const { return m_windowCentre; }
  int getRingStart() const { return m_ringStart; }
  int getSpringCount() const { return static_cast<int>(m_springs.size()); }
  // Column j of the window (0 <= j < n).
  const WaterSpring &getColumn(int j) const;
  WaterSpring &getColumn(int j);
  const std::vector<WaterSpring> &getSprings() const { return m_springs; }
  std::vector<WaterSpring> &getSprings() { return m_springs; }
  const std::vector<WaveGenerator> &getGenerators() const { return m_generators; }
  std::vector<WaveGenerator> &getGenerators() { return m_generators; }
  float getPhaseA() const { return m_phaseA; }
  float getPhaseB() const { return m_phaseB; }

  // The frame's step: generators, springs, engines and layers.
  void update(const Matrix &view);
  // The window follows x in whole columns, kept inside the area.
  void scrollWindow(double x);
  // An impulse on the column velocities around x.
  void disturb(double x, float amount);
  double getWaveHeightAt(double x) const;
  double getSmoothWaveHeightAt(double x) const;
  double getWaveDepth(const Point2D &point) const { return point.y - getWaveHeightAt(point.x); }
  double getSmoothWaveDepth(const Point2D &point) const {
    return point.y - getSmoothWaveHeightAt(point.x);
  }
  SurfaceOffset calcSurfaceOffset(const Matrix &view, double lineY) const;
  SurfaceOffset getSurfaceOffset(const Matrix &view, const ViewParams &params) const;
  double getSurfaceLineY(double offset) const { return m_stillLine + 5.0 * offset; }

  // An entity crossing the surface at x, and its wake while it swims just
  // below it.
  void splash(double x, float impulse, const Point2D &motion, ElementEntity *entity, bool clayArt,
              bool cellArt);
  void applyEntityWake(ElementEntity *entity, bool clayArt, bool cellArt);

  // The drift motes and light shafts around the screen centre; the warm-up
  // spawns them with random ages.
  void updateLayers(const Matrix &view, double lineY, bool initial);
  void prepareLayers(const Matrix &view, double lineY) { updateLayers(view, lineY, true); }

  // Null unless started.
  FoamParticles *getFoamEngine() const { return m_foamEngine; }
  AirBubbleParticles *getBubbleEngine() const { return m_bubbleEngine; }
  SplashParticles *getSplashEngine() const { return m_splashEngine; }
  DriftLayer *getDriftLayerA() const { return m_driftLayerA; }
  DriftLayer *getDriftLayerB() const { return m_driftLayerB; }
  DriftLayer *getDriftLayerC() const { return m_driftLayerC; }
  LightRays *getBackLightRays() const { return m_backLightRays; }
  LightRays *getFrontLightRays() const { return m_frontLightRays; }

  // The draw passes.
  void drawSkyPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawBackPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawFrontFadePass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawFrontPass(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawParticles(const ViewTransform &view, float visibility);
  void drawEffectsFront(const ViewTransform &view, float visibility, const ViewParams &params);

  // Building blocks of the passes; public for the drawing tests.
  void drawSurfaceBand(const ViewTransform &view, int kind, float visibility,
                       const ViewParams &params);
  void drawFoamLine(const ViewTransform &view, float visibility, bool thin,
                    const ViewParams &params);
  void drawBody(const ViewTransform &view, float visibility, const ViewParams &params, bool tinted);
  void drawDeepBand(const ViewTransform &view, float visibility, const ViewParams &params);
  void drawTiledStrip(const ViewTransform &view, const NamedCell *picture, double xPhase,
                      const Point2D &worldTopLeft, const Point2D &worldBottomRight, double y1,
                      double y2, float visibility);

  KVertexList *getStripList() const { return m_stripList; }
  KVertexList *getEdgeList() const { return m_edgeList; }
  KVertexList *getColumnList() const { return m_columnList; }
  KVertexList *getTileList() const { return m_tileList; }

private:
  void buildSprings();
  void buildGenerators();
  void buildLayers();
  void deleteLayers();
  void updateEngines();
  // The borrowed engines, oldest particles first; the bubbles stay hidden
  // while the level's water is now space.
  void drawEngines(const ViewTransform &view, float visibility);
  static void drawDriftLayer(DriftLayer *layer, const Matrix &view, float visibility);
  static void drawLightRays(LightRays *rays, const Matrix &view, float visibility);
  // The columns a view draws: three beyond each side of it.
  struct ColumnRun {
    int first = 0;
    int count = 0;
  };
  ColumnRun columnRun(const ViewTransform &view) const;
  // The x of a drawn column, pushed outwards at the ends of the run while a
  // transition scales the view.
  double drawnColumnX(const ColumnRun &run, int runIndex, const ViewParams &params) const;
  // Alpha 0 at the first and last column of the window with soft edges.
  bool isSoftEdgeColumn(int column) const;
  void ensureVertexLists();

  PlayServices *m_gameWindow = nullptr;
  FoamParticles *m_foamEngine = nullptr;
  AirBubbleParticles *m_bubbleEngine = nullptr;
  SplashParticles *m_splashEngine = nullptr;
  DriftLayer *m_driftLayerA = nullptr;
  DriftLayer *m_driftLayerB = nullptr;
  DriftLayer *m_driftLayerC = nullptr;
  LightRays *m_backLightRays = nullptr;
  LightRays *m_frontLightRays = nullptr;

  Point2D m_topLeft;
  Point2D m_bottomRight;
  double m_windowCentre = 0.0;
  double m_maxWindowWidth = 0.0;
  double m_maxVisibleHeight = 0.0;
  double m_windowWidth = 0.0;
  double m_visibleHeight = 0.0;
  double m_columnSpacing = 20.0;
  int m_ringStart = 0;
  double m_windowStart = 0.0;
  double m_windowRemainder = 0.0;
  double m_stillLine = 0.0;
  float m_phaseA = 0.0f;
  float m_phaseB = 0.0f;

  bool m_skyGradient = false;
  bool m_skyGradientDelayed = false;
  double m_skyGradientOffset = 0.0;
  double m_skyGradientHeight = 0.0;
  bool m_depthGradient = false;
  double m_depthGradientHeight = 0.0;
  bool m_surface = false;
  bool m_perspectiveSurface = false;
  bool m_softEdges = false;
  double m_waveStrength = 0.0;
  double m_driftSize = 0.0;
  float m_foamLineScale = 1.0f;
  int m_style = 0;
  bool m_driftFlags[3] = {false, false, false};
  bool m_backRaysFlag = false;
  bool m_frontRaysFlag = false;

  std::vector<WaterSpring> m_springs;
  std::vector<WaveGenerator> m_generators;

  ImageMap *m_tileClay = nullptr;
  ImageMap *m_tileCell = nullptr;
  ImageMap *m_foamClay = nullptr;
  ImageMap *m_foamCell = nullptr;
  ImageMap *m_white = nullptr;
  float m_bandTextureFactor = 0.5f;
  float m_tileUFactor = 1.0f;

  KVertexList *m_stripList = nullptr;
  KVertexList *m_edgeList = nullptr;
  KVertexList *m_columnList = nullptr;
  KVertexList *m_tileList = nullptr;

  bool m_started = false;
};
