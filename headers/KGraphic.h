#pragma once

#include <cstdint>

#include "KObjectBase.h"

class KVertexList;

// A picture: one texture with the state its drawing uses (blit colour, blend
// mode, filtering, wrapping, picture scale). KGraphicSDL is the only
// implementation; createKGraphic makes one once the game window exists.
//
// Source rectangles are in the picture's logical units (pixel size divided by
// the picture scale); destinations are in the units of the window transform.
class KGraphic : public KObjectListable {
public:
  ~KGraphic() override {}

  virtual void setColorKey(bool flag, unsigned char r, unsigned char g, unsigned char b) = 0;
  virtual void setSpareOption(unsigned char option) = 0;
  virtual void setMipmap(bool flag) = 0;
  virtual void setHalfSize(bool flag) = 0;
  virtual bool loadPicture(const char *path) = 0;
  virtual bool loadPictureFromPtr(const char *name, const unsigned char *data, long size) = 0;
  virtual bool loadPictureWithMask(const char *path, const char *maskPath) = 0;
  virtual bool loadPictureWithMaskFromPtr(const char *name, const unsigned char *data, long size,
                                          const char *maskName, const unsigned char *maskData,
                                          long maskSize) = 0;
  // pixels: 32-bit words with the bytes R, G, B, A in memory, rows top first.
  virtual bool makePictureFromArray(uint32_t *pixels, long width, long height, bool flagA,
                                    bool flagB) = 0;
  virtual void pollArray() = 0;
  virtual void freePicture() = 0;
  // flags is accepted for callers that pass one; it selects nothing.
  virtual bool makeRenderTarget(long width, long height, long flags = 0) = 0;
  virtual void setSpareFlag() = 0;
  virtual void beginRenderToTarget() = 0;
  virtual void endRenderToTarget() = 0;
  virtual bool isRenderTargetLost() = 0;
  virtual bool grabBackBuffer() = 0;
  virtual float getWidth() = 0;
  virtual float getHeight() = 0;
  virtual float getSurfaceWidth() = 0;
  virtual float getSurfaceHeight() = 0;
  virtual void setTextureQuality(bool linear) = 0;
  // 0 additive, 1 normal blending, anything else keeps the blend mode.
  virtual void setAlphaMode(long mode) = 0;
  virtual void setAlphaOp(long sourceOp, long destOp) = 0;
  // 1 repeats texture coordinates outside 0..1, anything else clamps them.
  virtual void setTextureWrap(long mode) = 0;
  virtual void setBlitColor(float r, float g, float b, float a) = 0;
  virtual void resetBlitColor() = 0;

  // Drawing.
  virtual void plotPixel(float x, float y, float r, float g, float b, float a) = 0;
  // In window pixels: the window transform does not apply to lines.
  virtual void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                        float a) = 0;
  virtual void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                        float a) = 0;
  virtual void drawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                        float y3, float r0, float g0, float b0, float a0, float r1, float g1,
                        float b1, float a1, float r2, float g2, float b2, float a2, float r3,
                        float g3, float b3, float a3) = 0;
  virtual void drawTriangleQuad(float x0, float y0, float x1, float y1, float x2, float y2,
                                float x3, float y3, float r, float g, float b, float a) = 0;
  virtual void blitRect(float x1, float y1, float x2, float y2, short dx, short dy,
                        bool flipH = false, bool flipV = false) = 0;
  virtual void blitRectFx(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                          float zoom, bool flipH = false, bool flipV = false, float pivotX = 0,
                          float pivotY = 0) = 0;
  virtual void blitAlphaRect(float x1, float y1, float x2, float y2, short dx, short dy,
                             bool flipH = false, bool flipV = false) = 0;
  virtual void blitAlphaRectFx(float x1, float y1, float x2, float y2, short dx, short dy,
                               float angle, float zoom, float alpha, bool flipH = false,
                               bool flipV = false, float pivotX = 0, float pivotY = 0) = 0;
  // Source corner k lands on destination corner k; corners go around the quad.
  virtual void blitArbitraryQuad(float sx0, float sy0, float sx1, float sy1, float sx2, float sy2,
                                 float sx3, float sy3, float dx0, float dy0, float dx1, float dy1,
                                 float dx2, float dy2, float dx3, float dy3) = 0;
  virtual void blitArbitraryQuadAlpha(float x1, float y1, float x2, float y2, float dx1,
                                      float dy1, float dx2, float dy2, float alpha, float unused,
                                      bool flipH = false, bool flipV = false) = 0;
  virtual void blitRectF(float x1, float y1, float x2, float y2, float dx, float dy,
                         bool flipH = false, bool flipV = false) = 0;
  virtual void blitRectFxF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                           float zoom, bool flipH = false, bool flipV = false, float pivotX = 0,
                           float pivotY = 0) = 0;
  virtual void blitAlphaRectF(float x1, float y1, float x2, float y2, float dx, float dy,
                              bool flipH = false, bool flipV = false) = 0;
  virtual void blitAlphaRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                                float angle, float zoom, float alpha, bool flipH = false,
                                bool flipV = false, float pivotX = 0, float pivotY = 0) = 0;
  virtual void blitAlphaRectFxFScaled(float x1, float y1, float x2, float y2, float dx, float dy,
                                      float angle, float zoomX, float zoomY, float alpha,
                                      bool flipH = false, bool flipV = false, float pivotX = 0,
                                      float pivotY = 0) = 0;
  // Four colours (r, g, b, a each) for the top-left, top-right, bottom-left
  // and bottom-right corners.
  virtual void blitMatrix(float x1, float y1, float x2, float y2, float a, float b, float tx,
                          float c, float d, float ty, float alpha, const float *colour0,
                          const float *colour1, const float *colour2, const float *colour3) = 0;
  virtual void blitMatrixAlpha(float x1, float y1, float x2, float y2, float a, float b, float tx,
                               float c, float d, float ty, float alpha) = 0;
  // The source rectangle's top-left, top-right, bottom-right and bottom-left
  // corners go to the four points, in that order.
  virtual void blitQuadColours(float x1, float y1, float x2, float y2, float a, float b, float tx,
                               float c, float d, float ty, float px0, float py0, float px1,
                               float py1, float px2, float py2, float px3, float py3, float r,
                               float g, float bl, float alpha) = 0;
  // The matrix is given as a, b, tx, c, d, ty.
  virtual void drawVertexList(KVertexList *list, float a, float b, float tx, float c, float d,
                              float ty) = 0;
  virtual void blitAlphaRectMaskedF() = 0;

  // kind: 0 BMP, 1 JPEG, 3 PNG.
  virtual bool savePicture(const char *path, long kind) = 0;
  virtual bool readPixelsForward(uint32_t **out) = 0;
  virtual float get3dUDivider() = 0;
  virtual float get3dVDivider() = 0;
  virtual bool returnsFalse() = 0;
  virtual void blitSplicedRectFxFWrapper(float x1, float y1, float x2, float y2, short dx,
                                         short dy, float angle, float zoom, bool flipH = false,
                                         bool flipV = false, float pivotX = 0,
                                         float pivotY = 0) = 0;
  virtual void blitSplicedAlphaRectFxFWrapper(float x1, float y1, float x2, float y2, short dx,
                                              short dy, float angle, float zoom, float alpha,
                                              bool flipH = false, bool flipV = false,
                                              float pivotX = 0, float pivotY = 0) = 0;
  virtual void blitSplicedRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                                  float angle, float zoom, bool flipH = false, bool flipV = false,
                                  float pivotX = 0, float pivotY = 0) = 0;
  virtual void blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                                       float angle, float zoom, float alpha, bool flipH = false,
                                       bool flipV = false, float pivotX = 0,
                                       float pivotY = 0) = 0;
  // *out receives width * height 32-bit pixels, alpha in the top byte, rows
  // top first; the caller delete[]s it.
  virtual bool readPixels(uint32_t **out) = 0;
  virtual void noOp() = 0;
};
