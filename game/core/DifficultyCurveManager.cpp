/*
 * Loads two sections of named curves from a binary file and hands them out by name. The first
 * getInstance call creates the manager and loads the file; the maps own the curves, so a pointer
 * from findCurve lasts only until the next loadFile or deleteInstance.
 */
#include "core/DifficultyCurveManager.h"

#include "data/BinaryFile.h"
#include "KEngine.h"
#include "data/Paths.h"

#include <cmath>

DifficultyCurveManager *DifficultyCurveManager::s_instance = nullptr;

namespace {

// A curve on file: a name (length word, at least its NUL) and a point count.
const int32_t kMinCurveBytes = 4 + 1 + 4;
const int32_t kPointBytes = 8 + 8;

} // namespace

DifficultyCurveManager::DifficultyCurveManager() : m_fileName("difficultycurves.bin") {}

DifficultyCurveManager *DifficultyCurveManager::getInstance() {
  if (!s_instance) {
    s_instance = new DifficultyCurveManager();
    // The instance is set before loading and stays after a failure, so later calls return it with
    // empty sections and do not retry.
    s_instance->load();
  }
  return s_instance;
}

void DifficultyCurveManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void DifficultyCurveManager::load() { loadFile(Paths::getInstance()->getEditableDirectFolder() + m_fileName); }

bool DifficultyCurveManager::loadFile(const std::string &path) {
  // Emptied before the file is opened, so every failure below leaves no curves.
  for (Section &section : m_sections)
    section.clear();

  BinaryFile file;
  if (!file.openForRead(path))
    return false;

  // Read into fresh maps so a file that breaks off half-way adds nothing.
  Section read[2];
  bool valid = true;
  for (int s = 0; s < 2 && valid; ++s) {
    int32_t count = file.readCount(kMinCurveBytes);
    for (int32_t c = 0; c < count && valid; ++c) {
      std::string name = file.readString();
      std::unique_ptr<DifficultyCurve> curve(new DifficultyCurve());
      int32_t points = file.readCount(kPointBytes);
      for (int32_t p = 0; p < points; ++p) {
        double x = file.readDouble();
        double y = file.readDouble();
        // One infinite or NaN coordinate rejects the whole file, so leaving the loop in mid-curve
        // does no harm.
        if (!std::isfinite(x) || !std::isfinite(y)) {
          valid = false;
          break;
        }
        curve->addPoint(Point2D(x, y));
      }
      valid = valid && file.ok();
      if (valid)
        read[s][name] = std::move(curve);
    }
    valid = valid && file.ok();
  }
  file.close();

  if (!valid) {
    logMessage("%s is corrupt; no difficulty curves loaded", path.c_str());
    return false;
  }
  // Both sections are handed over together, only after everything has been read.
  for (int s = 0; s < 2; ++s)
    m_sections[s].swap(read[s]);
  return true;
}

DifficultyCurve *DifficultyCurveManager::findCurve(std::string name, int section) {
  if (section < 0 || section > 1)
    return nullptr;
  Section::iterator it = m_sections[section].find(name);
  return it == m_sections[section].end() ? nullptr : it->second.get();
}
