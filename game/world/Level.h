#pragma once

#include <string>

class GrowthCurve;

// One playable sub-level of a multi-level. Its identity and the growth
// settings are here so far; the other settings, the element lists and the
// engine join it when level loading arrives.
class Level {
public:
  Level();

  // Back to a fresh level: no name, every setting at its default, no curve.
  void setDefaults();

  std::string getName() const { return m_name; }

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
  bool m_dontShrinkPlayerOnDamage = false;
  double m_growthCurveDamageRatio = 1.0;
  GrowthCurve *m_growthCurve = nullptr;
};
