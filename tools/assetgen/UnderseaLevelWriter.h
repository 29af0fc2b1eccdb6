#pragma once

#include <string>
#include <vector>

// The undersea world's level "at_shootdiver1": a multi-level of one
// sub-level of the same name, a sea seen from the side with a sandy floor,
// the cetus's start, and the level's variants of the catalogue where they
// live: divers and a submarine that shoot, a goatfish and a triton that
// flee, drifting jellies and togas, and a sunken city on the floor. Needs
// the tree's atlas, skeletons, strings and geometry in place; it points the
// engine's base path at the tree and releases the registries it filled.
namespace UnderseaLevel {

constexpr const char *kName = "at_shootdiver1";
// The variants the level places, in file order.
std::vector<std::string> placedVariants();
// False when a file failed or a definition was missing (each in errors).
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace UnderseaLevel
