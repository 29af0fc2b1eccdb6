/*
 * Keeps one picture as an SDL texture and fills it from image files, a caller's pixel array,
 * drawing done into it, or repeated pixel writes. File loads decode to RGBA bytes with stb, wrap
 * them in a surface without copying, and upload that through createTextureFrom, which drops the
 * old texture only once the new one exists. takeTexture then records the new texture with the
 * number of its renderer, so that destroyTexture can tell later whether SDL has already freed it.
 * Saving and reading back go through a temporary target texture filled by copyToTarget. Pictures
 * being drawn into share one global stack.
 */
#include "KGraphicSDL.h"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "KEngine.h"
#include "KWindowSDL.h"

namespace {

// Whether every pixel of the surface is the same colour, and which.
void noteUniformColour(SDL_Surface *surface, bool &uniform, unsigned char *colour) {
  // Cleared first so that each early return reports a picture that is not uniform. In that case
  // colour is left untouched, so it may be read only when uniform is true.
  uniform = false;
  if (!surface || surface->w <= 0 || surface->h <= 0 || surface->format->BytesPerPixel != 4 ||
      SDL_LockSurface(surface) != 0)
    return;
  // Rows are stepped by pitch, which counts bytes and may exceed w * 4, so the row pointer stays a
  // byte pointer. The scan ends at the first pixel that differs from the top left one.
  const Uint8 *row = (const Uint8 *)surface->pixels;
  const Uint32 first = *(const Uint32 *)row;
  bool same = true;
  for (int y = 0; y < surface->h && same; y++, row += surface->pitch) {
    const Uint32 *p = (const Uint32 *)row;
    for (int x = 0; x < surface->w; x++)
      if (p[x] != first) {
        same = false;
        break;
      }
  }
  if (same)
    SDL_GetRGBA(first, surface->format, &colour[0], &colour[1], &colour[2], &colour[3]);
  SDL_UnlockSurface(surface);
  uniform = same;
}

// Pictures rendering into a target, newest last; the oldest drops off when full.
KGraphicSDL *g_targetStack[KGraphicSDL::RENDER_TARGET_STACK_SIZE];
// Entries below this count are in use, and the next push goes to this index. The stack holds plain
// pointers and owns no picture, which is why the destructor has to take itself out.
int g_targetDepth = 0;

// Looked up anew on each call because the window may be replaced. Null when there is no graphics
// window.
SDL_Renderer *currentRenderer() {
  KWindowSDL *w = KWindowSDL::getGraphicsWindow();
  return w ? w->getRenderer() : nullptr;
}

// Memory from stb has to go back through stbi_image_free, so the smart pointer gets this deleter
// in place of delete.
struct StbiFree {
  void operator()(unsigned char *p) const { stbi_image_free(p); }
};
typedef std::unique_ptr<unsigned char, StbiFree> StbiPixels;

// stb's write callback returns nothing, so a short write is remembered here. Once ok is false,
// writeToFile skips the remaining chunks and savePicture sees the failure at the end.
struct FileSink {
  FILE *file;
  bool ok;
};

// stb may have no reason to give, and a null must not reach the %s of logMessage. Call it right
// after the failed load, before another decode can replace the reason.
const char *failureReason() {
  const char *reason = stbi_failure_reason();
  return reason ? reason : "unknown error";
}

void appendToBuffer(void *context, void *data, int size) {
  std::vector<unsigned char> *buffer = (std::vector<unsigned char> *)context;
  if (size > 0)
    buffer->insert(buffer->end(), (unsigned char *)data, (unsigned char *)data + size);
}

void writeToFile(void *context, void *data, int size) {
  FileSink *sink = (FileSink *)context;
  if (sink->ok && size > 0 && fwrite(data, 1, (size_t)size, sink->file) != (size_t)size)
    sink->ok = false;
}

} // namespace

KGraphicSDL::KGraphicSDL() {}

// The stack is compacted in place, because the same picture can be on it more than once. With A,
// B, A stacked, deleting A leaves B at index 0 and a depth of 1, and the order of the others is
// kept.
KGraphicSDL::~KGraphicSDL() {
  cancelDeferredLoad();
  destroyTexture();
  // Nothing may point at a deleted picture.
  int j = 0;
  for (int i = 0; i < g_targetDepth; i++)
    if (g_targetStack[i] != this)
      g_targetStack[j++] = g_targetStack[i];
  g_targetDepth = j;
}

void KGraphicSDL::resetRenderTargetStack() {
  for (KGraphicSDL *&p : g_targetStack)
    p = nullptr;
  g_targetDepth = 0;
}

// Forgets the texture and what was derived from its pixels, but leaves the sizes, m_renderTarget
// and m_blendMode alone. Callers set those themselves: freePicture zeroes the sizes, the loaders
// write new ones.
void KGraphicSDL::destroyTexture() {
  m_mips.clear();
  // SDL already freed the textures of a destroyed renderer.
  if (m_texture && KWindowSDL::isRendererAlive(m_textureRenderer))
    SDL_DestroyTexture(m_texture);
  m_texture = nullptr;
  m_textureRenderer = 0;
  m_uniform = false;
  m_streaming = false;
  m_softTexels.clear();
  m_coverAlpha.clear();
  m_coverSizes.clear();
  m_coverOutlines.clear();
}

// Overwrites m_texture without freeing it, so destroyTexture must have run before.
// createTextureFrom does that itself; makeRenderTarget and writePixels call it just before this.
void KGraphicSDL::takeTexture(SDL_Texture *texture) {
  m_texture = texture;
  m_textureRenderer = KWindowSDL::getRendererNumber(currentRenderer());
}

// Packs the key as 0xRRGGBB, so 255, 0, 128 gives 0xFF0080. A black key is 0 as well, the same as
// no key, so only m_colorKeyFlag tells the two apart.
void KGraphicSDL::setColorKey(bool flag, unsigned char r, unsigned char g, unsigned char b) {
  m_colorKeyFlag = flag;
  m_colorKey = flag ? ((uint32_t)r << 16 | (uint32_t)g << 8 | b) : 0;
}

// Makes an unfilled texture that createTextureFrom can later fill. Null is an ordinary answer
// here, given also when the renderer does not list ABGR8888, and createTextureFrom then lets SDL
// choose the format.
SDL_Texture *KGraphicSDL::makeEmptyTexture(int w, int h) {
  SDL_Renderer *renderer = currentRenderer();
  SDL_RendererInfo info;
  if (!renderer || w <= 0 || h <= 0 || SDL_GetRendererInfo(renderer, &info) != 0)
    return nullptr;
  // SDL_CreateTextureFromSurface keeps the surface's format when the renderer lists it.
  for (Uint32 i = 0; i < info.num_texture_formats; i++)
    if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888)
      return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  return nullptr;
}

// Takes over empty in all cases: it either becomes the result or is destroyed here. The result is
// not yet in m_texture, so the caller must pass it to takeTexture. On failure the old texture is
// still in place and the picture stays usable.
SDL_Texture *KGraphicSDL::createTextureFrom(SDL_Surface *surface, SDL_Texture *empty) {
  SDL_Renderer *renderer = currentRenderer();
  SDL_Texture *texture = nullptr;
  if (empty) {
    // As SDL_CreateTextureFromSurface fills the texture it makes for a surface of its own format.
    Uint32 format = 0;
    int w = 0, h = 0;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The direct upload is taken only if no conversion is needed: same format, same size, no
    // colour key and no lock required. If a test or the upload itself fails, empty is dropped and
    // SDL builds a texture from the surface instead.
    if (surface && surface->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_HasColorKey(surface) &&
        SDL_QueryTexture(empty, &format, nullptr, &w, &h) == 0 && format == SDL_PIXELFORMAT_ABGR8888 &&
        w == surface->w && h == surface->h && !SDL_MUSTLOCK(surface) &&
        SDL_UpdateTexture(empty, nullptr, surface->pixels, surface->pitch) == 0) {
      SDL_GetSurfaceColorMod(surface, &r, &g, &b);
      SDL_SetTextureColorMod(empty, r, g, b);
      SDL_GetSurfaceAlphaMod(surface, &a);
      SDL_SetTextureAlphaMod(empty, a);
      SDL_GetSurfaceBlendMode(surface, &blend);
      SDL_SetTextureBlendMode(empty, blend);
      texture = empty;
    } else {
      SDL_DestroyTexture(empty);
    }
  }
  if (!texture)
    texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture)
    return nullptr;
  // This has to come before the next two steps, since it clears m_uniform and m_mips, which they
  // fill for the new picture. It also has to come after the null check above, or a failed load
  // would lose the old picture.
  destroyTexture();
  noteUniformColour(surface, m_uniform, m_uniformColour);
  if (KMipChain::isHintOn() && SDL_LockSurface(surface) == 0) {
    m_mips.build(renderer, (const unsigned char *)surface->pixels, surface->w, surface->h,
                 surface->pitch, texture);
    SDL_UnlockSurface(surface);
  }
  return texture;
}

// Returns RGBA pixels that the caller must free with stbi_image_free, or null if no file could be
// decoded. On a high-resolution window the ipad3res_ file is tried first, and the plain name is
// used if that fails.
unsigned char *KGraphicSDL::decodeWithScale(const char *path, int &w, int &h, bool &fromHiRes,
                                            float &scale) {
  int channels = 0;
  unsigned char *pixels = nullptr;
  fromHiRes = false;
  scale = 1.0f;
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (window && window->isHiRes()) {
    // Ten extra bytes hold the nine characters of ipad3res_ and the ending zero.
    std::vector<char> hiRes(strlen(path) + 10);
    makeHiResFileName(hiRes.data(), path);
    pixels = stbi_load(hiRes.data(), &w, &h, &channels, 4);
    if (pixels) {
      fromHiRes = true;
      scale = 2.0f;
    }
  }
  if (!pixels)
    pixels = stbi_load(path, &w, &h, &channels, 4);
  // Wins over the 2.0 of a high-resolution file. The scale divides the pixel size later, so a
  // picture 512 pixels wide reports 256 at scale 2, 512 at 1 and 1024 at 0.5.
  if (m_halfSize)
    scale = 0.5f;
  return pixels;
}

bool KGraphicSDL::finishTexture(const char *path, unsigned char *pixels, int w, int h,
                                float pictureScale, bool setBlend, SDL_Texture *empty) {
  // The surface only points at pixels, so they must outlive it, and freeing the surface does not
  // free them. The texture gets its own copy, so the caller may release the pixels after this
  // returns.
  SDL_Surface *surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    if (empty)
      SDL_DestroyTexture(empty);
    logMessage("Creating surface failed: %s", SDL_GetError());
    return false;
  }
  SDL_Texture *texture = createTextureFrom(surface, empty);
  if (!texture) {
    logMessage("Unable to create texture from %s! SDL Error: %s\n", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return false;
  }
  takeTexture(texture);
  m_pictureScale = pictureScale;
  SDL_ScaleMode scale = m_linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_SetTextureScaleMode(m_texture, scale);
  m_mips.setScaleMode(scale);
  m_pixelWidth = (float)surface->w;
  m_pixelHeight = (float)surface->h;
  m_width = m_pixelWidth / m_pictureScale;
  m_height = m_pixelHeight / m_pictureScale;
  m_renderTarget = false;
  // Without setBlend the texture keeps the blend mode that it took over from the surface, and
  // m_blendMode is not applied.
  if (setBlend) {
    SDL_SetTextureBlendMode(m_texture, (SDL_BlendMode)m_blendMode);
    m_mips.setBlendMode((SDL_BlendMode)m_blendMode);
  }
  SDL_FreeSurface(surface);
  return true;
}

bool KGraphicSDL::loadPicture(const char *path) {
  cancelDeferredLoad();
  if (!path) {
    logMessage("Loading image failed: %s", "no file name");
    return false;
  }
  // createTextureFrom asks for this hint when it decides whether to build mips. It is
  // process-wide, so it is switched off again below; a return added between the two calls would
  // leave it on for later pictures.
  if (m_mipmap)
    SDL_SetHint(KMipChain::HINT_NAME, "1");
  int w = 0, h = 0;
  bool fromHiRes = false;
  float scale = 1.0f;
  StbiPixels pixels(decodeWithScale(path, w, h, fromHiRes, scale));
  bool result = false;
  if (!pixels)
    logMessage("Loading image failed: %s", failureReason());
  else
    result = finishTexture(path, pixels.get(), w, h, scale, true);
  if (m_mipmap)
    SDL_SetHint(KMipChain::HINT_NAME, "0");
  return result;
}

bool KGraphicSDL::loadPictureFromPtr(const char *, const unsigned char *, long) {
  logMessage("%s", "!!!KGraphicSDL::loadPictureFromPtr stub.");
  return false;
}

// Loads the colours from one file and replaces their alpha with the first channel of a second
// file. A missing mask, or one of another size, fails the load before the current texture is
// touched.
bool KGraphicSDL::loadPictureWithMask(const char *path, const char *maskPath) {
  cancelDeferredLoad();
  if (!path || !maskPath) {
    logMessage("Loading image failed: %s", "no file name");
    return false;
  }
  if (m_mipmap)
    SDL_SetHint(KMipChain::HINT_NAME, "1");
  bool result = false;
  int w = 0, h = 0, mw = 0, mh = 0, channels = 0;
  bool fromHiRes = false;
  float scale = 1.0f;
  StbiPixels pixels(decodeWithScale(path, w, h, fromHiRes, scale));
  if (!pixels) {
    logMessage("Loading image failed: %s", failureReason());
  } else {
    StbiPixels mask;
    // The mask must come from the same set as the picture, or the sizes would differ. There is no
    // fallback to the plain mask once the high-resolution picture has been used.
    if (fromHiRes) {
      std::vector<char> hiRes(strlen(maskPath) + 10);
      makeHiResFileName(hiRes.data(), maskPath);
      mask.reset(stbi_load(hiRes.data(), &mw, &mh, &channels, 0));
    } else {
      // Asking for 0 channels keeps the file's own layout, and channels then holds the real count,
      // which the copy below uses as its step.
      mask.reset(stbi_load(maskPath, &mw, &mh, &channels, 0));
    }
    if (!mask) {
      logMessage("Loading mask image failed: %s", failureReason());
    } else if (mw != w || mh != h) {
      logMessage("Image and mask size don't match: %s", path);
    } else if (channels < 1 || channels > 4) {
      logMessage("Unknown file format: %s", maskPath);
    } else {
      size_t count = (size_t)w * h;
      unsigned char *p = pixels.get();
      const unsigned char *m = mask.get();
      // With a three-channel mask, pixel 2 takes m[6] and writes it to p[11], its alpha byte. For
      // an RGB mask that means the red value decides the opacity.
      for (size_t i = 0; i < count; i++)
        p[i * 4 + 3] = m[i * channels];
      result = finishTexture(path, p, w, h, scale, false);
    }
  }
  if (m_mipmap)
    SDL_SetHint(KMipChain::HINT_NAME, "0");
  return result;
}

bool KGraphicSDL::loadPictureWithMaskFromPtr(const char *, const unsigned char *, long,
                                             const char *, const unsigned char *, long) {
  logMessage("%s", "!!!KGraphicSDL::loadPictureWithMaskFromPtr stub.");
  return false;
}

bool KGraphicSDL::makePictureFromArray(uint32_t *pixels, long width, long height, bool flagA,
                                       bool flagB) {
  cancelDeferredLoad();
  m_arrayFlagA = flagA;
  m_arrayFlagB = flagB;
  // The limit is 2^24. Up to there a row of width * 4 bytes, at most 67108864, fits an int, and
  // the float size fields hold each whole number exactly.
  if (!pixels || width <= 0 || height <= 0 || width > 0x1000000 || height > 0x1000000) {
    logMessage("Creating surface failed: %s", "invalid pixel array");
    return false;
  }
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, (int)width, (int)height, 32,
                                                            (int)width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    logMessage("Creating surface failed: %s", SDL_GetError());
    return false;
  }
  SDL_Texture *texture = createTextureFrom(surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    logMessage("Unable to create texture ! SDL Error: %s\n", SDL_GetError());
    return false;
  }
  takeTexture(texture);
  SDL_ScaleMode scale = m_linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_SetTextureScaleMode(m_texture, scale);
  m_mips.setScaleMode(scale);
  m_pixelWidth = (float)width;
  m_pixelHeight = (float)height;
  m_width = m_pixelWidth / m_pictureScale;
  m_height = m_pixelHeight / m_pictureScale;
  m_renderTarget = false;
  // Only the address is stored. The texture has its own copy, so later changes to the array do not
  // show in it.
  m_pixelArray = pixels;
  return true;
}

void KGraphicSDL::pollArray() { logMessage("%s", "!!!KGraphicSDL::pollArray stub."); }

void KGraphicSDL::freePicture() {
  cancelDeferredLoad();
  destroyTexture();
  m_pixelWidth = m_pixelHeight = m_width = m_height = 0;
}

bool KGraphicSDL::makeRenderTarget(long width, long height, long) {
  cancelDeferredLoad();
  SDL_Renderer *renderer = currentRenderer();
  // Only this call's failure is worth reporting, not an older one.
  SDL_ClearError();
  SDL_Texture *texture = nullptr;
  if (width > 0 && height > 0 && width <= 0x1000000 && height <= 0x1000000)
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                (int)width, (int)height);
  else
    SDL_SetError("invalid render target size %ld x %ld", width, height);
  // An error is logged even if a texture was made, but only a null texture makes the call fail.
  // The old texture and sizes are then kept, because destroyTexture comes after that check.
  const char *error = SDL_GetError();
  if (error && *error) {
    logMessage("makeRenderTarget SDL Error: %s\n", error);
    SDL_ClearError();
  }
  if (!texture)
    return false;
  destroyTexture();
  takeTexture(texture);
  SDL_SetTextureScaleMode(m_texture, m_linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  m_renderTarget = true;
  m_pixelWidth = m_width = (float)width;
  m_pixelHeight = m_height = (float)height;
  return true;
}

void KGraphicSDL::beginRenderToTarget() {
  if (!m_renderTarget)
    return;
  // A full stack moves down one place to make room, which drops the oldest entry. The matching
  // endRenderToTarget calls can then outnumber the entries, so that method checks the depth before
  // it pops.
  if (g_targetDepth == RENDER_TARGET_STACK_SIZE) {
    for (int i = 1; i < RENDER_TARGET_STACK_SIZE; i++)
      g_targetStack[i - 1] = g_targetStack[i];
    g_targetDepth--;
  }
  g_targetStack[g_targetDepth++] = this;
  // The picture is already on the stack at this point, so a failure here is only logged and the
  // later endRenderToTarget still finds an entry to pop.
  if (SDL_SetRenderTarget(currentRenderer(), m_texture) != 0) {
    logMessage("SDL_SetRenderTarget failed: %s", SDL_GetError());
    SDL_ClearError();
  }
}

// Clears whatever target is bound at the moment, which is this picture only between its begin and
// end calls. The renderer's draw colour and blend mode stay changed afterwards, so later drawing
// must set its own.
void KGraphicSDL::clearRenderTarget() {
  SDL_Renderer *renderer = currentRenderer();
  if (!renderer)
    return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
}

void KGraphicSDL::endRenderToTarget() {
  if (!m_renderTarget)
    return;
  SDL_Renderer *renderer = currentRenderer();
  if (renderer)
    SDL_SetRenderTarget(renderer, nullptr);
  if (g_targetDepth > 0)
    g_targetStack[--g_targetDepth] = nullptr;
}

bool KGraphicSDL::isRenderTargetLost() {
  logMessage("%s", "!!!KGraphicSDL::isRenderTargetLost stub.");
  return false;
}

bool KGraphicSDL::grabBackBuffer() {
  logMessage("%s", "!!!KGraphicSDL::grabBackBuffer stub.");
  return false;
}

float KGraphicSDL::getSurfaceWidth() {
  logMessage("%s", "!!!KGraphicSDL::getSurfaceWidth stub.");
  return 0;
}

float KGraphicSDL::getSurfaceHeight() {
  logMessage("%s", "!!!KGraphicSDL::getSurfaceHeight stub.");
  return 0;
}

void KGraphicSDL::setTextureQuality(bool linear) {
  if (linear == m_linear)
    return;
  // Remembered even without a texture, since the load methods read m_linear when they create one.
  m_linear = linear;
  if (m_texture) {
    SDL_ScaleMode scale = linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_SetTextureScaleMode(m_texture, scale);
    m_mips.setScaleMode(scale);
  }
}

void KGraphicSDL::setAlphaMode(long mode) {
  if (mode == m_alphaMode)
    return;
  m_alphaMode = (int32_t)mode;
  // Mode 0 adds and mode 1 blends by alpha. Another value is stored in m_alphaMode but leaves
  // m_blendMode as it was.
  if (mode == 0)
    m_blendMode = SDL_BLENDMODE_ADD;
  else if (mode == 1)
    m_blendMode = SDL_BLENDMODE_BLEND;
  if (m_texture)
    SDL_SetTextureBlendMode(m_texture, (SDL_BlendMode)m_blendMode);
  m_mips.setBlendMode((SDL_BlendMode)m_blendMode);
}

void KGraphicSDL::setAlphaOp(long, long) { logMessage("%s", "!!!KGraphicSDL::setAlphaOp stub."); }

void KGraphicSDL::setTextureWrap(long mode) {
  // The renderer cannot wrap; drawing reads the mode and tiles the geometry itself.
  m_wrapMode = (int32_t)mode;
}

void KGraphicSDL::setBlitColor(float r, float g, float b, float a) {
  m_blitAlpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
  m_blitColour[0] = kColourToByte(r);
  m_blitColour[1] = kColourToByte(g);
  m_blitColour[2] = kColourToByte(b);
  // The factor 255.999 lets 1.0 reach 255 after truncation without passing it, while 0.5 gives
  // 127. The clamp above keeps the product within a byte.
  m_blitColour[3] = (unsigned char)(int)(m_blitAlpha * 255.999f);
}

void KGraphicSDL::resetBlitColor() {
  m_blitAlpha = 1.0f;
  m_blitColour[0] = m_blitColour[1] = m_blitColour[2] = m_blitColour[3] = 255;
}

// On success the copy is left bound as the render target, because SDL_RenderReadPixels reads from
// the bound target. The caller destroys target and rebinds the earlier one, also after a failure,
// when target may be set already.
bool KGraphicSDL::copyToTarget(Uint32 format, SDL_Texture *&target, int &w, int &h) {
  SDL_Renderer *renderer = currentRenderer();
  target = nullptr;
  if (SDL_QueryTexture(m_texture, nullptr, nullptr, &w, &h) != 0) {
    logMessage("Failed querying texture: %s\n", SDL_GetError());
    return false;
  }
  target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    logMessage("Failed creating render texture: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_SetRenderTarget(renderer, target) != 0) {
    logMessage("Failed setting render target: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Blending would premultiply the copy, and an additive picture would come
  // out with alpha 0: the pixels are copied as they are.
  // Nor may a tint or an alpha left on the texture by a draw change them.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(m_texture, &blend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(m_texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(m_texture, &a);
  SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(m_texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(m_texture, 255);
  int copied = SDL_RenderCopy(renderer, m_texture, nullptr, nullptr);
  // The copy reads the modes when it runs, not when it is queued.
  SDL_RenderFlush(renderer);
  SDL_SetTextureBlendMode(m_texture, blend);
  SDL_SetTextureColorMod(m_texture, r, g, b);
  SDL_SetTextureAlphaMod(m_texture, a);
  // Checked only after the texture's own modes are back, so a failed copy does not leave the
  // picture without its tint or blending.
  if (copied != 0) {
    logMessage("Failed copying texture data: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

// Kind 0 writes BMP, 1 JPEG at quality 85 and 3 PNG; others are refused. Returns true only when
// the encoding, the writing, the closing and the rename have all worked.
bool KGraphicSDL::savePicture(const char *path, long kind) {
  if ((kind != 0 && kind != 1 && kind != 3) || !path)
    return false;
  SDL_Renderer *renderer = currentRenderer();
  SDL_Texture *previous = renderer ? SDL_GetRenderTarget(renderer) : nullptr;
  SDL_Texture *target = nullptr;
  int w = 0, h = 0;
  bool written = false;
  std::vector<unsigned char> pixels;
  // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, which is the byte order the
  // stb writers expect.
  if (copyToTarget(SDL_PIXELFORMAT_ABGR8888, target, w, h)) {
    pixels.resize((size_t)w * h * 4);
    if (pixels.empty()) {
      logMessage("%s", "Failed allocating memory\n");
    } else if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                    w * 4) != 0) {
      logMessage("Failed reading pixel data: %s\n", SDL_GetError());
    } else {
      SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                                SDL_PIXELFORMAT_ABGR8888);
      if (!surface) {
        logMessage("Failed creating new surface: %s\n", SDL_GetError());
      } else {
        // Written beside the target and renamed over it, so a failed save
        // never leaves a cut-off file.
        std::string temp = std::string(path) + ".tmp";
        const char *failure = kind == 3 ? "Failed stbi_write_png\n"
                              : kind == 1 ? "Failed stbi_write_jpg\n"
                                          : "Failed stbi_write_bmp\n";
        FILE *file = nullptr;
        if (kind == 3) {
          // Encoded in memory first, then one write.
          std::vector<unsigned char> png;
          int ok = stbi_write_png_to_func(appendToBuffer, &png, w, h, 4, pixels.data(), w * 4);
          if (ok && (file = fopen(temp.c_str(), "wb")) != nullptr) {
            written = fwrite(png.data(), 1, png.size(), file) == png.size();
            // fclose stands first so that the file is closed even after a short write. Its result
            // counts because buffered data may fail to reach the disk only now.
            written = fclose(file) == 0 && written;
          }
        } else if ((file = fopen(temp.c_str(), "wb")) != nullptr) {
          FileSink sink = {file, true};
          int ok = kind == 1
                       ? stbi_write_jpg_to_func(writeToFile, &sink, w, h, 4, pixels.data(), 85)
                       : stbi_write_bmp_to_func(writeToFile, &sink, w, h, 4, pixels.data());
          written = ok != 0 && sink.ok;
          written = fclose(file) == 0 && written;
        }
        if (written && std::rename(temp.c_str(), path) != 0)
          written = false;
        if (!written) {
          logMessage("%s", failure);
          std::remove(temp.c_str());
        }
        SDL_FreeSurface(surface);
      }
    }
  }
  // SDL unbinds a target texture when it is destroyed and goes back to the default target. That is
  // why only a previous target that is not null has to be bound again.
  if (target)
    SDL_DestroyTexture(target);
  // Drawing goes on where it was going before the save.
  if (previous)
    SDL_SetRenderTarget(renderer, previous);
  return written;
}

// On success the caller owns a new[] array of w * h values, each 0xAARRGGBB, and must release it
// with delete[]. On failure *out is not written.
bool KGraphicSDL::readPixels(uint32_t **out) {
  if (!out)
    return false;
  SDL_Renderer *renderer = currentRenderer();
  SDL_Texture *previous = renderer ? SDL_GetRenderTarget(renderer) : nullptr;
  SDL_Texture *target = nullptr;
  int w = 0, h = 0;
  bool result = false;
  if (copyToTarget(SDL_PIXELFORMAT_ARGB8888, target, w, h)) {
    uint32_t *buffer = new uint32_t[(size_t)w * h]();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, buffer, w * 4) != 0) {
      logMessage("Failed reading pixel data: %s\n", SDL_GetError());
      SDL_ClearError();
      delete[] buffer;
    } else {
      *out = buffer;
      result = true;
    }
  }
  if (target)
    SDL_DestroyTexture(target);
  if (previous)
    SDL_SetRenderTarget(renderer, previous);
  return result;
}

// Replaces the top left width by height pixels of a streaming texture and leaves the rest of a
// larger one as it was. pitch counts pixels, not bytes.
bool KGraphicSDL::writePixels(const uint32_t *pixels, int width, int height, int pitch) {
  cancelDeferredLoad();
  SDL_Renderer *renderer = currentRenderer();
  if (!pixels || !renderer || width <= 0 || height <= 0)
    return false;
  if (!m_texture || !m_streaming || m_pixelWidth < width || m_pixelHeight < height ||
      !KWindowSDL::isRendererAlive(m_textureRenderer)) {
    // Grown to the largest size asked so far, so steady use makes no texture.
    const int w = std::max(width, m_streaming ? (int)m_pixelWidth : 0);
    const int h = std::max(height, m_streaming ? (int)m_pixelHeight : 0);
    SDL_Texture *texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) {
      logMessage("Unable to create texture ! SDL Error: %s\n", SDL_GetError());
      return false;
    }
    destroyTexture();
    takeTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    m_blendMode = SDL_BLENDMODE_BLEND;
    m_streaming = true;
    m_renderTarget = false;
    m_pictureScale = 1.0f;
    m_pixelWidth = m_width = (float)w;
    m_pixelHeight = m_height = (float)h;
  }
  // These were derived from the old pixels. destroyTexture clears them too, but it does not run
  // when the texture is reused.
  m_softTexels.clear();
  m_coverAlpha.clear();
  m_coverSizes.clear();
  m_coverOutlines.clear();
  const SDL_Rect rect = {0, 0, width, height};
  // With width 100 and pitch 128 a row advances 512 bytes; a pitch of 0 or less means tightly
  // packed rows, here 400 bytes.
  return SDL_UpdateTexture(m_texture, &rect, pixels, (pitch > 0 ? pitch : width) * 4) == 0;
}

float KGraphicSDL::get3dUDivider() {
  logMessage("%s", "!!!KGraphicSDL::get3dUDivider stub.");
  return 1.0f;
}

float KGraphicSDL::get3dVDivider() {
  logMessage("%s", "!!!KGraphicSDL::get3dVDivider stub.");
  return 1.0f;
}
