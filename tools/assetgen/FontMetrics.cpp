/*
 * Patches line metrics into a font image in place, working directly on its big-endian bytes. The
 * order matters: the directory is bounds-checked, the needed tables are found and the new values
 * are range-checked before the first write, so a failure leaves the buffer as it was. Checksums
 * come last because they cover the patched bytes.
 */
#include "FontMetrics.h"

#include <cmath>
#include <cstdint>

namespace {

uint32_t read32(const std::vector<unsigned char> &b, size_t at) {
  return (uint32_t)b[at] << 24 | (uint32_t)b[at + 1] << 16 | (uint32_t)b[at + 2] << 8 | b[at + 3];
}

uint16_t read16(const std::vector<unsigned char> &b, size_t at) { return (uint16_t)(b[at] << 8 | b[at + 1]); }

void write16(std::vector<unsigned char> &b, size_t at, int value) {
  b[at] = (unsigned char)((value >> 8) & 0xff);
  b[at + 1] = (unsigned char)(value & 0xff);
}

void write32(std::vector<unsigned char> &b, size_t at, uint32_t value) {
  write16(b, at, (int)(value >> 16));
  write16(b, at + 2, (int)(value & 0xffff));
}

// The sum of big-endian 32-bit words, the last one padded with zeros.
uint32_t checksum(const std::vector<unsigned char> &b, size_t offset, size_t length) {
  // Padding counts as zero even where other bytes follow the table: five bytes 01 02 03 04 05 give
  // 0x01020304 + 0x05000000 = 0x06020304. The sum wraps at 32 bits, as the format expects.
  uint32_t sum = 0;
  for (size_t i = 0; i < length; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; k++)
      word = word << 8 | (i + k < length ? b[offset + i + k] : 0);
    sum += word;
  }
  return sum;
}

struct Table {
  size_t record = 0; // where its directory entry is
  size_t offset = 0;
  size_t length = 0;
  bool found = false;
};

} // namespace

bool setFontVerticalMetrics(std::vector<unsigned char> &ttf, double ascender, double descender, double lineGap,
                            std::string *why) {
  auto fail = [why](const char *text) {
    if (why)
      *why = text;
    return false;
  };
  if (ttf.size() < 12)
    return fail("too short for a font header");
  size_t count = read16(ttf, 4);
  if (12 + count * 16 > ttf.size())
    return fail("table directory runs past the end");

  Table head, hhea, os2;
  for (size_t i = 0; i < count; i++) {
    size_t record = 12 + i * 16;
    Table t;
    t.record = record;
    t.offset = read32(ttf, record + 8);
    t.length = read32(ttf, record + 12);
    t.found = true;
    // Compares by subtraction, since offset + length could wrap where size_t has 32 bits.
    if (t.offset > ttf.size() || t.length > ttf.size() - t.offset)
      return fail("a table lies outside the file");
    std::string tag(ttf.begin() + (long)record, ttf.begin() + (long)record + 4);
    if (tag == "head")
      head = t;
    else if (tag == "hhea")
      hhea = t;
    else if (tag == "OS/2")
      os2 = t;
  }
  if (!head.found || head.length < 54)
    return fail("no usable head table");
  if (!hhea.found || hhea.length < 36)
    return fail("no usable hhea table");
  int unitsPerEm = read16(ttf, head.offset + 18);
  if (unitsPerEm < 16)
    return fail("implausible units per em");

  // Ems become font units: at 2048 units per em, 0.9 gives 1843. The descender may come with
  // either sign, so 0.2 and -0.2 both store -410.
  auto units = [unitsPerEm](double em) { return (int)std::lround(em * unitsPerEm); };
  int asc = units(ascender), desc = -units(std::fabs(descender)), gap = units(lineGap);
  if (asc < 0 || asc > 32767 || desc < -32768 || gap < 0 || gap > 32767)
    return fail("metrics out of range");

  write16(ttf, hhea.offset + 4, asc);
  write16(ttf, hhea.offset + 6, desc);
  write16(ttf, hhea.offset + 8, gap);
  // The last field written, at 76, ends at byte 78; a missing or shorter table is skipped without
  // failing.
  if (os2.found && os2.length >= 78) {
    write16(ttf, os2.offset + 68, asc);
    write16(ttf, os2.offset + 70, desc);
    write16(ttf, os2.offset + 72, gap);
    // The Windows clip box: ascent above, descent below the baseline.
    write16(ttf, os2.offset + 74, asc + gap);
    // The Windows fields are unsigned, hence the flipped sign; the range check above keeps both
    // within 16 bits.
    write16(ttf, os2.offset + 76, -desc);
  }

  // Table checksums, then the whole-file adjustment in head.
  write32(ttf, head.offset + 8, 0);
  for (size_t i = 0; i < count; i++) {
    size_t record = 12 + i * 16;
    write32(ttf, record + 4, checksum(ttf, read32(ttf, record + 8), read32(ttf, record + 12)));
  }
  // The field must be zero while the file is summed, and this runs after the directory's checksums
  // are stored because they are part of that sum.
  write32(ttf, head.offset + 8, 0xB1B0AFBAu - checksum(ttf, 0, ttf.size()));
  return true;
}
