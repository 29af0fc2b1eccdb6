#pragma once

#include <string>

// The whole tree the program runs on, below a base folder: the asset
// writer's art, texts and sounds, every level of the campaign, and the
// hand-made demos in place of the generated levels of their names. False
// when anything could not be written; the writers say what.
namespace ShippedTree {

bool write(const std::string &baseFolder);

// The hand-made demo levels alone, over the asset writer's art, texts and
// sounds (they name its pictures, animations and creatures): the shipped
// tree's but for the campaign's last level.
bool writeDemos(const std::string &baseFolder);

} // namespace ShippedTree
