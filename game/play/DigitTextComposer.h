#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class BitmapDigitFont;
class Colour;
class ImageMap;
class KGraphicSDL;
class Matrix;

// The software renderer's way to draw a digit text. SDL blends a turned,
// tinted or faded picture pixel by pixel through its slowest path, twenty
// times the cost of a plain copy; here the glyphs are sampled once into one
// picture of the text's box, which SDL then only copies, or which is
// blended straight into the window's surface when drawn there.
//
// It samples what the textured draw would: the same mip level, the nearest
// texel at each pixel's centre, the colour and alpha applied to it.
class DigitTextComposer {
public:
  DigitTextComposer();
  ~DigitTextComposer();
  DigitTextComposer(const DigitTextComposer &) = delete;
  DigitTextComposer &operator=(const DigitTextComposer &) = delete;

  // Whether the current window draws in software and through a plain
  // transform, where composing pays and stays in place.
  static bool applies();

  // The text as BitmapDigitFont::draw places it; false when some glyph
  // cannot be composed here (its caller then draws the text as usual).
  bool draw(const BitmapDigitFont &font, const std::string &text, double x, double y,
            double angle, double height, const Colour &colour, double alpha);

  // The mip levels composed from; above these the usual draw is used.
  static constexpr int MAX_LEVEL = 4;

private:
  // One glyph's texels at one mip level, with the level's picture units.
  struct Texels {
    bool built = false;
    int x0 = 0, y0 = 0; // the block's corner in the level's texels
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB
    // The texels with any alpha, from the block's corner: left, top, right,
    // bottom; nothing outside them can show.
    int shown[4] = {0, 0, 0, 0};
    // Per row, the texels with any alpha: left, right (left == right when
    // the row is clear), so a row of pixels can skip the clear ends.
    std::vector<int> rowSpans;
    // The texels as indices into their colours, when there are at most
    // 256 of them; empty otherwise.
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette;
  };
  struct Glyph {
    KGraphicSDL *graphic = nullptr;
    const void *texture = nullptr;
    int cell[4] = {0, 0, 0, 0};
    Texels levels[MAX_LEVEL + 1];
  };

  struct Piece {
    const Texels *texels;
    int box[4];
    double toTexels[6];
    // The cell's texels, which the quad covers: u from, u to, v from, v to.
    double bounds[4];
  };

  // Reads the atlas back once and keeps the texels of every glyph of the
  // font it holds, at every level this composes from.
  void prepare(const BitmapDigitFont &font, KGraphicSDL *graphic);
  static void buildPalette(Texels &texels);
  // Blends the composed box, at left, top of the viewport, straight into the
  // window's surface when the software renderer draws there; false, with
  // nothing drawn, elsewhere.
  bool blendOnWindow(const SDL_Rect &viewport, int left, int top, int width, int height) const;
  // Samples one glyph into the text's box.
  // times: the tint's products c * t / 255 for every byte, red, green,
  // blue and alpha.
  void compose(const Piece &piece, const uint8_t (&times)[4][256], int boxLeft, int boxTop,
               int boxWidth);

  Glyph m_glyphs[12];
  // Reused from draw to draw: the glyphs' pieces, the composed box and the
  // picture the part of it that shows is copied through.
  std::vector<Piece> m_pieces;
  std::vector<uint32_t> m_box;
  uint8_t m_times[4][256] = {};
  KGraphicSDL *m_picture = nullptr;
};
