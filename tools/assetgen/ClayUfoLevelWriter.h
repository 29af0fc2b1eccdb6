#pragma once

#include <string>
#include <vector>

// The clay-ufo world's first level, "cu_clayufo1": a multi-level of one
// sub-level of the same name, a meadow with walls round it, the saucer's
// start, and the level's variants of the catalogue (the animals, flies and
// birds numbered for "clayufo1", and the lying things) where they live.
// Needs the tree's atlas, skeletons, strings and geometry in place; it
// points the engine's base path at the tree and releases the registries it
// filled when done.
namespace ClayUfoLevel {

constexpr const char *kName = "cu_clayufo1";
// The variants the level places, in file order.
std::vector<std::string> placedVariants();
// False when a file failed or a definition was missing (each in errors).
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace ClayUfoLevel
