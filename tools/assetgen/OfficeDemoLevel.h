#pragma once

#include <string>
#include <utility>
#include <vector>

// The office multi-level the play screen is played through from start to
// end: a side-view office with heaps of paperclips along its floor and a big
// office worker that eats small players, then a top-down floor with more to
// eat. Each
// sub-level ends when a player reaches its trigger area.
namespace OfficeDemo {

constexpr const char *kMultiLevelName = "pc_level2";
constexpr const char *kSideName = "pc_level2_1";
constexpr const char *kTopDownName = "pc_level2_2";
// The room's floor, its ends, and where the starts stand.
constexpr double kFloorTop = 300.0;
constexpr double kLeft = -900.0, kRight = 900.0, kTop = -600.0, kBottom = 450.0;
constexpr double kStartX = -500.0;
// The edible rows run right of the starts; the worker waits left of them.
constexpr double kRowLeft = -400.0, kRowSpacing = 50.0;
constexpr int kRowCount = 22;
constexpr double kWorkerX = -780.0;
// Its mouth is at a rolling player's height.
constexpr double kWorkerArea = 1000.0;
constexpr int kSideTriggerArea = 600;
constexpr int kTopDownTriggerArea = 320;
constexpr double kStartArea = 300.0;

// Writes the multi-level file and both sub-levels' settings and content
// below the base folder (the game folder of an asset tree); false on any
// failure, with the failures added to errors.
bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors);

// A plainer side room, a bare floor with a row of paperclips and the worker,
// as another level's sub-level of the given name: its settings, content and
// growth curve. Its arrow path is the generated levels'
// tutorial path; its level script is that level's.
bool writeSideRoomAs(const std::string &baseFolder, const std::string &name, std::vector<std::string> &errors);

// The level scripts of the multi-level, appended to the start-up script of
// the level scripts, and its strings.
const char *levelScripts();
const std::vector<std::pair<const char *, const char *>> &strings();

} // namespace OfficeDemo
