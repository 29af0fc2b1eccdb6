/*
 * Converts colours between float components and presets, packed integers, hex text and file bytes.
 * Presets, packed values and bytes pass through the clamping set, while readFloats stores raw
 * values, which is why writeBytes converts through componentToInt.
 */
#include "maths/Colour.h"

#include <climits>
#include <cmath>

#include "data/BinaryFile.h"
#include "data/Utilities.h"

const Colour whiteColour(1.0f, 1.0f, 1.0f, 1.0f);

namespace {

// int(x * 255 + 0.5) computed in float; values stored unchecked by readFloats
// (NaN, huge) must not make the conversion undefined.
int componentToInt(float x) {
  // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  float v = x * 255.0f + 0.5f;
  if (std::isnan(v))
    return 0;
  // As a float this limit is 2^31, one more than INT_MAX, so equality must be caught too.
  if (v >= 2147483647.0f)
    return INT_MAX;
  if (v <= -2147483648.0f)
    return INT_MIN;
  return (int)v;
}

} // namespace

// The members start as white because setPreset leaves them alone for an unknown number.
Colour::Colour(int preset) : r(1.0f), g(1.0f), b(1.0f), a(1.0f) { setPreset(preset); }

Colour::Colour(std::string hex) : a(1.0f) { hexToColour(hex, r, g, b); }

void Colour::setPreset(int preset) {
  switch (preset) {
  case 0:
    set(1.0f, 1.0f, 1.0f, 1.0f);
    break;
  case 1:
    set(0.0f, 0.0f, 0.0f, 1.0f);
    break;
  case 2:
    set(0.5f, 0.5f, 0.5f, 1.0f);
    break;
  case 3:
    set(1.0f, 0.0f, 0.0f, 1.0f);
    break;
  case 4:
    set(0.0f, 1.0f, 0.0f, 1.0f);
    break;
  case 5:
    set(0.0f, 0.0f, 1.0f, 1.0f);
    break;
  default:
    break;
  }
}

// Red is the top byte and alpha the lowest: 0xFF800040 gives 255, 128, 0 and 64, each over 255.
void Colour::setRgba32(unsigned int rgba) {
  set(((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
      (rgba & 0xFF) / 255.0f);
}



void Colour::readBytes(BinaryFile &file) {
  // Separate statements fix the read order; as arguments of one call the reads could run in any
  // order.
  float nr = file.readByte() / 255.0f;
  float ng = file.readByte() / 255.0f;
  float nb = file.readByte() / 255.0f;
  float na = file.readByte() / 255.0f;
  set(nr, ng, nb, na);
}

void Colour::readFloats(BinaryFile &file) {
  r = file.readFloat();
  g = file.readFloat();
  b = file.readFloat();
  a = file.readFloat();
}

void Colour::writeBytes(BinaryFile &file) const {
  file.writeByte(componentToInt(r));
  file.writeByte(componentToInt(g));
  file.writeByte(componentToInt(b));
  file.writeByte(componentToInt(a));
}

int hexDigitValue(char c) {
  // '0' needs no case, as the final return gives it 0 as well.
  if (c >= '1' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return 0;
}

void hexToColour(const std::string &text, float &r, float &g, float &b) {
  // Characters past the end of a short text count as 0.
  int v[6];
  for (size_t i = 0; i < 6; i++) {
    char c = i < text.size() ? text[i] : '0';
    if (c >= 'A' && c <= 'Z')
      c = (char)(c - 'A' + 'a');
    v[i] = hexDigitValue(c);
  }
  r = (16 * v[0] + v[1]) / 255.0f;
  g = (16 * v[2] + v[3]) / 255.0f;
  b = (16 * v[4] + v[5]) / 255.0f;
}
