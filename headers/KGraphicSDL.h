#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "KAffine2D.h"
#include "KDecodeQueue.h"
#include "KGraphic.h"
#include "KMipChain.h"

class KWindowSDL;

struct KCoverPoint {
  double x, y;
};
// Mip level, source rectangle and least alpha of a cover outline.
typedef std::tuple<int, float, float, float, float, int> KCoverKey;

// The engine's picture: one SDL texture on the game window's renderer.
class KGraphicSDL : public KGraphic {
public:
  static const int RENDER_TARGET_STACK_SIZE = 4;

  KGraphicSDL();
  ~KGraphicSDL() override;

  void setColorKey(bool flag, unsigned char r, unsigned char g, unsigned char b) override;
  void setSpareOption(unsigned char option) override { m_spareOption = option; }
  void setMipmap(bool flag) override { m_mipmap = flag; }
  void setHalfSize(bool flag) override { m_halfSize = flag; }
  bool loadPicture(const char *path) override;
  bool loadPictureFromPtr(const char *name, const unsigned char *data, long size) override;
  bool loadPictureWithMask(const char *path, const char *maskPath) override;
  // loadPicture in two halves. The first reads the file's header, logs and
  // fails at once as loadPicture would when it cannot, gives the picture its
  // size and leaves the pixels decoding on a worker thread; the texture is
  // made by finishDeferredLoad on the first real use. Until then the picture
  // has a size but no texture; deleted or freed first, it is never uploaded.
  bool loadPictureDeferred(const char *path);
  // Waits for the decoding and makes the texture, with the log line of a
  // failed loadPicture when the file could not be decoded. Returns whether
  // the picture now holds a texture; true at once when nothing is pending.
  bool finishDeferredLoad();
  bool isLoadDeferred() const { return m_deferred != nullptr; }
  // Pending, and its pixels are in: finishDeferredLoad would neither wait
  // nor fail on the file (a failure keeps its log line for the first use).
  bool isDeferredLoadDecoded() const {
    return m_deferred && m_deferred->isFinished() && m_deferred->succeeded();
  }
  // Makes the empty texture finishDeferredLoad will fill, without waiting
  // for the pixels: for a large picture the greater part of making its
  // texture, done in another frame than the filling. False when nothing is
  // pending, one is made already or the renderer makes none.
  bool prepareDeferredTexture();
  // A picture of its own from a rectangle (in picture units) of the pending
  // load's pixels, waiting for them; the whole texture is not made. Drawn
  // from the rectangle moved to 0, 0 it gives what the whole picture would.
  // Null when nothing is pending, the file could not be decoded as its
  // header said, or the rectangle is not whole texels inside the picture.
  KGraphicSDL *cutFromDeferred(int x1, int y1, int x2, int y2);
  // The tint, blend, filtering and wrap of another picture, for a picture
  // that stands in for it.
  void takeDrawingState(const KGraphicSDL &from);
  bool loadPictureWithMaskFromPtr(const char *name, const unsigned char *data, long size,
                                  const char *maskName, const unsigned char *maskData,
                                  long maskSize) override;
  bool makePictureFromArray(uint32_t *pixels, long width, long height, bool flagA,
                            bool flagB) override;
  void pollArray() override;
  void freePicture() override;
  bool makeRenderTarget(long width, long height, long flags = 0) override;
  void setSpareFlag() override { m_spareFlag = true; }
  void beginRenderToTarget() override;
  void endRenderToTarget() override;
  // Fills the bound target with transparent black: a new target's contents
  // are undefined on some renderers.
  void clearRenderTarget();
  bool isRenderTargetLost() override;
  bool grabBackBuffer() override;
  float getWidth() override { return m_width; }
  float getHeight() override { return m_height; }
  float getSurfaceWidth() override;
  float getSurfaceHeight() override;
  void setTextureQuality(bool linear) override;
  void setAlphaMode(long mode) override;
  void setAlphaOp(long sourceOp, long destOp) override;
  void setTextureWrap(long mode) override;
  void setBlitColor(float r, float g, float b, float a) override;
  void resetBlitColor() override;

  void plotPixel(float x, float y, float r, float g, float b, float a) override;
  void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                float a) override;
  void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                float a) override;
  void drawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                float r0, float g0, float b0, float a0, float r1, float g1, float b1, float a1,
                float r2, float g2, float b2, float a2, float r3, float g3, float b3,
                float a3) override;
  void drawTriangleQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                        float y3, float r, float g, float b, float a) override;
  void blitRect(float x1, float y1, float x2, float y2, short dx, short dy, bool flipH = false,
                bool flipV = false) override;
  void blitRectFx(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                  float zoom, bool flipH = false, bool flipV = false, float pivotX = 0,
                  float pivotY = 0) override;
  void blitAlphaRect(float x1, float y1, float x2, float y2, short dx, short dy,
                     bool flipH = false, bool flipV = false) override;
  void blitAlphaRectFx(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                       float zoom, float alpha, bool flipH = false, bool flipV = false,
                       float pivotX = 0, float pivotY = 0) override;
  void blitArbitraryQuad(float sx0, float sy0, float sx1, float sy1, float sx2, float sy2,
                         float sx3, float sy3, float dx0, float dy0, float dx1, float dy1,
                         float dx2, float dy2, float dx3, float dy3) override;
  void blitArbitraryQuadAlpha(float x1, float y1, float x2, float y2, float dx1, float dy1,
                              float dx2, float dy2, float alpha, float unused, bool flipH = false,
                              bool flipV = false) override;
  void blitRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool flipH = false,
                 bool flipV = false) override;
  void blitRectFxF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                   float zoom, bool flipH = false, bool flipV = false, float pivotX = 0,
                   float pivotY = 0) override;
  void blitAlphaRectF(float x1, float y1, float x2, float y2, float dx, float dy,
                      bool flipH = false, bool flipV = false) override;
  void blitAlphaRectFxF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                        float zoom, float alpha, bool flipH = false, bool flipV = false,
                        float pivotX = 0, float pivotY = 0) override;
  void blitAlphaRectFxFScaled(float x1, float y1, float x2, float y2, float dx, float dy,
                              float angle, float zoomX, float zoomY, float alpha,
                              bool flipH = false, bool flipV = false, float pivotX = 0,
                              float pivotY = 0) override;
  void blitMatrix(float x1, float y1, float x2, float y2, float a, float b, float tx, float c,
                  float d, float ty, float alpha, const float *colour0, const float *colour1,
                  const float *colour2, const float *colour3) override;
  void blitMatrixAlpha(float x1, float y1, float x2, float y2, float a, float b, float tx,
                       float c, float d, float ty, float alpha) override;
  void blitQuadColours(float x1, float y1, float x2, float y2, float a, float b, float tx,
                       float c, float d, float ty, float px0, float py0, float px1, float py1,
                       float px2, float py2, float px3, float py3, float r, float g, float bl,
                       float alpha) override;
  void drawVertexList(KVertexList *list, float a, float b, float tx, float c, float d,
                      float ty) override;
  // count copies of the source rectangle, each to its own quad through the
  // matrix (corners as blitQuadColours takes them, eight floats a quad) with
  // the blit colour and its own alpha. On the software renderer drawing to the
  // window they are filled into a layer shrink times coarser and blended in
  // one pass (KSoftLayer): for many overlapping soft pictures, whose edges
  // soften by about shrink pixels. Elsewhere each is a blitQuadColours.
  void blitSoftQuads(float x1, float y1, float x2, float y2, const KAffine2D &m,
                     const float *corners, const float *alphas, int count, int shrink);
  // The list translated by tx, ty, its texels written over the target
  // instead of blended: for a mesh whose triangles do not overlap, drawn
  // into a clear picture that is blended later.
  void drawVertexListReplacing(KVertexList *list, float tx, float ty);
  void blitAlphaRectMaskedF() override;

  bool savePicture(const char *path, long kind) override;
  bool readPixelsForward(uint32_t **out) override { return readPixels(out); }
  float get3dUDivider() override;
  float get3dVDivider() override;
  bool returnsFalse() override { return false; }
  void blitSplicedRectFxFWrapper(float x1, float y1, float x2, float y2, short dx, short dy,
                                 float angle, float zoom, bool flipH = false, bool flipV = false,
                                 float pivotX = 0, float pivotY = 0) override;
  void blitSplicedAlphaRectFxFWrapper(float x1, float y1, float x2, float y2, short dx, short dy,
                                      float angle, float zoom, float alpha, bool flipH = false,
                                      bool flipV = false, float pivotX = 0,
                                      float pivotY = 0) override;
  void blitSplicedRectFxF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                          float zoom, bool flipH = false, bool flipV = false, float pivotX = 0,
                          float pivotY = 0) override;
  void blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                               float angle, float zoom, float alpha, bool flipH = false,
                               bool flipV = false, float pivotX = 0, float pivotY = 0) override;
  bool readPixels(uint32_t **out) override;
  // Widens box (inclusive target pixels: left, top, right, bottom) by the
  // pixels blitMatrix with the same arguments would cover on the software
  // renderer, without drawing: those whose centres fall on a texel, of the
  // mip level it would pick, whose alpha survives the corner alphas. The
  // window's transform is left out. False when it would cover none.
  bool widenByCover(float x1, float y1, float x2, float y2, float a, float b, float tx, float c,
                    float d, float ty, const float *colour0, const float *colour1,
                    const float *colour2, const float *colour3, int box[4]);
  // Pixels the caller rewrites every frame: the rows (0xAARRGGBB, width to
  // a row) go to the picture's top-left corner. The picture is a streaming
  // texture at least that big, grown when needed, blended, never filtered.
  // pitch: pixels from one row's start to the next, 0 for the width.
  bool writePixels(const uint32_t *pixels, int width, int height, int pitch = 0);
  void noOp() override {}

  // The window calls this when it is created.
  static void resetRenderTargetStack();

  // Engine-internal state queries (text atlases and tests read them).
  SDL_Texture *getTexture() const { return m_texture; }
  float getPixelWidth() const { return m_pixelWidth; }
  float getPixelHeight() const { return m_pixelHeight; }
  float getPictureScale() const { return m_pictureScale; }
  bool isRenderTarget() const { return m_renderTarget; }
  const unsigned char *getBlitColourBytes() const { return m_blitColour; }
  float getBlitAlpha() const { return m_blitAlpha; }
  long getAlphaMode() const { return m_alphaMode; }
  int getBlendMode() const { return m_blendMode; }
  bool getMipmap() const { return m_mipmap; }
  bool getTextureQuality() const { return m_linear; }
  long getTextureWrap() const { return m_wrapMode; }
  bool getColorKeyFlag() const { return m_colorKeyFlag; }
  uint32_t getColorKey() const { return m_colorKey; }
  int getMipLevelCount() const { return m_mips.getLevelCount(); }
  // level 1..getMipLevelCount()
  SDL_Texture *getMipLevel(int level) const { return m_mips.getLevel(level); }
  // A picture of one colour (every pixel alike, as plain white is): on the
  // software renderer its textured draws become colour fills, which SDL
  // blends several times faster and to the same pixels.
  bool isUniform() const { return m_uniform; }

private:
  void destroyTexture();
  // Drops a pending deferred load, waiting for a decode that has begun.
  void cancelDeferredLoad();
  // The texture prepareDeferredTexture made, when still on the current
  // renderer (else freed); null when there is none.
  SDL_Texture *takePreparedTexture();
  // The picture's texels (0xAARRGGBB) read back once for the software
  // layer; null for render targets or when they cannot be read.
  const uint32_t *softTexels();
  // Makes texture the picture's, on the current renderer.
  void takeTexture(SDL_Texture *texture);
  // Makes the texture from 32-bit RGBA pixels; builds mip levels when the
  // mipmap hint is on. Leaves the picture untouched on failure. An empty
  // texture from makeEmptyTexture of the surface's size is filled instead of
  // making one (and freed when it cannot be).
  SDL_Texture *createTextureFrom(SDL_Surface *surface, SDL_Texture *empty = nullptr);
  // The texture SDL_CreateTextureFromSurface would make for RGBA pixels of
  // that size, still empty; null when the renderer would make another kind.
  static SDL_Texture *makeEmptyTexture(int w, int h);
  unsigned char *decodeWithScale(const char *path, int &w, int &h, bool &fromHiRes,
                                 float &scale);
  bool finishTexture(const char *path, unsigned char *pixels, int w, int h, float pictureScale,
                     bool setBlend, SDL_Texture *empty = nullptr);
  bool copyToTarget(Uint32 format, SDL_Texture *&target, int &w, int &h);

  // The drawing core. Vertices 0 top-left, 1 top-right, 2 bottom-left,
  // 3 bottom-right, positions already in target coordinates.
  void renderQuad(SDL_Vertex *v);
  // True when this picture's draws go out as fills on the current renderer.
  bool drawsAsFill() const;
  // colours: one per corner in vertex order, or null for the blit colour.
  void coreQuad(float x1, float y1, float x2, float y2, float ox, float oy, bool flipH, bool flipV,
                const unsigned char (*colours)[4]);
  void rotatedBlit(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                   float zoomX, float zoomY, float alpha, bool flipH, bool flipV, float pivotX,
                   float pivotY);
  // The picture's colour at each corner with the alpha of one draw; the
  // picture's own colour is left as it is for later draws.
  void alphaColours(float alpha, unsigned char (*colours)[4]) const;
  // The mip level to draw this geometry from (the texture itself without mips).
  SDL_Texture *pickTexture(const float *xy, int xyStride, const float *uv, int uvStride,
                           int vertexCount, const int *indices, int indexCount);
  int pickLevel(const float *xy, int xyStride, const float *uv, int uvStride, int vertexCount,
                const int *indices, int indexCount);
  // The convex outline (level 0 texels, in order round it) of the texels of
  // the source rectangle at that mip level with alpha of at least least;
  // found once and kept with the picture. Null when the texels cannot be read.
  const std::vector<KCoverPoint> *coverOutline(int level, float x1, float y1, float x2, float y2,
                                               int least);

  SDL_Texture *m_texture = nullptr;
  unsigned m_textureRenderer = 0; // KWindowSDL::getRendererNumber of the texture's renderer
  float m_pixelWidth = 0, m_pixelHeight = 0;
  float m_width = 0, m_height = 0;
  bool m_renderTarget = false;
  unsigned char m_blitColour[4] = {255, 255, 255, 255};
  float m_blitAlpha = 1.0f;
  int32_t m_alphaMode = 1;
  int32_t m_blendMode = SDL_BLENDMODE_BLEND;
  bool m_mipmap = false;
  bool m_linear = true;
  int32_t m_wrapMode = 0;
  bool m_colorKeyFlag = false;
  uint32_t m_colorKey = 0;
  unsigned char m_spareOption = 0;
  bool m_halfSize = false;
  float m_pictureScale = 1.0f;
  uint32_t *m_pixelArray = nullptr;
  unsigned char m_arrayFlagA = 0, m_arrayFlagB = 0;
  bool m_spareFlag = false;
  KMipChain m_mips;
  bool m_streaming = false;
  std::vector<uint32_t> m_softTexels;
  // Alpha of every texel by mip level, and the outlines found in them.
  std::vector<std::vector<unsigned char>> m_coverAlpha;
  std::vector<std::pair<int, int>> m_coverSizes;
  std::map<KCoverKey, std::vector<KCoverPoint>> m_coverOutlines;
  bool m_uniform = false;
  unsigned char m_uniformColour[4] = {0, 0, 0, 0};
  std::shared_ptr<KDecodeQueue::Job> m_deferred;
  std::string m_deferredPath, m_deferredFallback;
  SDL_Texture *m_preparedTexture = nullptr;
  unsigned m_preparedRenderer = 0;
  float m_deferredScale = 1.0f;
};
