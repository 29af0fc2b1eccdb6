#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SoundArt.h"

class XmlElement;

// What the worlds' generated sound sets share: one kind of effect and the
// writer that puts a set in the sounds folder and the effects table.
namespace soundset {

const int kRate = 22050;

// Filtered noise and a gliding tone under one decaying envelope, at kRate;
// `buzz` squares the tone off. The seed fixes the noise, so every run
// makes the same samples.
std::vector<float> effect(float seconds, float noiseCut, float noiseMix, float fromHz, float toHz, float decay,
                          float buzz, uint32_t seed);

// A tone gliding from one pitch to another against noise under one
// envelope, `buzz` squaring the tone off (voices, engines); the noise is
// seeded from the name, so every run makes the same samples.
struct Voice {
  const char *name;
  float seconds, fromHz, toHz, toneMix, brightness, decay, buzz;
};
std::vector<float> voice(const Voice &v);

// Writes each sound's wave file (a temp file, then a rename) and its
// "sound" row with two voices, then each loop's file and "loopsound" row.
// False, with the reasons in `errors`, when a file could not be written.
bool write(const std::string &soundsFolder, const std::vector<SoundArt> &sounds, const std::vector<SoundArt> &loops,
           XmlElement &root, std::vector<std::string> &errors);

} // namespace soundset
