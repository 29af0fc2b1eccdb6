#pragma once

#include "core/DifficultyCurve.h"

#include <map>
#include <memory>
#include <string>

// The named difficulty curves of "difficultycurves.bin". Section 0 holds one
// curve per level, by level name; section 1 the par times a tree gives its
// levels, each a one-point curve of the level's name.
class DifficultyCurveManager {
public:
  static DifficultyCurveManager *getInstance();
  static void deleteInstance();

  // Reads the asset folder's curve file. A missing file leaves no curves.
  void load();
  // Replaces both sections with the curves of the file at path. A file that
  // cannot be opened leaves no curves; a corrupt one is logged and leaves no
  // curves either. True when the file was read whole.
  bool loadFile(const std::string &path);

  // The curve of that name in section 0 or 1, or null.
  DifficultyCurve *findCurve(std::string name, int section);

private:
  typedef std::map<std::string, std::unique_ptr<DifficultyCurve>> Section;

  DifficultyCurveManager();
  DifficultyCurveManager(const DifficultyCurveManager &) = delete;
  DifficultyCurveManager &operator=(const DifficultyCurveManager &) = delete;

  static DifficultyCurveManager *s_instance;

  Section m_sections[2];
  std::string m_fileName;
};
