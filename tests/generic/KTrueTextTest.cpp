/*
 * Follows single faces from font file to pixels and checks glyph records, advances, position
 * queries and renders against each other. A face turns the current character set into atlas pages,
 * its records say where a glyph lies on a page and how it is placed, and measuring and drawing go
 * by those records. The set, the atlases made ahead and the font library belong to the class, so a
 * set has to be prepared before the face that is to hold it. Tests that depend on the default set
 * are handed to a fresh process, as no call shown here brings that set back.
 */
#include "support/TestIsolation.h"
#include "KTrueTextTestFixture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace graphictest;
using namespace texttest;

namespace {

class TrueTextTest : public TextFixture {
protected:
  // Every record of the face, found through the lookup.
  std::vector<const KTrueText::GlyphRecord *> records(KTrueText *f) {
    // Scans 32 up to 0x2FFF and then U+FFFD, so the list is ordered by code point and two faces
    // with the same glyphs can be compared entry by entry. Other characters from 0x3000 upwards
    // are not listed. The pointers lead into the face.
    std::vector<const KTrueText::GlyphRecord *> out;
    for (long cp = 32; cp < 0x3000; cp++)
      if (f->hasGlyph(cp))
        out.push_back(f->getGlyph(cp));
    if (f->hasGlyph(0xFFFD))
      out.push_back(f->getGlyph(0xFFFD));
    return out;
  }

  bool samePixels(const Pixels &a, const Pixels &b) { return a.w == b.w && a.data == b.data; }
};

// One call of the caret callback with its phase and rectangle, kept so that the order of the calls
// can be checked afterwards.
struct CaretCall {
  int phase;
  float x1, y1, x2, y2;
};

void recordCaret(KTextFace *, void *data, int phase, float x1, float y1, float x2, float y2) {
  // The data pointer must be a vector of CaretCall; the cast cannot check that.
  static_cast<std::vector<CaretCall> *>(data)->push_back({phase, x1, y1, x2, y2});
}

TEST_F(TrueTextTest, PageSideFollowsTheLineHeight) {
  // Without texts only the base characters remain, few enough for a single page at both sizes.
  KTrueText::prepareCharacterSet(0, nullptr, K_TEXT_UTF8);
  struct Case {
    int height, pageSide;
  } cases[] = {{19, 256}, {20, 512}};
  for (const Case &c : cases) {
    KTrueText *f = nullptr;
    // Line height is not the pixel size, so sizes are tried until one gives the height wanted.
    for (int px = 10; px < 30 && !f; px++) {
      KTrueText *t = face(px);
      if (t->getHeightPix() == c.height)
        f = t;
    }
    ASSERT_NE(f, nullptr) << "no size gives a line height of " << c.height;
    ASSERT_EQ(f->getPageCount(), 1);
    float widest = 0;
    for (const KTrueText::GlyphRecord *g : records(f))
      widest = std::max(widest, g->x2);
    // The rightmost glyph edge plus two pixels has to fit the page but go beyond half of it. A
    // page of twice the needed side would fail the second check.
    EXPECT_LE(widest + 2, c.pageSide) << c.height;
    EXPECT_GT(widest + 2, c.pageSide / 2) << "rows fill the page width at " << c.height;
    EXPECT_EQ(f->getPage(0)->getWidth(), c.pageSide);
    EXPECT_EQ(f->getPage(0)->getHeight(), c.pageSide);
  }
}

TEST_F(TrueTextTest, DefaultSetFitsOnePageOfTheSmallestSide) {
  // The default set is the one of a process that never prepared another.
  if (isolation::handedToFreshProcess())
    return;
  KTrueText *f = face(8);
  // The characters 32 to 255 are 224, and U+FFFD makes one more.
  EXPECT_EQ(KTrueText::getCharacterSetSize(), 1 + 224);
  EXPECT_EQ(f->getEncoding(), K_TEXT_8BIT);
  EXPECT_TRUE(f->hasGlyph(0xE9));
  EXPECT_TRUE(f->hasGlyph(0xFFFD));
  EXPECT_FALSE(f->hasGlyph(0x100));
  ASSERT_EQ(f->getPageCount(), 1);
  // The furthest glyph edge on either axis plus two pixels. The checks below demand the smallest
  // power of two that holds it: for a need of 100, 128 passes and 256 fails, because its half
  // would have been enough.
  int need = 0;
  for (const KTrueText::GlyphRecord *g : records(f)) {
    EXPECT_EQ(g->page, 0);
    need = std::max(need, (int)std::max(g->x2, g->y2) + 2);
  }
  int side = (int)f->getPage(0)->getWidth();
  EXPECT_GE(side, need);
  EXPECT_LT(side / 2, need);
  EXPECT_EQ(side & (side - 1), 0) << side;
}

TEST_F(TrueTextTest, CharacterSetKeepsTheFirst2048CodePoints) {
  // Base set: U+FFFD and 32..127. Fillers from a block the font lacks.
  const int base = 97;
  // Builds é, then the given number of distinct fillers, then Ω if asked for. The order matters,
  // since characters are kept from the front until the set is full.
  auto textOf = [](int fillers, bool withOmega) {
    std::string s = "\xC3\xA9"; // é first: kept
    for (int i = 0; i < fillers; i++) {
      unsigned cp = 0x4E00 + i;
      // UTF-8 in three bytes, which is enough for all fillers as they stay below 0x10000: 0x4E00
      // becomes E4 B8 80.
      s += (char)(0xE0 | cp >> 12);
      s += (char)(0x80 | (cp >> 6 & 0x3F));
      s += (char)(0x80 | (cp & 0x3F));
    }
    if (withOmega)
      s += "\xCE\xA9"; // U+03A9 last
    return s;
  };
  // With 97 base characters, 1949 fillers plus é and Ω make exactly 2048. One filler more and é
  // already fill the set, so Ω is dropped and the call answers false.
  struct Case {
    int fillers;
    bool omega, complete;
  } cases[] = {
      {2048 - base - 2, true, true},  // exactly full
      {2048 - base - 1, true, false}, // Ω is one too many
  };
  for (const Case &c : cases) {
    std::string text = textOf(c.fillers, c.omega);
    // The null entry is passed over. The last text adds nothing: its byte-order mark and tab are
    // not taken up, and the rest is in the base set.
    const char *texts[] = {nullptr, text.c_str(), "\xEF\xBB\xBF\t\xEF\xBF\xBD aaa"};
    EXPECT_EQ(KTrueText::prepareCharacterSet(3, texts, K_TEXT_UTF8), c.complete) << c.fillers;
    EXPECT_EQ(KTrueText::getCharacterSetSize(), 2048);
  }
  // Laid out on the second set, the one that lost Ω but kept é.
  KTrueText *f = face(10);
  EXPECT_TRUE(f->hasGlyph(0xE9));
  EXPECT_FALSE(f->hasGlyph(0x3A9));
  EXPECT_FALSE(f->hasGlyph(0x4E00)) << "not in the font";
  // A character without a glyph is measured as U+FFFD.
  EXPECT_EQ(f->getStringWidth("\xCE\xA9"), f->getStringWidth("\xEF\xBF\xBD"));

  const char *plain[] = {"\xEF\xBB\xBF\t\xEF\xBF\xBD aaa"};
  // A new call replaces the set and does not add to it, so the size falls back to the base.
  EXPECT_TRUE(KTrueText::prepareCharacterSet(1, plain, K_TEXT_UTF8));
  EXPECT_EQ(KTrueText::getCharacterSetSize(), base);
}

TEST_F(TrueTextTest, AnAtlasLaidOutAheadIsTheOneTheFaceWouldHaveBuilt) {
  const char *texts[] = {"Caf\xC3\xA9 \xCE\xA9 \xC3\xBC\xC3\x9F", "Jumping quickly"};
  const char *sample = "Caf\xC3\xA9 \xCE\xA9 Wavy Jq\xC3\x9F!";
  std::vector<uint32_t> set;
  // Gives the characters as a list, which prepareAhead needs. The size check below ties that list
  // to the set the faces use.
  KTrueText::collectCharacterSet(2, texts, K_TEXT_UTF8, set);
  KTrueText::prepareCharacterSet(2, texts, K_TEXT_UTF8);
  ASSERT_EQ((int)set.size(), KTrueText::getCharacterSetSize());

  // A size on two pages of the set, and one on a single page.
  const int sizes[] = {17, 90};
  // Holds copies of the records and not pointers, so what one face built can be compared after
  // others have been made.
  struct Built {
    std::vector<KTrueText::GlyphRecord> glyphs;
    int pages;
    Pixels drawn;
  };
  auto build = [&](int pixels) {
    // The same steps serve for faces that lay themselves out and faces that take over a prepared
    // atlas, so a difference can only come from the atlas.
    KTrueText *f = face(pixels);
    f->setColor(0.2f, 0.5f, 1.0f, 1.0f);
    Built b;
    for (const KTrueText::GlyphRecord *g : records(f))
      b.glyphs.push_back(*g);
    b.pages = f->getPageCount();
    b.drawn = render(900, 120, [&] { f->drawStringLeft(sample, 3, 2); });
    return b;
  };
  std::vector<Built> own;
  // These faces come before prepareAhead; later they would take the prepared atlases and leave
  // nothing to compare with.
  for (int px : sizes)
    own.push_back(build(px));
  ASSERT_GT(own[1].pages, 1);

  KTrueText::prepareAhead({{FONT, sizes[0]}, {FONT, sizes[1]}}, set);
  EXPECT_EQ(KTrueText::countPrepared(), 2);
  for (size_t i = 0; i < 2; i++) {
    Built ahead = build(sizes[i]);
    // A matching face uses up its atlas: the count goes from 2 to 1 after the first face and to 0
    // after the second.
    EXPECT_EQ(KTrueText::countPrepared(), 1 - (int)i) << "taken by the face of " << sizes[i];
    // The byte comparison below reads this many records from both lists, so unequal sizes must
    // stop the test first.
    ASSERT_EQ(ahead.glyphs.size(), own[i].glyphs.size());
    EXPECT_EQ(memcmp(ahead.glyphs.data(), own[i].glyphs.data(),
                     ahead.glyphs.size() * sizeof(KTrueText::GlyphRecord)),
              0);
    EXPECT_EQ(ahead.pages, own[i].pages);
    EXPECT_TRUE(samePixels(ahead.drawn, own[i].drawn)) << sizes[i];
  }

  // Another size, another set or another file: the face lays itself out.
  KTrueText::prepareAhead({{FONT, 21}}, set);
  // Neither the other size nor the other file matches the atlas waiting for size 21, so it is
  // still there afterwards.
  face(22);
  face(21, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(KTrueText::countPrepared(), 1);
  const char *other[] = {"\xC3\xA0"};
  KTrueText::prepareCharacterSet(1, other, K_TEXT_UTF8);
  // File and size match now, but the set has changed, and that alone keeps the atlas from being
  // used.
  face(21);
  EXPECT_EQ(KTrueText::countPrepared(), 1);
  // Atlases waiting in the class outlive the test, so the one left over is discarded.
  KTrueText::dropPrepared();
  EXPECT_EQ(KTrueText::countPrepared(), 0);
}

TEST_F(TrueTextTest, ALayoutMadeAheadThatWouldHaveLoggedIsLaidOutAgainAloud) {
  if (isolation::handedToFreshProcess())
    return;
  // Same file and size with a set of one character. The count of 0 below covers this atlas too: it
  // must not outlast the next call.
  KTrueText::prepareAhead({{FONT, 200}}, std::vector<uint32_t>(1, 0xFFFD));
  // On the default set: the one of a process that never prepared another.
  std::vector<uint32_t> set;
  // Rebuilds the default set by hand, 32 to 255 and then U+FFFD, so that nothing but the warning
  // can keep the atlas from being used.
  for (uint32_t c = 32; c <= 255; c++)
    set.push_back(c);
  set.push_back(0xFFFD);
  KTrueText::prepareAhead({{FONT, 200}}, set);
  EXPECT_EQ(KTrueText::countPrepared(), 0) << "eight full pages would have warned";
  // Starts after the work done ahead, so a message caught here was logged by the face when it laid
  // itself out.
  LogCapture log;
  KTrueText *f = face(200);
  EXPECT_EQ(f->getPageCount(), KTrueText::MAX_PAGES);
  EXPECT_TRUE(log.has("maximum graphics per font reached"));
  KTrueText::dropPrepared();
}

TEST_F(TrueTextTest, MissingCharactersDrawTheReplacementAndByteOrderMarksNothing) {
  const char *texts[] = {"\xC3\xA9\xE4\xB8\x80"}; // é and U+4E00, which the font lacks
  KTrueText::prepareCharacterSet(1, texts, K_TEXT_UTF8);
  KTrueText *f = face(20);
  // Two ways to be missing: the first character was never in the set, the second is in the set but
  // has no glyph in the font. Both must end in the same replacement.
  const char *missing[] = {"\xD0\xB6" /* not in the set */, "\xE4\xB8\x80" /* not in the font */};
  Pixels replacement = render(64, 40, [&] { f->drawStringLeft("\xEF\xBF\xBD", 4, 4); });
  ASSERT_FALSE(ink(replacement).empty());
  for (const char *m : missing) {
    EXPECT_EQ(f->getStringWidth(m), f->getStringWidth("\xEF\xBF\xBD"));
    EXPECT_TRUE(samePixels(render(64, 40, [&] { f->drawStringLeft(m, 4, 4); }), replacement));
  }
  // A byte-order mark has no width of its own and adds none between two letters.
  EXPECT_EQ(f->getStringWidth("\xEF\xBB\xBF"), 0.0f);
  EXPECT_EQ(f->getStringWidth("a\xEF\xBB\xBF"
                              "b"),
            f->getStringWidth("ab"));
  EXPECT_TRUE(ink(render(64, 40, [&] { f->drawStringLeft("\xEF\xBB\xBF", 4, 4); })).empty());
}

TEST_F(TrueTextTest, GlyphsLandWhereTheirRecordsPlaceThemInTheFaceColour) {
  KTrueText *f = face(20);
  const KTrueText::GlyphRecord *g = f->getGlyph('I');
  ASSERT_NE(g, nullptr);
  f->setColor(1, 0, 0, 1);
  Pixels px = render(64, 40, [&] { f->drawStringLeft("I", 10, 5); });
  Ink box = ink(px);
  // The pen position plus the record's offsets gives the first inked column and row. The last ones
  // are inclusive, hence the - 1: a glyph three wide at offset 2 covers columns 12 to 14.
  EXPECT_EQ(box.x1, 10 + (int)g->xOffset);
  EXPECT_EQ(box.x2, 10 + (int)g->xOffset + (int)(g->x2 - g->x1) - 1);
  EXPECT_EQ(box.y1, 5 + (int)g->yOffset);
  EXPECT_EQ(box.y2, 5 + (int)g->yOffset + (int)(g->y2 - g->y1) - 1);
  uint32_t mid = px.at((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
  EXPECT_EQ(redOf(mid), 255);
  EXPECT_EQ(greenOf(mid), 0);
  EXPECT_GT(alphaOf(mid), 200);

  // A new atlas keeps the face's colour.
  f->setHeightPix(26);
  px = render(64, 40, [&] { f->drawStringLeft("I", 10, 5); });
  box = ink(px);
  ASSERT_FALSE(box.empty());
  mid = px.at((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
  EXPECT_EQ(redOf(mid), 255);
  EXPECT_EQ(greenOf(mid), 0);
}

TEST_F(TrueTextTest, WordSpacingMovesTheWordAfterASpace) {
  KTrueText *f = face(20);
  float width = f->getStringWidth("a b");
  Ink plain = ink(render(80, 40, [&] { f->drawStringLeft("a b", 4, 4); }));
  f->setWordSpacing(4);
  Ink spaced = ink(render(80, 40, [&] { f->drawStringLeft("a b", 4, 4); }));
  EXPECT_EQ(spaced.x1, plain.x1);
  // The four pixels are added after the space, so the first word stays where it was and only the b
  // moves.
  EXPECT_EQ(spaced.x2, plain.x2 + 4);
  // Measuring leaves word spacing out: the text is drawn four pixels wider than getStringWidth
  // says.
  EXPECT_EQ(f->getStringWidth("a b"), width);
}

TEST_F(TrueTextTest, RightCentredAndNumberDrawingMatchLeftDrawing) {
  KTrueText *f = face(20);
  // The width is cut to whole pixels before it is taken from the right edge, and the right-aligned
  // calls must arrive at the same start.
  long w = (long)f->getStringWidth("AB");
  Pixels left = render(128, 40, [&] { f->drawStringLeft("AB", 100 - w, 4); });
  EXPECT_TRUE(samePixels(render(128, 40, [&] { f->drawStringRight("AB", 100, 4); }), left));
  EXPECT_TRUE(samePixels(render(128, 40, [&] { f->drawStringRightF("AB", 100.0f, 4.0f); }), left));
  // The box is the text plus seven pixels on both sides, so centring it gives the same start as
  // 100 - w.
  EXPECT_TRUE(samePixels(
      render(128, 40, [&] { f->drawStringCentred("AB", 100 - w - 7, 100 + 7, 4); }), left));

  const KTrueText::GlyphRecord *h = f->getGlyph('H');
  Ink box = ink(render(128, 40, [&] { f->drawStringRight("H", 100, 4); }));
  // The right edge is met by the advance of the glyph and not by its ink, which may end before it.
  EXPECT_EQ(box.x1, 100 - (int)h->advance + (int)h->xOffset);

  long nw = (long)f->getStringWidth("-42");
  Pixels digits = render(128, 40, [&] { f->drawStringLeft("-42", 100 - nw, 4); });
  EXPECT_TRUE(samePixels(render(128, 40, [&] { f->drawNumberRight(-42, 100, 4); }), digits));
  EXPECT_TRUE(samePixels(render(128, 40, [&] { f->drawNumberLeft(-42, 100 - nw, 4); }), digits));
}

TEST_F(TrueTextTest, PositionQueriesWalkTheTextAndItsEnd) {
  KTrueText *f = face(20);
  const float a = f->getGlyph('a')->advance, b = f->getGlyph('b')->advance;
  const float space = f->getGlyph(' ')->advance;
  const float start = 10 + 5; // x + offsetX
  // Character spacing of 1 is added after each character: the second starts at start + a + 1 and
  // the end lies at start + a + b + 2. Index 2, the length of the text, is answered with a cell as
  // wide as a space. Index 3 is not found, and both edges then come back as the plain x, without
  // the offset.
  struct Pos {
    long index;
    bool found;
    long left, right;
  } positions[] = {
      {0, true, (long)start, (long)(start + a)},
      {1, true, (long)(start + a + 1), (long)(start + a + 1 + b)},
      {2, true, (long)(start + a + b + 2), (long)(start + a + b + 2 + space)}, // the end
      {3, false, 10, 10},
  };
  for (const Pos &p : positions) {
    long l = -1, r = -1;
    EXPECT_EQ(f->getPosOfCharIndex("ab", 10, 0, 5, 1, p.index, l, r), p.found) << p.index;
    EXPECT_EQ(l, p.left) << p.index;
    EXPECT_EQ(r, p.right) << p.index;
  }
  float fl = 0, fr = 0;
  // The float version keeps the fraction: 10.25 + 5 = 15.25 before the advance of a.
  EXPECT_TRUE(f->getPosOfCharIndexF("ab", 10.25f, 0, 5, 0, 1, fl, fr));
  EXPECT_FLOAT_EQ(fl, 15.25f + a);

  const float end = start + a + b;
  // A cell includes its left edge but not its right one, so start + a already belongs to b. The
  // cell after the text is one space wide and answers 2. Outside the cells the answer is -1, or
  // the nearest end if clamping is asked for.
  struct Hit {
    float query;
    bool clamp;
    long index;
  } hits[] = {
      {start - 1, true, 0},  {start - 1, false, -1},   {start, false, 0},
      {start + a - 0.5f, false, 0}, {start + a, false, 1}, {end, false, 2},
      {end + space - 0.5f, false, 2}, {end + space + 1, true, 2}, {end + space + 1, false, -1},
  };
  for (const Hit &h : hits)
    EXPECT_EQ(f->getCharIndexAtPosF("ab", 10, 0, 5, 0, h.query, h.clamp), h.index)
        << h.query << " clamp " << h.clamp;
  EXPECT_EQ(f->getCharIndexAtPos("ab", 10, 0, 5, 0, (long)(start + a), false), 1);
}

TEST_F(TrueTextTest, ClippedDrawingCutsAtTheRectangleAndReportsTheCaret) {
  KTrueText *f = face(20);
  const float a = f->getGlyph('a')->advance, b = f->getGlyph('b')->advance;
  // The callback runs in phases 0, 1 and 2 for a caret within the text or at its end, and not at
  // all for index -1.
  struct Case {
    long caret;
    std::vector<int> phases;
    float caretX;
  } cases[] = {
      {2, {0, 1, 2}, 10 + a + b}, // at the end of the text
      {0, {0, 1, 2}, 10},
      {-1, {}, 0},
  };
  for (const Case &c : cases) {
    std::vector<CaretCall> calls;
    render(80, 40, [&] {
      f->drawStringClipped("ab", 10, 2, 70, 38, 0, 0, 0, c.caret, recordCaret, &calls);
    });
    ASSERT_EQ(calls.size(), c.phases.size()) << c.caret;
    for (size_t i = 0; i < calls.size(); i++) {
      EXPECT_EQ(calls[i].phase, c.phases[i]);
      // The caret takes the bearing of the character it stands on; at the end of the text a space
      // is assumed.
      EXPECT_EQ(calls[i].x1, c.caretX + f->getGlyph(c.caret == 0 ? 'a' : ' ')->xOffset);
      EXPECT_EQ(calls[i].y1, 2);
      // The caret is one line high but never reaches below the bottom of the rectangle.
      EXPECT_EQ(calls[i].y2, std::min(38, 2 + f->getHeightPix()));
    }
  }

  // Nothing outside the rectangle, glyphs cut on all four sides.
  Pixels whole = render(120, 40, [&] { f->drawStringLeft("WWWW", 10, 4); });
  Ink all = ink(whole);
  // The rectangle lies inside the ink: three rows are lost at the top and at the bottom, and the
  // sides cut through the row of letters.
  const int L = 20, T = all.y1 + 3, R = 50, B = all.y2 - 3;
  Pixels clipped = render(120, 40, [&] {
    // The offsets are relative to the corner of the rectangle. 10 - L and 4 - T cancel it out, so
    // the text lands at 10, 4 as in the full drawing and pixels can be compared in place.
    f->drawStringClipped("WWWW", L, T, R, B, 10 - L, 4 - T, 0, -1, nullptr, nullptr);
  });
  ASSERT_FALSE(ink(clipped).empty());
  for (int y = 0; y < clipped.h; y++)
    for (int x = 0; x < clipped.w; x++) {
      // The right and bottom edges are exclusive.
      bool inside = x >= L && x < R && y >= T && y < B;
      ASSERT_EQ(clipped.at(x, y), inside ? whole.at(x, y) : CLEAR) << x << "," << y;
    }
}

TEST_F(TrueTextTest, HalfSizeReportsTwiceTheHeightAndDrawsAtHalfCoordinates) {
  KTrueText *normal = face(10);
  KTrueText *half = new KTrueText(FONT);
  // The face was not made by face(), so it is added to the fixture's list by hand.
  faces.push_back(half);
  // Set before the height, so that 20 is laid out with the glyphs of size 10. Heights and widths
  // are reported doubled, and drawing at 40, 20 lands at 20, 10.
  half->setHalfSize(true);
  half->setHeightPix(20);
  EXPECT_EQ(half->getHeightPix(), 2 * normal->getHeightPix());
  EXPECT_EQ(half->getStringWidth("Hello"), 2 * normal->getStringWidth("Hello"));
  Pixels expected = render(64, 40, [&] { normal->drawStringLeft("Hi", 20, 10); });
  EXPECT_TRUE(samePixels(render(64, 40, [&] { half->drawStringLeft("Hi", 40, 20); }), expected));
}

TEST_F(TrueTextTest, CharacterYOffsetMovesOneCharacterUntilTheNextAtlas) {
  KTrueText *f = face(20);
  float before = f->getGlyph('I')->yOffset;
  float other = f->getGlyph('J')->yOffset;
  Ink plain = ink(render(64, 40, [&] { f->drawStringLeft("I", 10, 5); }));
  // Changes the record of this one character in the current atlas.
  f->adjustCharYOffset('I', 3);
  Ink moved = ink(render(64, 40, [&] { f->drawStringLeft("I", 10, 5); }));
  EXPECT_EQ(moved.y1, plain.y1 + 3);
  EXPECT_EQ(f->getGlyph('J')->yOffset, other);
  // Going through 21 forces a new atlas on the way back to 20, even if setting an unchanged height
  // does nothing.
  f->setHeightPix(21);
  f->setHeightPix(20);
  EXPECT_EQ(f->getGlyph('I')->yOffset, before);
}

TEST_F(TrueTextTest, TheEighthFullPageEndsTheAtlasWithAWarning) {
  // On the default set: the one of a process that never prepared another.
  if (isolation::handedToFreshProcess())
    return;
  // Has to exist before the face, because the warning is logged while the atlas is laid out.
  LogCapture log;
  KTrueText *f = face(200);
  EXPECT_EQ(f->getPageCount(), KTrueText::MAX_PAGES);
  EXPECT_TRUE(log.has("maximum graphics per font reached"));
  // Characters early in the set got their place before the pages ran out; é comes late and was
  // left out.
  EXPECT_TRUE(f->hasGlyph('A'));
  EXPECT_FALSE(f->hasGlyph(0xE9));
  EXPECT_GT(f->getStringWidth("\xE9"), 0.0f) << "drawn with a stand-in glyph";
}

TEST_F(TrueTextTest, MissingOrBrokenFontsGiveAFaceThatDrawsNothing) {
  std::vector<unsigned char> garbage(1000, 'x');
  writeFile("garbage.ttf", garbage);
  writeFile("empty.ttf", {});
  std::vector<unsigned char> head;
  {
    FILE *src = fopen(FONT, "rb");
    ASSERT_NE(src, nullptr);
    head.resize(3000);
    // Cut to the number of bytes really read, in case the font is shorter than 3000.
    head.resize(fread(head.data(), 1, head.size(), src));
    fclose(src);
  }
  writeFile("truncated.ttf", head);
  // mayOpen marks the one file whose start is a real font header: whether it opens is left to
  // FreeType. The other paths must be refused with a logged message.
  struct Case {
    std::string path;
    bool mayOpen;
  } cases[] = {{path("none.ttf"), false},
               {path("garbage.ttf"), false},
               {path("empty.ttf"), false},
               {dir, false},
               {path("truncated.ttf"), true}};
  for (const Case &c : cases) {
    LogCapture log;
    KTrueText t(c.path.c_str());
    t.setHeightPix(20);
    if (c.mayOpen) {
      // Whatever FreeType makes of it, drawing must stay safe.
      render(64, 40, [&] { t.drawStringLeft("abc", 4, 4); });
      continue;
    }
    EXPECT_FALSE(t.isOpen()) << c.path;
    EXPECT_TRUE(log.has("KTrueText:")) << c.path;
    EXPECT_EQ(t.getHeightPix(), 0);
    EXPECT_EQ(t.getStringWidth("abc"), 0.0f);
    EXPECT_FALSE(t.hasGlyph('a'));
    long l = 0, r = 0;
    EXPECT_FALSE(t.getPosOfCharIndex("abc", 0, 0, 0, 0, 0, l, r));
    // Even with clamping there is no character to answer with, so the result is -1.
    EXPECT_EQ(t.getCharIndexAtPos("abc", 0, 0, 0, 0, 5, true), -1);
    EXPECT_TRUE(ink(render(64, 40, [&] {
                  t.drawStringLeft("abc", 4, 4);
                  t.drawStringRight("abc", 60, 4);
                  t.drawMultilineBox("abc\ndef", 0, 60, 0, 0, 0, -1);
                })).empty());
    // Zero widths, but the lines still count.
    EXPECT_EQ(t.measureMultilineBox("abc\ndef", 0, 60, 0, 0, 0, 10), 20);
  }
}

// The face reads its font from the file's bytes in memory: its glyphs must be
// FreeType's own for the file, box, bearing, advance and coverage alike.
TEST_F(TrueTextTest, GlyphsReadFromTheFileInMemoryAreFreeTypesOwn) {
  // Puts é and ß into the set, as they are among the characters compared below.
  const char *texts[] = {"\xC3\xA9\xC3\x9F"};
  KTrueText::prepareCharacterSet(1, texts, K_TEXT_UTF8);
  const int pixels = 24;
  KTrueText *f = face(pixels);
  ASSERT_TRUE(f->isOpen());
  // All glyphs have to be on page 0, the only page read back below.
  ASSERT_EQ(f->getPageCount(), 1);

  FT_Library lib = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face ref = nullptr;
  ASSERT_EQ(FT_New_Face(lib, FONT, 0, &ref), 0);
  ASSERT_EQ(FT_Set_Pixel_Sizes(ref, pixels, pixels), 0);

  KGraphic *page = f->getPage(0);
  int side = (int)page->getWidth();
  // Draws the whole page at 0, 0 into a target of the same size, so atlas coordinates in the
  // records can be used directly as pixel coordinates.
  Pixels atlas = render(side, side, [&] { page->blitAlphaRect(0, 0, (float)side, (float)side, 0, 0); });
  ASSERT_EQ(atlas.w, side);

  int compared = 0;
  for (unsigned long cp : {0x41ul, 0x67ul, 0x51ul, 0x40ul, 0x25ul, 0xE9ul, 0xDFul}) {
    const KTrueText::GlyphRecord *g = f->getGlyph(cp);
    ASSERT_NE(g, nullptr) << cp;
    ASSERT_EQ(g->codePoint, (int32_t)cp);
    // Hinting changes the shape and size of a glyph, so the reference has to be loaded with the
    // same target mode the face uses.
    ASSERT_EQ(FT_Load_Char(ref, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT), 0);
    const FT_Bitmap &bm = ref->glyph->bitmap;
    ASSERT_EQ(bm.pixel_mode, FT_PIXEL_MODE_GRAY);
    EXPECT_EQ(g->x2 - g->x1, (float)bm.width) << cp;
    EXPECT_EQ(g->y2 - g->y1, (float)bm.rows) << cp;
    // FreeType gives the advance in 64ths of a pixel. The shift keeps the whole pixels: 850 >> 6
    // is 13.
    EXPECT_EQ(g->advance, (float)(ref->glyph->advance.x >> 6)) << cp;
    EXPECT_EQ(g->xOffset, (float)ref->glyph->bitmap_left) << cp;
    int worst = 0;
    for (int y = 0; y < (int)bm.rows; y++)
      for (int x = 0; x < (int)bm.width; x++) {
        // Rows are pitch bytes apart, which can be more than the width of the bitmap.
        int want = bm.buffer[(ptrdiff_t)y * bm.pitch + x];
        int got = alphaOf(atlas.at((int)g->x1 + x, (int)g->y1 + y));
        worst = std::max(worst, std::abs(want - got));
      }
    // Coverage has passed through a texture and a blend by now, so a difference of one step is
    // accepted.
    EXPECT_LE(worst, 1) << "coverage of " << cp;
    compared++;
  }
  EXPECT_EQ(compared, 7);
  // The face goes first, since closing the library also destroys the faces that belong to it.
  FT_Done_Face(ref);
  FT_Done_FreeType(lib);
}

// Faces of one file share its bytes; a file rewritten after it was read is
// read again, and the faces made before keep what they read.
TEST_F(TrueTextTest, FacesOfOneUnchangedFileShareItsBytes) {
  std::vector<unsigned char> font;
  {
    FILE *src = fopen(FONT, "rb");
    ASSERT_NE(src, nullptr);
    // Room for 4 MiB, then cut to the bytes actually read.
    font.resize(1 << 22);
    font.resize(fread(font.data(), 1, font.size(), src));
    fclose(src);
  }
  writeFile("a.ttf", font);
  writeFile("b.ttf", font);
  KTrueText *first = face(20, path("a.ttf").c_str());
  KTrueText *second = face(30, path("a.ttf").c_str());
  KTrueText *other = face(20, path("b.ttf").c_str());
  ASSERT_TRUE(first->isOpen() && second->isOpen() && other->isOpen());
  // Equal pointers mean one shared copy. The second file has the same content but another path,
  // and gets bytes of its own.
  EXPECT_EQ(first->getFontBytes(), second->getFontBytes());
  EXPECT_NE(first->getFontBytes(), other->getFontBytes());
  float width = first->getStringWidth("Wide text");

  // Rewritten with another size (the time may not have moved): now broken.
  std::vector<unsigned char> broken(font.begin(), font.begin() + 2000);
  writeFile("a.ttf", broken);
  {
    LogCapture log;
    KTrueText after(path("a.ttf").c_str());
    EXPECT_FALSE(after.isOpen()) << "the rewritten file must be read, not the shared copy";
    EXPECT_TRUE(log.has("KTrueText:"));
  }
  // The earlier face still measures as before, although the file it came from has been overwritten
  // twice in content and size terms only on disk.
  EXPECT_EQ(first->getStringWidth("Wide text"), width) << "open faces keep their bytes";

  // Written back, it is read afresh: the broken copy took the shared entry's place.
  writeFile("a.ttf", font);
  KTrueText *again = face(20, path("a.ttf").c_str());
  EXPECT_TRUE(again->isOpen());
  // The first face still holds its bytes, so an equal pointer could only mean that the old copy
  // had been handed out again.
  EXPECT_NE(again->getFontBytes(), first->getFontBytes());
}

TEST_F(TrueTextTest, ReleasingTheLibraryClosesTheFacesStillAlive) {
  KTrueText *f = face(20);
  ASSERT_TRUE(f->isOpen());
  ASSERT_TRUE(KTrueText::hasLibrary());
  // Faces that are still alive are closed but not deleted: their pointers stay usable, and drawing
  // with them leaves no ink.
  KTrueText::releaseLibrary();
  EXPECT_FALSE(KTrueText::hasLibrary());
  EXPECT_FALSE(f->isOpen());
  EXPECT_TRUE(ink(render(64, 40, [&] { f->drawStringLeft("abc", 4, 4); })).empty());

  // Making a face brings the library back without a separate call.
  KTrueText *again = face(20);
  EXPECT_TRUE(again->isOpen());
  // Shutting down the tools releases the library as well, with the same effect on open faces.
  KMiscTools::shutdown();
  EXPECT_FALSE(KTrueText::hasLibrary());
  EXPECT_FALSE(again->isOpen());
  // Undoes the shutdown, so that what runs afterwards finds the tools initialized.
  KMiscTools::initialize();
}

} // namespace
