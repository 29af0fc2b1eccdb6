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

  // Empties both tables of the record, then fills them for that level name,
  // compared whole and case-sensitively; other names leave them empty.
  void getLevelCurves(const std::string &levelName, ZoomCurves &curves);

  // Append one point; a null record is ignored.
  void addFirstTablePoint(ZoomCurves *curves, double size, double factor, bool active);
  void addSecondTablePoint(ZoomCurves *curves, double size, double factor, bool active);

  // The table's factor at that player area: linear between the points
  // around it, the end points' values beyond them; 1.0 and inactive for an
  // empty table.
  void interpolate(const std::vector<ZoomPoint> &table, double size, double &factor,
                   bool &active) const;
  // From the second table; a null record gives 1.0, inactive.
  void getFactor(const ZoomCurves *curves, double size, double &factor, bool &active) const;
  // Always 1.0 and inactive: the first table is built but nothing reads it.
  void defaultFactor(const ZoomCurves *curves, bool twoPlayerSplit, double size, double &factor,
                     bool &active) const;

private:
  SpecialZoom() = default;
  SpecialZoom(const SpecialZoom &) = delete;
  SpecialZoom &operator=(const SpecialZoom &) = delete;

  static SpecialZoom *s_instance;
};
