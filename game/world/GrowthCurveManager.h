#pragma once

#include "world/GrowthCurve.h"

#include <map>
#include <memory>
#include <string>

// The named growth curves of "growthcurves.bin", read once. A level's curve
// bears the level's name; growth and damage ask the solver how much of an
// amount one step applies.
class GrowthCurveManager {
public:
  // Created, and the file read, on first use.
  static GrowthCurveManager *getInstance();
  // Frees every curve; pointers handed out by find die with it.
  static void deleteInstance();

  // Reads the editable asset folder's curve file. A missing file leaves no
  // curves and logs nothing.
  void load();
  // Replaces the curves with those of the file at path; curves handed out
  // before are freed. A damaged file is logged and keeps the whole curves
  // before the damage. True when the file was read whole.
  bool loadFile(const std::string &path);

  // The curve of that name, or null.
  GrowthCurve *find(std::string name);

  // The curve's value at x; 0 without a curve or points.
  static double valueAt(const GrowthCurve *curve, double x);
  // The part of total applied as growth with strength scale: k * f(x) for
  // the x where x + k * f(x) = total, found by bisection to 0.1 %. 1.0 for
  // a curve without points, 0.1 for a total of 1 or less. Callers clamp a
  // negative result themselves.
  static double solveGrowth(const GrowthCurve *curve, double total, double scale);

private:
  GrowthCurveManager();
  GrowthCurveManager(const GrowthCurveManager &) = delete;
  GrowthCurveManager &operator=(const GrowthCurveManager &) = delete;

  static GrowthCurveManager *s_instance;

  std::map<std::string, std::unique_ptr<GrowthCurve>> m_curves;
  std::string m_fileName;
};
