// Pictures whose pixels decode on a worker thread and reach the renderer on
// first use: the same texels as a direct load, the same failures, and
// nothing uploaded or leaked for a picture dropped before it was used.

#include "generic/KGraphicTestFixture.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <iterator>

#include <SDL.h>
#include <zlib.h>

#include "KDecodeQueue.h"

using namespace graphictest;

namespace {

// Every texel differs, alpha included, so a swapped channel or row shows.
uint32_t noisy(int x, int y, int seed) {
  uint32_t v = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u ^ (uint32_t)seed * 83492791u;
  v ^= v >> 13;
  return argb(64 + (int)(v & 191), (int)(v >> 8 & 255), (int)(v >> 16 & 255), (int)(v >> 24 & 255));
}

class DeferredPictureTest : public PictureFixture {
protected:
  // A picture's own texels, as readPixels gives them.
  std::vector<uint32_t> texels(KGraphicSDL *p) {
    uint32_t *raw = nullptr;
    EXPECT_TRUE(p->readPixels(&raw));
    if (!raw)
      return {};
    std::vector<uint32_t> out(raw, raw + (size_t)p->getPixelWidth() * (size_t)p->getPixelHeight());
    delete[] raw;
    return out;
  }

  std::vector<unsigned char> fileBytes(const std::string &name) {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(DeferredPictureTest, FirstUseGivesTheTexelsOfADirectLoad) {
  writePng("noisy.png", 157, 93, [](int x, int y) { return noisy(x, y, 1); });
  KGraphicSDL *direct = picture();
  ASSERT_TRUE(direct->loadPicture(path("noisy.png").c_str()));
  KGraphicSDL *deferred = picture();
  deferred->setAlphaMode(0);
  ASSERT_TRUE(deferred->loadPictureDeferred(path("noisy.png").c_str()));
  // Sized from the header, not yet on the renderer.
  EXPECT_TRUE(deferred->isLoadDeferred());
  EXPECT_EQ(deferred->getTexture(), nullptr);
  EXPECT_EQ(deferred->getWidth(), 157.0f);
  EXPECT_EQ(deferred->getHeight(), 93.0f);

  ASSERT_TRUE(deferred->finishDeferredLoad());
  EXPECT_FALSE(deferred->isLoadDeferred());
  ASSERT_NE(deferred->getTexture(), nullptr);
  EXPECT_EQ(deferred->getPixelWidth(), 157.0f);
  EXPECT_EQ(deferred->getPixelHeight(), 93.0f);
  // A blend mode set while the pixels were on their way still applies.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(deferred->getTexture(), &blend);
  EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
  EXPECT_EQ(texels(deferred), texels(direct));
  // Nothing left to finish.
  EXPECT_TRUE(deferred->finishDeferredLoad());
}

// The empty texture made ahead is the one filled; one made ahead of a load
// that is dropped, replaced or broken goes with it.
TEST_F(DeferredPictureTest, TextureMadeAheadIsFilledOrDroppedWithItsLoad) {
  writePng("noisy.png", 157, 93, [](int x, int y) { return noisy(x, y, 2); });
  KGraphicSDL *direct = picture();
  ASSERT_TRUE(direct->loadPicture(path("noisy.png").c_str()));
  KGraphicSDL *p = picture();
  EXPECT_FALSE(p->prepareDeferredTexture()) << "nothing pending";
  ASSERT_TRUE(p->loadPictureDeferred(path("noisy.png").c_str()));
  ASSERT_TRUE(p->prepareDeferredTexture());
  EXPECT_FALSE(p->prepareDeferredTexture()) << "made already";
  EXPECT_TRUE(p->isLoadDeferred());
  EXPECT_EQ(p->getTexture(), nullptr);
  ASSERT_TRUE(p->finishDeferredLoad());
  EXPECT_EQ(texels(p), texels(direct));

  // Made ahead, then the load goes: freed, replaced, deleted.
  KGraphicSDL *freed = picture();
  ASSERT_TRUE(freed->loadPictureDeferred(path("noisy.png").c_str()));
  ASSERT_TRUE(freed->prepareDeferredTexture());
  freed->freePicture();
  EXPECT_FALSE(freed->isLoadDeferred());
  EXPECT_EQ(freed->getTexture(), nullptr);
  EXPECT_FALSE(freed->prepareDeferredTexture());
  KGraphicSDL *replaced = picture();
  ASSERT_TRUE(replaced->loadPictureDeferred(path("noisy.png").c_str()));
  ASSERT_TRUE(replaced->prepareDeferredTexture());
  ASSERT_TRUE(replaced->loadPicture(path("noisy.png").c_str()));
  EXPECT_EQ(texels(replaced), texels(direct));
  KGraphicSDL *deleted = static_cast<KGraphicSDL *>(createKGraphic());
  ASSERT_TRUE(deleted->loadPictureDeferred(path("noisy.png").c_str()));
  ASSERT_TRUE(deleted->prepareDeferredTexture());
  delete deleted;

  // A file whose pixels turn out broken: logged as ever, the texture freed.
  std::vector<unsigned char> whole = fileBytes("noisy.png");
  ASSERT_GT(whole.size(), 60u);
  std::ofstream(path("cut.png"), std::ios::binary).write((const char *)whole.data(), 40);
  KGraphicSDL *broken = picture();
  ASSERT_TRUE(broken->loadPictureDeferred(path("cut.png").c_str()));
  ASSERT_TRUE(broken->prepareDeferredTexture());
  EXPECT_FALSE(broken->finishDeferredLoad());
  EXPECT_EQ(broken->getTexture(), nullptr);
}

TEST_F(DeferredPictureTest, EveryKindOfPngGivesTheTexelsOfADirectLoad) {
  // Grey, grey with alpha, RGB and RGBA files: the plain ones take the
  // worker's own reader, the others stb's; a direct load always reads stb's.
  for (int channels = 1; channels <= 4; channels++) {
    SCOPED_TRACE(channels);
    const int w = 131, h = 77;
    std::vector<unsigned char> bytes((size_t)w * h * channels);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        uint32_t v = noisy(x, y, channels);
        for (int c = 0; c < channels; c++)
          bytes[((size_t)y * w + x) * channels + c] = (unsigned char)(v >> (8 * c));
      }
    const std::string name = "kind" + std::to_string(channels) + ".png";
    ASSERT_NE(stbi_write_png(path(name).c_str(), w, h, channels, bytes.data(), w * channels), 0);
    KGraphicSDL *direct = picture();
    ASSERT_TRUE(direct->loadPicture(path(name).c_str()));
    KGraphicSDL *deferred = picture();
    ASSERT_TRUE(deferred->loadPictureDeferred(path(name).c_str()));
    ASSERT_TRUE(deferred->finishDeferredLoad());
    EXPECT_EQ(deferred->getPixelWidth(), (float)w);
    EXPECT_EQ(deferred->getPixelHeight(), (float)h);
    EXPECT_EQ(texels(deferred), texels(direct));
  }
}

// The compressed stream's own checksum is not what decides: every byte of
// it is under its chunk's CRC. A file whose checksum alone is wrong gives
// what a direct load gives.
TEST_F(DeferredPictureTest, AStreamChecksumAloneWrongGivesTheTexelsOfADirectLoad) {
  writePng("sum.png", 96, 40, [](int x, int y) { return noisy(x, y, 13); });
  std::vector<unsigned char> bytes = fileBytes("sum.png");
  // The last image-data chunk ends with the stream's checksum; its CRC is
  // made again over the changed bytes.
  size_t last = 0;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const size_t length = (size_t)bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IDAT"))
      last = at;
    at += 12 + length;
  }
  ASSERT_NE(last, 0u);
  const size_t length = (size_t)bytes[last] << 24 | bytes[last + 1] << 16 | bytes[last + 2] << 8 | bytes[last + 3];
  bytes[last + 8 + length - 1] ^= 0x5a;
  const uLong crc = crc32(0L, bytes.data() + last + 4, (uInt)(length + 4));
  for (int i = 0; i < 4; i++)
    bytes[last + 8 + length + i] = (unsigned char)(crc >> (24 - 8 * i));
  writeFile("sum.png", bytes);
  KGraphicSDL *direct = picture();
  ASSERT_TRUE(direct->loadPicture(path("sum.png").c_str()));
  KGraphicSDL *deferred = picture();
  ASSERT_TRUE(deferred->loadPictureDeferred(path("sum.png").c_str()));
  ASSERT_TRUE(deferred->finishDeferredLoad());
  EXPECT_EQ(texels(deferred), texels(direct));
  // Both are the picture as written.
  writePng("whole.png", 96, 40, [](int x, int y) { return noisy(x, y, 13); });
  KGraphicSDL *intact = picture();
  ASSERT_TRUE(intact->loadPicture(path("whole.png").c_str()));
  EXPECT_EQ(texels(deferred), texels(intact));
}

TEST_F(DeferredPictureTest, ADecodedPictureIsToldWithoutWaiting) {
  writePng("d.png", 64, 48, [](int x, int y) { return noisy(x, y, 9); });
  // A job nobody has run is not finished; waiting runs it here.
  KDecodeQueue::Job job(path("d.png"), std::string());
  EXPECT_FALSE(job.isFinished());
  KDecodeQueue::wait(job);
  EXPECT_TRUE(job.isFinished());
  EXPECT_TRUE(job.succeeded());

  KGraphicSDL *p = picture();
  EXPECT_FALSE(p->isDeferredLoadDecoded()) << "nothing pending";
  ASSERT_TRUE(p->loadPictureDeferred(path("d.png").c_str()));
  for (int i = 0; i < 5000 && !p->isDeferredLoadDecoded(); i++)
    SDL_Delay(1);
  ASSERT_TRUE(p->isDeferredLoadDecoded());
  EXPECT_EQ(p->getTexture(), nullptr) << "told, not uploaded";
  ASSERT_TRUE(p->finishDeferredLoad());
  EXPECT_FALSE(p->isDeferredLoadDecoded());
  EXPECT_EQ(texels(p)[65], noisy(1, 1, 9));
}

TEST_F(DeferredPictureTest, ManyInFlightEachGetTheirOwnPixels) {
  const int count = 12;
  std::vector<KGraphicSDL *> pending;
  for (int i = 0; i < count; i++) {
    const std::string name = "p" + std::to_string(i) + ".png";
    writePng(name, 40 + i, 30 + 2 * i, [i](int x, int y) { return noisy(x, y, i); });
    pending.push_back(picture());
    ASSERT_TRUE(pending.back()->loadPictureDeferred(path(name).c_str()));
  }
  // Finished in the other order: waits and inline decodes mix.
  for (int i = count - 1; i >= 0; i--) {
    ASSERT_TRUE(pending[i]->finishDeferredLoad()) << i;
    const int w = 40 + i, h = 30 + 2 * i;
    ASSERT_EQ(pending[i]->getPixelWidth(), (float)w);
    std::vector<uint32_t> got = texels(pending[i]);
    ASSERT_EQ(got.size(), (size_t)w * h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        ASSERT_EQ(got[(size_t)y * w + x], noisy(x, y, i)) << i << " at " << x << ", " << y;
  }
}

TEST_F(DeferredPictureTest, BadFilesFailAtTheRightTime) {
  writePng("good.png", 64, 64, [](int x, int y) { return noisy(x, y, 3); });
  std::vector<unsigned char> good = fileBytes("good.png");
  ASSERT_GT(good.size(), 200u);
  // Header intact, image data cut off.
  writeFile("truncated.png", std::vector<unsigned char>(good.begin(), good.begin() + good.size() / 2));
  writeFile("notapicture.png", std::vector<unsigned char>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  writeFile("empty.png", {});

  struct Case {
    const char *file;
    bool acceptedAtOnce; // the header could be read
  } cases[] = {
      {"notapicture.png", false},
      {"empty.png", false},
      {"missing.png", false},
      {"truncated.png", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    KGraphicSDL *p = picture();
    LogCapture log;
    EXPECT_EQ(p->loadPictureDeferred(path(c.file).c_str()), c.acceptedAtOnce);
    EXPECT_EQ(log.has("Loading image failed"), !c.acceptedAtOnce);
    EXPECT_EQ(p->isLoadDeferred(), c.acceptedAtOnce);
    if (!c.acceptedAtOnce) {
      EXPECT_EQ(p->getWidth(), 0.0f);
      continue;
    }
    EXPECT_FALSE(p->finishDeferredLoad());
    EXPECT_TRUE(log.has("Loading image failed"));
    EXPECT_FALSE(p->isLoadDeferred());
    // Defaults: no texture, no size, and it draws as a failed direct load does.
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_EQ(p->getWidth(), 0.0f);
    EXPECT_EQ(p->getHeight(), 0.0f);
    KGraphicSDL *direct = picture();
    EXPECT_FALSE(direct->loadPicture(path(c.file).c_str()));
    std::vector<uint32_t> drawn[2];
    for (int k = 0; k < 2; k++) {
      KGraphicSDL *t = target(16, 16);
      (k ? direct : p)->blitAlphaRectF(0, 0, 64, 64, 0, 0);
      t->endRenderToTarget();
      drawn[k] = read(t).data;
    }
    EXPECT_EQ(drawn[0], drawn[1]);
  }
}

TEST_F(DeferredPictureTest, DroppedBeforeUseIsNeverUploaded) {
  writePng("big.png", 1024, 1024, [](int x, int y) { return noisy(x, y, 5); });
  // Deleted at once, freed, or replaced while the decoding may still run:
  // none makes a texture, and nothing leaks (the sanitizer build checks).
  for (int round = 0; round < 4; round++) {
    KGraphicSDL *deleted = static_cast<KGraphicSDL *>(createKGraphic());
    ASSERT_TRUE(deleted->loadPictureDeferred(path("big.png").c_str()));
    delete deleted;

    KGraphicSDL *freed = picture();
    ASSERT_TRUE(freed->loadPictureDeferred(path("big.png").c_str()));
    freed->freePicture();
    EXPECT_FALSE(freed->isLoadDeferred());
    EXPECT_EQ(freed->getTexture(), nullptr);
    EXPECT_EQ(freed->getWidth(), 0.0f);
    EXPECT_TRUE(freed->finishDeferredLoad());
    EXPECT_EQ(freed->getTexture(), nullptr);
  }
  // A direct load over a pending one wins.
  writePng("small.png", 3, 2, [](int x, int y) { return noisy(x, y, 6); });
  KGraphicSDL *replaced = picture();
  ASSERT_TRUE(replaced->loadPictureDeferred(path("big.png").c_str()));
  ASSERT_TRUE(replaced->loadPicture(path("small.png").c_str()));
  EXPECT_FALSE(replaced->isLoadDeferred());
  EXPECT_EQ(replaced->getPixelWidth(), 3.0f);
  EXPECT_EQ(texels(replaced)[0], noisy(0, 0, 6));
}

TEST_F(DeferredPictureTest, StoppedWorkersLeaveTheWaiterToDecode) {
  writePng("a.png", 300, 200, [](int x, int y) { return noisy(x, y, 7); });
  std::vector<KGraphicSDL *> pending;
  for (int i = 0; i < 6; i++) {
    pending.push_back(picture());
    ASSERT_TRUE(pending.back()->loadPictureDeferred(path("a.png").c_str()));
  }
  // Jobs still queued are dropped by the workers, not by their pictures.
  KDecodeQueue::shutdown();
  for (KGraphicSDL *p : pending) {
    ASSERT_TRUE(p->finishDeferredLoad());
    EXPECT_EQ(texels(p)[301], noisy(1, 1, 7));
  }
  // And the queue starts again when asked.
  KGraphicSDL *later = picture();
  ASSERT_TRUE(later->loadPictureDeferred(path("a.png").c_str()));
  EXPECT_TRUE(later->finishDeferredLoad());
}

} // namespace

namespace {

TEST_F(DeferredPictureTest, APrefetchedFileIsTakenOverOnceAndDroppedWhenUnused) {
  writePng("early.png", 90, 70, [](int x, int y) { return noisy(x, y, 8); });
  writePng("unused.png", 90, 70, [](int x, int y) { return noisy(x, y, 9); });
  KDecodeQueue::prefetch(path("early.png"));
  KDecodeQueue::prefetch(path("unused.png"));
  KGraphicSDL *first = picture();
  ASSERT_TRUE(first->loadPictureDeferred(path("early.png").c_str()));
  // The second asks after the first took the prefetched job: its own decode.
  KGraphicSDL *second = picture();
  ASSERT_TRUE(second->loadPictureDeferred(path("early.png").c_str()));
  for (KGraphicSDL *p : {first, second}) {
    ASSERT_TRUE(p->finishDeferredLoad());
    EXPECT_EQ(texels(p)[91], noisy(1, 1, 8));
  }
  KDecodeQueue::dropPrefetched();
  KGraphicSDL *late = picture();
  ASSERT_TRUE(late->loadPictureDeferred(path("unused.png").c_str()));
  ASSERT_TRUE(late->finishDeferredLoad());
  EXPECT_EQ(texels(late)[0], noisy(0, 0, 9));
}

} // namespace

namespace {

// A finished picture's decoded pixels are given back by a worker: released
// jobs must all be freed, also when released after the workers stopped.
TEST_F(DeferredPictureTest, ReleasedJobsAreFreedByTheWorkers) {
  writePng("r.png", 120, 80, [](int x, int y) { return noisy(x, y, 10); });
  for (bool stopFirst : {false, true}) {
    SCOPED_TRACE(stopFirst ? "after a shutdown" : "running workers");
    std::vector<std::weak_ptr<KDecodeQueue::Job>> released;
    for (int i = 0; i < 4; i++) {
      std::shared_ptr<KDecodeQueue::Job> job = KDecodeQueue::submit(path("r.png"), std::string());
      KDecodeQueue::wait(*job);
      ASSERT_TRUE(job->succeeded());
      released.push_back(job);
      if (stopFirst && i == 0)
        KDecodeQueue::shutdown();
      KDecodeQueue::release(std::move(job));
    }
    bool allFreed = false;
    for (int tries = 0; tries < 500 && !allFreed; tries++) {
      allFreed = std::all_of(released.begin(), released.end(),
                             [](const std::weak_ptr<KDecodeQueue::Job> &j) { return j.expired(); });
      if (!allFreed)
        SDL_Delay(10);
    }
    EXPECT_TRUE(allFreed);
  }
  KDecodeQueue::release(nullptr);
  // A picture whose job went that way keeps its texels.
  KGraphicSDL *p = picture();
  ASSERT_TRUE(p->loadPictureDeferred(path("r.png").c_str()));
  ASSERT_TRUE(p->finishDeferredLoad());
  EXPECT_EQ(texels(p)[121], noisy(1, 1, 10));
}

} // namespace

namespace {

struct TextureState {
  Uint32 format = 0;
  int access = -1, w = 0, h = 0;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  SDL_ScaleMode scale = SDL_ScaleModeBest;
  int mips = -1;
  bool operator==(const TextureState &o) const {
    return format == o.format && access == o.access && w == o.w && h == o.h && r == o.r && g == o.g &&
           b == o.b && a == o.a && blend == o.blend && scale == o.scale && mips == o.mips;
  }
};

TextureState stateOf(KGraphicSDL *p) {
  TextureState s;
  SDL_Texture *t = p->getTexture();
  if (!t)
    return s;
  SDL_QueryTexture(t, &s.format, &s.access, &s.w, &s.h);
  SDL_GetTextureColorMod(t, &s.r, &s.g, &s.b);
  SDL_GetTextureAlphaMod(t, &s.a);
  SDL_GetTextureBlendMode(t, &s.blend);
  SDL_GetTextureScaleMode(t, &s.scale);
  s.mips = p->getMipLevelCount();
  return s;
}

// The texture is made before the pixels are waited for and filled once they
// are in: it must be the texture a direct load makes, also when the file the
// header came from could not be decoded and the other one of another size was.
TEST_F(DeferredPictureTest, TheTextureMadeAheadIsTheOneADirectLoadMakes) {
  writePng("plain.png", 61, 47, [](int x, int y) { return noisy(x, y, 11); });
  writePng("big.png", 130, 90, [](int x, int y) { return noisy(x, y, 12); });
  std::vector<unsigned char> big = fileBytes("big.png");
  struct Case {
    const char *name;
    bool mipmap, linear, hiRes, brokenHiRes;
  } cases[] = {{"plain", false, true, false, false},
               {"nearest", false, false, false, false},
               {"mipmapped", true, true, false, false},
               {"high resolution", false, true, true, false},
               {"high resolution undecodable", false, true, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(path("ipad3res_plain.png").c_str());
    if (c.hiRes) {
      // The header reads; with the data cut short only the plain file decodes.
      std::vector<unsigned char> bytes = big;
      if (c.brokenHiRes)
        bytes.resize(bytes.size() / 2);
      writeFile("ipad3res_plain.png", bytes);
    }
    window->setHiRes(c.hiRes);
    KGraphicSDL *loaded[2];
    for (int k = 0; k < 2; k++) {
      loaded[k] = picture();
      loaded[k]->setMipmap(c.mipmap);
      loaded[k]->setTextureQuality(c.linear);
      if (k == 0)
        ASSERT_TRUE(loaded[k]->loadPicture(path("plain.png").c_str()));
      else
        ASSERT_TRUE(loaded[k]->loadPictureDeferred(path("plain.png").c_str()));
    }
    ASSERT_TRUE(loaded[1]->finishDeferredLoad());
    EXPECT_TRUE(stateOf(loaded[1]) == stateOf(loaded[0]));
    EXPECT_EQ(stateOf(loaded[1]).w, c.hiRes && !c.brokenHiRes ? 130 : 61);
    EXPECT_EQ(loaded[1]->getWidth(), loaded[0]->getWidth());
    EXPECT_EQ(loaded[1]->getPictureScale(), loaded[0]->getPictureScale());
    EXPECT_EQ(texels(loaded[1]), texels(loaded[0]));
  }
  window->setHiRes(false);
}

} // namespace
