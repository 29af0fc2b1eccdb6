#pragma once

#include <vector>

#include "GuiArt.h"

// Two poses of a small round creature (resting and squashed), the cells of the
// first keyframe animations: "blob0" and "blob1".
std::vector<ArtCell> drawAnimationArt();
