/*
 * Checks a growing table of colours and its two stored forms, XML and binary. Tables are filled by
 * index or read from a file, then compared entry by entry through one helper. Components outside 0
 * to 1 are clamped on reading, and a table holds at most 256 entries. Bad counts are told apart by
 * whether the reader can still find the end of the table.
 */
#include <gtest/gtest.h>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/looks/IndexedCellColours.h"
#include "game/entity/EntityFileTestSupport.h"

namespace {

class IndexedCellColoursTest : public EntityFileTest {};

// Compares with a tolerance of a few float steps, so that values such as 0.1f * 3 and 0.3f, which
// may differ in the last bit, still match.
void expectColour(const Colour &c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

TEST_F(IndexedCellColoursTest, SettingPastTheEndFillsTheGapWithWhite) {
  IndexedCellColours colours;
  // One call with index 5 makes six entries; the five before it were never set and must read as
  // opaque white.
  colours.setColour(5, Colour(0.5f, 0.25f, 0.0f, 1.0f));
  ASSERT_EQ(colours.getCount(), 6);
  for (int i = 0; i < 5; ++i)
    expectColour(colours.getColour(i), 1, 1, 1, 1);
  expectColour(colours.getColour(5), 0.5f, 0.25f, 0.0f, 1.0f);
}

TEST_F(IndexedCellColoursTest, XmlChildrenSetTheLeadingEntriesAndKeepTheRest) {
  IndexedCellColours colours;
  for (int i = 0; i < 4; ++i)
    colours.setColour(i, Colour(0.1f * i, 0.1f * i, 0.1f * i, 1.0f));
  XmlDocument doc;
  // The second child lacks "g" and clamps its out-of-range components.
  doc.parse("<indexedcellcolours><colour r=\"0.5\" g=\"0.25\" b=\"0\" a=\"1\"/>"
            "<other/><colour r=\"2\" b=\"-1\" a=\"0.5\"/></indexedcellcolours>");
  XmlElement e = doc.getRoot();
  // Entries are numbered by the colour children alone: <other/> is passed over, so the second
  // colour lands in entry 1, not 2. Its missing g becomes 1, its r of 2 becomes 1 and its b of -1
  // becomes 0. Entries 2 and 3 have no child and keep what they held.
  colours.readXML(e);
  ASSERT_EQ(colours.getCount(), 4);
  expectColour(colours.getColour(0), 0.5f, 0.25f, 0.0f, 1.0f);
  expectColour(colours.getColour(1), 1.0f, 1.0f, 0.0f, 0.5f);
  expectColour(colours.getColour(2), 0.2f, 0.2f, 0.2f, 1.0f);
  expectColour(colours.getColour(3), 0.3f, 0.3f, 0.3f, 1.0f);
}

TEST_F(IndexedCellColoursTest, BothFormsRoundTrip) {
  IndexedCellColours colours;
  colours.setColour(0, Colour(0.125f, 0.5f, 0.75f, 1.0f));
  // Skips index 1 on purpose, so the white filler entry has to survive both forms as well.
  colours.setColour(2, Colour(0.3f, 0.6f, 0.9f, 0.2f));

  XmlElement e("indexedcellcolours");
  colours.writeXML(e);
  IndexedCellColours fromXml;
  fromXml.readXML(e);

  writeFile("c.bin", [&](BinaryFile &f) { colours.writeBinary(f); });
  // A count, then four floats per entry.
  EXPECT_EQ(fileBytes("c.bin").size(), 4u + 3u * 16u);
  IndexedCellColours fromBinary;
  ASSERT_TRUE(readFile("c.bin", [&](BinaryFile &f) { fromBinary.readBinary(f, 1); }));

  for (const IndexedCellColours *read : {&fromXml, &fromBinary}) {
    ASSERT_EQ(read->getCount(), 3);
    for (int i = 0; i < 3; ++i) {
      Colour want = colours.getColour(i), got = read->getColour(i);
      expectColour(got, want.r, want.g, want.b, want.a);
    }
  }
}

TEST_F(IndexedCellColoursTest, BinaryComponentsAreKeptWithinRange) {
  Bytes b;
  b.i32(1);
  for (float v : {2.0f, -1.0f, 0.5f, 7.0f}) {
    // The byte writer is given integers, so the float's bits are copied into one unchanged. A
    // plain cast would store 0.5 as 0.
    uint32_t bits;
    memcpy(&bits, &v, 4);
    b.i32((int32_t)bits);
  }
  writeBytes("c.bin", b);
  IndexedCellColours colours;
  ASSERT_TRUE(readFile("c.bin", [&](BinaryFile &f) { colours.readBinary(f, 1); }));
  ASSERT_EQ(colours.getCount(), 1);
  expectColour(colours.getColour(0), 1.0f, 0.0f, 0.5f, 1.0f);
}

TEST_F(IndexedCellColoursTest, ADamagedCountAddsNothingAndIsLogged) {
  // The second row promises 3 entries, 48 bytes, where 32 follow. The last row's count times 16
  // does not fit in 32 bits, so a size check done in that width would wrap round.
  struct Case {
    const char *what;
    int32_t count;
    int entries; // whole entries that follow
  } cases[] = {
      {"negative", -1, 2},
      {"beyond the file", 3, 2},
      {"huge", 0x7fffffff, 0},
  };
  for (const Case &c : cases) {
    Bytes b;
    b.i32(c.count);
    for (int i = 0; i < c.entries * 4; ++i)
      b.i32(0);
    writeBytes("c.bin", b);
    IndexedCellColours colours;
    // Here the whole read has to fail, because the end of the table can't be found, and no partly
    // read entry may stay.
    EXPECT_FALSE(readFile("c.bin", [&](BinaryFile &f) { colours.readBinary(f, 1); })) << c.what;
    EXPECT_EQ(colours.getCount(), 0) << c.what;
  }
  // Looked at once after all the rows, so a message from one of them is enough.
  EXPECT_NE(logText().find("cell colours: damaged count"), std::string::npos);
}

// An index or count past 256 entries is damage, not a table to grow.
TEST_F(IndexedCellColoursTest, IndicesAndCountsStopAt256) {
  // Index 255 gives a full table because the gap before it is filled. Every other row must leave
  // the table empty, which also means 1 << 30 does not lead to a huge allocation.
  struct Case {
    const char *what;
    int index;
    int count;
  } cases[] = {
      {"last entry", 255, 256},
      {"one past", 256, 0},
      {"far past", 1 << 30, 0},
      {"negative", -5, 0},
  };
  for (const Case &c : cases) {
    IndexedCellColours colours;
    colours.setColour(c.index, Colour(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(colours.getCount(), c.count) << c.what;
  }
}

TEST_F(IndexedCellColoursTest, ACountPast256LeavesTheTableAndReadsOnPastItsEntries) {
  // Unlike a count beyond the end of the file, these counts are backed by all their entries. The
  // read therefore succeeds: 256 is loaded in full, while 257 skips its 257 x 16 = 4112 bytes and
  // keeps nothing.
  struct Case {
    int32_t count;
    int entries;
  } cases[] = {{256, 256}, {257, 0}, {300, 0}};
  for (const Case &c : cases) {
    Bytes b;
    b.i32(c.count);
    for (int i = 0; i < c.count * 4; ++i)
      b.i32(0);
    b.i32(1234); // what the file holds after the table
    writeBytes("c.bin", b);
    IndexedCellColours colours;
    int32_t after = 0;
    ASSERT_TRUE(readFile("c.bin", [&](BinaryFile &f) {
      colours.readBinary(f, 1);
      // Read inside the same callback, straight after the table. Getting 1234 proves that the
      // reader stopped exactly at the table's end; otherwise everything stored behind it would be
      // misread.
      after = f.readInt();
    })) << c.count;
    EXPECT_EQ(colours.getCount(), c.entries) << c.count;
    EXPECT_EQ(after, 1234) << c.count;
  }
  EXPECT_NE(logText().find("cell colours: damaged count"), std::string::npos);
}

} // namespace
