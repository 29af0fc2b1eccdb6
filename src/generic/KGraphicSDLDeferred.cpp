/*
 * Loads a picture in two steps: the header is read and the decode queued first, and the texture is
 * finished once the pixels are in. A set m_deferred marks a load as pending; until it is finished
 * or cancelled, the empty texture can be made ahead and pieces can be cut from the decoded pixels.
 * A texture made ahead is remembered with its renderer's number, because it is of use only while
 * the window still has that renderer. Copying the drawing state from another picture is separate
 * from all this.
 */
#include "KGraphicSDL.h"

#include <stb_image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "KEngine.h"
#include "KWindowSDL.h"

// True means the decode is queued, not that it will succeed. A load already pending is cancelled
// first, even if this one then fails.
bool KGraphicSDL::loadPictureDeferred(const char *path) {
  cancelDeferredLoad();
  if (!path) {
    logMessage("Loading image failed: %s", "no file name");
    return false;
  }
  // The same file loadPicture would read: the high-resolution one first.
  std::string first = path, fallback;
  float scale = 1.0f;
  int w = 0, h = 0, channels = 0;
  bool known = false;
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (window && window->isHiRes()) {
    std::vector<char> hiRes(strlen(path) + 10);
    makeHiResFileName(hiRes.data(), path);
    if (stbi_info(hiRes.data(), &w, &h, &channels)) {
      first = hiRes.data();
      // The plain file goes along in case the high-resolution one has a readable header but does
      // not decode.
      fallback = path;
      scale = 2.0f;
      known = true;
    }
  }
  if (!known && !stbi_info(path, &w, &h, &channels)) {
    const char *reason = stbi_failure_reason();
    logMessage("Loading image failed: %s", reason ? reason : "unknown error");
    return false;
  }
  if (m_halfSize)
    scale = 0.5f;
  // Done after the last early return, so a file that cannot be read leaves the old texture in
  // place.
  destroyTexture();
  m_deferred = KDecodeQueue::submit(first, fallback);
  m_deferredPath = path;
  m_deferredScale = scale;
  // The header's size, so layout can go on before the pixels are in.
  m_pictureScale = scale;
  // A high-resolution file 512 pixels wide has scale 2 and m_width 256; at scale 0.5 m_width would
  // be 1024.
  m_pixelWidth = (float)w;
  m_pixelHeight = (float)h;
  m_width = m_pixelWidth / scale;
  m_height = m_pixelHeight / scale;
  m_renderTarget = false;
  return true;
}

// Waits for the decode and makes the texture; with nothing pending it answers true at once.
bool KGraphicSDL::finishDeferredLoad() {
  if (!m_deferred)
    return true;
  std::shared_ptr<KDecodeQueue::Job> job;
  job.swap(m_deferred);
  // Made while the pixels may still be decoding: for a large picture on the
  // software renderer, clearing the new texture's memory costs about as
  // much as filling it.
  SDL_Texture *empty = takePreparedTexture();
  if (!empty)
    empty = makeEmptyTexture((int)m_pixelWidth, (int)m_pixelHeight);
  KDecodeQueue::wait(*job);
  bool result = false;
  // The empty texture has the header's size, so it cannot take pixels of another size, such as a
  // fallback file's.
  if (empty && (!job->succeeded() || job->width() != (int)m_pixelWidth ||
                job->height() != (int)m_pixelHeight)) {
    SDL_DestroyTexture(empty);
    empty = nullptr;
  }
  if (!job->succeeded()) {
    logMessage("Loading image failed: %s", job->failure().c_str());
  } else {
    if (m_mipmap)
      SDL_SetHint(KMipChain::HINT_NAME, "1");
    float scale = m_deferredScale;
    // The scale of 2 belonged to the high-resolution file; the plain one is 1 to 1.
    if (job->usedFallback() && !m_halfSize)
      scale = 1.0f;
    result = finishTexture(m_deferredPath.c_str(), job->pixels(), job->width(), job->height(), scale, true,
                           empty);
    // SDL hints hold for the whole process, so it is put back before other textures are made.
    if (m_mipmap)
      SDL_SetHint(KMipChain::HINT_NAME, "0");
  }
  // Released after finishTexture, which is given the job's pixels.
  KDecodeQueue::release(std::move(job));
  if (!result)
    m_pixelWidth = m_pixelHeight = m_width = m_height = 0;
  m_deferredPath.clear();
  return result;
}

bool KGraphicSDL::prepareDeferredTexture() {
  if (!m_deferred || m_preparedTexture)
    return false;
  m_preparedTexture = makeEmptyTexture((int)m_pixelWidth, (int)m_pixelHeight);
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  m_preparedRenderer = window ? KWindowSDL::getRendererNumber(window->getRenderer()) : 0;
  return m_preparedTexture != nullptr;
}

// Hands the texture over to the caller, who must destroy or use it; the member is cleared on every
// path.
SDL_Texture *KGraphicSDL::takePreparedTexture() {
  SDL_Texture *texture = m_preparedTexture;
  m_preparedTexture = nullptr;
  if (!texture || !KWindowSDL::isRendererAlive(m_preparedRenderer))
    return nullptr; // SDL freed it with its renderer
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  // The renderer lives but is no longer the window's, so the texture is destroyed here.
  if (!window || KWindowSDL::getRendererNumber(window->getRenderer()) != m_preparedRenderer) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

void KGraphicSDL::cancelDeferredLoad() {
  if (SDL_Texture *prepared = takePreparedTexture())
    SDL_DestroyTexture(prepared);
  if (!m_deferred)
    return;
  KDecodeQueue::cancel(*m_deferred);
  m_deferred.reset();
  m_deferredPath.clear();
}

// Copies a rectangle, in the picture's own units, into a new picture the caller owns. It waits for
// the decode but leaves the job pending, so more cuts and finishDeferredLoad can follow.
KGraphicSDL *KGraphicSDL::cutFromDeferred(int x1, int y1, int x2, int y2) {
  if (!m_deferred)
    return nullptr;
  KDecodeQueue::wait(*m_deferred);
  const KDecodeQueue::Job &job = *m_deferred;
  // A fallback file or another size than the header's is left to
  // finishDeferredLoad, which logs it.
  if (!job.succeeded() || job.usedFallback() || job.width() != (int)m_pixelWidth ||
      job.height() != (int)m_pixelHeight)
    return nullptr;
  const float scale = m_deferredScale;
  const float edges[4] = {x1 * scale, y1 * scale, x2 * scale, y2 * scale};
  int texels[4];
  for (int k = 0; k < 4; k++) {
    texels[k] = (int)edges[k];
    // Edges must fall on whole texels: at scale 0.5, x1 = 3 gives 1.5 and is refused.
    if ((float)texels[k] != edges[k])
      return nullptr;
  }
  // Empty, reversed or overhanging rectangles are refused, which keeps the row copies inside the
  // decoded pixels.
  if (texels[0] < 0 || texels[1] < 0 || texels[0] >= texels[2] || texels[1] >= texels[3] ||
      texels[2] > job.width() || texels[3] > job.height())
    return nullptr;
  const int w = texels[2] - texels[0], h = texels[3] - texels[1];
  std::vector<unsigned char> pixels((size_t)w * h * 4);
  for (int y = 0; y < h; y++)
    memcpy(&pixels[(size_t)y * w * 4], job.pixels() + (((size_t)(texels[1] + y) * job.width()) + texels[0]) * 4,
           (size_t)w * 4);
  std::unique_ptr<KGraphicSDL> cut(new KGraphicSDL());
  cut->m_linear = m_linear;
  if (!cut->finishTexture(m_deferredPath.c_str(), pixels.data(), w, h, scale, true))
    return nullptr;
  return cut.release();
}

void KGraphicSDL::takeDrawingState(const KGraphicSDL &from) {
  memcpy(m_blitColour, from.m_blitColour, sizeof(m_blitColour));
  m_blitAlpha = from.m_blitAlpha;
  m_alphaMode = from.m_alphaMode;
  if (m_blendMode != from.m_blendMode) {
    m_blendMode = from.m_blendMode;
    if (m_texture)
      SDL_SetTextureBlendMode(m_texture, (SDL_BlendMode)m_blendMode);
    // The mip levels need the mode too, as pickTexture may draw one in place of m_texture.
    m_mips.setBlendMode((SDL_BlendMode)m_blendMode);
  }
  setTextureQuality(from.m_linear);
  m_wrapMode = from.m_wrapMode;
}
