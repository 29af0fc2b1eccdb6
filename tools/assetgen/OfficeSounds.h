#pragma once

#include <vector>

#include "SoundArt.h"

// The office kinds' sounds: the bites, meals and shots they name but those
// other kinds share ("papercliphurt" is the player's voice; "metalcrunch",
// "tinysquish" and "woodsmall" come with the catalogue's art), each a short
// burst coloured by what the thing is made of, and the four engine
// loops of the vehicles, each a whole number of cycles so it loops without
// a click. Made the same way on every run.
std::vector<SoundArt> makeOfficeSounds();
std::vector<SoundArt> makeOfficeLoopSounds();
