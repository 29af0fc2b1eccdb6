/*
 * Loads a level from its two files, keeps its settings and owns its element engine and water. The
 * order of use is setDefaults, which deletes the old engine, then setElementEngine, then load:
 * without an engine the content after the version number is not read. load takes the settings
 * before the content, since the layers use the level's view type and water while they fill. The
 * image, sound and preview calls pass through to the engine, the growth curve is borrowed from the
 * shared manager, and drawOutsideEdges covers the screen beyond the edges read here.
 */
#include "world/Level.h"

#include "core/Options.h"
#include "core/WorldNames.h"
#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "world/GrowthCurveManager.h"
#include "world/SkyBackdrop.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Manager.h"
#include "world/ElementEngine.h"
#include "world/LevelWater.h"

#include <algorithm>

namespace {

double clamp01(double value) { return std::min(1.0, std::max(0.0, value)); }

} // namespace

// setDefaults begins by deleting m_water and m_engine, so both must already be null when this body
// runs.
Level::Level() { setDefaults(); }

Level::~Level() { clearContent(); }

void Level::clearContent() {
  // Both pointers are nulled after the delete because setDefaults and the destructor each run this
  // again. m_growthCurve is not freed with them: the manager owns it.
  delete m_water;
  m_water = nullptr;
  delete m_engine;
  m_engine = nullptr;
  m_paths.clear();
  m_pointLists.clear();
  m_definedAreas.clear();
  m_snowAreas.clear();
  m_gooStarts.clear();
}

void Level::setDefaults() {
  clearContent();
  m_name.clear();
  m_worldType = -1;
  m_waterButNotInSpace = false;
  m_hasShadows = true;
  m_edgeLeft = -2000.0;
  m_edgeRight = 2000.0;
  m_edgeTop = -2000.0;
  m_edgeBottom = 2000.0;
  m_smallScreenZoomMod = 1.0;
  m_smallScreenZoomReducesSpeedRatio = 1.0;
  m_forceWaterLevelDrag = false;
  m_scaleAttraction = 1.0;
  m_dontShrinkPlayerOnDamage = false;
  m_growthCurveDamageRatio = 1.0;
  m_useTopDownUfo = false;
  m_characterLayerNum = 7;
  m_drawFarBackWaterAfterLayer = 3;
  m_drawBackWaterAfterLayer = 4;
  m_hasDrawFrontWaterFadeAfterLayer = false;
  m_drawFrontWaterFadeAfterLayer = 6;
  m_drawFrontWaterAfterLayer = 7;
  m_growthCurve = nullptr;
  m_growthRate = 0.1;
  m_mprb = true;
  m_gooToStart = false;
  m_gooToStartResume = false;
  m_transitionFilterType = 0;
  m_fudge = 1.0;
  m_scale = 1.0;
  m_position = Point2D(0, 0);
  m_triggerArea = 100000.0;
  m_triggerSpecial = -1;
  m_viewType = VIEW_TOP_DOWN;
  m_artType = ART_CELL;
  m_waterLevel = 0.0;
  m_hasAirSky = false;
  m_skyColourType = 0;
  m_airSkyBottomWorldY = 1600.0;
  m_airSkyMidWorldY = 1000.0;
  m_airSkyTopWorldY = -2600.0;
  m_hasBackgroundColour = false;
  m_backgroundR = 0.0;
  m_backgroundG = 0.0;
  m_backgroundB = 0.0;
  m_edgesDrawn = false;
  m_index = -1;
  m_canGetStuck = true;
  m_moreVisibleHelperArrows = false;
}

void Level::setElementEngine(ElementEngine *engine) {
  // Passing the engine already held must do nothing; otherwise the delete below would free the
  // very object that is then kept. The level owns what it is given.
  if (engine == m_engine)
    return;
  delete m_engine;
  m_engine = engine;
}

int Level::parseViewType(const std::string &name) {
  if (name == "sidescrollair")
    return VIEW_SIDE_AIR;
  if (name == "sidescrollwater")
    return VIEW_SIDE_WATER;
  return VIEW_TOP_DOWN;
}

int Level::parseArtType(const std::string &name) {
  if (name == "classic")
    return ART_CLASSIC;
  if (name == "clay")
    return ART_CLAY;
  return ART_CELL;
}

void Level::load(const std::string &name, bool editing) {
  const std::string folder = Paths::getInstance()->getLevelsFolder();
  readSettingsXml(folder + name + ".xml");
  readContent(folder + name + ".bin");
  m_name = name;
  if (m_engine) {
    m_engine->finishLoad(editing);
    m_engine->finishLoadLayers(editing);
  }
}

void Level::readContent(const std::string &path) {
  BinaryFile file;
  if (!file.openForRead(path)) {
    DebugLog::getInstance()->write("Level content not found, level left empty: " + path);
    return;
  }
  const int version = file.readInt();
  if (!file.ok()) {
    DebugLog::getInstance()->write("Level content too short for its version, level left empty: " +
                                   path);
    return;
  }
  // The engine's reader logs damage further on itself.
  if (m_engine)
    m_engine->readBinary(file, version, this);
}

void Level::readSettingsXml(const std::string &path) {
  XmlDocument document;
  document.loadFile(path);
  XmlElement root = document.isLoaded() ? document.getRoot() : XmlElement();
  if (!root.isValid()) {
    DebugLog::getInstance()->write("Level settings not read, defaults kept: " + path);
    return;
  }

  bool sideScroll = false;
  // getBool and getString return 0 when the key was read. sidescroll is the fallback: true on its
  // own gives VIEW_SIDE_WATER with classic art, but a viewtype of "sidescrollair" beside it
  // changes that to VIEW_SIDE_AIR and lets arttype count.
  if (root.getBool("sidescroll", sideScroll) == 0)
    m_viewType = sideScroll ? VIEW_SIDE_WATER : VIEW_TOP_DOWN;
  std::string viewType;
  if (root.getString("viewtype", viewType) == 0) {
    m_viewType = parseViewType(viewType);
    std::string artType;
    root.getString("arttype", artType);
    m_artType = parseArtType(artType);
  } else {
    // Levels from before the view-type key are all classic art.
    m_artType = ART_CLASSIC;
  }
  delete m_water;
  // Made before the content is read, because Layer::readBinary offers its water areas to this
  // object. When the settings cannot be read, the function has already returned and m_water is
  // left as it was.
  m_water = LevelWater::make();

  int waterLevel = 0;
  root.getInt("waterlevel", waterLevel);
  m_waterLevel = waterLevel;
  std::string world;
  root.getString("worldtype", world);
  m_worldType = worldFromInternalName(world);
  root.getBool("waterbutnowinspace", m_waterButNotInSpace);
  root.getBool("hasshadows", m_hasShadows);
  root.getBool("hasairsky", m_hasAirSky);
  root.getInt("skycolourtype", m_skyColourType);
  root.getDouble("airskybottomworldy", m_airSkyBottomWorldY);
  root.getDouble("airskymidworldy", m_airSkyMidWorldY);
  root.getDouble("airskytopworldy", m_airSkyTopWorldY);
  root.getBool("hasbackgroundcolour", m_hasBackgroundColour);
  root.getDouble("backgroundr", m_backgroundR);
  root.getDouble("backgroundg", m_backgroundG);
  root.getDouble("backgroundb", m_backgroundB);
  root.getDouble("edgeleft", m_edgeLeft);
  root.getDouble("edgetop", m_edgeTop);
  root.getDouble("edgeright", m_edgeRight);
  root.getDouble("edgebottom", m_edgeBottom);
  root.getDouble("smallscreenzoommod", m_smallScreenZoomMod);
  root.getDouble("sszoomreducesspeedrat", m_smallScreenZoomReducesSpeedRatio);
  root.getBool("forcewaterleveldrag", m_forceWaterLevelDrag);
  root.getDouble("scaleAttraction", m_scaleAttraction);
  root.getBool("dontshrinkplayerondamage", m_dontShrinkPlayerOnDamage);
  root.getDouble("levelgrowthcurvedamageratio", m_growthCurveDamageRatio);
  root.getBool("usetopdownufo", m_useTopDownUfo);
  root.getDouble("growthrate", m_growthRate);
  root.getBool("mprb", m_mprb);
  root.getInt("characterlayernum", m_characterLayerNum);
  root.getInt("drawfarbackwaterafterlayer", m_drawFarBackWaterAfterLayer);
  root.getInt("drawbackwaterafterlayer", m_drawBackWaterAfterLayer);
  root.getBool("hasdrawfrontwaterfadeafterlayer", m_hasDrawFrontWaterFadeAfterLayer);
  root.getInt("drawfrontwaterfadeafterlayer", m_drawFrontWaterFadeAfterLayer);
  root.getInt("drawfrontwaterafterlayer", m_drawFrontWaterAfterLayer);

  root.resetChildCursor();
  // Read last: Layer::readXml shifts the priority of its start points by this level's view type,
  // which has to be settled by then.
  XmlElement engineElement = root.nextChild("elementengine");
  if (engineElement.isValid() && m_engine)
    m_engine->readXml(engineElement, this);
}

void Level::setScale(double scale) {
  // Zero, negative values and NaN all fail this test and leave the old scale in place.
  if (scale > 1e-19)
    m_scale = scale;
}

GrowthCurve *Level::getGrowthCurve() {
  // A miss is not remembered: while no curve bears the name, each call searches again. A found
  // pointer is kept until setDefaults, so the manager must keep its curves that long.
  if (!m_growthCurve)
    m_growthCurve = GrowthCurveManager::getInstance()->find(m_name);
  return m_growthCurve;
}

void Level::markImagesUsed() {
  if (m_engine)
    m_engine->markImagesUsed();
}

void Level::markSoundsUsed() {
  if (m_engine)
    m_engine->markSoundsUsed();
}

void Level::placeEntityParts() {
  if (m_engine)
    m_engine->drawPreviewEntities();
}

void Level::drawOutsideEdges(const Camera &camera, bool repeat, double fade) {
  // f stays 0 up to a fade of 0.5 and reaches 1 at a fade of 1; 0.75 gives 0.5, squared to 0.25.
  // It scales how far each bar reaches in from the screen border.
  double f = clamp01((fade - 0.5) * 2.0);
  f *= f;
  // A repeat pass goes on only when the last completed non-repeat pass drew a bar; otherwise it
  // stops before a view is set up.
  if (repeat && !m_edgesDrawn)
    return;

  // Like every draw pass, a camera faded out skips this one.
  if (camera.getVisibility() <= 0.0001)
    return;

  bool drew = false;
  if (Manager::getScreenInsetLeft() > 0 || Manager::getScreenInsetRight() > 0) {
    Options *options = Options::getInstance();
    ViewTransform view;
    setFromCamera(view, camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                  options->getActiveHeight(), false, ViewParams());
    const double left = view.worldToScreenX(m_edgeLeft);
    const double top = view.worldToScreenY(m_edgeTop);
    const double right = view.worldToScreenX(m_edgeRight);
    const double bottom = view.worldToScreenY(m_edgeBottom);
    double alpha = clamp01((camera.getVisibility() - 0.5) * 2.0);
    alpha *= alpha;
    const double width = options->getWidth();
    const double height = options->getHeight();
    // Moves the bar's inner edge from the screen border at f = 0 to the level edge at f = 1: with
    // width 1000, right 800 and f 0.25 it lies at 0.75 * 200 + 800 = 950.
    const double fadedRight = (1.0 - f) * (width - right) + right;
    Shapes *shapes = Shapes::getInstance();
    if (left > 0) {
      shapes->drawFilledRect(nullptr, 0, 0, left * f, height, 0, 0, 0, alpha);
      drew = true;
    }
    if (right < width) {
      shapes->drawFilledRect(nullptr, fadedRight, 0, width, height, 0, 0, 0, alpha);
      drew = true;
    }
    if (top > 0) {
      // The top and bottom bars span only the gap between the side bars, so a half-transparent
      // corner is not darkened twice. The max and min keep the span on screen when a level edge
      // lies beyond it.
      shapes->drawFilledRect(nullptr, std::max(0.0, left * f), 0, std::min(width, fadedRight),
                             top * f, 0, 0, 0, alpha);
      drew = true;
    }
    if (bottom < height) {
      const double fadedBottom = (1.0 - f) * (height - bottom) + bottom;
      shapes->drawFilledRect(nullptr, std::max(0.0, left * f), fadedBottom,
                             std::min(width, fadedRight), height, 0, 0, 0, alpha);
      drew = true;
    }
  }
  // Without a left or right screen inset drew is still false here, so repeat passes then draw
  // nothing.
  if (!repeat)
    m_edgesDrawn = drew;
}

void Level::drawEdgeRect(const ViewTransform *view) {
  Shapes::getInstance()->drawRect(view, m_edgeLeft, m_edgeTop, m_edgeRight, m_edgeBottom, 0.5, 0.5,
                                  1.0, 1.0);
}

void Level::drawSkyBackdrop(const ViewTransform &view, double visibility,
                            const ViewParams & /*params*/) {
  SkyBackdrop::draw(*this, view, visibility);
}
