#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class ElementDefinedArea;
class ElementGooStart;
class ElementPath;
class ElementPointList;
class ElementSnow;
class GrowthCurve;
class ViewTransform;
class WaterAreaList;
struct ViewParams;

// One playable sub-level of a multi-level. Its identity and the growth
// settings are here so far; the other settings, the element lists and the
// engine join it when level loading arrives.
class Level {
public:
  Level();

  // Back to a fresh level: no name, every setting at its default, no curve.
  void setDefaults();

  std::string getName() const { return m_name; }

  // The sub-level's own view type from its settings file (0 side view in
  // air, 1 side view under water, 2 top-down); the layer readers ask it
  // before the play screen publishes it.
  int getViewType() const { return m_viewType; }

  // The element lists other parts look up by kind. The layer readers append
  // to them; the elements are shared with the layers.
  std::vector<boost::shared_ptr<ElementPath>> &getPaths() { return m_paths; }
  std::vector<boost::shared_ptr<ElementPointList>> &getPointLists() { return m_pointLists; }
  std::vector<boost::shared_ptr<ElementDefinedArea>> &getDefinedAreas() { return m_definedAreas; }
  std::vector<boost::shared_ptr<ElementSnow>> &getSnowAreas() { return m_snowAreas; }
  void addGooStart(const boost::shared_ptr<ElementGooStart> &start) { m_gooStarts.push_back(start); }
  const std::vector<boost::shared_ptr<ElementGooStart>> &getGooStarts() const { return m_gooStarts; }
  // The level's water areas; null when the settings file could not be read.
  WaterAreaList *getWaterManager() const { return m_waterAreas; }

  // What lies behind everything else of the level, drawn first in the
  // backdrop pass through that pass's view.
  void drawSkyBackdrop(const ViewTransform &view, double visibility, const ViewParams &params);

  // The growth curve that bears the level's name, looked up on first use
  // and kept; a miss is looked up again on the next call. Not owned.
  GrowthCurve *getGrowthCurve();
  // Sets the kept curve directly; null asks the curves again next time.
  void setGrowthCurve(GrowthCurve *curve) { m_growthCurve = curve; }

  // "dontshrinkplayerondamage": damage never takes area in this level.
  bool getDontShrinkPlayerOnDamage() const { return m_dontShrinkPlayerOnDamage; }
  void setDontShrinkPlayerOnDamage(bool on) { m_dontShrinkPlayerOnDamage = on; }
  // "levelgrowthcurvedamageratio": scales the area that damage takes.
  double getGrowthCurveDamageRatio() const { return m_growthCurveDamageRatio; }
  void setGrowthCurveDamageRatio(double ratio) { m_growthCurveDamageRatio = ratio; }

protected:
  // Set by loading: the name the level was loaded under.
  std::string m_name;
  std::vector<boost::shared_ptr<ElementPath>> m_paths;
  std::vector<boost::shared_ptr<ElementPointList>> m_pointLists;
  std::vector<boost::shared_ptr<ElementDefinedArea>> m_definedAreas;
  std::vector<boost::shared_ptr<ElementSnow>> m_snowAreas;
  WaterAreaList *m_waterAreas = nullptr;
  std::vector<boost::shared_ptr<ElementGooStart>> m_gooStarts;
  int m_viewType = 2;
  bool m_dontShrinkPlayerOnDamage = false;
  double m_growthCurveDamageRatio = 1.0;
  GrowthCurve *m_growthCurve = nullptr;
};
