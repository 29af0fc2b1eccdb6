#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class Camera;
class ElementDefinedArea;
class ElementEngine;
class ElementGooStart;
class ElementPath;
class ElementPointList;
class ElementSnow;
class GrowthCurve;
class ViewTransform;
class LevelWater;
struct ViewParams;

// One playable sub-level of a multi-level: its settings (read from the level
// name plus ".xml" in the levels folder), the element lists other parts look
// up by kind, its water areas and the element engine that holds its layers.
// The multi-level creates it, gives it its engine, loads it and then places
// it inside the multi-level (scale, position, triggers).
class Level {
public:
  enum ViewType { VIEW_SIDE_AIR = 0, VIEW_SIDE_WATER = 1, VIEW_TOP_DOWN = 2 };
  enum ArtType { ART_CLASSIC = 0, ART_CELL = 1, ART_CLAY = 2 };

  Level();
  ~Level();
  Level(const Level &) = delete;
  Level &operator=(const Level &) = delete;

  // Back to a fresh level: no name, every setting at its default, empty
  // element lists, no water list, no engine, no curve.
  void setDefaults();

  // Ownership of the engine passes to the level.
  void setElementEngine(ElementEngine *engine);
  ElementEngine *getElementEngine() const { return m_engine; }

  // Reads the settings file and the content file of that name, keeps the
  // name and runs the engine's two finishing steps. Missing or damaged
  // files leave defaults (and an empty level) with a log line.
  void load(const std::string &name, bool editing);
  // The settings file alone; its "elementengine" child makes the layers.
  void readSettingsXml(const std::string &path);

  // "sidescrollair" 0, "sidescrollwater" 1, anything else 2 (exact names).
  static int parseViewType(const std::string &name);
  // "classic" 0, "clay" 2, anything else 1 (exact names).
  static int parseArtType(const std::string &name);

  std::string getName() const { return m_name; }
  // This sub-level's position in its multi-level's list; -1 before it joins.
  int getIndex() const { return m_index; }
  void setIndex(int index) { m_index = index; }

  // The sub-level's own view type from its settings file (0 side view in
  // air, 1 side view under water, 2 top-down); the layer readers ask it
  // before the play screen publishes it.
  int getViewType() const { return m_viewType; }
  int getArtType() const { return m_artType; }
  // -1 when the settings name no known world.
  int getWorldType() const { return m_worldType; }

  // The element lists other parts look up by kind. The layer readers append
  // to them; the elements are shared with the layers.
  std::vector<boost::shared_ptr<ElementPath>> &getPaths() { return m_paths; }
  std::vector<boost::shared_ptr<ElementPointList>> &getPointLists() { return m_pointLists; }
  std::vector<boost::shared_ptr<ElementDefinedArea>> &getDefinedAreas() { return m_definedAreas; }
  std::vector<boost::shared_ptr<ElementSnow>> &getSnowAreas() { return m_snowAreas; }
  void addGooStart(const boost::shared_ptr<ElementGooStart> &start) { m_gooStarts.push_back(start); }
  const std::vector<boost::shared_ptr<ElementGooStart>> &getGooStarts() const { return m_gooStarts; }
  // The level's water areas; null when the settings file could not be read.
  LevelWater *getWater() const { return m_water; }

  // Where this sub-level lies in the next one: its scale (ignored at or
  // below 1e-19, which would break the conversions) and the position of its
  // origin there.
  void setScale(double scale);
  double getScale() const { return m_scale; }
  void setPosition(const Point2D &position) { m_position = position; }
  Point2D getPosition() const { return m_position; }
  void setFudge(double fudge) { m_fudge = fudge; }
  double getFudge() const { return m_fudge; }
  void setTransitionFilterType(int type) { m_transitionFilterType = type; }
  int getTransitionFilterType() const { return m_transitionFilterType; }

  // The area that ends the sub-level; scripts may overwrite it.
  void setTriggerArea(double area) { m_triggerArea = area; }
  double getTriggerArea() const { return m_triggerArea; }
  // Special entities eaten that end the sub-level; negative: the area counts.
  void setTriggerSpecial(int count) { m_triggerSpecial = count; }
  int getTriggerSpecial() const { return m_triggerSpecial; }
  // Put the players on the player start when entering, plainly or on resume.
  void setGooToStart(bool on) { m_gooToStart = on; }
  bool getGooToStart() const { return m_gooToStart; }
  void setGooToStartResume(bool on) { m_gooToStartResume = on; }
  bool getGooToStartResume() const { return m_gooToStartResume; }

  // The growth curve that bears the level's name, looked up on first use
  // and kept; a miss is looked up again on the next call. Not owned.
  GrowthCurve *getGrowthCurve();
  // Sets the kept curve directly; null asks the curves again next time.
  void setGrowthCurve(GrowthCurve *curve) { m_growthCurve = curve; }
  double getGrowthRate() const { return m_growthRate; }
  // "mprb": the two-player balanced growth rate.
  bool getMprb() const { return m_mprb; }

  // "dontshrinkplayerondamage": damage never takes area in this level.
  bool getDontShrinkPlayerOnDamage() const { return m_dontShrinkPlayerOnDamage; }
  void setDontShrinkPlayerOnDamage(bool on) { m_dontShrinkPlayerOnDamage = on; }
  // "levelgrowthcurvedamageratio": scales the area that damage takes.
  double getGrowthCurveDamageRatio() const { return m_growthCurveDamageRatio; }
  void setGrowthCurveDamageRatio(double ratio) { m_growthCurveDamageRatio = ratio; }

  // The layers after which the engine's water passes are drawn, and the
  // layer that scripts put new entities into.
  int getCharacterLayerNum() const { return m_characterLayerNum; }
  int getDrawFarBackWaterAfterLayer() const { return m_drawFarBackWaterAfterLayer; }
  int getDrawBackWaterAfterLayer() const { return m_drawBackWaterAfterLayer; }
  int getDrawFrontWaterFadeAfterLayer() const { return m_drawFrontWaterFadeAfterLayer; }
  bool hasDrawFrontWaterFadeAfterLayer() const { return m_hasDrawFrontWaterFadeAfterLayer; }
  int getDrawFrontWaterAfterLayer() const { return m_drawFrontWaterAfterLayer; }

  // The level's bounds in level units.
  double getEdgeLeft() const { return m_edgeLeft; }
  double getEdgeRight() const { return m_edgeRight; }
  double getEdgeTop() const { return m_edgeTop; }
  double getEdgeBottom() const { return m_edgeBottom; }

  double getSmallScreenZoomMod() const { return m_smallScreenZoomMod; }
  double getSmallScreenZoomReducesSpeedRatio() const { return m_smallScreenZoomReducesSpeedRatio; }
  bool getForceWaterLevelDrag() const { return m_forceWaterLevelDrag; }
  double getScaleAttraction() const { return m_scaleAttraction; }
  bool getUseTopDownUfo() const { return m_useTopDownUfo; }
  bool isWaterButNotInSpace() const { return m_waterButNotInSpace; }
  bool getHasShadows() const { return m_hasShadows; }

  // Water and sky.
  double getWaterLevel() const { return m_waterLevel; }
  bool getHasAirSky() const { return m_hasAirSky; }
  int getSkyColourType() const { return m_skyColourType; }
  double getAirSkyBottomWorldY() const { return m_airSkyBottomWorldY; }
  double getAirSkyMidWorldY() const { return m_airSkyMidWorldY; }
  double getAirSkyTopWorldY() const { return m_airSkyTopWorldY; }
  bool getHasBackgroundColour() const { return m_hasBackgroundColour; }
  double getBackgroundR() const { return m_backgroundR; }
  double getBackgroundG() const { return m_backgroundG; }
  double getBackgroundB() const { return m_backgroundB; }

  // Scripts may switch these during play.
  bool getCanGetStuck() const { return m_canGetStuck; }
  void setCanGetStuck(bool on) { m_canGetStuck = on; }
  bool getMoreVisibleHelperArrows() const { return m_moreVisibleHelperArrows; }
  void setMoreVisibleHelperArrows(bool on) { m_moreVisibleHelperArrows = on; }

  // Whole-level passes through the engine's layers: mark the pictures and
  // the sounds every element uses, and bring every entity's visual parts to
  // its current pose.
  void markImagesUsed();
  void markSoundsUsed();
  void placeEntityParts();

  // Darkens the screen outside the level's edges on screens with side
  // insets; fade and the camera's visibility fade it in. With repeat it
  // draws only when the last call without repeat drew.
  void drawOutsideEdges(const Camera &camera, bool repeat, double fade);
  // Outlines the level's edges.
  void drawEdgeRect(const ViewTransform *view);

  // What lies behind everything else of the level, drawn first in the
  // backdrop pass through that pass's view.
  void drawSkyBackdrop(const ViewTransform &view, double visibility, const ViewParams &params);

protected:
  void clearContent();
  // The content file: its version, then the engine reads the layers' records.
  void readContent(const std::string &path);

  // Set by loading: the name the level was loaded under.
  std::string m_name;
  std::vector<boost::shared_ptr<ElementPath>> m_paths;
  std::vector<boost::shared_ptr<ElementPointList>> m_pointLists;
  std::vector<boost::shared_ptr<ElementDefinedArea>> m_definedAreas;
  std::vector<boost::shared_ptr<ElementSnow>> m_snowAreas;
  LevelWater *m_water = nullptr; // owned
  ElementEngine *m_engine = nullptr;     // owned
  int m_worldType = -1;
  bool m_waterButNotInSpace = false;
  bool m_hasShadows = true;
  double m_edgeLeft = -2000.0, m_edgeRight = 2000.0, m_edgeTop = -2000.0, m_edgeBottom = 2000.0;
  double m_smallScreenZoomMod = 1.0;
  double m_smallScreenZoomReducesSpeedRatio = 1.0;
  bool m_forceWaterLevelDrag = false;
  double m_scaleAttraction = 1.0;
  bool m_dontShrinkPlayerOnDamage = false;
  double m_growthCurveDamageRatio = 1.0;
  bool m_useTopDownUfo = false;
  int m_characterLayerNum = 7;
  int m_drawFarBackWaterAfterLayer = 3;
  int m_drawBackWaterAfterLayer = 4;
  bool m_hasDrawFrontWaterFadeAfterLayer = false;
  int m_drawFrontWaterFadeAfterLayer = 6;
  int m_drawFrontWaterAfterLayer = 7;
  GrowthCurve *m_growthCurve = nullptr;
  double m_growthRate = 0.1;
  bool m_mprb = true;
  std::vector<boost::shared_ptr<ElementGooStart>> m_gooStarts;
  bool m_gooToStart = false;
  bool m_gooToStartResume = false;
  int m_transitionFilterType = 0;
  double m_fudge = 1.0;
  double m_scale = 1.0;
  Point2D m_position;
  double m_triggerArea = 100000.0;
  int m_triggerSpecial = -1;
  int m_viewType = VIEW_TOP_DOWN;
  int m_artType = ART_CELL;
  double m_waterLevel = 0.0;
  bool m_hasAirSky = false;
  int m_skyColourType = 0;
  double m_airSkyBottomWorldY = 1600.0, m_airSkyMidWorldY = 1000.0, m_airSkyTopWorldY = -2600.0;
  bool m_hasBackgroundColour = false;
  double m_backgroundR = 0.0, m_backgroundG = 0.0, m_backgroundB = 0.0;
  bool m_edgesDrawn = false;
  int m_index = -1;
  bool m_canGetStuck = true;
  bool m_moreVisibleHelperArrows = false;
};
