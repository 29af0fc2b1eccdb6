#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"

// The skeletons of the seven skeletal player creatures ("dragon", "hippo",
// "cetus", "ufo", "clay_ufo", "ufo_topdown" and "clay_goo"), in skeleton
// units of the pictures of CreatureArt (each creature at its own scale),
// facing right. Each has keys in all
// twelve animations, the bones the creature's parts look up by name, a
// "jaw" that each mouth animation opens by its own amount, and the cells
// that the saucers' lights and the goo's meal colour pick by index.
std::vector<SkeletonFileWriter::SkeletonSpec> makePlayerSkeletons();

// The size a player creature's definition ("dragon", ..., "ufo_top_down")
// is drawn at by its skeleton's rest pose, in skeleton units: twice its
// reach from the origin each way. False for another name.
bool playerNaturalSize(const std::string &definition, int &width, int &height);

// Where a saucer eats, in skeleton units of its rest pose: the circle its
// mouth shape takes, under the side saucers' belly hatch and over the top
// saucer's front opening. False for a creature that is not a saucer.
struct PlayerMouth {
  float x, y, radius;
};
bool playerMouth(const std::string &definition, PlayerMouth &mouth);
