#pragma once

#include <string>
#include <vector>

// One generated sound effect: the name the game asks for, which is also
// its file's name in the sounds folder, and its samples.
struct SoundArt {
  std::string name;
  int rate;
  std::vector<float> wave; // mono, -1..1
  float volume;            // the table's volume of the sample
};

// The gulps an entity makes when it swallows a meal: in air, at the water's
// surface and under water. Made by a fixed noise generator, so every run
// writes the same bytes.
std::vector<SoundArt> makeGulpSounds();
