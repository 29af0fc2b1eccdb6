#include "world/GrowthCurveManager.h"

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "KEngine.h"

#include <cmath>

GrowthCurveManager *GrowthCurveManager::s_instance = nullptr;

GrowthCurveManager::GrowthCurveManager() : m_fileName("growthcurves.bin") {}

GrowthCurveManager *GrowthCurveManager::getInstance() {
  if (!s_instance) {
    s_instance = new GrowthCurveManager();
    s_instance->load();
  }
  return s_instance;
}

void GrowthCurveManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void GrowthCurveManager::load() { loadFile(Paths::getInstance()->getEditableDirectFolder() + m_fileName); }

bool GrowthCurveManager::loadFile(const std::string &path) {
  m_curves.clear();
  BinaryFile file;
  if (!file.openForRead(path))
    return false;

  // A count of 0 or less means none. Larger counts are taken at their word
  // only as far as the file goes: every curve and point read consumes bytes
  // or fails, and the loops stop at the first failure, so a damaged count
  // can neither run the loop on nor fill memory beyond the file's size.
  const int32_t count = file.readInt();
  int kept = 0;
  for (int32_t c = 0; c < count && file.ok(); ++c) {
    std::string name = file.readString();
    const int32_t n = file.readInt();
    std::unique_ptr<GrowthCurve> curve(new GrowthCurve());
    for (int32_t p = 0; p < n && file.ok(); ++p) {
      double x = file.readDouble();
      double y = file.readDouble();
      curve->addPoint(Point2D(x, y));
    }
    // A curve cut short would clamp at a wrong last point: keep only whole ones.
    if (!file.ok())
      break;
    m_curves[name] = std::move(curve);
    ++kept;
  }
  const bool whole = file.ok();
  file.close();
  if (!whole)
    logMessage("%s is damaged; kept the %d whole curves before the damage", path.c_str(), kept);
  return whole;
}

GrowthCurve *GrowthCurveManager::find(std::string name) {
  auto it = m_curves.find(name);
  return it == m_curves.end() ? nullptr : it->second.get();
}

double GrowthCurveManager::valueAt(const GrowthCurve *curve, double x) { return curve ? curve->valueAt(x) : 0.0; }

double GrowthCurveManager::solveGrowth(const GrowthCurve *curve, double total, double scale) {
  if (!curve || curve->isEmpty())
    return 1.0;
  if (total <= 1.0)
    return 0.1;
  const double k = scale;
  double lo = total - k * curve->valueAt(total);
  if (lo <= 0.0)
    lo = 0.1;
  double hi = total;
  double m = k * curve->valueAt(lo);
  if (lo + m > total)
    return m;

  const int kMaxRounds = 20;
  int rounds = 0;
  double error;
  do {
    double mid = (lo + hi) * 0.5;
    m = k * curve->valueAt(mid);
    if (mid + m > total)
      hi = mid;
    else
      lo = mid;
    ++rounds;
    error = std::fabs((mid + m) / total - 1.0);
  } while (error > 0.001 && rounds < kMaxRounds);
  if (rounds >= kMaxRounds)
    DebugLog::getInstance()->write("maxIteration reached");
  return m;
}
