/*
 * Sets up and tears down one body of water. The constructor copies the element's settings, sizes
 * the wave window from the display, the zoom and the rectangle, and then builds the springs,
 * generators, layers and vertex lists that updating and drawing work on. The particle engines are
 * not borrowed here but in start, and the destructor calls stop first to give them back.
 */
#include "entity/water/WaterArea.h"

#include <algorithm>

#include "KEngine.h"
#include "KVertexList.h"
#include "core/Options.h"
#include "entity/water/WaterTileImages.h"
#include "entity/PlayServices.h"
#include "world/ElementWater.h"
#include "world/Level.h"

namespace {

// The screen the window sizes are measured against; the design size until
// the settings exist.
void activeDisplaySize(double &width, double &height) {
  width = Options::getDesignWidth();
  height = Options::getDesignHeight();
  // The active size replaces the design size only when both its sides are positive, so width and
  // height come from one source.
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      width = options->getActiveWidth();
      height = options->getActiveHeight();
    }
  }
}

} // namespace

WaterArea::WaterArea(const ElementWater &water, Level *level) {
  m_gameWindow = PlayServices::get();
  m_topLeft = water.getCorner1At();
  m_bottomRight = water.getCorner2At();
  for (int i = 0; i < 3; ++i)
    m_driftFlags[i] = water.getPoolBit(i);
  m_style = water.getStyle();
  m_frontRaysFlag = water.hasFrontLightRays();
  m_backRaysFlag = water.hasBackLightRays();
  m_foamLineScale = water.getFoamLineScale();
  m_driftSize = water.getDriftSize();
  m_waveStrength = water.getWaveStrength();
  m_softEdges = water.hasSoftEdges();
  m_perspectiveSurface = water.hasPerspectiveSurface();
  m_surface = water.hasSurface();
  m_depthGradientHeight = water.getDepthGradientHeight();
  m_depthGradient = water.hasDepthGradient();
  m_skyGradientHeight = water.getSkyGradientHeight();
  m_skyGradientOffset = water.getSkyGradientOffset();
  m_skyGradientDelayed = water.isSkyGradientDelayed();
  m_skyGradient = water.hasSkyGradient();
  const int subLevel = level ? level->getIndex() : -1;
  const double zoom = m_gameWindow ? m_gameWindow->getZoomFactor(subLevel) : 1.0;

  double displayWidth = 0.0, displayHeight = 0.0;
  activeDisplaySize(displayWidth, displayHeight);
  // A display 1280 wide at zoom 1.5 gives 1280 * 1.5 + 600 = 2520 units, which leaves 300 spare on
  // either side when centred.
  m_maxWindowWidth = displayWidth * zoom + 600.0;
  m_maxVisibleHeight = displayHeight * zoom + 600.0;
  // Split views may look at both ends of the level at once.
  if (m_gameWindow && m_gameWindow->getCameraCount() > 1 && level)
    m_maxWindowWidth =
        std::max(m_maxWindowWidth, level->getEdgeRight() - level->getEdgeLeft() + 300.0);

  m_columnSpacing = 20.0;
  m_windowCentre = 0.0;
  m_windowRemainder = 0.0;
  m_stillLine = m_topLeft.y;
  // An area smaller than the maximum limits the window: 800 wide under a maximum of 2520 gives
  // 800.
  m_windowWidth = std::min(m_maxWindowWidth, m_bottomRight.x - m_topLeft.x);
  m_visibleHeight = std::min(m_maxVisibleHeight, m_bottomRight.y - m_topLeft.y);

  // The springs have to exist before the column list is sized below, since that size is two
  // vertices per spring.
  buildSprings();
  buildGenerators();

  WaterTileImages *tiles = WaterTileImages::getInstance();
  m_tileClay = tiles->getTileClay();
  m_tileCell = tiles->getTileCell();
  m_foamClay = tiles->getFoamClay();
  m_foamCell = tiles->getFoamCell();
  m_white = tiles->getWhitePicture();

  buildLayers();

  m_stripList = createKVertexList();
  m_edgeList = createKVertexList();
  m_columnList = createKVertexList();
  m_tileList = createKVertexList();
  // A list that could not be created stays null here; ensureVertexLists tries again before a draw.
  if (m_stripList)
    m_stripList->resize(4);
  if (m_edgeList)
    m_edgeList->resize(8);
  if (m_columnList)
    m_columnList->resize(std::max(2, 2 * getSpringCount()));
}

WaterArea::~WaterArea() {
  stop();
  deleteLayers();
  delete m_stripList;
  delete m_edgeList;
  delete m_columnList;
  delete m_tileList;
}

bool WaterArea::isClayLook() const {
  return m_style == 5 || m_style == 7 || m_style == 8 || m_style == 9;
}

bool WaterArea::contains(const Point2D &point) const {
  return m_topLeft.x < point.x && point.x < m_bottomRight.x && point.y < m_bottomRight.y;
}
