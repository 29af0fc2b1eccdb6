/*
 * Checks how Colour is built from hex text, presets, packed integers and floats, how its
 * arithmetic clamps, and how it is stored in a binary file. Components are floats that
 * constructors and arithmetic keep within 0 to 1, while reading floats from a file bypasses that
 * limit. The file tests go through a temporary file made afresh for each test, and compare raw
 * bytes as well as the values read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "data/BinaryFile.h"
#include "maths/Colour.h"

namespace {

// A NaN component always fails these comparisons, so tests that expect one check it with isnan
// instead.
void expectColour(float r, float g, float b, float a, const Colour &c) {
  EXPECT_FLOAT_EQ(r, c.r);
  EXPECT_FLOAT_EQ(g, c.g);
  EXPECT_FLOAT_EQ(b, c.b);
  EXPECT_FLOAT_EQ(a, c.a);
}

struct HexCase {
  const char *text;
  int r, g, b; // bytes out of 255
};

TEST(ColourHex, ParsingTable) {
  // Digits are taken in pairs from the start. In "#ff0000" the pairs are "#f", "f0" and "00"; the
  // sign counts as 0, which gives 15, 240 and 0.
  const HexCase cases[] = {
      {"4ea582", 78, 165, 130},
      {"4EA582", 78, 165, 130},   // upper case is lowered first
      {"#ff0000", 15, 240, 0},    // a leading sign shifts the digits
      {"ffffff", 255, 255, 255},
      {"000000", 0, 0, 0},
      {"12345678", 0x12, 0x34, 0x56}, // characters after the sixth are ignored
      {"zz10gg", 0, 0x10, 0},     // bad digits count as 0
      {"ff", 255, 0, 0},          // a short text never reads past its end
      {"", 0, 0, 0},
  };
  for (const HexCase &c : cases) {
    Colour col{std::string(c.text)};
    expectColour(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f, col);
  }
}

TEST(ColourHex, DigitValues) {
  EXPECT_EQ(0, hexDigitValue('0'));
  EXPECT_EQ(9, hexDigitValue('9'));
  EXPECT_EQ(10, hexDigitValue('a'));
  EXPECT_EQ(15, hexDigitValue('f'));
  // Only lower case digits are known here; upper case text works in the constructor because it is
  // lowered beforehand.
  EXPECT_EQ(0, hexDigitValue('A'));
  EXPECT_EQ(0, hexDigitValue('g'));
}

TEST(Colour, ConstructorClamps) {
  expectColour(1, 0, 0.5f, 1, Colour(1.5f, -0.2f, 0.5f, 2.0f));
  // NaN passes through the clamp unchanged, so a constructed colour is not guaranteed to lie
  // within 0 to 1.
  Colour nan(std::nanf(""), 0.5f, 0.5f, 0.5f);
  EXPECT_TRUE(std::isnan(nan.r));
}

TEST(Colour, PresetsAndOutOfRange) {
  const struct {
    int preset;
    float r, g, b;
  } cases[] = {{0, 1, 1, 1}, {1, 0, 0, 0}, {2, 0.5f, 0.5f, 0.5f}, {3, 1, 0, 0}, {4, 0, 1, 0}, {5, 0, 0, 1}};
  for (const auto &c : cases)
    expectColour(c.r, c.g, c.b, 1, Colour(c.preset));

  Colour keep(0.2f, 0.3f, 0.4f, 0.5f);
  // An unknown preset leaves an existing colour as it was, whereas the constructor has no earlier
  // value to keep and gives white.
  keep.setPreset(9);
  expectColour(0.2f, 0.3f, 0.4f, 0.5f, keep);
  expectColour(1, 1, 1, 1, Colour(42)); // a defined value for unknown presets
  expectColour(1, 1, 1, 1, whiteColour);
}

TEST(Colour, PackedRgba) {
  Colour c;
  // Red is in the highest byte and alpha in the lowest: FF, 80, 00, 40 are 255, 128, 0 and 64.
  c.setRgba32(0xFF800040u);
  expectColour(1, 128 / 255.0f, 0, 64 / 255.0f, c);
}

TEST(Colour, ArithmeticClamps) {
  Colour half(0.6f, 0.6f, 0.6f, 0.6f);
  // The operations return new colours and leave half at 0.6, which the following lines rely on.
  expectColour(1, 1, 1, 1, half.multiplyByScalar(2)); // alpha scaled too
  expectColour(0.36f, 0.36f, 0.36f, 0.36f, half.multiply(half));
  expectColour(1, 1, 1, 1, half.add(half));
  expectColour(0, 0, 0, 0, half.multiplyByScalar(-1));
}

class ColourFile : public ::testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/munch_colour_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    path = name;
  }
  void TearDown() override { remove(path.c_str()); }

  std::string readAll() {
    FILE *f = fopen(path.c_str(), "rb");
    std::string bytes;
    // Must be an int: a stored 0xFF byte held in a char could not be told from EOF.
    int ch;
    while (f && (ch = fgetc(f)) != EOF)
      bytes.push_back((char)ch);
    if (f)
      fclose(f);
    return bytes;
  }

  std::string path;
};

TEST_F(ColourFile, BytesRoundTrip) {
  {
    BinaryFile out;
    ASSERT_TRUE(out.openForWrite(path));
    // Bytes are rounded: 0.5 * 255 + 0.5 is 128 (0x80), and 0.2 * 255 + 0.5 is 51.5, cut to 51
    // (0x33).
    Colour(0.5f, 0.2f, 1.0f, 0.0f).writeBytes(out);
    out.close();
  }
  // The explicit length keeps the final zero byte, at which a plain literal would end.
  EXPECT_EQ(std::string("\x80\x33\xff\x00", 4), readAll());

  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path));
  Colour c(0);
  c.readBytes(in);
  expectColour(128 / 255.0f, 51 / 255.0f, 1, 0, c);
}

TEST_F(ColourFile, FloatsStoredUnclampedAndStillWritable) {
  {
    BinaryFile out;
    ASSERT_TRUE(out.openForWrite(path));
    out.writeFloat(2.0f);
    out.writeFloat(-1.0f);
    out.writeFloat(std::nanf(""));
    out.writeFloat(0.25f);
    out.close();
  }
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path));
  Colour c;
  c.readFloats(in);
  EXPECT_FLOAT_EQ(2.0f, c.r);
  EXPECT_FLOAT_EQ(-1.0f, c.g);
  EXPECT_TRUE(std::isnan(c.b));
  in.close();

  // Writing such a colour keeps to the low byte of int(x * 255 + 0.5) and never traps.
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path));
  c.writeBytes(out);
  out.close();
  std::string bytes = readAll();
  // The third byte comes from the NaN and has no expected value; only its presence is checked,
  // through the length.
  ASSERT_EQ(4u, bytes.size());
  EXPECT_EQ((char)(510 & 0xFF), bytes[0]);
  EXPECT_EQ((char)(-254 & 0xFF), bytes[1]);
  EXPECT_EQ((char)64, bytes[3]);
}

} // namespace
