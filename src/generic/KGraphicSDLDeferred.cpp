#include "KGraphicSDL.h"

#include <stb_image.h>

#include <algorithm>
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
  m_cutOuts.clear();
  if (!result)
    m_pixelWidth = m_pixelHeight = m_width = m_height = 0;
  m_deferredPath.clear();
  return result;
}

KGraphicSDL *KGraphicSDL::cutOutWhileDeferred(int x1, int y1, int x2, int y2, int &offsetX, int &offsetY) {
  if (!m_deferred)
    return nullptr;
  // It draws as this picture would now.
  auto sameState = [this](KGraphicSDL &picture) {
    picture.m_linear = m_linear;
    picture.m_wrapMode = m_wrapMode;
    picture.m_alphaMode = m_alphaMode;
    memcpy(picture.m_blitColour, m_blitColour, sizeof(m_blitColour));
    picture.m_blitAlpha = m_blitAlpha;
    if (picture.m_blendMode != m_blendMode && picture.m_texture)
      SDL_SetTextureBlendMode(picture.m_texture, (SDL_BlendMode)m_blendMode);
    picture.m_blendMode = m_blendMode;
    if (picture.m_texture)
      SDL_SetTextureScaleMode(picture.m_texture, m_linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return &picture;
  };
  for (const CutOut &c : m_cutOuts)
    if (c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2) {
      offsetX = c.offsetX;
      offsetY = c.offsetY;
      return sameState(*c.picture);
    }
  // Source rectangles are in picture units: only an unscaled picture's are its pixels.
  if ((int)m_cutOuts.size() >= MAX_CUT_OUTS || m_deferredScale != 1.0f)
    return nullptr;
  KDecodeQueue::Job &job = *m_deferred;
  KDecodeQueue::wait(job);
  const int w = job.width(), h = job.height();
  if (!job.succeeded() || job.usedFallback() || w != (int)m_pixelWidth || h != (int)m_pixelHeight || x1 < 0 ||
      y1 < 0 || x2 > w || y2 > h || x1 >= x2 || y1 >= y2)
    return nullptr;
  // The margin keeps what a filtering renderer samples beside the rectangle.
  const int left = std::max(x1 - 1, 0), top = std::max(y1 - 1, 0);
  const int right = std::min(x2 + 1, w), bottom = std::min(y2 + 1, h);
  const int cw = right - left, ch = bottom - top;
  std::vector<unsigned char> pixels((size_t)cw * ch * 4);
  for (int row = 0; row < ch; row++)
    memcpy(&pixels[(size_t)row * cw * 4], job.pixels() + ((size_t)(top + row) * w + left) * 4, (size_t)cw * 4);
  std::unique_ptr<KGraphicSDL> picture(new KGraphicSDL());
  sameState(*picture);
  if (!picture->finishTexture(m_deferredPath.c_str(), pixels.data(), cw, ch, 1.0f, true))
    return nullptr;
  offsetX = x1 - left;
  offsetY = y1 - top;
  m_cutOuts.push_back(CutOut{x1, y1, x2, y2, offsetX, offsetY, std::move(picture)});
  return sameState(*m_cutOuts.back().picture);
}

void KGraphicSDL::cancelDeferredLoad() {
  m_cutOuts.clear();
  if (!m_deferred)
    return;
  KDecodeQueue::cancel(*m_deferred);
  m_deferred.reset();
  m_deferredPath.clear();
}
