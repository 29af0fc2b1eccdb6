#pragma once

#include <vector>

#include "GuiArt.h"

// Placeholder scenery for the demo levels: a cloud, a potted plant and a
// filing cabinet ("scenery_cloud", "scenery_plant", "scenery_cabinet").
std::vector<ArtCell> drawSceneryArt();
