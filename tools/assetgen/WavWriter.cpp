/*
 * Packs 16-bit samples behind a 44-byte header, with numbers written low byte first by shifting,
 * so the host's own byte order does not matter. Float waves go through toPcm before encode.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>

namespace {

void put32(std::vector<unsigned char> &out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back((unsigned char)(v >> (8 * i)));
}
void put16(std::vector<unsigned char> &out, uint16_t v) {
  out.push_back((unsigned char)v);
  out.push_back((unsigned char)(v >> 8));
}
// Byte by byte: GCC 12 at -O3 takes a ranged insert of a literal for an
// overflow and warns in every player's build.
void putTag(std::vector<unsigned char> &out, const char *tag) {
  for (int i = 0; i < 4; ++i)
    out.push_back((unsigned char)tag[i]);
}

} // namespace

std::vector<unsigned char> WavWriter::encode(const std::vector<int16_t> &samples, int rate, int channels) {
  const uint32_t dataBytes = (uint32_t)(samples.size() * 2);
  const uint16_t blockAlign = (uint16_t)(channels * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The size leaves out the tag and itself, 44 - 8 = 36 bytes of header: two samples give 4 data
  // bytes and 40 here.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1); // PCM
  put16(out, (uint16_t)channels);
  put32(out, (uint32_t)rate);
  put32(out, (uint32_t)rate * blockAlign);
  put16(out, blockAlign);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : samples)
    put16(out, (uint16_t)s);
  return out;
}

std::vector<int16_t> WavWriter::toPcm(const std::vector<float> &wave) {
  std::vector<int16_t> pcm;
  pcm.reserve(wave.size());
  // Clipped before scaling, or a loud wave would not fit int16_t. 0.5 becomes 16384 and -1 becomes
  // -32767.
  for (float v : wave)
    pcm.push_back((int16_t)std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
  return pcm;
}
