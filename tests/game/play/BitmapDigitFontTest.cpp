#include "gui/atlas/AtlasTestFixture.h"

#include "maths/Colour.h"
#include "play/BitmapDigitFont.h"
#include "play/BitmapNumberManager.h"
#include "KQuadComposer.h"

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "maths/Matrix.h"

#include <cstdlib>

#include <string>
#include <vector>

using namespace graphictest;

namespace {

TEST(BitmapDigitFont, CharactersPickTheirGlyphs) {
  struct Case {
    char character;
    int glyph;
  } cases[] = {{'0', 0}, {'5', 5}, {'9', 9}, {',', 10}, {'-', 11}, {'a', 11}, {' ', 11},
               {'.', 11}, {'\0', 11}};
  for (const Case &c : cases)
    EXPECT_EQ(BitmapDigitFont::glyphIndex(c.character), c.glyph) << (int)c.character;
}

class BitmapNumberManagerTest : public ::testing::Test {
protected:
  void TearDown() override { BitmapNumberManager::deleteInstance(); }
  BitmapDigitFont &font() { return *BitmapNumberManager::getInstance()->getFont(0); }
};

TEST_F(BitmapNumberManagerTest, HoldsOneFontOfTheTwelvePictures) {
  BitmapNumberManager *manager = BitmapNumberManager::getInstance();
  ASSERT_NE(manager->getFont(0), nullptr);
  EXPECT_EQ(manager->getFont(1), nullptr);
  EXPECT_EQ(manager->getFont(-1), nullptr);
  EXPECT_EQ(font().getHeight(), 433.0);
  EXPECT_EQ(font().getSpacing(), 10.0);
  const double advances[12] = {358, 270, 363, 361, 378, 363, 360, 355, 358, 360, 171, 210};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(font().getAdvance(i), advances[i]) << i;
    const std::string want = i < 10   ? "pointstext" + std::to_string(i)
                             : i == 10 ? std::string("pointstextcomma")
                                       : std::string("pointstextdash");
    EXPECT_EQ(font().getPictureName(i), want) << i;
  }
  EXPECT_EQ(font().getPictureName(12), "");
  EXPECT_EQ(font().getAdvance(-1), 0.0);
}

TEST_F(BitmapNumberManagerTest, TextWidthsSumAdvancesAndGaps) {
  struct Case {
    const char *text;
    double height;
    double unscaled;
    double scaled;
  } cases[] = {
      {"1,000", 433.0, 1555.0, 1555.0},
      {"1,000", 43.3, 1555.0, 155.5},
      {"", 43.3, 0.0, 0.0},
      {"7", 433.0, 355.0, 355.0},
      // The dash stands for the minus sign and for any letter.
      {"-5", 433.0, 210 + 363 + 10, 583.0},
      {"x5", 866.0, 210 + 363 + 10, 1166.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(font().getTextWidth(c.text), c.unscaled);
    const std::pair<double, double> scaled = font().getScaledWidth(c.text, c.height);
    EXPECT_NEAR(scaled.first, c.scaled, 1e-9);
    EXPECT_EQ(scaled.second, 0.0);
  }
}

TEST_F(BitmapNumberManagerTest, LayoutCentresTheTextOnItsMiddle) {
  const std::vector<BitmapDigitFont::Placed> placed = font().layout("1,000");
  ASSERT_EQ(placed.size(), 5u);
  const int glyphs[5] = {1, 10, 0, 0, 0};
  // The pen starts at -1555 / 2 and moves by advance + 10.
  const double centres[5] = {-777.5 + 135, -777.5 + 280 + 85.5, -777.5 + 461 + 179,
                             -777.5 + 829 + 179, -777.5 + 1197 + 179};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(placed[(size_t)i].glyph, glyphs[i]) << i;
    EXPECT_NEAR(placed[(size_t)i].centre, centres[i], 1e-9) << i;
  }
  EXPECT_NEAR(placed.back().centre + 179, 777.5, 1e-9) << "ends at half the width";
  EXPECT_TRUE(font().layout("").empty());
}

// A font of two small glyphs over a one-row atlas: the dash (4 x 10, red)
// and the one (6 x 10, green), 10 units tall, 2 apart. At height 10 a unit
// is a pixel.
class DigitFontDrawTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    // Folders an earlier test's play screen or settings found must not carry over.
    Paths::deleteInstance();
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeGlyphs();
    ImageMaps::getInstance();
  }

  virtual void writeGlyphs() {
    writeAtlas("digits.png", 10, 10, [](int x, int) { return x < 4 ? RED : GREEN; });
    writeImageMapsXml("<imagemap name=\"digits\" alwaysneeded=\"true\" width=\"10\" height=\"10\">\n"
                      " <cell name=\"pointstextdash\" x1=\"0\" y1=\"0\" x2=\"4\" y2=\"10\"/>\n"
                      " <cell name=\"pointstext1\" x1=\"4\" y1=\"0\" x2=\"10\" y2=\"10\"/>\n"
                      "</imagemap>\n");
    font.setHeight(10);
    font.setSpacing(2);
    font.setGlyph('-', "pointstextdash", 4);
    font.setGlyph('1', "pointstext1", 6);
    font.setGlyph('2', "pointstext2", 6); // no such picture
  }

  // "-1-" composed at the angle, height, tint and fade, beside the glyphs
  // drawn one by one as the font draws them elsewhere.
  // On the window instead of a picture target when onWindow.
  void expectComposedAsOneByOne(double angle, double height, double alpha, const Colour &colour,
                                bool onWindow = false);

  // The window's or a picture target's pixels, cleared to the colour, made
  // the current target; grab() reads them back.
  void canvas(bool onWindow, int size, uint32_t colour) {
    if (onWindow) {
      SDL_Renderer *r = window->getRenderer();
      SDL_SetRenderTarget(r, nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, (Uint8)redOf(colour), (Uint8)greenOf(colour), (Uint8)blueOf(colour), 255);
      SDL_RenderClear(r);
      m_canvas = nullptr;
    } else {
      m_canvas = target(size, size, colour);
    }
  }
  Pixels grab(int size) {
    if (m_canvas) {
      m_canvas->endRenderToTarget();
      return read(m_canvas);
    }
    Pixels px;
    px.w = px.h = size;
    px.data.assign((size_t)size * size, 0);
    EXPECT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data.data(), size * 4), 0);
    // The window has no alpha of its own.
    for (uint32_t &p : px.data)
      p |= 0xff000000u;
    return px;
  }
  KGraphicSDL *m_canvas = nullptr;

  Box boxOf(const std::string &text, uint32_t colour, double height = 10) {
    KGraphicSDL *t = target(64, 64);
    font.draw(text, 20, 20, 0, height, Colour(1, 1, 1, 1), 1.0);
    t->endRenderToTarget();
    Pixels px = read(t);
    Box b;
    for (int y = 0; y < px.h; y++)
      for (int x = 0; x < px.w; x++)
        if (px.at(x, y) == colour) {
          b.x1 = std::min(b.x1, x);
          b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x);
          b.y2 = std::max(b.y2, y);
        }
    return b;
  }

  BitmapDigitFont font;
};

TEST_F(DigitFontDrawTest, GlyphsAreDrawnSideBySideCentredOnThePoint) {
  struct Case {
    const char *text;
    double height;
    Box red;
    Box green;
  } cases[] = {
      // Width 4 + 2 + 6 = 12 from x 14: the dash over 14..17, the one over 20..25.
      {"-1", 10, {14, 15, 17, 24}, {20, 15, 25, 24}},
      // A letter draws the dash too.
      {"a1", 10, {14, 15, 17, 24}, {20, 15, 25, 24}},
      {"1", 10, {}, {17, 15, 22, 24}},
      // Twice the height: everything doubles about the centre.
      {"-1", 20, {8, 10, 15, 29}, {20, 10, 31, 29}},
      // A missing picture keeps its place: "2" is skipped, "1" still right of it.
      {"21", 10, {}, {21, 15, 26, 24}},
      {"", 10, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.height);
    expectBox(boxOf(c.text, RED, c.height), c.red);
    expectBox(boxOf(c.text, GREEN, c.height), c.green);
  }
}

TEST_F(DigitFontDrawTest, ATurnedTextLeansClockwise) {
  // A quarter turn clockwise lays "-1" top to bottom: the dash above.
  KGraphicSDL *t = target(64, 64);
  font.draw("-1", 32, 32, 90, 10, Colour(1, 1, 1, 1), 1.0);
  t->endRenderToTarget();
  Pixels px = read(t);
  int redY = -1, greenY = -1;
  for (int y = 0; y < px.h; y++)
    for (int x = 0; x < px.w; x++) {
      if (px.at(x, y) == RED && redY < 0)
        redY = y;
      if (px.at(x, y) == GREEN && greenY < 0)
        greenY = y;
    }
  ASSERT_GE(redY, 0);
  ASSERT_GE(greenY, 0);
  EXPECT_LT(redY, greenY);
}

// In software the text is composed into one picture: it must come out as
// the glyphs drawn one by one would, turned, scaled, tinted and faded.
void DigitFontDrawTest::expectComposedAsOneByOne(double angle, double height, double alpha,
                                                 const Colour &colour, bool onWindow) {
  const uint32_t grey = argb(255, 60, 60, 60);
  // The window is 64 pixels square.
  const int size = onWindow ? 64 : 96;
  const double centre = size / 2;
  canvas(onWindow, size, grey);
  font.draw("-1-", centre, centre, angle, height, colour, alpha);
  const Pixels composed = grab(size);
  canvas(onWindow, size, grey);
  Matrix base;
  base.setTranslation(centre, centre);
  base.scale(height / font.getHeight());
  base.rotate(angle);
  for (const BitmapDigitFont::Placed &p : font.layout("-1-")) {
    NamedCell *cell = ImageMaps::getInstance()->getNamedCell(font.getPictureName(p.glyph));
    ASSERT_TRUE(cell && cell->map);
    cell->select();
    Matrix m = base;
    m.translate(p.centre, 0.0);
    cell->map->drawWithMatrixFourColours(m, colour, colour, colour, colour, (float)alpha);
  }
  const Pixels single = grab(size);
  // SDL's two triangles round the quad's edges each their own way, one
  // pixel in or out: a pixel may differ only beside an edge of the glyph.
  auto onEdge = [&single, grey](int x, int y) {
    const bool inside = single.at(x, y) != grey;
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if ((single.at(x + dx, y + dy) != grey) != inside ||
            redOf(single.at(x + dx, y + dy)) != redOf(single.at(x, y)))
          return true;
    return false;
  };
  int drawn = 0, apart = 0, worst = 0;
  for (int y = 1; y < size - 1; y++)
    for (int x = 1; x < size - 1; x++) {
      const uint32_t a = composed.at(x, y), b = single.at(x, y);
      if (a == grey && b == grey)
        continue;
      ++drawn;
      const int d = std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                              std::abs(blueOf(a) - blueOf(b))});
      if (d <= 3)
        worst = std::max(worst, d);
      else if (!onEdge(x, y))
        ++apart;
    }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(apart, 0) << "of " << drawn;
  EXPECT_LE(worst, 3);
}

struct ComposeCase {
  double angle, height, alpha;
  Colour colour;
};
const ComposeCase COMPOSE_CASES[] = {{0, 10, 1.0, Colour(1, 1, 1, 1)},
                                     {12.5, 37, 0.6, Colour(0.5f, 1, 0.5f, 1)},
                                     {-7.5, 23, 0.35, Colour(1, 0, 0, 1)},
                                     {90, 15, 1.0, Colour(1, 1, 1, 1)}};

// In software the text is composed into one picture: it must come out as
// the glyphs drawn one by one would, turned, scaled, tinted and faded.
TEST_F(DigitFontDrawTest, AComposedTextMatchesTheGlyphsDrawnOneByOne) {
  ASSERT_TRUE(KQuadComposer::applies()) << "the tests draw in software";
  for (const ComposeCase &c : COMPOSE_CASES) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees at " << c.height);
    expectComposedAsOneByOne(c.angle, c.height, c.alpha, c.colour);
  }
}

// Drawn to the window, the composed text is blended straight into the
// window's surface: it must come out as the glyphs drawn one by one there,
// and keep to the viewport and clip rectangle.
TEST_F(DigitFontDrawTest, AComposedTextOnTheWindowMatchesTheGlyphsDrawnOneByOne) {
  ASSERT_TRUE(KQuadComposer::applies()) << "the tests draw in software";
  for (const ComposeCase &c : COMPOSE_CASES) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees at " << c.height * 0.6);
    expectComposedAsOneByOne(c.angle, c.height * 0.6, c.alpha, c.colour, true);
  }
}

TEST_F(DigitFontDrawTest, AComposedTextOnTheWindowKeepsToTheViewportAndClip) {
  SDL_Renderer *r = window->getRenderer();
  const uint32_t ground = argb(255, 60, 70, 200);
  const auto drawAt = [&](const SDL_Rect *viewport, const SDL_Rect *clip) {
    canvas(true, 64, ground);
    SDL_RenderSetViewport(r, viewport);
    SDL_RenderSetClipRect(r, clip);
    font.draw("-1-", 26, 30, 12.5, 23, Colour(0.5f, 1, 0.5f, 1), 0.6);
    font.draw("11", 30, 36, -20, 17, Colour(1, 0, 0, 1), 1.0);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    return grab(64);
  };
  const Pixels free = drawAt(nullptr, nullptr);
  const SDL_Rect viewport = {6, 4, 50, 56}, clip = {14, 14, 20, 30};
  const Pixels moved = drawAt(&viewport, nullptr), clipped = drawAt(&viewport, &clip);
  int shown = 0, wrong = 0;
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++) {
      const int vx = x - viewport.x, vy = y - viewport.y;
      const bool inView = vx >= 0 && vy >= 0 && vx < viewport.w && vy < viewport.h;
      const bool inClip = inView && vx >= clip.x && vy >= clip.y && vx < clip.x + clip.w && vy < clip.y + clip.h;
      const uint32_t want = inView ? free.at(vx, vy) : ground;
      wrong += moved.at(x, y) != want;
      wrong += clipped.at(x, y) != (inClip ? want : ground);
      shown += inClip && want != ground;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(shown, 40);
}

// Glyphs of few colours are sampled through their palette, others texel by
// texel; here the dash has 240 colours and the one 400, one of each kind.
class ManyColourDigitFontDrawTest : public DigitFontDrawTest {
protected:
  void writeGlyphs() override {
    // A step of one between texels: SDL's triangles may sample the texel
    // beside the one the composer picks.
    writeAtlas("digits.png", 32, 20, [](int x, int y) {
      return x < 12 ? argb(255, 250, 150 + x, 150 + y) : argb(255, 20, 60 + x, 60 + y);
    });
    writeImageMapsXml("<imagemap name=\"digits\" alwaysneeded=\"true\" width=\"32\" height=\"20\">\n"
                      " <cell name=\"pointstextdash\" x1=\"0\" y1=\"0\" x2=\"12\" y2=\"20\"/>\n"
                      " <cell name=\"pointstext1\" x1=\"12\" y1=\"0\" x2=\"32\" y2=\"20\"/>\n"
                      "</imagemap>\n");
    font.setHeight(20);
    font.setSpacing(2);
    font.setGlyph('-', "pointstextdash", 12);
    font.setGlyph('1', "pointstext1", 20);
  }
};

TEST_F(ManyColourDigitFontDrawTest, AComposedTextMatchesTheGlyphsDrawnOneByOne) {
  ASSERT_TRUE(KQuadComposer::applies()) << "the tests draw in software";
  for (const ComposeCase &c : COMPOSE_CASES) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees at " << c.height);
    expectComposedAsOneByOne(c.angle, c.height * 2.0, c.alpha, c.colour);
  }
}

} // namespace
