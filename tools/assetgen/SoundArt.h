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

// The voices of the player creatures: for each kind its yelp when hurt (also
// its cry when eaten, but for the goo's own), its victory cheer and its
// yum-yum after a big feed, named as the players' sound sets ask for them.
// Pitched and coloured by kind; made the same way on every run.
std::vector<SoundArt> makePlayerVoiceSounds();
