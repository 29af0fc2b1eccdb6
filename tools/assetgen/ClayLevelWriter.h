#pragma once

#include <string>
#include <vector>

// The clay world's level "co_predator1": a multi-level of one sub-level of
// the same name, a clay sea seen from the side with a floor of rocks and
// corals, the clay goo's start, and the predator levels' variants where
// they live: prawns hunted by angelfish, angelfish by a dolphin, dolphins
// by a hammerhead and hammerheads by a kraken, each hunter fleeing the
// next. Needs
// the tree's atlas, skeletons, strings and geometry in place; it points the
// engine's base path at the tree and releases the registries it filled.
namespace ClayLevel {

constexpr const char *kName = "co_predator1";
// The variants the level places, in file order.
std::vector<std::string> placedVariants();
// False when a file failed or a definition was missing (each in errors).
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace ClayLevel
