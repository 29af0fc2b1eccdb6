#pragma once

#include <string>
#include <vector>

// One point of a zoom table: from this player area on, the camera zoom is
// multiplied by factor (active says whether the table applies at all).
struct ZoomPoint {
  double size = 0.0;
  double factor = 1.0;
  bool active = false;
};

// A sub-level's own zoom tables, made empty by the multi-level reader and
// filled by SpecialZoom for the sub-level's name.
struct ZoomCurves {
  std::vector<ZoomPoint> first;
  std::vector<ZoomPoint> second;
};

// The per-level exceptions to the zoom that follows the player's size. It
// holds no data of its own, only the operations.
class SpecialZoom {
public:
  static SpecialZoom *getInstance();
  static void deleteInstance();

  // Empties both tables of the record, then fills them for that level name.
  // No level lists special tables yet, so every record stays empty.
  void getLevelCurves(const std::string &levelName, ZoomCurves &curves);

private:
  SpecialZoom() = default;
  SpecialZoom(const SpecialZoom &) = delete;
  SpecialZoom &operator=(const SpecialZoom &) = delete;

  static SpecialZoom *s_instance;
};
