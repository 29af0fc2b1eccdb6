#pragma once

#include <string>
#include <utility>
#include <vector>

// The first level of the paperclip world, open to a new profile: one room
// of its own built as the office demo's side room (the row of clips, the
// path of the tutorial arrow to them, the worker not to eat), a start
// comic asked for by its script, a tip with both rows of creatures, shown
// when play begins, and two songs. The tip has no picture: a tip window
// with creature rows draws its picture under the rows' panels.
namespace Paperclip3Demo {

constexpr const char *kMultiLevelName = "pc_paperclip3part1";
constexpr const char *kSubLevelName = "pc_paperclip3part1_1";
constexpr const char *kComicBaseName = "pc_paperclip3part1_start";
constexpr int kComicPanels = 3;
// The songs its music script allows, by name.
constexpr const char *kSongs[2] = {"song_c", "song_f"};

// Writes the multi-level file and its room's files below the base folder
// (the game folder of an asset tree); false on failure, with the failures
// added to errors.
bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors);

// Its scripts, appended to the start-up script of the level scripts, and
// its strings.
const char *levelScripts();
const std::vector<std::pair<const char *, const char *>> &strings();

} // namespace Paperclip3Demo
