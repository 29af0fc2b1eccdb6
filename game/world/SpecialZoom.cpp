/*
 * Gives the extra zoom factor for a level at a given player size. getLevelCurves copies the rows
 * for a level name from constant tables into the caller's ZoomCurves, and getFactor later
 * interpolates over the second of those curves. The curves belong to the caller, so the shared
 * instance keeps nothing between calls. Points are appended in the order given and are not sorted,
 * and interpolate relies on rising sizes.
 */
#include "world/SpecialZoom.h"

#include <algorithm>

SpecialZoom *SpecialZoom::s_instance = nullptr;

namespace {

// Levels that show a little more once the player has grown: factor 1.0
// below s1, rising to the factor at s2 and staying there.
struct SecondTableRow {
  const char *level;
  double s1, s2, factor;
};

const SecondTableRow SECOND_TABLE[] = {
    {"at_cat1_1", 8000, 16000, 1.1},
    {"at_cat2_1", 8000, 13000, 1.04},
    {"at_cat2_1a", 4000, 6000, 1.05},
    {"hh_bear1_1", 3500, 7000, 1.1},
    {"hh_beaver1_1", 5000, 10000, 1.1},
    {"hh_greenhouse1_1", 6000, 12000, 1.1},
    {"hh_iceresurfacer2_1", 3500, 6000, 1.1},
    {"hh_snowballfight1_1", 5000, 10000, 1.1},
    {"hh_snowman2_1", 6000, 12000, 1.1},
    {"hh_snowman2_2", 4000, 10000, 1.05},
    {"me_knight1_2", 5000, 8000, 1.1},
    {"me_ranged1_1", 5000, 11000, 1.1},
    {"me_ranged1_2", 5000, 11000, 1.1},
    {"me_swordinstone1_1", 5000, 8000, 1.1},
    {"pc_airplane2_1", 9000, 12000, 1.05},
    {"pc_ants1_1", 2500, 3500, 1.11},
    {"pc_ants1easy_1", 2500, 3500, 1.11},
    {"pc_forklift1_1", 8000, 11000, 1.05},
    {"pc_truck_chase1_1", 7000, 13000, 1.05},
    {"uf_beam2_1", 3000, 7000, 1.1},
    {"uf_firefly1_1", 6000, 10000, 1.05},
    {"uf_firefly2_1", 6000, 10000, 1.05},
    {"uf_jetpacks1_1", 12000, 16000, 1.1},
    {"uf_jetpacks1_2", 13000, 19000, 1.1},
    {"uf_jetpacks2_2", 6000, 10000, 1.1},
    {"uf_ufo1_10", 7000, 15000, 1.1},
    {"uf_ufo1_10b", 7000, 15000, 1.1},
    {"uf_ufo1_12", 7000, 15000, 1.1},
    {"uf_ufo1_13", 7000, 15000, 1.1},
    {"uf_ufo1_14", 7000, 15000, 1.1},
    {"uf_ufo1_6", 5000, 10000, 1.1},
    {"uf_windmill1_1", 20000, 40000, 1.15},
};

// The first table: nothing reads it, but it is kept with the levels that
// have one, in listed order.
struct FirstTableRow {
  const char *level;
  // How many of the points are in use; the empty entries after them are never copied into a curve.
  int count;
  ZoomPoint points[3];
};

const FirstTableRow FIRST_TABLE[] = {
    {"pc_highway1_1", 3, {{1400, 0.9, true}, {10000, 0.95, true}, {11000, 1.0, false}}},
    {"pc_parking2_1", 2, {{930, 0.7, true}, {1100, 0.9, true}, {}}},
    {"uf_cow1_1", 2, {{5000, 0.8, true}, {6000, 0.9, true}, {}}},
    {"co_goo1_13", 2, {{310, 0.7, true}, {2000, 1.0, false}, {}}},
    {"co_goo1_18", 2, {{500, 0.7, true}, {30000, 1.0, false}, {}}},
    {"at_shootdiver1_1", 2, {{2300, 0.9, true}, {2400, 1.0, false}, {}}},
    {"hh_nails1_2", 1, {{2000, 0.93, true}, {}, {}}},
    {"pc_justpaperclip1_1", 1, {{1600, 0.95, true}, {}, {}}},
};

} // namespace

SpecialZoom *SpecialZoom::getInstance() {
  if (!s_instance)
    s_instance = new SpecialZoom();
  return s_instance;
}

// Calling this twice is harmless, as deleting null does nothing. A later getInstance makes a new
// object, but pointers fetched earlier are no longer valid.
void SpecialZoom::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void SpecialZoom::getLevelCurves(const std::string &levelName, ZoomCurves &curves) {
  curves.first.clear();
  curves.second.clear();
  // The search does not stop at a match, so a name listed twice would add the points of both rows
  // to one curve.
  for (const FirstTableRow &row : FIRST_TABLE)
    if (levelName == row.level)
      for (int i = 0; i < row.count; ++i)
        addFirstTablePoint(&curves, row.points[i].size, row.points[i].factor,
                           row.points[i].active);
  for (const SecondTableRow &row : SECOND_TABLE)
    if (levelName == row.level) {
      // Two points make the ramp. Below the first, interpolate repeats its 1.0 and inactive; above
      // the second, it repeats the row's factor and active.
      addSecondTablePoint(&curves, row.s1, 1.0, false);
      addSecondTablePoint(&curves, row.s2, row.factor, true);
    }
}

void SpecialZoom::addFirstTablePoint(ZoomCurves *curves, double size, double factor,
                                     bool active) {
  if (curves)
    curves->first.push_back({size, factor, active});
}

void SpecialZoom::addSecondTablePoint(ZoomCurves *curves, double size, double factor,
                                      bool active) {
  if (curves)
    curves->second.push_back({size, factor, active});
}

void SpecialZoom::interpolate(const std::vector<ZoomPoint> &table, double size, double &factor,
                              bool &active) const {
  factor = 1.0;
  active = false;
  if (table.empty())
    return;
  const size_t count = table.size();
  size_t a = 0;
  // Leaves a one past the last point smaller than size. With points at 8000 and 16000, a size of
  // 8000 gives 0, 12000 gives 1 and 20000 gives 2.
  for (size_t i = 0; i < count; ++i)
    if (table[i].size < size)
      a = i + 1;
  // A single point applies at every size, even below its own. A size equal to the first point also
  // ends here, because the comparison above is strict.
  if (count == 1 || a == 0) {
    factor = table[0].factor;
    active = table[0].active;
    return;
  }
  if (a == count) {
    factor = table[count - 1].factor;
    active = table[count - 1].active;
    return;
  }
  const ZoomPoint &p0 = table[a - 1];
  const ZoomPoint &p1 = table[a];
  // The divisor is positive, since p0 is smaller than size and p1 is not. For 12000 between 8000
  // at 1.0 and 16000 at 1.1, t is 0.5 and the factor 1.05.
  const double t = std::min(1.0, std::max(0.0, (size - p0.size) / (p1.size - p0.size)));
  factor = p0.factor + (p1.factor - p0.factor) * t;
  // One active end is enough, so a ramp from an inactive to an active point counts as active as
  // soon as size passes the first.
  active = p0.active || p1.active;
}

void SpecialZoom::getFactor(const ZoomCurves *curves, double size, double &factor,
                            bool &active) const {
  if (!curves) {
    factor = 1.0;
    active = false;
    return;
  }
  // A level without a row has an empty curve here, which interpolate answers with 1.0 and
  // inactive.
  interpolate(curves->second, size, factor, active);
}

void SpecialZoom::defaultFactor(const ZoomCurves *, bool, double, double &factor,
                                bool &active) const {
  factor = 1.0;
  active = false;
}
