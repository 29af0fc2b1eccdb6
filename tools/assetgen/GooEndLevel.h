#pragma once

#include <string>
#include <vector>

// The game's last level, "co_goo1", as a short demo: one sub-level, the
// office room of the office demo, won by growing a little past the start
// size; its end comic leads to the credits.
namespace GooEndLevel {

constexpr const char *kName = "co_goo1";
constexpr const char *kComicEndFunction = "comic_co_goo1_end";
constexpr int kTriggerArea = 340;

// The multi-level file; the room's own files come with the office demo.
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace GooEndLevel
