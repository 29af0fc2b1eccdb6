/*
 * Checks the picture class against real files, pixel arrays and render targets by drawing or
 * loading small known patterns and comparing the pixels read back. Most tests follow one path: the
 * fixture writes a file or builds an array, a picture takes it in, and the result is read as
 * 0xAARRGGBB words, either from the picture itself or from a target it was drawn into. The window
 * is shared through the fixture, so its high-resolution flag and its current render target carry
 * over from step to step within a test. Pictures belong to the fixture's list, and a test that
 * deletes one itself must take it off that list.
 */
#include "KGraphicTestFixture.h"

#include <sys/stat.h>

#include <algorithm>

using namespace graphictest;

namespace {

// Adds what only these tests need: a look at the temporary folder, and a pattern whose colours
// tell where a pixel came from.
class PictureTest : public PictureFixture {
protected:
  // True for a folder as well as for a file, since only the success of stat counts. The name is
  // relative to the test's temporary folder.
  bool exists(const std::string &name) {
    struct stat st;
    return stat(path(name).c_str(), &st) == 0;
  }

  // Texel (x, y) shows red 2x and green 2y.
  static uint32_t coordinates(int x, int y) { return argb(255, (x * 2) & 255, (y * 2) & 255, 0); }

  // Reads the picture's own pixels with no blit in between, so filtering and scaling play no part
  // in the comparison.
  Pixels readPicture(KGraphicSDL *p) { return read(p); }
};

TEST_F(PictureTest, LoadedPictureHasItsPixelSizeAndPixels) {
  // The right half is only half covered, so a loader that dropped or forced the alpha channel
  // would fail the check for 128 below.
  writePng("a.png", 8, 4, [](int x, int) { return x < 4 ? RED : argb(128, 0, 0, 255); });
  KGraphicSDL *p = picture();
  ASSERT_TRUE(p->loadPicture(path("a.png").c_str()));
  EXPECT_EQ(p->getWidth(), 8);
  EXPECT_EQ(p->getHeight(), 4);
  EXPECT_EQ(p->getPictureScale(), 1.0f);
  // Mipmapping was not asked for, so loading must not build any levels.
  EXPECT_EQ(p->getMipLevelCount(), 0);
  Pixels px = readPicture(p);
  ASSERT_EQ(px.w, 8);
  EXPECT_EQ(px.at(1, 1), RED);
  EXPECT_EQ(alphaOf(px.at(6, 2)), 128);
}

// One combination of window, files and option with its result. The files are square, so width
// stands for the height too.
struct ScaleCase {
  bool hiResWindow, hiResFile, halfSize;
  float width, scale;
};

// The reported size is the file's pixel size divided by the scale. With a high-resolution window
// and file, 128 pixels at scale 2 give 64; half size replaces that 2 by 0.5, so the same file
// gives 256 and the plain one 40 / 0.5 = 80. The high-resolution file counts only when the window
// asks for it, and if it is absent the plain file is used at scale 1.
TEST_F(PictureTest, HighResolutionAndHalfSizeSetThePictureScale) {
  // Plain file 40 x 40, high-resolution file 128 x 128.
  const ScaleCase cases[] = {
      {false, true, false, 40, 1},  {true, true, false, 64, 2},   {true, false, false, 40, 1},
      {true, true, true, 256, 0.5f}, {false, true, true, 80, 0.5f},
  };
  writePng("plain.png", 40, 40, coordinates);
  for (const ScaleCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "hi-res window " << c.hiResWindow << " file "
                                    << c.hiResFile << " half " << c.halfSize);
    // The file from an earlier case would otherwise still be found, and the third case, which
    // expects the plain 40 x 40 file, would load 128 x 128 pixels. On the first round there is
    // nothing to remove and the result is ignored.
    std::remove(path("ipad3res_plain.png").c_str());
    if (c.hiResFile)
      writePng("ipad3res_plain.png", 128, 128, coordinates);
    // Set before loading, because the choice between the two files is made by loadPicture. The
    // same holds for the half size option below.
    window->setHiRes(c.hiResWindow);
    KGraphicSDL *p = picture();
    p->setHalfSize(c.halfSize);
    ASSERT_TRUE(p->loadPicture(path("plain.png").c_str()));
    EXPECT_EQ(p->getWidth(), c.width);
    EXPECT_EQ(p->getHeight(), c.width);
    EXPECT_EQ(p->getPictureScale(), c.scale);
  }
}

// Source rectangles are given in reported units, not in file pixels. The 32 x 16 rectangle
// therefore covers 64 x 32 file pixels, yet still fills 32 x 16 pixels of the target.
TEST_F(PictureTest, HighResolutionBlitShowsTwiceTheFilePixels) {
  writePng("p.png", 64, 64, coordinates);
  writePng("ipad3res_p.png", 128, 128, coordinates);
  window->setHiRes(true);
  KGraphicSDL *p = picture();
  // Nearest filtering keeps texel values unmixed, so a colour can be turned back into a file
  // coordinate.
  p->setTextureQuality(false);
  ASSERT_TRUE(p->loadPicture(path("p.png").c_str()));
  ASSERT_EQ(p->getWidth(), 64);
  KGraphicSDL *t = target(64, 64);
  p->blitRect(0, 0, 32, 16, 0, 0);
  Pixels px = read(t);
  EXPECT_EQ(alphaOf(px.at(31, 15)), 255);
  // The first column right of the blit stays empty, which shows that the drawn size was not
  // doubled along with the source.
  EXPECT_EQ(px.at(32, 0), CLEAR);
  // File pixels 0..64 across 32 target pixels.
  EXPECT_NEAR(redOf(px.at(31, 15)) / 2, 63, 1);
  // Target row 15 has its centre at 15.5, which is file row 31 after doubling. The pattern stores
  // 2 * 31 = 62 there, and halving gives 31 back. The tolerance of 1 covers a centre that falls
  // right between two texels.
  EXPECT_NEAR(greenOf(px.at(31, 15)) / 2, 31, 1);
}

// Each bad file is tried twice: on a new picture, which must stay empty, and on one that already
// holds an image, which must keep its texture and size. Loading must therefore succeed before the
// old texture is given up.
TEST_F(PictureTest, UnreadableFilesFailWithALogLineAndKeepThePicture) {
  writePng("good.png", 16, 8, coordinates);
  std::vector<unsigned char> png = readFile("good.png");
  // The first half still has a valid signature and header, so the failure has to come from the
  // missing image data.
  writeFile("truncated.png", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2));
  std::vector<unsigned char> corrupt = png;
  // A PNG begins with an 8-byte signature, then a 4-byte length and a 4-byte type. Starting at 16
  // leaves those intact, so the file is still recognised as PNG and the damage begins in the
  // header's fields.
  for (size_t i = 16; i < corrupt.size(); i += 3)
    corrupt[i] ^= 0x5a;
  writeFile("corrupt.png", corrupt);
  writeFile("empty.png", {});
  writeFile("garbage.png", std::vector<unsigned char>(300, 0xff));
  // A folder with a picture's name: the path exists, but there are no image bytes to read.
  mkdir(path("folder.png").c_str(), 0700);

  KGraphicSDL *kept = picture();
  ASSERT_TRUE(kept->loadPicture(path("good.png").c_str()));
  for (const char *name :
       {"missing.png", "truncated.png", "corrupt.png", "empty.png", "garbage.png", "folder.png"}) {
    SCOPED_TRACE(name);
    // A new capture per file, so a message logged for one name cannot satisfy the check for the
    // next.
    LogCapture log;
    KGraphicSDL *fresh = picture();
    EXPECT_FALSE(fresh->loadPicture(path(name).c_str()));
    EXPECT_EQ(fresh->getTexture(), nullptr);
    EXPECT_EQ(fresh->getWidth(), 0);
    EXPECT_FALSE(kept->loadPicture(path(name).c_str()));
    EXPECT_NE(kept->getTexture(), nullptr);
    EXPECT_EQ(kept->getWidth(), 16);
    EXPECT_TRUE(log.has("Loading image failed: "));
  }
  LogCapture log;
  // A null path has to be turned down like an unreadable file, with the same message.
  EXPECT_FALSE(picture()->loadPicture(nullptr));
  EXPECT_TRUE(log.has("Loading image failed: "));
}

TEST_F(PictureTest, MaskGivesEachPixelItsFirstChannelAsAlpha) {
  writePng("img.png", 4, 4, [](int, int) { return RED; });
  // One channel: the grey value.
  std::vector<unsigned char> grey(16);
  // Steps of 17 spread 16 pixels over the whole range, from 0 to 15 * 17 = 255, so each pixel has
  // an alpha of its own and a swapped row or column would show.
  for (int i = 0; i < 16; i++)
    grey[i] = (unsigned char)(i * 17);
  ASSERT_NE(stbi_write_png(path("grey.png").c_str(), 4, 4, 1, grey.data(), 4), 0);
  // Three channels: only red counts.
  writePng("rgb.png", 4, 4, [](int x, int) { return argb(255, x * 80, 255, 255); });

  KGraphicSDL *p = picture();
  ASSERT_TRUE(p->loadPictureWithMask(path("img.png").c_str(), path("grey.png").c_str()));
  Pixels px = readPicture(p);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(alphaOf(px.data[i]), i * 17) << i;

  KGraphicSDL *q = picture();
  ASSERT_TRUE(q->loadPictureWithMask(path("img.png").c_str(), path("rgb.png").c_str()));
  px = readPicture(q);
  // The mask's red at x = 3 is 3 * 80 = 240. Its green and blue are 255 throughout, so averaging
  // the channels or taking another one would give a different alpha.
  EXPECT_EQ(alphaOf(px.at(3, 0)), 240);
  EXPECT_EQ(alphaOf(px.at(0, 2)), 0);
}

// A mask must have the image's pixel size and must come from the same resolution as the image.
// When either fails, the image alone is not kept: the picture ends up with no texture.
TEST_F(PictureTest, BadMasksFailAndLeaveThePictureWithoutTexture) {
  writePng("img.png", 4, 4, [](int, int) { return RED; });
  writePng("small.png", 2, 4, [](int, int) { return WHITE; });
  writePng("ipad3res_img.png", 8, 8, [](int, int) { return RED; });
  writePng("mask.png", 4, 4, [](int, int) { return WHITE; });
  struct Case {
    bool hiRes;
    const char *mask, *expected;
  } const cases[] = {
      {false, "small.png", "Image and mask size don't match: "},
      {false, "missing.png", "Loading mask image failed: "},
      // The image came from its high-resolution file; the mask has none.
      {true, "mask.png", "Loading mask image failed: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mask);
    // Only the third case turns this on. The image is then read from its 8 x 8 file, and the mask
    // is looked for under the high-resolution name too instead of falling back to the 4 x 4 one.
    window->setHiRes(c.hiRes);
    LogCapture log;
    KGraphicSDL *p = picture();
    EXPECT_FALSE(p->loadPictureWithMask(path("img.png").c_str(), path(c.mask).c_str()));
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_TRUE(log.has(c.expected));
    // The size message has to name the image, so that the log tells which pair did not match.
    if (std::string(c.mask) == "small.png") {
      EXPECT_TRUE(log.has(path("img.png")));
    }
  }
  // The last case needs the plain names again. Here the image itself is missing, so the message is
  // the image one and not the mask one, although the mask file is present.
  window->setHiRes(false);
  LogCapture log;
  EXPECT_FALSE(picture()->loadPictureWithMask(path("missing.png").c_str(), path("mask.png").c_str()));
  EXPECT_TRUE(log.has("Loading image failed: "));
}

// Channels are clamped to 0..1, multiplied by 255 and cut off rather than rounded: 1.2 gives 255,
// -1 gives 0, and 0.5 gives 127 from 127.5.
TEST_F(PictureTest, BlitColourFollowsTheByteRule) {
  KGraphicSDL *p = picture();
  p->setBlitColor(1.2f, 0.5f, -1, 0.5f);
  const unsigned char *c = p->getBlitColourBytes();
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 127);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(c[3], 127);
  EXPECT_FLOAT_EQ(p->getBlitAlpha(), 0.5f);
  p->setBlitColor(0, 0, 0, 7);
  // The alpha is clamped in its float form as well as in its byte, so 7 reads back as 1.0 and not
  // as it was passed.
  EXPECT_FLOAT_EQ(p->getBlitAlpha(), 1.0f);
  EXPECT_EQ(p->getBlitColourBytes()[3], 255);
  p->resetBlitColor();
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(p->getBlitColourBytes()[i], 255);
}

// The setters are called after the texture exists, and SDL is asked for the result, so a setter
// that only stored its value would fail.
TEST_F(PictureTest, SettersReachTheTexture) {
  KGraphicSDL *p = solid(4, 4, WHITE);
  SDL_BlendMode blend;
  struct Case {
    long mode;
    // Modes 0 and 5 add, 1 and -3 blend. Mode 0 comes again at the end to show that adding can be
    // switched back on after blending.
    SDL_BlendMode expected;
  } const modes[] = {{0, SDL_BLENDMODE_ADD}, {5, SDL_BLENDMODE_ADD}, {1, SDL_BLENDMODE_BLEND},
                     {-3, SDL_BLENDMODE_BLEND}, {0, SDL_BLENDMODE_ADD}};
  for (const Case &c : modes) {
    p->setAlphaMode(c.mode);
    // The number is returned as it was given, even when it is an unusual one such as -3; only the
    // blend mode is mapped.
    EXPECT_EQ(p->getAlphaMode(), c.mode);
    ASSERT_EQ(SDL_GetTextureBlendMode(p->getTexture(), &blend), 0);
    EXPECT_EQ(blend, c.expected) << c.mode;
  }
  SDL_ScaleMode scale;
  p->setTextureQuality(true);
  SDL_GetTextureScaleMode(p->getTexture(), &scale);
  EXPECT_EQ(scale, SDL_ScaleModeLinear);
  p->setTextureQuality(false);
  SDL_GetTextureScaleMode(p->getTexture(), &scale);
  EXPECT_EQ(scale, SDL_ScaleModeNearest);

  p->setColorKey(true, 0x12, 0x34, 0x56);
  EXPECT_TRUE(p->getColorKeyFlag());
  // Red, green and blue are packed from the high byte down, so 0x12, 0x34, 0x56 become 0x123456.
  // With the flag off the key reads as 0, whatever channels were passed.
  EXPECT_EQ(p->getColorKey(), 0x123456u);
  p->setColorKey(false, 0x12, 0x34, 0x56);
  EXPECT_EQ(p->getColorKey(), 0u);

  p->freePicture();
  EXPECT_EQ(p->getTexture(), nullptr);
  EXPECT_EQ(p->getWidth(), 0);
  EXPECT_EQ(p->getPixelHeight(), 0);
}

// Only one pixel stands behind the pointer, so sizes have to be checked before any pixel is read.
// The width 1L << 40 does not fit an int; cut down to 32 bits it would be 0.
TEST_F(PictureTest, ArraysMustHavePixelsAndSize) {
  uint32_t pixel = 0xffffffffu;
  struct Case {
    uint32_t *pixels;
    long w, h;
  } const cases[] = {{nullptr, 4, 4}, {&pixel, 0, 1}, {&pixel, 1, -2}, {&pixel, 1L << 40, 1}};
  for (const Case &c : cases) {
    LogCapture log;
    KGraphicSDL *p = picture();
    EXPECT_FALSE(p->makePictureFromArray(c.pixels, c.w, c.h, true, false));
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_TRUE(log.has("Creating surface failed: "));
  }
  KGraphicSDL *p = picture();
  ASSERT_TRUE(p->makePictureFromArray(&pixel, 1, 1, true, false));
  EXPECT_EQ(p->getWidth(), 1);
}

// Saves one picture in three formats and loads each file again. The corner (5, 4) holds red 5 * 40
// = 200 and green 4 * 50 = 200, so mixed-up rows, columns or channels would show.
TEST_F(PictureTest, SavedPicturesLoadBack) {
  KGraphicSDL *p = pictureFrom(6, 5, [](int x, int y) { return argb(255, x * 40, y * 50, 90); });
  struct Case {
    long kind;
    const char *name;
    // PNG and BMP must return exact values. JPEG is lossy, and neighbouring pixels of so small a
    // picture differ strongly, hence the wide margin.
    int tolerance;
  } const cases[] = {{3, "shot.png", 0}, {0, "shot.bmp", 0}, {1, "shot.jpg", 60}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(p->savePicture(path(c.name).c_str(), c.kind));
    // No file with the extra .tmp ending may remain beside the finished picture, either after a
    // success or after the refused kind below.
    EXPECT_FALSE(exists(std::string(c.name) + ".tmp"));
    KGraphicSDL *back = picture();
    ASSERT_TRUE(back->loadPicture(path(c.name).c_str()));
    EXPECT_EQ(back->getWidth(), 6);
    EXPECT_EQ(back->getHeight(), 5);
    Pixels px = readPicture(back);
    EXPECT_NEAR(redOf(px.at(5, 4)), 200, c.tolerance);
    EXPECT_NEAR(greenOf(px.at(5, 4)), 200, c.tolerance);
    EXPECT_NEAR(blueOf(px.at(0, 0)), 90, c.tolerance);
  }
  // Kind 2 is refused, and refusing must not leave a file behind under either name.
  EXPECT_FALSE(p->savePicture(path("shot2.png").c_str(), 2));
  EXPECT_FALSE(exists("shot2.png"));
  EXPECT_FALSE(exists("shot2.png.tmp"));

  LogCapture log;
  EXPECT_FALSE(p->savePicture(path("no/such/dir/shot.png").c_str(), 3));
  EXPECT_TRUE(log.has("Failed stbi_write_png"));
  EXPECT_FALSE(p->savePicture(path("no/such/dir/shot.jpg").c_str(), 1));
  EXPECT_TRUE(log.has("Failed stbi_write_jpg"));
  // A picture without a texture fails before any output file is made, which the check for
  // empty.png confirms.
  EXPECT_FALSE(picture()->savePicture(path("empty.png").c_str(), 3));
  EXPECT_TRUE(log.has("Failed querying texture: "));
  EXPECT_FALSE(exists("empty.png"));
}

// Reading a picture's pixels may need the renderer's target for a moment. Here another target is
// current at the time, and it has to be current again afterwards, or later drawing would land
// elsewhere.
TEST_F(PictureTest, ReadingBackWhileRenderingKeepsTheTarget) {
  KGraphicSDL *p = solid(4, 4, GREEN);
  KGraphicSDL *t = target(8, 8);
  uint32_t *raw = nullptr;
  ASSERT_TRUE(p->readPixels(&raw));
  EXPECT_EQ(raw[0], GREEN);
  // The buffer is handed over to the caller and has to be released with delete[].
  delete[] raw;
  ASSERT_TRUE(p->savePicture(path("g.png").c_str(), 3));
  EXPECT_EQ(SDL_GetRenderTarget(window->getRenderer()), t->getTexture());
  // Comparing target pointers is not enough; a real blit shows that drawing still reaches the
  // target.
  p->blitRect(0, 0, 4, 4, 0, 0);
  EXPECT_EQ(read(t).at(0, 0), GREEN);
  EXPECT_TRUE(p->readPixelsForward(&raw));
  delete[] raw;
  LogCapture log;
  EXPECT_FALSE(picture()->readPixels(&raw));
  EXPECT_TRUE(log.has("Failed querying texture: "));
}

// The target helper begins each target, so both are begun here, inner last. Ending the inner one
// goes straight to the window instead of back to the outer one, and surplus calls to begin or end
// must not disturb the current target.
TEST_F(PictureTest, RenderTargetsDoNotNest) {
  KGraphicSDL *outer = target(8, 8);
  KGraphicSDL *inner = target(8, 8);
  SDL_Renderer *r = window->getRenderer();
  EXPECT_EQ(SDL_GetRenderTarget(r), inner->getTexture());
  inner->endRenderToTarget();
  EXPECT_EQ(SDL_GetRenderTarget(r), nullptr) << "drawing goes to the window, not the outer target";
  outer->endRenderToTarget();
  outer->endRenderToTarget(); // more ends than begins
  EXPECT_EQ(SDL_GetRenderTarget(r), nullptr);

  // More begins than the stack holds, and a picture that is not a target.
  for (int i = 0; i < 6; i++)
    outer->beginRenderToTarget();
  EXPECT_EQ(SDL_GetRenderTarget(r), outer->getTexture());
  // A plain picture cannot become the target, and neither its begin nor its end may take the
  // current one away.
  solid(2, 2, WHITE)->beginRenderToTarget();
  EXPECT_EQ(SDL_GetRenderTarget(r), outer->getTexture());
  solid(2, 2, WHITE)->endRenderToTarget();
  EXPECT_EQ(SDL_GetRenderTarget(r), outer->getTexture());
  outer->endRenderToTarget();
  // Ending only stops drawing into the picture; it remains a target of the same size and can be
  // begun again.
  EXPECT_TRUE(outer->isRenderTarget());
  EXPECT_EQ(outer->getWidth(), 8);
}

TEST_F(PictureTest, DeletingTheCurrentTargetReturnsDrawingToTheWindow) {
  KGraphicSDL *t = target(8, 8);
  // The helper put the new target last in the list. It is taken off first, since TearDown would
  // otherwise delete it a second time.
  pictures.pop_back();
  delete t;
  EXPECT_EQ(SDL_GetRenderTarget(window->getRenderer()), nullptr);
  // A new target must work normally after the deleted one, with nothing left over from it.
  KGraphicSDL *next = target(4, 4);
  solid(4, 4, BLUE)->blitRect(0, 0, 4, 4, 0, 0);
  EXPECT_EQ(read(next).at(3, 3), BLUE);
  next->endRenderToTarget();
}

TEST_F(PictureTest, RenderTargetNeedsAUsableSize) {
  struct Case {
    // A zero side, a negative side, and one too large for an int. Each must fail and leave the
    // picture a non-target.
    long w, h;
  } const cases[] = {{0, 8}, {8, -1}, {1L << 40, 8}};
  for (const Case &c : cases) {
    LogCapture log;
    KGraphicSDL *p = picture();
    EXPECT_FALSE(p->makeRenderTarget(c.w, c.h));
    EXPECT_FALSE(p->isRenderTarget());
    EXPECT_TRUE(log.has("makeRenderTarget SDL Error: "));
  }
  // An old SDL error is not reported as this call's.
  SDL_SetError("stale");
  // SDL keeps its last error until it is replaced or cleared, and a successful call does not clear
  // it. Creating a target must therefore not take the text left there as a sign of failure.
  LogCapture log;
  EXPECT_TRUE(picture()->makeRenderTarget(4, 4));
  EXPECT_FALSE(log.has("stale"));
}

TEST_F(PictureTest, CallsThatDoNothingLeaveThePictureAsItWas) {
  KGraphicSDL *p = pictureFrom(4, 4, coordinates);
  // The texture pointer is kept as well as the pixels, so that replacing the texture by an equal
  // copy would be noticed too.
  SDL_Texture *texture = p->getTexture();
  Pixels before = readPicture(p);
  // Null data of length 0 must be refused before the present texture is released.
  EXPECT_FALSE(p->loadPictureFromPtr("x", nullptr, 0));
  EXPECT_FALSE(p->loadPictureWithMaskFromPtr("x", nullptr, 0, "y", nullptr, 0));
  EXPECT_FALSE(p->grabBackBuffer());
  p->pollArray();
  p->setAlphaOp(1, 2);
  EXPECT_EQ(p->getTexture(), texture);
  EXPECT_EQ(p->getWidth(), 4);
  EXPECT_EQ(p->getHeight(), 4);
  EXPECT_EQ(readPicture(p).data, before.data);
  EXPECT_EQ(p->getBlendMode(), (int)SDL_BLENDMODE_BLEND);

  // A live target is never reported lost, and the masked blit draws nothing.
  KGraphicSDL *t = target(8, 8);
  EXPECT_FALSE(t->isRenderTargetLost());
  p->blitAlphaRectMaskedF();
  p->blitSplicedRectFxF(0, 0, 4, 4, 0, 0, 0, 1);
  Pixels drawn = read(t);
  // The target was cleared to fully transparent, so a single drawn pixel would show.
  for (uint32_t pixel : drawn.data)
    ASSERT_EQ(pixel, CLEAR);
  EXPECT_EQ(SDL_GetRenderTarget(window->getRenderer()), t->getTexture());
}

// A pixel half covered, as an anti-aliased edge is.
const uint32_t HALF_RED = 0x80ff0000u;

// Straight means that colour is not multiplied by alpha. If reading back blended the picture onto
// a clear surface, HALF_RED would return as 0x80800000, its red cut from 255 to 128; with additive
// blending the alpha would be lost as well. Both modes are tried for that reason.
TEST_F(PictureTest, ReadBackAndSavedPicturesKeepStraightColours) {
  struct Case {
    long alphaMode;
    SDL_BlendMode blend;
  } const cases[] = {{1, SDL_BLENDMODE_BLEND}, {0, SDL_BLENDMODE_ADD}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.alphaMode);
    KGraphicSDL *p = pictureFrom(2, 1, [](int x, int) { return x ? HALF_RED : BLUE; });
    p->setAlphaMode(c.alphaMode);
    Pixels px = readPicture(p);
    ASSERT_EQ(px.w, 2);
    EXPECT_EQ(px.at(0, 0), BLUE);
    EXPECT_EQ(px.at(1, 0), HALF_RED);

    ASSERT_TRUE(p->savePicture(path("straight.png").c_str(), 3));
    KGraphicSDL *back = picture();
    ASSERT_TRUE(back->loadPicture(path("straight.png").c_str()));
    px = readPicture(back);
    EXPECT_EQ(px.at(0, 0), BLUE);
    EXPECT_EQ(px.at(1, 0), HALF_RED);

    // The picture still draws as it did.
    SDL_BlendMode blend;
    // Reading back and saving must leave the texture's blend mode as it was set, or later blits
    // would look different.
    ASSERT_EQ(SDL_GetTextureBlendMode(p->getTexture(), &blend), 0);
    EXPECT_EQ(blend, c.blend);
  }
}

// Destroying a renderer frees its textures, so the old pictures are left with pointers that no
// longer belong to them. New textures may be given the same addresses, and deleting an old picture
// must then not destroy a new picture's texture or mip levels.
TEST_F(PictureTest, PictureOutlivingItsWindowLeavesTheNextWindowsTexturesAlone) {
  writePng("m.png", 16, 16, coordinates);
  KGraphicSDL *old = solid(4, 4, RED);
  KGraphicSDL *oldMipmapped = picture();
  oldMipmapped->setMipmap(true);
  ASSERT_TRUE(oldMipmapped->loadPicture(path("m.png").c_str()));
  ASSERT_GT(oldMipmapped->getMipLevelCount(), 0);
  delete window;

  // Stored in the fixture's member, so that later helpers use the new window and TearDown deletes
  // it.
  window = static_cast<KWindowSDL *>(createKWindow(0));
  ASSERT_TRUE(window->createGameWindow(64, 64, 32, true, "second window"));
  // Several textures make it likelier that an address from the old window is used again.
  std::vector<KGraphicSDL *> fresh;
  for (int i = 0; i < 8; i++)
    fresh.push_back(solid(4, 4, GREEN));
  KGraphicSDL *freshMipmapped = picture();
  freshMipmapped->setMipmap(true);
  ASSERT_TRUE(freshMipmapped->loadPicture(path("m.png").c_str()));

  // The old window's renderer took the old textures with it.
  SDL_ClearError();
  for (KGraphicSDL *p : {old, oldMipmapped}) {
    // Taken off the list before the delete, so TearDown does not free the same picture again.
    pictures.erase(std::find(pictures.begin(), pictures.end(), p));
    delete p;
  }
  // The error text was cleared just before. SDL sets it when asked to destroy a texture it does
  // not know, so an empty text shows that no such call was made.
  EXPECT_STREQ(SDL_GetError(), "");
  for (KGraphicSDL *p : fresh) {
    ASSERT_EQ(SDL_QueryTexture(p->getTexture(), nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(readPicture(p).at(3, 3), GREEN);
  }
  // Drawn at a quarter, the new picture comes from its own mip levels.
  KGraphicSDL *t = target(8, 8);
  // The blit scales about its centre: -6 + 16 / 2 = 2, and a quarter of 16 is 4 pixels, so the
  // picture covers 0 to 4 both ways and pixel (1, 1) lies inside.
  freshMipmapped->blitAlphaRectFxF(0, 0, 16, 16, -6, -6, 0, 0.25f, 1);
  EXPECT_EQ(alphaOf(read(t).at(1, 1)), 255);
}

// The reverse of the usual order, in which pictures go first. Most calls here have no result to
// check; the test passes when they return without touching the renderer that is gone.
TEST_F(PictureTest, PicturesMayOutliveTheWindow) {
  KGraphicSDL *p = solid(4, 4, WHITE);
  KGraphicSDL *t = target(4, 4);
  delete window;
  // TearDown deletes this member, and deleting null does nothing; the old pointer would be freed
  // twice.
  window = nullptr;
  // Drawing and freeing without a window do nothing.
  p->blitRect(0, 0, 4, 4, 0, 0);
  p->drawQuad(0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  p->drawLine(0, 0, 1, 1, 1, 1, 1, 1);
  p->drawRect(0, 0, 1, 1, 1, 1, 1, 1);
  t->endRenderToTarget();
  EXPECT_FALSE(picture()->makeRenderTarget(4, 4));
}

} // namespace
