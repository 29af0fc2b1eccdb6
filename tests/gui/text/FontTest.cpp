/*
 * Checks the font layer against the face class beneath it, using one installed font file linked
 * into a temporary program folder. Most expected values come from a second KTrueText or from
 * direct calls on the same face, so they follow the installed font and not fixed pixel data.
 * Fonts, the string table, the settings pointer, the correction table, the log and the paths are
 * shared by the whole process; the fixture sets up the folder before they are used and resets them
 * after each test. Text has to be in the string table before a font is loaded, because the font
 * prepares its characters from there.
 */
#include "generic/KGraphicTestFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "text/AndroidFontOffsets.h"
#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "KMiscTools.h"
#include "KTrueText.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "text/StringTable.h"
#include "text/Languages.h"

using namespace graphictest;

namespace {

const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Reports the same size as full and active size, so a test controls the font scale with just two
// numbers.
struct Display : PGUI::SettingsAccess {
  int width, height;
  Display(int w, int h) : width(w), height(h) {}
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
};

// A program folder in a temporary directory whose fonts folder holds the
// fixture font under the game's font names.
class FontTest : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    FILE *f = fopen(FONT, "rb");
    ASSERT_NE(f, nullptr) << FONT << " (fonts-dejavu-core) is missing";
    fclose(f);
    // Set before the initialisation, so that a per-user data folder looked up from then on lies
    // inside the temporary directory.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    KMiscTools::initialize();
    // The set the fonts prepare from an empty string table, so reference faces match them.
    KTrueText::prepareCharacterSet(0, nullptr, K_TEXT_UTF8);
    KMiscTools::setBasePath((dir + "/").c_str());
    // mkdir creates one level at a time, so the parents come first in the list.
    for (const char *sub : {"/assets", "/assets/editabledirect", "/assets/editabledirect/fonts"})
      ASSERT_EQ(mkdir((dir + sub).c_str(), 0755), 0);
    fontsFolder = Paths::getInstance()->getFontsFolder();
    ASSERT_EQ(fontsFolder, dir + "/assets/editabledirect/fonts/");
    // Both names lead to the same file, so glyphs cannot tell which one a font opened; the tests
    // compare getFilePath for that.
    for (const char *name : {"popbold.ttf", "ar.ttf"})
      ASSERT_EQ(symlink(FONT, (fontsFolder + name).c_str()), 0);
  }

  // Fonts made by loaded() are not freed here: the fixture's vector holds them until the fixture
  // itself is destroyed, after this method has run.
  void TearDown() override {
    Fonts::deleteInstance();
    PGUI::setSettings(nullptr);
    AndroidFontOffsets::deleteInstance();
    StringTable::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  std::string debugLog() {
    // A log that cannot be opened reads as an empty string, so a search in it simply finds
    // nothing.
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Line height of the fixture font at a pixel size.
  int heightAt(int pixels) {
    // Uses a face of its own, so measuring never disturbs a font under test. The result is the
    // height the face reports, which need not equal the requested size.
    KTrueText t(FONT);
    t.setHeightPix(pixels);
    return t.getHeightPix();
  }

  // The fixture keeps ownership; the returned pointer stays valid for the rest of the test and
  // must not be deleted.
  Font *loaded(int pixels) {
    Font *font = new Font();
    fonts.emplace_back(font);
    font->loadTrueTypeFont(FONT, 0);
    font->setPixelHeight(pixels);
    return font;
  }

  std::string offsetsPath() { return Paths::getInstance()->getEditableDirectFolder() + "andfontofse.bin"; }

  // Characters are kept as a list and not a map, so that a test can write the same character twice
  // and in a chosen order.
  struct Entry {
    int32_t key;
    std::vector<std::pair<int, int32_t>> chars;
  };
  // Writes the version, the entry count, then for each entry its key, its character count and the
  // pairs of one byte and one integer. Key 20 with 'a' moved by 1 becomes the integers 0, 1, 20,
  // 1, the byte 'a' and the integer 1. A failed assertion leaves only this helper, not the calling
  // test.
  void writeOffsets(int32_t version, const std::vector<Entry> &entries) {
    BinaryFile out;
    ASSERT_TRUE(out.openForWrite(offsetsPath()));
    out.writeInt(version);
    out.writeInt((int32_t)entries.size());
    for (const Entry &e : entries) {
      out.writeInt(e.key);
      out.writeInt((int32_t)e.chars.size());
      for (const auto &c : e.chars) {
        out.writeByte(c.first);
        out.writeInt(c.second);
      }
    }
    ASSERT_TRUE(out.close());
  }

  // Comparing the width is enough beside the data: with equal widths, equal data also means equal
  // heights.
  bool samePixels(const Pixels &a, const Pixels &b) { return a.w == b.w && a.data == b.data; }

  std::string fontsFolder;
  std::vector<std::unique_ptr<Font>> fonts;
};

// ---------------------------------------------------------------------------
// Font

TEST_F(FontTest, OffsetsFollowTheFaceHeight) {
  // Searches for pixel sizes whose reported line height is 17 and 36, because the expected offsets
  // belong to those heights and not to the requested sizes. Zero means no size was found, which
  // the assertion below catches.
  int size17 = 0, size36 = 0;
  for (int px = 10; px < 40; px++) {
    if (!size17 && heightAt(px) == 17)
      size17 = px;
    if (!size36 && heightAt(px) == 36)
      size36 = px;
  }
  ASSERT_TRUE(size17 && size36);
  Font *normal = loaded(size17);
  EXPECT_EQ(normal->getHeight(), 17);
  EXPECT_EQ(normal->getBaselineOffset(), 0);
  normal->setOffsetsNormal();
  EXPECT_EQ(normal->getBaselineOffset(), -1);
  // The offset mode changes the reported height too: 17 becomes 15 here, and 36 becomes 18 in the
  // centred font.
  EXPECT_EQ(normal->getHeight(), 15);
  Font *centred = loaded(size36);
  centred->setOffsetsCentred();
  EXPECT_EQ(centred->getBaselineOffset(), -7);
  EXPECT_EQ(centred->getHeight(), 18);

  // Without a face the height starts at 12, and asking for 30 pixels gives 1, since there is
  // nothing to measure.
  Font bare;
  EXPECT_EQ(bare.getHeight(), 12);
  bare.setPixelHeight(30);
  EXPECT_EQ(bare.getHeight(), 1) << "no face";
  bare.setOffsetsCentred();
  EXPECT_EQ(bare.getBaselineOffset(), 0);
}

TEST_F(FontTest, LoadingPreparesEveryLocalisedTextAndLogsTheFace) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before loadFile reads it.
  std::ofstream(path("strings.xml"))
      << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>"
         "<Row><Cell><Data>price</Data></Cell><Cell><Data>10 \xE2\x82\xAC</Data></Cell></Row>"
         "<Row><Cell><Data>greek</Data></Cell><Cell><Data>\xCE\xA9</Data></Cell></Row>"
         "</Table></ss:Worksheet></Workbook>";
  StringTable::getInstance()->loadFile(path("strings.xml"));
  Font *font = loaded(20);
  ASSERT_NE(font->getFace(), nullptr);
  // The euro sign and the omega occur only in the table's texts, as the UTF-8 bytes E2 82 AC and
  // CE A9. Finding their glyphs shows that the load took its characters from the table.
  EXPECT_TRUE(font->getFace()->hasGlyph(0x20AC));
  EXPECT_TRUE(font->getFace()->hasGlyph(0x3A9));
  EXPECT_EQ(font->getFace()->getEncoding(), K_TEXT_UTF8);
  EXPECT_EQ(font->getFilePath(), FONT);

  std::string log = debugLog();
  EXPECT_NE(log.find(std::string(" loadTrueTypeFont: ") + FONT + "\n"), std::string::npos);
  EXPECT_NE(log.find(" 1\n"), std::string::npos);
  // The log holds the face pointer as a decimal number, so the expected text is built from the
  // live pointer.
  EXPECT_NE(log.find(" kTrueFont: " + std::to_string((uintptr_t)font->getFace()) + "\n"),
            std::string::npos);
}

// Each font call must paint the same pixels as the matching face call with the baseline offset
// added to y and the rounded spacing passed on.
TEST_F(FontTest, DrawsThroughTheFaceWithBaselineAndSpacing) {
  Font *font = loaded(20);
  font->setOffsetsCentred();
  font->setSpacing(1.5); // rounds to 2
  EXPECT_EQ(font->getSpacing(), 2.0f);
  KTrueText *face = font->getFace();
  const int base = font->getBaselineOffset();
  // With an offset of zero the pictures would match even if the font forgot to add it.
  ASSERT_LT(base, 0);
  EXPECT_EQ(font->getTextWidth("Hello"), (int)face->getStringWidth("Hello", 2));

  struct Case {
    const char *name;
    std::function<void()> viaFont, viaFace;
  } cases[] = {
      {"left", [&] { font->drawText("Hey", 10, 20); },
       [&] { face->drawStringLeft("Hey", 10, 20 + base, 2); }},
      {"right", [&] { font->drawTextRight("Hey", 100, 20); },
       [&] { face->drawStringRight("Hey", 100, 20 + base, 2); }},
      {"right float", [&] { font->drawTextRightF("Hey", 100.0f, 20.0f); },
       [&] { face->drawStringRight("Hey", 100, 20 + base, 2); }},
      {"centred", [&] { font->drawTextCentred("Hey", 10, 110, 20); },
       [&] { face->drawStringCentred("Hey", 10, 110, 20 + base, 2); }},
      {"box", [&] { font->drawTextBox("Hey you there", 10, 60, 20, 2, 1, -1); },
       [&] { face->drawMultilineBox("Hey you there", 10, 60, 20 + base, 2, 1, -1); }},
      {"unknown alignment", [&] { font->drawTextBox("Hey you", 10, 60, 20, 9, 1, -1); },
       [&] { face->drawMultilineBox("Hey you", 10, 60, 20 + base, 0, 1, -1); }},
  };
  for (const Case &c : cases) {
    // Each of the two drawings gets its own target, so the second cannot be hidden by what the
    // first one painted. Alignment 9 in the table is unknown and has to act like 0.
    KGraphicSDL *t = target(128, 128);
    c.viaFont();
    Pixels a = read(t);
    t = target(128, 128);
    c.viaFace();
    Pixels b = read(t);
    EXPECT_TRUE(samePixels(a, b)) << c.name;
  }
  // The font gets y 20 and the face y 0, yet the results must agree: the measured value does not
  // depend on where the box starts.
  EXPECT_EQ(font->measureTextBox("Hey you there", 10, 60, 20, 2, 1, -1),
            face->measureMultilineBox("Hey you there", 10, 60, 0, 2, 1, -1));
}

// A failed load leaves a face that exists but is not open, with text width 0. A font that was
// never loaded has no face, and its width is 1.
TEST_F(FontTest, MissingFontStillMakesAFaceThatDrawsNothing) {
  Font font;
  font.loadTrueTypeFont(fontsFolder + "nothere.ttf", 0);
  font.setPixelHeight(20);
  font.setColour(0, 0, 0, 1);
  ASSERT_NE(font.getFace(), nullptr);
  EXPECT_FALSE(font.getFace()->isOpen());
  EXPECT_EQ(font.getTextWidth("abc"), 0);
  KGraphicSDL *t = target(64, 64);
  font.drawText("abc", 2, 20);
  font.drawTextBox("abc def", 2, 60, 2, 0, 1, -1);
  Pixels px = read(t);
  for (uint32_t p : px.data)
    ASSERT_EQ(p, CLEAR);
  std::string log = debugLog();
  size_t at = log.find(" loadTrueTypeFont: " + fontsFolder + "nothere.ttf\n");
  ASSERT_NE(at, std::string::npos);
  // Moves to the line after the load message; the first space found there starts the flag, and 0
  // means the file does not exist.
  size_t next = log.find('\n', at) + 1;
  EXPECT_EQ(log.substr(log.find(' ', next), 3), " 0\n") << "the existence test";

  Font bare; // never loaded
  EXPECT_EQ(bare.getTextWidth("abc"), 1);
  EXPECT_EQ(bare.measureTextBox("abc", 0, 10, 0, 0, 1, -1), 0);
  // These two calls have no result to check; they only have to return without a face.
  bare.drawText("abc", 0, 0);
  bare.adjustCharYOffset('a', 2);
}

// ---------------------------------------------------------------------------
// Fonts

TEST_F(FontTest, FontListIsSizedForTheDisplayAndPicksTheDefaultFont) {
  // Sizes scale from 1920 x 1080 by the smaller of the two ratios and are rounded. At 1024 x 768
  // the ratios are 0.533 and 0.711, so 36 becomes 19.2 and then 19. At half size 17 becomes 8.5
  // and then 9.
  struct Case {
    int width, height;
    int defaultIndex;
    int sizes[8]; // pixel sizes of indices 1..7 (0 and 6 are aliases)
  } cases[] = {
      {1920, 1080, 3, {0, 36, 26, 17, 58, 47, 0, 43}},
      {960, 540, 2, {0, 18, 13, 9, 29, 24, 0, 22}},
      {768, 432, 1, {0, 14, 10, 7, 23, 19, 0, 17}},
      {1024, 768, 2, {0, 19, 14, 9, 31, 25, 0, 23}}, // fitted by width: s = 0.5333
  };
  for (const Case &c : cases) {
    Display display(c.width, c.height);
    PGUI::setSettings(&display);
    Fonts *list = Fonts::getInstance();
    for (int i : {1, 2, 3, 4, 5, 7}) {
      ASSERT_NE(list->getFont(i), nullptr);
      EXPECT_EQ(list->getFont(i)->getFace()->getHeightPix(), heightAt(c.sizes[i]))
          << c.width << " index " << i;
    }
    EXPECT_EQ(list->getFont(0), list->getFont(c.defaultIndex)) << c.width;
    EXPECT_EQ(list->getFont(6), list->getFont(0));
    EXPECT_EQ(list->getFont(3)->getFilePath(), fontsFolder + "ar.ttf");
    EXPECT_EQ(list->getFont(1)->getFilePath(), fontsFolder + "popbold.ttf");
    EXPECT_EQ(list->getFont(8), nullptr);
    EXPECT_EQ(list->getFont(-1), nullptr);
    std::set<Font *> distinct;
    for (int i = 0; i < Fonts::FONT_COUNT; i++)
      distinct.insert(list->getFont(i));
    // Eight indices give six fonts, because 0 and 6 both refer to the default font, which is
    // itself one of the others.
    EXPECT_EQ(distinct.size(), 6u);
    // The list must go before the next round, or getInstance would return the fonts sized for the
    // previous display. The settings pointer is cleared because the display is a local that ends
    // with this round.
    Fonts::deleteInstance();
    PGUI::setSettings(nullptr);
  }
  EXPECT_NE(debugLog().find("---Fonts Constructor---\n"), std::string::npos);
  EXPECT_NE(debugLog().find(" Num of Fonts: 8\n"), std::string::npos);

  // Before the game installs its settings the fonts take the design size.
  Fonts *list = Fonts::getInstance();
  EXPECT_EQ(list->getFont(1)->getFace()->getHeightPix(), heightAt(36));
  EXPECT_EQ(list->getFont(0), list->getFont(3));
}

// For each display width the first pass builds the fonts without preparation and records text
// widths; the second lays them out ahead and must reach the same widths.
TEST_F(FontTest, FontsLaidOutAheadTakeEveryLayoutAndDrawTheSame) {
  std::ofstream(path("strings.xml"))
      << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>"
         "<Row><Cell><Data>greek</Data></Cell><Cell><Data>\xCE\xA9 caf\xC3\xA9</Data></Cell></Row>"
         "</Table></ss:Worksheet></Workbook>";
  // Before the string table there is nothing to lay out.
  Fonts::prepareAhead();
  EXPECT_EQ(KTrueText::countPrepared(), 0);
  StringTable::getInstance()->loadFile(path("strings.xml"));
  Languages::getInstance();
  for (int width : {1920, 960}) {
    Display display(width, width * 9 / 16);
    PGUI::setSettings(&display);
    std::vector<float> own;
    for (int pass = 0; pass < 2; pass++) {
      if (pass == 1) {
        Fonts::prepareAhead();
        // Six layouts match the six distinct fonts; the two alias indices need none of their own.
        EXPECT_EQ(KTrueText::countPrepared(), 6) << width;
      }
      Fonts *list = Fonts::getInstance();
      if (pass == 1) {
        EXPECT_EQ(KTrueText::countTakenPrepared(), 6) << "every font took its layout at " << width;
      }
      for (int i = 0; i < Fonts::FONT_COUNT; i++) {
        float w = list->getFont(i)->getFace()->getStringWidth("\xCE\xA9 caf\xC3\xA9 Wq");
        if (pass == 0) {
          own.push_back(w);
        } else {
          // Compared without a tolerance, because a prepared layout must give exactly the width
          // the font would have worked out itself.
          EXPECT_EQ(w, own[(size_t)i]) << width << " index " << i;
        }
      }
      // Once the fonts exist there is nothing left to lay out ahead.
      Fonts::prepareAhead();
      EXPECT_EQ(KTrueText::countPrepared(), 0);
      Fonts::deleteInstance();
    }
    PGUI::setSettings(nullptr);
  }
}

TEST_F(FontTest, CharacterCorrectionsApplyToCentredFontsOfTheirHeight) {
  // Written before the fonts are created, since no explicit load follows. Only key 36 meets a
  // centred font here: 99 is no size in use, and 17 belongs to a normal font.
  writeOffsets(0, {{36, {{'A', 3}, {0xC9, 5}}}, {99, {{'B', 7}}}, {17, {{'A', 4}}}});
  KTrueText reference(FONT);
  reference.setHeightPix(36);
  Fonts *list = Fonts::getInstance();
  KTrueText *face36 = list->getFont(1)->getFace();
  // The correction is added to the glyph's own offset, so an untouched face of the same size
  // serves as the baseline.
  EXPECT_EQ(face36->getGlyph('A')->yOffset, reference.getGlyph('A')->yOffset + 3);
  EXPECT_EQ(face36->getGlyph('B')->yOffset, reference.getGlyph('B')->yOffset);
  // Bytes above 127 become negative codes that match no glyph.
  EXPECT_EQ(face36->getGlyph(0xC9)->yOffset, reference.getGlyph(0xC9)->yOffset);
  // The 17-pixel font is a normal one and takes no corrections.
  KTrueText reference17(FONT);
  reference17.setHeightPix(17);
  EXPECT_EQ(list->getFont(3)->getFace()->getGlyph('A')->yOffset, reference17.getGlyph('A')->yOffset);
}

TEST_F(FontTest, CorrectionFileReadsRepeatsAndRejectsDamage) {
  AndroidFontOffsets *table = AndroidFontOffsets::getInstance();
  EXPECT_EQ(table->size(), 0u) << "no file";

  // Key 20 occurs twice, and the later entry replaces the earlier one whole: only 'c' remains, and
  // 'a' and 'b' are gone.
  writeOffsets(0, {{20, {{'a', 1}, {'a', 2}, {'b', -3}}}, {20, {{'c', 4}}}, {30, {}}});
  table->load(offsetsPath());
  EXPECT_EQ(table->getOffsets(20), (std::map<uint8_t, int32_t>{{'c', 4}}));
  EXPECT_TRUE(table->getOffsets(30).empty());
  // Inside one entry the last value for a character wins. The 'c' from the previous file must be
  // gone as well, because a load replaces the table and does not add to it.
  writeOffsets(0, {{20, {{'a', 1}, {'a', 2}}}});
  table->load(offsetsPath());
  EXPECT_EQ(table->getOffsets(20), (std::map<uint8_t, int32_t>{{'a', 2}}));
  size_t before = table->size();
  table->getOffsets(77);
  EXPECT_EQ(table->size(), before + 1) << "an absent key is stored empty";

  // Turns each integer into four bytes, lowest first, so files can be built that writeOffsets
  // cannot produce. The unsigned cast keeps the shift well defined for negatives: -5 becomes FB FF
  // FF FF. In the cut case 0x41 supplies the character and only three of the four offset bytes.
  auto bytes = [](std::initializer_list<int32_t> ints) {
    std::vector<unsigned char> out;
    for (int32_t v : ints)
      for (int k = 0; k < 4; k++)
        out.push_back((unsigned char)((uint32_t)v >> (8 * k)));
    return out;
  };
  struct Case {
    const char *name;
    std::vector<unsigned char> data;
  } damaged[] = {
      {"other version", bytes({1, 1, 20, 0})},
      {"huge entry count", bytes({0, 0x7FFFFFFF, 20, 0})},
      {"negative entry count", bytes({0, -1})},
      {"huge character count", bytes({0, 1, 20, 0x7FFFFFFF})},
      {"negative character count", bytes({0, 1, 20, -5})},
      {"cut inside a character", bytes({0, 1, 20, 2, 0x41})},
      {"empty", {}},
  };
  for (const Case &c : damaged) {
    // A good file is loaded first, so an empty result afterwards shows that the damaged one also
    // removed the old entries.
    writeOffsets(0, {{20, {{'a', 1}}}});
    table->load(offsetsPath());
    ASSERT_EQ(table->getOffsets(20).size(), 1u);
    // The temporary stream closes when the statement ends, so all bytes are on file before the
    // load below.
    std::ofstream(offsetsPath(), std::ios::binary | std::ios::trunc)
        .write((const char *)c.data.data(), (std::streamsize)c.data.size());
    table->load(offsetsPath());
    EXPECT_TRUE(table->getOffsets(20).empty()) << c.name;
  }
}

} // namespace
