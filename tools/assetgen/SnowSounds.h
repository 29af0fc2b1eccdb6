#pragma once

#include <string>
#include <vector>

#include "SoundArt.h"

class XmlElement;

// The bite, eaten and throw sounds the snowy kinds name that no other set
// gives (the undersea set has the electric, metal, dog and lady sounds),
// and the snowmobile's engine loop: short samples from a fixed generator,
// the same on every run.
std::vector<SoundArt> makeSnowSounds();
std::vector<SoundArt> makeSnowLoopSounds();

// Writes those samples into the sounds folder (through a temporary file
// each) and adds their "sound" and "loopsound" entries to the table's
// root; false when a file failed.
bool writeSnowSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors);
