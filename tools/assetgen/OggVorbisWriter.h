#pragma once

#include <vector>

// Ogg Vorbis files from mono samples, through Debian's libvorbisenc: the
// format SDL_mixer streams the music in.
class OggVorbisWriter {
public:
  // Samples in -1..1 at `rate`; empty when the encoder refuses the setup.
  static std::vector<unsigned char> encode(const std::vector<float> &wave, int rate, float quality = 0.2f);
};
