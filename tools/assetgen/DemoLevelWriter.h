#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DemoRoom.h"

// A demo multi-level in full: its file in "multilevels/", and for each
// sub-level a settings file and a content file, each where the game's own
// loaders look. Every sub-level is one office room (DemoRoom); the first is
// seen again at a quarter of its size inside the second. The output is the
// same bytes on every run.
//
// Three sets: the office (DemoLevels::kMultiLevelName), the multi-level the
// play screen starts on (kPlayMultiLevelName: rooms with a narrow gap, named
// for the boost tip and a transition of their own) and the crowded bench
// room (kBenchMultiLevelName); and the office level of the catalogue's
// variants (kOfficeLevelName).
class DemoLevelWriter {
public:
  // Handed to every record reader of the content files.
  static const int kContentVersion = 1;

  enum Set { OFFICE = 0, PLAY = 1, BENCH = 2, OFFICE_VARIANTS = 3 };

  explicit DemoLevelWriter(std::string baseFolder, Set set = OFFICE);

  // Needs the tree's atlas, animations and entity geometry in place
  // (AssetTreeWriter): the records name those pictures and creatures. It
  // points the engine's base path at the tree and releases the registries
  // it filled (pictures, animations, entity definitions) when done. False
  // when any file failed (each failure is in getErrors).
  bool writeAll();

  const std::vector<std::string> &getErrors() const { return m_errors; }

private:
  bool writeMultiLevel();
  // Of the sub-level at that place of the set.
  bool writeSettings(size_t index, const DemoRoom &room);
  bool writeContent(size_t index, const DemoRoom &room);
  void error(const std::string &text);

  std::string m_base;
  Set m_set;
  std::vector<std::string> m_errors;
};
