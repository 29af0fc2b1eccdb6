#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain 16-bit PCM RIFF/WAVE files, the kind the engine's sound loader
// takes without conversion tables of its own.
class WavWriter {
public:
  // Frames of interleaved samples, channels per frame.
  static std::vector<unsigned char> encode(const std::vector<int16_t> &samples, int rate, int channels = 1);
  // Samples from -1..1, clipped.
  static std::vector<int16_t> toPcm(const std::vector<float> &wave);
};
