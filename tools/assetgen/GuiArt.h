#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// One picture of the toolkit's atlas: its cell name, the picture, and how
// many atlas pixels it has per raw pixel (0.5 for the large sliced frames,
// which are stored at half resolution).
struct ArtCell {
  std::string name;
  Canvas canvas;
  double scaleFromRaw;
};

// The placeholder art of every cell the toolkit asks for by name: frames,
// buttons, check box, slider, scroll arrows, the scrolling indicator, the
// back button and the three cursors.
std::vector<ArtCell> drawGuiArt();
