#pragma once

#include <string>
#include <vector>

// The farm-and-aliens demo level, "uf_biplaneshoot1": a multi-level of one
// sub-level of the same name seen from the side in the air over a farm,
// where biplanes shoot at the smaller saucer, the farm animals vanish when
// a bullet strikes them and an eagle gives chase. It places that level's
// variants of the catalogue. Needs the tree's atlas, skeletons, strings and
// geometry in place; it points the engine's base path at the tree and
// releases the registries it filled when done.
namespace FarmDemo {

constexpr const char *kName = "uf_biplaneshoot1";
// The saucer starts this large: smaller than the biplanes and the eagle.
constexpr double kStartArea = 3000;
// The variants the level places, in file order.
std::vector<std::string> placedVariants();
// False when a file failed or a definition was missing (each in errors).
bool write(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace FarmDemo
