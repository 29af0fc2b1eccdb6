/*
 * Pins down how KTrueText decodes characters and how it breaks, aligns, justifies, measures,
 * hit-tests and draws text in a box. The decode tests walk one position through a text and compare
 * both the code point and the position after a step. The layout tests share a 20 pixel face, and
 * small helpers turn a measured height into a line count and a caret query into a rectangle.
 * Expected pixels mostly come from drawing the same lines by hand and comparing the two renders.
 * The layout cache is switched for the whole class, so a test that turns it off also turns it back
 * on.
 */
#include "KTrueTextTestFixture.h"

#include <cmath>
#include <memory>

using namespace graphictest;
using namespace texttest;

namespace {

// ---------------------------------------------------------------------------
// Decoding

struct Step {
  unsigned long codePoint;
  // Counted in units of the encoding: bytes for UTF-8 and 8-bit text, 16-bit units for UTF-16,
  // whole code points for UTF-32.
  long position;
};

// Exactly sized copies: a read past the terminator is a sanitizer error.
std::unique_ptr<char[]> exactCopy(const std::vector<unsigned char> &bytes) {
  // Nothing is appended here, so the caller's bytes must already hold the terminator.
  std::unique_ptr<char[]> p(new char[bytes.size()]);
  memcpy(p.get(), bytes.data(), bytes.size());
  return p;
}

// Lays 16-bit units out as bytes in the order the encoding asks for: 0xD83D becomes D8 3D for
// big-endian and 3D D8 for little-endian.
std::vector<unsigned char> units16(const std::vector<uint16_t> &units, int encoding) {
  std::vector<unsigned char> out;
  for (uint16_t u : units) {
    unsigned char lo = (unsigned char)(u & 0xFF), hi = (unsigned char)(u >> 8);
    if (encoding == K_TEXT_UTF16BE) {
      out.push_back(hi);
      out.push_back(lo);
    } else if (encoding == K_TEXT_UTF16LE) {
      out.push_back(lo);
      out.push_back(hi);
    } else {
      // Plain UTF-16 means the byte order of the machine, so the unit is copied as it lies in
      // memory.
      unsigned char b[2];
      memcpy(b, &u, 2);
      out.push_back(b[0]);
      out.push_back(b[1]);
    }
  }
  return out;
}

// One position runs through all steps of a case. A stray continuation byte or an invalid lead
// reads as its own value and takes one byte. A sequence cut off by the terminator reads as 0 and
// takes the terminator with it: C3 00 gives 0 and leaves the position at 2. No case steps on after
// a 0, because the position may then equal the size of the buffer.
TEST(KTrueTextDecode, ForwardReadsStopAtTheTerminator) {
  struct Case {
    const char *name;
    int encoding;
    std::vector<unsigned char> bytes;
    std::vector<Step> steps;
  } cases[] = {
      {"ascii", K_TEXT_UTF8, {0x41, 0x62, 0}, {{65, 1}, {98, 2}, {0, 3}}},
      {"two bytes", K_TEXT_UTF8, {0xC3, 0xA9, 0}, {{0xE9, 2}, {0, 3}}},
      {"stray continuation", K_TEXT_UTF8, {0xA9, 0}, {{0xA9, 1}, {0, 2}}},
      {"lead then end", K_TEXT_UTF8, {0xC3, 0}, {{0, 2}}},
      {"three bytes cut", K_TEXT_UTF8, {0xE2, 0x82, 0}, {{0, 3}}},
      {"three bytes cut early", K_TEXT_UTF8, {0xE2, 0}, {{0, 2}}},
      {"four bytes cut", K_TEXT_UTF8, {0xF0, 0x9F, 0x98, 0}, {{0, 4}}},
      {"four bytes", K_TEXT_UTF8, {0xF0, 0x9F, 0x98, 0x80, 0}, {{0x1F600, 4}, {0, 5}}},
      {"euro", K_TEXT_UTF8, {0xE2, 0x82, 0xAC, 0x41, 0}, {{0x20AC, 3}, {0x41, 4}, {0, 5}}},
      {"invalid lead", K_TEXT_UTF8, {0xFF, 0x41, 0}, {{0xFF, 1}, {0x41, 2}}},
      {"bytes", K_TEXT_8BIT, {0xE9, 0x41, 0}, {{0xE9, 1}, {0x41, 2}, {0, 3}}},
      {"utf32", K_TEXT_UTF32, {}, {}},
  };
  // The UTF-32 bytes depend on the machine's byte order, so they are copied from real 32-bit
  // values and not spelled out in the table.
  uint32_t wide[] = {0x1F600, 0x41, 0};
  // Index 11 is the "utf32" row, the last one. A row inserted before it needs this index changed
  // too.
  cases[11].bytes.assign((unsigned char *)wide, (unsigned char *)wide + sizeof(wide));
  cases[11].steps = {{0x1F600, 1}, {0x41, 2}, {0, 3}};

  for (const Case &c : cases) {
    std::unique_ptr<char[]> text = exactCopy(c.bytes);
    long pos = 0;
    for (const Step &s : c.steps) {
      EXPECT_EQ(KTrueText::decodeChar(c.encoding, text.get(), pos, true), s.codePoint) << c.name;
      EXPECT_EQ(pos, s.position) << c.name;
    }
  }
}

// A surrogate pair is one character of two units: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. The three encodings must agree, since they differ only in the order of the bytes.
TEST(KTrueTextDecode, Utf16PairsSurrogatesBothWays) {
  for (int encoding : {K_TEXT_UTF16, K_TEXT_UTF16LE, K_TEXT_UTF16BE}) {
    std::unique_ptr<char[]> pair = exactCopy(units16({0xD83D, 0xDE00, 0x0041, 0}, encoding));
    long pos = 0;
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, true), 0x1F600u);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, true), 0x41u);
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, true), 0u);
    // Position 3 is the terminator. A backward read returns the character that ends just before
    // the position and moves to its first unit, so the positions run 3, 2, 0. At 0 it answers 0
    // and stays there.
    pos = 3;
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, false), 0x41u);
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, false), 0x1F600u);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(KTrueText::decodeChar(encoding, pair.get(), pos, false), 0u) << "before the start";
    EXPECT_EQ(pos, 0);

    // A high surrogate without its partner reads as itself and takes a single unit; otherwise the
    // letter after it would be lost.
    std::unique_ptr<char[]> lone = exactCopy(units16({0xD83D, 0x0041, 0}, encoding));
    pos = 0;
    EXPECT_EQ(KTrueText::decodeChar(encoding, lone.get(), pos, true), 0xD83Du);
    EXPECT_EQ(KTrueText::decodeChar(encoding, lone.get(), pos, true), 0x41u);
    // Here the unit after the high surrogate is the terminator, which must be left for the next
    // read to find.
    std::unique_ptr<char[]> lastHigh = exactCopy(units16({0xD83D, 0}, encoding));
    pos = 0;
    EXPECT_EQ(KTrueText::decodeChar(encoding, lastHigh.get(), pos, true), 0xD83Du);
    EXPECT_EQ(KTrueText::decodeChar(encoding, lastHigh.get(), pos, true), 0u);
  }
}

// Going backwards, continuation bytes are skipped until a lead byte turns up: from 3 the A is
// found at 2, and from 2 the two bytes C3 A9 are taken together, ending at 0.
TEST(KTrueTextDecode, Utf8BackwardsFindsTheLeadByteAndStopsAtTheStart) {
  std::unique_ptr<char[]> text = exactCopy({0xC3, 0xA9, 0x41, 0});
  long pos = 3;
  EXPECT_EQ(KTrueText::decodeChar(K_TEXT_UTF8, text.get(), pos, false), 0x41u);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(KTrueText::decodeChar(K_TEXT_UTF8, text.get(), pos, false), 0xE9u);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(KTrueText::decodeChar(K_TEXT_UTF8, text.get(), pos, false), 0u);
  EXPECT_EQ(pos, 0);

  // No lead byte exists here. The search has to end at index 0 and not run on before the buffer.
  // Only the position is checked, not the value returned.
  std::unique_ptr<char[]> orphans = exactCopy({0x80, 0x80, 0});
  pos = 2;
  KTrueText::decodeChar(K_TEXT_UTF8, orphans.get(), pos, false);
  EXPECT_EQ(pos, 0);
  long any = 0;
  EXPECT_EQ(KTrueText::decodeChar(9, orphans.get(), any, true), 0u) << "unknown encoding";
  // A null text gives the same answer as the end of a text.
  EXPECT_EQ(KTrueText::decodeChar(K_TEXT_UTF8, nullptr, any, true), 0u);
}

// ---------------------------------------------------------------------------
// Layout

class LayoutTest : public TextFixture {
protected:
  void SetUp() override {
    TextFixture::SetUp();
    const char *texts[] = {"\xE2\x82\xAC"};
    // The character set belongs to the class, so this replaces whatever an earlier test left. It
    // comes before face(), because a face is laid out on the set in force at that time.
    KTrueText::prepareCharacterSet(1, texts, K_TEXT_UTF8);
    f = face(20);
    // Read once at 20 pixels; after a change of size it no longer describes the face.
    lh = f->getHeightPix();
  }

  // The result has a fraction. The tests cast it to long where they need a box edge, which cuts it
  // down to a whole pixel.
  float width(const char *text) { return f->getStringWidth(text); }
  long lines(const char *text, long left, long right, long alignment) {
    // Lines have spacing between them but none after the last. Adding one spacing makes the height
    // a multiple of line height plus spacing: three lines of 24 with spacing 3 measure 78, and (78
    // + 3) / 27 = 3. The closing -1 asks for the face's own line height.
    long h = f->measureMultilineBox(text, left, right, 0, alignment, 0, -1);
    return (h + (long)f->getLineSpacing()) / (lh + (long)f->getLineSpacing());
  }
  struct Rect {
    bool found;
    long x1, y1, x2, y2;
  };
  Rect cursor(const char *text, long left, long right, long alignment, long index) {
    // The odd coordinates stand out from real ones should the query leave them unwritten.
    Rect r{false, -99, -99, -99, -99};
    // The box starts at y 0, so with no line spacing the caret of row n has its top at n * lh.
    r.found = f->getCursorRectInBox(text, left, 0, right, 1000, alignment, 0, 0, 0, index, r.x1,
                                    r.y1, r.x2, r.y2, -1);
    return r;
  }
  // An exact comparison without tolerance: text that lands one pixel off makes it fail.
  bool samePixels(const Pixels &a, const Pixels &b) { return a.w == b.w && a.data == b.data; }

  KTrueText *f = nullptr;
  int lh = 0;
};

TEST_F(LayoutTest, ThreeWordsBreakAfterTheSecondWithoutTheSpace) {
  const char *text = "aaa bbb ccc";
  // The cast may cut off almost a pixel, so two pixels are added to let both words fit. That is
  // still too little for the third word.
  const long left = 10, right = left + (long)width("aaa bbb") + 2;
  EXPECT_EQ(lines(text, left, right, 0), 2);

  // Index 6 is the last b, 7 the space at which the line breaks and 8 the first c.
  Rect lastOfFirst = cursor(text, left, right, 0, 6);
  ASSERT_TRUE(lastOfFirst.found);
  EXPECT_EQ(lastOfFirst.y1, 0);
  EXPECT_EQ(lastOfFirst.x2, left + (long)width("aaa bbb"));
  EXPECT_FALSE(cursor(text, left, right, 0, 7).found) << "the breaking space is on no line";
  Rect firstOfSecond = cursor(text, left, right, 0, 8);
  ASSERT_TRUE(firstOfSecond.found);
  EXPECT_EQ(firstOfSecond.x1, left);
  EXPECT_EQ(firstOfSecond.y1, lh);
  EXPECT_EQ(firstOfSecond.y2, 2 * lh);

  // Drawn from y 2, so the second line drawn by hand belongs at 2 + lh.
  Pixels box = render(200, 60, [&] { f->drawMultilineBox(text, left, right, 2, 0, 0, -1); });
  Pixels byHand = render(200, 60, [&] {
    f->drawStringLeft("aaa bbb", left, 2);
    f->drawStringLeft("ccc", left, 2 + lh);
  });
  EXPECT_TRUE(samePixels(box, byHand));
}

// A word too wide for the box is not split, and what follows it in the paragraph stays on its
// line. The second text gives two lines because aa still fits before the long word starts a line
// of its own. An empty text counts as one line.
TEST_F(LayoutTest, AWordWiderThanTheBoxKeepsTheRestOfItsParagraph) {
  EXPECT_EQ(lines("aaaaaaaaaaaa bb cc", 0, (long)width("aaaa"), 0), 1);
  EXPECT_EQ(lines("aa bbbbbbbbbbbb cc", 0, (long)width("aaaa"), 0), 2);
  EXPECT_EQ(lines("", 0, 100, 0), 1);
}

TEST_F(LayoutTest, AlignmentsPlaceTheLineInTheBox) {
  const long left = 10, right = 150;
  const float w = width("Hi");
  // Alignment 0 is left, 1 right, 2 centred and 3 justified; a justified single line is also the
  // last one and stays at the left. The expected x is rounded to the nearest pixel: with a width
  // of 21, right alignment gives 129 and centring gives floor(10 + 59.5 + 0.5) = 70.
  struct Case {
    long alignment;
    long x;
  } cases[] = {
      {0, left},
      {1, (long)std::floor(right - w + 0.5f)},
      {2, (long)std::floor(left + (right - left - w) * 0.5f + 0.5f)},
      {3, left},
  };
  for (const Case &c : cases) {
    Pixels box = render(160, 40, [&] { f->drawMultilineBox("Hi", left, right, 4, c.alignment, 0, -1); });
    Pixels line = render(160, 40, [&] { f->drawStringLeft("Hi", c.x, 4); });
    EXPECT_TRUE(samePixels(box, line)) << c.alignment;
    // The measured width is that of the text itself, wherever the alignment puts it.
    EXPECT_EQ(f->measureMultilineWidth("Hi", left, right, 4, c.alignment, 0, -1), (long)w);
  }
}

TEST_F(LayoutTest, JustifiedLinesReachTheRightEdgeExceptTheLast) {
  const char *text = "aa bb cc dd ee ff gg";
  // Room for three words a line, which splits the text into aa bb cc, dd ee ff and gg.
  const long left = 5, right = left + (long)width("aa bb cc") + 3;
  ASSERT_EQ(lines(text, left, right, 3), 3);
  Rect endOfFirst = cursor(text, left, right, 3, 7); // the last c of the first line
  ASSERT_TRUE(endOfFirst.found);
  // Caret coordinates are whole pixels while the added gaps are fractions, hence the tolerance of
  // one.
  EXPECT_NEAR(endOfFirst.x2, right, 1);
  // Index 19 is the last g. It ends at its natural width, as the last line is not spread.
  Rect endOfLast = cursor(text, left, right, 3, 19);
  ASSERT_TRUE(endOfLast.found);
  EXPECT_EQ(endOfLast.x2, left + (long)width("gg"));

  // A line without spaces is not widened.
  const char *word = "aaaa bbbbbbbbbbbb cc";
  // Only aaaa fits on the first line, since the long word does not. With the breaking space
  // dropped, no gap is left there to widen.
  const long narrow = (long)width("aaaa bb");
  Pixels box = render(200, 60, [&] { f->drawMultilineBox(word, 0, narrow, 2, 3, 0, -1); });
  Pixels byHand = render(200, 60, [&] {
    f->drawStringLeft("aaaa", 0, 2);
    f->drawStringLeft("bbbbbbbbbbbb cc", 0, 2 + lh);
  });
  EXPECT_TRUE(samePixels(box, byHand));

  // Break-anywhere justification spreads the characters instead.
  const char *letters = "abcdefghijklmnopqrst";
  // Alignment 4 may break between any two characters. Seven letters fit, so index 6, the g, closes
  // the first row and must reach the right edge. With alignment 0 the same letters are one word
  // and stay on one line.
  const long box4 = (long)width("abcdefg") + 2;
  long rows = lines(letters, 0, box4, 4);
  EXPECT_GE(rows, 3);
  EXPECT_EQ(lines(letters, 0, box4, 0), 1);
  Rect endOfRow = cursor(letters, 0, box4, 4, 6);
  ASSERT_TRUE(endOfRow.found);
  EXPECT_NEAR(endOfRow.x2, box4, 1);
}

// Alignment 4 drops the spaces at a break, which leaves a and b on two lines. Alignment 5 gives
// the five spaces room like any other character, and they need lines of their own.
TEST_F(LayoutTest, KeepingSpacesAtLineEndsTakesMoreLines) {
  const char *text = "a     b";
  const long narrow = (long)width("ab");
  EXPECT_EQ(lines(text, 0, narrow, 4), 2);
  EXPECT_GT(lines(text, 0, narrow, 5), 2);
}

TEST_F(LayoutTest, AnIdeographLetsTheRestOfTheParagraphBreakAnywhere) {
  const long box = (long)width("aaaaa");
  const char *ideograph = "\xE3\x81\x82"; // a kana, from a script written without spaces
  // The control: sixteen Latin letters in a box for five a's stay one unbroken word.
  EXPECT_EQ(lines("baaaaaaaaaaaaaaa", 0, box, 0), 1);
  std::string cjk = std::string(ideograph) + "aaaaaaaaaaaaaaa";
  // With the kana in front, the fifteen a's wrap at about five a row. Only a lower limit is asked
  // for, because the width of the kana decides how many letters share its row.
  EXPECT_GE(lines(cjk.c_str(), 0, box, 0), 3);
  // The break-anywhere state ends at the line feed, so the overlong word of b's adds exactly one
  // line.
  EXPECT_EQ(lines((cjk + "\nbbbbbbbbbbbbbbbbbb").c_str(), 0, box, 0), lines(cjk.c_str(), 0, box, 0) + 1)
      << "the next paragraph breaks at spaces again";
}

// These characters lie outside ASCII, as the kana does, but must not switch the paragraph to
// breaking anywhere.
TEST_F(LayoutTest, TypographicPunctuationKeepsWordsWhole) {
  const long box = (long)width("aaaaa");
  struct Case {
    // Two of the texts are split right after an escape: a hex escape takes in all hex digits that
    // follow it, and a is one.
    const char *name, *text;
  } cases[] = {
      {"euro sign", "\xE2\x82\xAC" "aaaaaaaaaaaaaaa"},
      {"curly apostrophe", "don\xE2\x80\x99t" "aaaaaaaaaaaaa"},
      {"em dash", "\xE2\x80\x94" "aaaaaaaaaaaaaaa"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(lines(c.text, 0, box, 0), 1) << c.name << ": a single word is never split";
}

TEST_F(LayoutTest, LineFeedsMakeLinesAndTabsTakeNoRoom) {
  f->setLineSpacing(3);
  // Three lines, the empty one included, with two gaps between them. The box starts at y 7, and
  // that offset is not part of the height.
  EXPECT_EQ(f->measureMultilineBox("a\n\nb", 0, 100, 7, 0, 0, -1), 3 * (lh + 3) - 3);
  // A line height given as the last argument takes the place of the face's own.
  EXPECT_EQ(f->measureMultilineBox("a\n\nb", 0, 100, 7, 0, 0, 10), 3 * (10 + 3) - 3);
  f->setLineSpacing(0);
  EXPECT_EQ(f->measureMultilineWidth("a\tb", 0, 100, 0, 0, 0, -1),
            f->measureMultilineWidth("ab", 0, 100, 0, 0, 0, -1));
  EXPECT_TRUE(samePixels(render(100, 40, [&] { f->drawMultilineBox("a\tb", 2, 90, 2, 0, 0, -1); }),
                         render(100, 40, [&] { f->drawMultilineBox("ab", 2, 90, 2, 0, 0, -1); })));
}

TEST_F(LayoutTest, CaretAtTheEndIsReportedOnTheLastLine) {
  // The text has 11 characters, so caret index 11 is the place after the last c.
  const char *text = "aaa bbb ccc";
  const long left = 10, right = left + (long)width("aaa bbb") + 2;
  std::vector<std::pair<int, float>> calls;
  // The callbacks capture nothing and receive their vector through the data pointer, so the type
  // in the cast must match the vector passed to the draw call.
  auto callback = [](KTextFace *, void *data, int phase, float x1, float, float, float) {
    static_cast<std::vector<std::pair<int, float>> *>(data)->push_back({phase, x1});
  };
  std::vector<float> tops;
  auto topOf = [](KTextFace *, void *data, int, float, float y1, float, float) {
    static_cast<std::vector<float> *>(data)->push_back(y1);
  };
  render(200, 80, [&] {
    f->drawMultilineBoxClipped(text, left, 5, right, 75, 0, 0, 0, 0, 11, callback, &calls, -1);
    f->drawMultilineBoxClipped(text, left, 5, right, 75, 0, 0, 0, 0, 11, topOf, &tops, -1);
  });
  // The loop below indexes three entries, so a wrong count has to end the test here.
  ASSERT_EQ(calls.size(), 3u);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(calls[i].first, i);
    // The caret behind the text is placed as if a space stood there, which brings in the bearing
    // of the space glyph.
    EXPECT_EQ(calls[i].second, left + (long)width("ccc") + f->getGlyph(' ')->xOffset);
  }
  ASSERT_FALSE(tops.empty());
  EXPECT_EQ(tops[0], 5 + lh);
}

TEST_F(LayoutTest, PointQueriesFindTheCharacterOnTheRow) {
  const char *text = "aaa bbb\nccc";
  // In the second row the line feed is index 7 and the first c index 8. The point one a to the
  // right of the edge has to fall inside the second c, index 9.
  struct Case {
    float x, y;
    long index;
  } cases[] = {
      {11, 1, 0},                                 // first character
      {0, 1, 0},                                  // left of the row: clamped
      {11 + width("aaa bbb") - 1, 1, 6},          // last character of the first row
      {11 + width("a"), (float)lh + 1, 9},        // second c: the line feed counts
      {11, 5.0f * lh, -1},                        // below every row
  };
  for (const Case &c : cases)
    EXPECT_EQ(f->getCharIndexAtPointInBox(text, 11, 0, 190, 500, 0, 0, 0, 0, c.x, c.y, -1),
              c.index)
        << c.x << "," << c.y;
  // The caret query agrees with the hit: index 9 starts one c into the second row.
  Rect r = cursor(text, 11, 190, 0, 9);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.x1, 11 + (long)width("c"));
  EXPECT_EQ(r.y1, lh);
}

// Tabs, carriage returns and byte-order marks take no room but are characters
// of the text: carets and hits count them.
TEST_F(LayoutTest, CaretsAndHitsCountTheCharactersThatTakeNoRoom) {
  const long left = 11, right = 190;
  // In "ab\tcd" the tab is index 2 and c index 3, while c is index 2 in the visible text. The
  // byte-order mark is three bytes but one character, so b moves from 1 to 2. A caret on the tab
  // itself stands where the c begins.
  struct Case {
    const char *name, *text;
    long index;       // a character of the text
    const char *seen; // the same place in the text without the invisible ones
    long seenIndex;
  } cases[] = {
      {"after a tab", "ab\tcd", 3, "abcd", 2},
      {"after a carriage return", "ab\rcd", 4, "abcd", 3},
      {"after a byte-order mark", "\xEF\xBB\xBF" "abcd", 2, "abcd", 1},
      {"on a later line", "x\nab\t\tcd", 6, "x\nabcd", 4},
      {"at the end", "ab\tcd", 5, "abcd", 4},
      {"on the tab itself", "ab\tcd", 2, "abcd", 2},
  };
  auto caretX = [](KTextFace *, void *data, int phase, float x1, float, float, float) {
    if (phase == 0)
      *static_cast<float *>(data) = x1;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Rect want = cursor(c.seen, left, right, 0, c.seenIndex);
    ASSERT_TRUE(want.found);
    Rect got = cursor(c.text, left, right, 0, c.index);
    ASSERT_TRUE(got.found);
    EXPECT_EQ(got.x1, want.x1);
    EXPECT_EQ(got.y1, want.y1);

    // The two start values differ, so the comparison fails if neither callback runs.
    float drawnAt = -1, wantedAt = -2;
    render(200, 80, [&] {
      f->drawMultilineBoxClipped(c.text, left, 0, right, 80, 0, 0, 0, 0, c.index, caretX,
                                 &drawnAt, -1);
      f->drawMultilineBoxClipped(c.seen, left, 0, right, 80, 0, 0, 0, 0, c.seenIndex, caretX,
                                 &wantedAt, -1);
    });
    EXPECT_EQ(drawnAt, wantedAt);
  }

  // A hit on a character answers that character's index in the text.
  auto hit = [&](const char *text, float x, float y) {
    return f->getCharIndexAtPointInBox(text, left, 0, right, 500, 0, 0, 0, 0, x, y, -1);
  };
  const float secondRow = (float)lh + 1;
  // Just past ab lies the c: both tabs are stepped over, but they count, which makes it index 6.
  EXPECT_EQ(hit("x\nab\t\tcd", left + width("ab") + 1, secondRow), 6);
  EXPECT_EQ(hit("x\nab\t\tcd", left + 1, secondRow), 2);
  // Beyond the last character the answer is the length of the text, five with the tab.
  EXPECT_EQ(hit("ab\tcd", right - 1, 1), 5) << "past the end of the line";
}

TEST_F(LayoutTest, DegenerateBoxesAndLongParagraphsEnd) {
  // A box narrower than any character: one character per line when breaking anywhere.
  EXPECT_EQ(lines("abcd", 0, 1, 4), 4);
  EXPECT_EQ(lines("abcd", 0, 1, 5), 4);
  EXPECT_EQ(lines(" aaaaaaaaaa", 0, (long)width("a"), 5), 11) << "the leading space alone, then one a each";
  // The right edge lies left of the left edge, so no word fits, yet the text still ends up on one
  // line.
  EXPECT_EQ(lines("ab cd", 10, 0, 0), 1) << "negative width";
  EXPECT_EQ(lines("ab cd", 10, 0, 3), 1);

  // The text is longer than one paragraph can hold. The surplus is left out and not moved to
  // another line: the width is that of PARAGRAPH_CAPACITY letters, and the count stays at one.
  std::string huge(5000, 'a');
  float kept = f->getCharWidth('a') * KTrueText::PARAGRAPH_CAPACITY;
  EXPECT_EQ(f->measureMultilineWidth(huge.c_str(), 0, 1 << 20, 0, 0, 0, -1), (long)kept);
  EXPECT_EQ(lines(huge.c_str(), 0, 1 << 20, 0), 1);
}

TEST_F(LayoutTest, RememberedLayoutsDrawAndMeasureAsFreshOnes) {
  std::string text = "Justified lines spread their words across the box, while\n"
                     "the last line of a paragraph stays as it is. \xE2\x82\xAC and more.";
  auto draw = [&] { f->drawMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1); };
  // The reference is made with the cache off, so that later results are compared with a true
  // layout and not with a remembered one.
  KTrueText::setLayoutCacheEnabled(false);
  Pixels fresh = render(240, 200, draw);
  long height = f->measureMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1);
  long widest = f->measureMultilineWidth(text.c_str(), 3, 230, 2, 1, 0, -1);
  ASSERT_FALSE(ink(fresh).empty());
  KTrueText::setLayoutCacheEnabled(true);
  EXPECT_TRUE(samePixels(render(240, 200, draw), fresh)) << "first, laid out";
  EXPECT_TRUE(samePixels(render(240, 200, draw), fresh)) << "then remembered";
  // Two rounds, so that the second has a layout to remember whatever the first one found.
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(f->measureMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1), height);
    EXPECT_EQ(f->measureMultilineWidth(text.c_str(), 3, 230, 2, 1, 0, -1), widest);
  }
  // A changed text in the same buffer, another box, another size: laid out again.
  text[0] = 'W';
  // One character replaces another, so the length and normally the address stay the same. Only the
  // content tells that the remembered layout no longer applies.
  text.replace(text.find('\n'), 1, " ");
  KTrueText::setLayoutCacheEnabled(false);
  long changed = f->measureMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1);
  KTrueText::setLayoutCacheEnabled(true);
  EXPECT_EQ(f->measureMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1), changed);
  EXPECT_GT(f->measureMultilineBox(text.c_str(), 3, 120, 2, 3, 0.5f, -1), changed);
  f->setHeightPix(30);
  EXPECT_GT(f->measureMultilineBox(text.c_str(), 3, 230, 2, 3, 0.5f, -1), changed);
}

// Counts the lines a box hands to the face.
struct CountingFace : KTrueText {
  using KTrueText::KTrueText;
  // Counts over the life of the face, so the test sets it back to 0 before the render it wants to
  // count.
  int lines = 0;
  // Box drawing reaches this override through the virtual call. Passing the line on keeps the
  // pixels real, so one render gives both the count and the picture.
  void drawStringLeft(const char *text, long x, long y, float spacing, int encoding) override {
    lines++;
    KTrueText::drawStringLeft(text, x, y, spacing, encoding);
  }
};

TEST_F(LayoutTest, LinesThatCannotShowAreNotDrawn) {
  std::string text;
  for (int i = 0; i < 60; i++)
    text += "Line " + std::to_string(i) + " of a long text\n";
  CountingFace counted(texttest::FONT);
  counted.setHeightPix(20);
  const int W = 200;
  struct Case {
    const char *what;
    bool cache;
    float scale, shiftY;
    int clipTop, clipBottom; // -1: no clip
    // Height of the target in which lines are skipped; the reference uses 2800 rows.
    int H;
  };
  const Case cases[] = {
      {"a clip band, laid out afresh", false, 1, 0, 203, 251, 1400},
      {"a clip band, remembered layout", true, 1, 0, 203, 251, 1400},
      {"text running past the bottom of the target", true, 1, 900, -1, -1, 1400},
      // SDL scales a clipped glyph a little differently, so no clip here.
      {"moved up and doubled, running past the target", true, 2, -300, -1, -1, 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const int H = c.H;
    KTrueText::setLayoutCacheEnabled(c.cache);
    // The clip and the transform belong to the window and would carry over into the next render,
    // so both are undone after the text is drawn.
    auto draw = [&](bool clip) {
      window->setTransform(0, c.shiftY, 0, c.scale, false);
      if (clip)
        window->setClipRect(true, 0, (float)c.clipTop, (float)W, (float)c.clipBottom);
      counted.drawMultilineBox(text.c_str(), 4, W - 4, 0, 0, 0, -1);
      window->setClipRect(false, 0, 0, 0, 0);
      window->resetTransform();
    };
    // The reference: the whole text fits in the target and every line shows.
    KTrueText::setLayoutCacheEnabled(c.cache);
    // A downward shift is left out here so that the text fits; an upward shift and the scale are
    // kept. With the cache on, this render also leaves a layout for the next one to find.
    Pixels all = render(W, 2800, [&] {
      window->setTransform(0, c.shiftY > 0 ? 0 : c.shiftY, 0, c.scale, false);
      counted.drawMultilineBox(text.c_str(), 4, W - 4, 0, 0, 0, -1);
      window->resetTransform();
    });
    // The reference went through the same counting face, so its lines are taken out of the count.
    counted.lines = 0;
    bool clip = c.clipTop >= 0;
    Pixels some = render(W, H, [&] { draw(clip); });
    EXPECT_GT(counted.lines, 0);
    // Fewer than half of the 60 lines may be handed over, or nothing was skipped.
    EXPECT_LT(counted.lines, 30);
    // Every pixel that can show is as in the reference.
    int top = clip ? c.clipTop : 0, bottom = clip ? c.clipBottom : H;
    // Links the rows of both renders: with a shift of 900, row 950 of the target is compared with
    // row 50 of the reference.
    int offset = c.shiftY > 0 ? (int)c.shiftY : 0;
    int differing = 0;
    // Rows above the shifted text have no partner in the reference and are passed over.
    for (int y = top; y < bottom; y++)
      for (int x = 0; x < W; x++)
        if (y - offset >= 0 && some.at(x, y) != all.at(x, y - offset))
          differing++;
    EXPECT_EQ(differing, 0);
    // Two blank pictures would also be equal, so some ink is required.
    EXPECT_FALSE(ink(some, 0, top, W, bottom).empty());
  }
  KTrueText::setLayoutCacheEnabled(true);
}

} // namespace
