#pragma once

#include <string>
#include <vector>

// The game's last level, "co_goo1", as a short demo: one sub-level of its
// own built as the office demo's side room, won by growing a little past
// the start size; its end comic leads to the credits.
namespace GooEndLevel {

constexpr const char *kName = "co_goo1";
constexpr const char *kSubLevelName = "co_goo1_1";
constexpr const char *kComicEndFunction = "comic_co_goo1_end";
constexpr int kTriggerArea = 340;

// The multi-level file and its room's files.
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace GooEndLevel
