#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

class KGraphicSDL;

// The software renderer's way to draw a run of turned, tinted or faded
// pictures. SDL blends such a quad pixel by pixel through its slowest path,
// many times the cost of a plain copy; while a batch is open the quads of
// KGraphicSDL are sampled on the CPU instead, overlapping ones into one
// picture of their box, and each box is then only copied, or blended
// straight into the window's surface when drawn there.
//
// It samples what the triangles would: the mip level they pick, the nearest
// texel at each pixel's centre, the colour and alpha applied to it. A quad it
// cannot take (another blend mode, a repeating or target picture, a corner
// colour of its own, a level past MAX_LEVEL) first flushes what is held, so
// everything lands in the order it was drawn.
class KQuadComposer {
public:
  KQuadComposer();
  ~KQuadComposer();
  KQuadComposer(const KQuadComposer &) = delete;
  KQuadComposer &operator=(const KQuadComposer &) = delete;

  // Opens a batch on a composer for the quads drawn in its scope, where the
  // current window draws in software through a plain render scale; closing
  // it draws what is held. Draws other than picture quads must not happen
  // in the scope: they would land under the quads held.
  class Batch {
  public:
    explicit Batch(KQuadComposer &composer);
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;
    // Whether quads go to the composer.
    bool isOpen() const { return m_open; }

  private:
    KQuadComposer *m_previous;
    bool m_open;
  };

  // Whether the current window draws in software with no render scale.
  static bool applies();
  // The composer of the batch open now, or null.
  static KQuadComposer *active() { return s_active; }

  // Takes a quad of the picture drawn from texture (the picture's own or one
  // of its mip levels): vertices top-left, top-right, bottom-left,
  // bottom-right in render coordinates. False when it is not taken: what is
  // held is then drawn first.
  bool add(KGraphicSDL &picture, SDL_Texture *texture, const SDL_Vertex *v);
  // Draws what is held.
  void flush();

  // The mip levels composed from; above these the usual draw is used.
  static constexpr int MAX_LEVEL = 4;

private:
  // One mip level of a picture, read back once.
  struct Level {
    KGraphicSDL *picture = nullptr;
    SDL_Texture *texture = nullptr;
    int level = 0, width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB
  };
  // One rectangle of a level, its texels copied out together so sampling
  // stays in few cache lines; per row the texels with any alpha, left and
  // right (left == right when clear), and their box.
  struct Spans {
    const Level *level = nullptr;
    int rect[4] = {0, 0, 0, 0};
    int shown[4] = {0, 0, 0, 0};
    std::vector<uint32_t> texels;
    std::vector<int> rows;
    // The texels as indices into their colours, when there are at most
    // 256 of them; empty otherwise.
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette;
  };
  struct Piece {
    const Spans *spans;
    int box[4];
    double toTexels[6];
    double bounds[4]; // u from, u to, v from, v to in the level's texels
    uint32_t tint[4];
  };

  const Level *levelOf(KGraphicSDL &picture, SDL_Texture *texture, int level);
  const Spans *spansOf(const Level &level, const int rect[4]);
  static void buildPalette(Spans &spans);
  void compose(const Piece &piece, int boxLeft, int boxTop, int boxWidth);
  void drawBox(const int box[4], const std::vector<size_t> &pieces);
  // Blends the composed box, at left, top of the viewport, straight into the
  // window's surface when the software renderer draws there; false, with
  // nothing drawn, elsewhere.
  bool blendOnWindow(const SDL_Rect &viewport, int left, int top, int width, int height) const;

  // Held by pointer: pieces point at them until the flush.
  std::vector<std::unique_ptr<Level>> m_levels;
  std::vector<std::unique_ptr<Spans>> m_spans;
  size_t m_heldTexels = 0;
  std::vector<Piece> m_pieces;
  std::vector<uint32_t> m_box;
  // The palette of the last piece sampled through one, tinted: the pieces
  // of a text or a burst often share their picture and colour.
  const Spans *m_tintedSpans = nullptr;
  uint32_t m_tintedBy[4] = {0, 0, 0, 0};
  uint32_t m_tinted[256] = {};
  KGraphicSDL *m_picture = nullptr;

  static KQuadComposer *s_active;
};
