#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"
#include "SoundArt.h"

// The water's effect pictures, white or grey so the game tints them: the
// light shaft "lightray2", the clay foam crumbs ("clay_bumpy_particle_N"
// and the clay drops the effect set lacks), the cell foam ("cellfoamN"),
// the air bubble ("donut_particle_N") and its two pop frames.
std::vector<ArtCell> drawWaterEffectArt();
std::vector<std::string> waterEffectCellNames();

// The four splash sounds, by size and direction: "tinysplash",
// "smallsplash", "splash" and "splashout". Made by a fixed noise generator,
// so every run writes the same bytes.
std::vector<SoundArt> makeSplashSounds();
