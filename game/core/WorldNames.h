#pragma once

#include <string>

// The fixed naming tables of the campaign's worlds. World numbers:
// 0 paperclip, 1 atlantis, 2 house, 3 worldufo, 4 medieval, 5 clayocean,
// 6 clayufo (its levels sit in world 5's hub); -1 is no world.

// "paperclip" .. "clayufo" for 0..6, "none" otherwise.
std::string worldInternalName(int world);
// The inverse of worldInternalName for 0..6; -1 for any other text.
int worldFromInternalName(const std::string &name);
// Stem of the hub's text key: as the internal name, but "clay" for world 5
// and "none" for world 6 and anything else.
std::string worldShortName(int world);
// Place of the world in displays: 0..5, world 6 shares 5; -1 otherwise.
int worldDisplayIndex(int world);
// 0..6 unchanged, anything else -1.
int worldTypeIndex(int world);
// Entity name of the world's player creature; empty for no world.
const std::string &worldPlayerEntityName(int world);
std::string worldPlayerEntityNameCopy(int world);

// String-table texts: the internal name + "_worldname", and the short name
// + "_hubname", with every placeholder left empty.
std::string worldDisplayName(int world);
std::string worldHubName(int world);
