#include "KGraphicSDL.h"

#include <stb_image.h>

#include <cstring>
#include <vector>

#include "KEngine.h"
#include "KWindowSDL.h"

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
  destroyTexture();
  m_deferred = KDecodeQueue::submit(first, fallback);
  m_deferredPath = path;
  m_deferredScale = scale;
  // The header's size, so layout can go on before the pixels are in.
  m_pictureScale = scale;
  m_pixelWidth = (float)w;
  m_pixelHeight = (float)h;
  m_width = m_pixelWidth / scale;
  m_height = m_pixelHeight / scale;
  m_renderTarget = false;
  return true;
}

bool KGraphicSDL::finishDeferredLoad() {
  if (!m_deferred)
    return true;
  std::shared_ptr<KDecodeQueue::Job> job;
  job.swap(m_deferred);
  // Made while the pixels may still be decoding: for a large picture on the
  // software renderer, clearing the new texture's memory costs about as
  // much as filling it.
  SDL_Texture *empty = makeEmptyTexture((int)m_pixelWidth, (int)m_pixelHeight);
  KDecodeQueue::wait(*job);
  bool result = false;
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
    if (job->usedFallback() && !m_halfSize)
      scale = 1.0f;
    result = finishTexture(m_deferredPath.c_str(), job->pixels(), job->width(), job->height(), scale, true,
                           empty);
    if (m_mipmap)
      SDL_SetHint(KMipChain::HINT_NAME, "0");
  }
  KDecodeQueue::release(std::move(job));
  if (!result)
    m_pixelWidth = m_pixelHeight = m_width = m_height = 0;
  m_deferredPath.clear();
  return result;
}

void KGraphicSDL::cancelDeferredLoad() {
  if (!m_deferred)
    return;
  KDecodeQueue::cancel(*m_deferred);
  m_deferred.reset();
  m_deferredPath.clear();
}
