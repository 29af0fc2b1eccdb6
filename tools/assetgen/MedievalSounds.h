#pragma once

#include <string>
#include <vector>

#include "SoundArt.h"

class XmlElement;

// The bite, eaten and shot sounds the medieval kinds name that no other
// set gives: short samples from a fixed generator, the same on every run.
std::vector<SoundArt> makeMedievalSounds();
// Writes those samples into the sounds folder (through a temporary file
// each) and adds their "sound" entries to the table's root; false when a
// file failed.
bool writeMedievalSounds(const std::string &soundsFolder, XmlElement &root,
                         std::vector<std::string> &errors);
