/*
 * Checks how DisplayModes turns a desktop size and a list of reported modes into a full-screen and
 * a windowed list. Most tests pass both to createInstance, which replaces the singleton's
 * contents; the last one lets getInstance ask SDL instead. The lists are then probed with hasMode,
 * whose last argument picks the windowed one.
 */
#include "core/DisplayModes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The last value is the same throughout, so modes differ only in size and depth.
KDisplayMode mode(int w, int h, int bpp) { return KDisplayMode{w, h, bpp, 60}; }

class DisplayModesTest : public ::testing::Test {
protected:
  void TearDown() override { DisplayModes::deleteInstance(); }
};

// Five modes make three entries: the two 1920 x 1080 ones merge at the place of the first, and the
// one with 8 bits is left out.
TEST_F(DisplayModesTest, OneEntryPerSizeWithTheDepthsItCameIn) {
  DisplayModes *m = DisplayModes::createInstance(
      1920, 1080,
      {mode(1920, 1080, 32), mode(1280, 720, 16), mode(1920, 1080, 16), mode(1024, 768, 8), mode(1600, 900, 32)});
  const std::vector<DisplayMode> &full = m->getFullscreenModes();
  ASSERT_EQ(full.size(), 3u);
  EXPECT_EQ(full[0].width, 1920);
  EXPECT_TRUE(full[0].has16);
  EXPECT_TRUE(full[0].has32);
  EXPECT_EQ(full[1].width, 1280);
  EXPECT_TRUE(full[1].has16);
  EXPECT_FALSE(full[1].has32);
  EXPECT_EQ(full[2].width, 1600);
  EXPECT_TRUE(full[2].has32);

  // A depth of -1 asks for the size in whatever depth it has; a depth other than 16 and 32 is not
  // found even where the size is.
  struct Case {
    int w, h, depth;
    bool expected;
  } cases[] = {{1920, 1080, 16, true}, {1920, 1080, 32, true}, {1920, 1080, -1, true}, {1920, 1080, 24, false},
               {1280, 720, 32, false}, {1280, 720, -1, true},  {1024, 768, 8, false},  {1024, 768, -1, false},
               {1024, 768, 32, false}};
  for (const Case &c : cases)
    EXPECT_EQ(m->hasMode(c.w, c.h, c.depth, false), c.expected) << c.w << "x" << c.h << "x" << c.depth;
}

TEST_F(DisplayModesTest, SizesOutsideTheLimitsAreInNeitherList) {
  // The desktop is 2400 high, so 4096 x 2161 would fit as a window; it is the size limit that
  // keeps it out. The small sizes miss 800 x 600 by a single pixel in one direction.
  DisplayModes *m = DisplayModes::createInstance(
      4096, 2400, {mode(640, 480, 32), mode(799, 600, 32), mode(800, 599, 32), mode(4097, 2160, 32),
                   mode(4096, 2161, 32), mode(800, 600, 32), mode(4096, 2160, 32)});
  for (bool windowed : {false, true}) {
    EXPECT_FALSE(m->hasMode(640, 480, -1, windowed));
    EXPECT_FALSE(m->hasMode(799, 600, -1, windowed));
    EXPECT_FALSE(m->hasMode(800, 599, -1, windowed));
    EXPECT_FALSE(m->hasMode(4097, 2160, -1, windowed));
    EXPECT_FALSE(m->hasMode(4096, 2161, -1, windowed));
    EXPECT_TRUE(m->hasMode(800, 600, 32, windowed));
  }
}

TEST_F(DisplayModesTest, AtMostAHundredEntries) {
  std::vector<KDisplayMode> modes;
  // The widths run from 800 to 949; the first hundred, up to 899, are kept and the rest dropped.
  for (int i = 0; i < 150; ++i)
    modes.push_back(mode(800 + i, 600, 32));
  DisplayModes *m = DisplayModes::createInstance(4096, 2160, modes);
  EXPECT_EQ(m->getFullscreenModes().size(), 100u);
  EXPECT_TRUE(m->hasMode(899, 600, 32, false));
  EXPECT_FALSE(m->hasMode(900, 600, 32, false));
}

TEST_F(DisplayModesTest, EmptyFullScreenListGetsOneModeForTheDesktop) {
  // 640 x 480 is below the limit, which leaves nothing. The stand-by mode is 1024 x 768 in 32 bits
  // only, or 800 x 600 where the desktop is too small for that, and it does not enter the windowed
  // list.
  DisplayModes *m = DisplayModes::createInstance(1920, 1080, {mode(640, 480, 32)});
  ASSERT_EQ(m->getFullscreenModes().size(), 1u);
  EXPECT_TRUE(m->hasMode(1024, 768, 32, false));
  EXPECT_FALSE(m->hasMode(1024, 768, 16, false));
  EXPECT_TRUE(m->getWindowedModes().empty());

  m = DisplayModes::createInstance(1000, 700, {});
  ASSERT_EQ(m->getFullscreenModes().size(), 1u);
  EXPECT_TRUE(m->hasMode(800, 600, 32, false));
}

TEST_F(DisplayModesTest, WindowedModesMustFitOnTheDesktop) {
  // The dummy video driver has a 1024 x 768 desktop and reports that mode.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  DisplayModes *m = DisplayModes::getInstance();
  EXPECT_EQ(m->getDesktopWidth(), 1024);
  EXPECT_EQ(m->getDesktopHeight(), 768);
  EXPECT_TRUE(m->hasMode(1024, 768, 32, false));
  EXPECT_FALSE(m->hasMode(1024, 768, 32, true)) << "a window needs 30 pixels more of height";

  // 738 + 30 = 768 just fits the desktop height, 739 + 30 = 769 does not.
  DisplayModes::createInstance(1024, 768, {mode(1024, 738, 32), mode(1024, 739, 32)});
  EXPECT_TRUE(DisplayModes::getInstance()->hasMode(1024, 738, 32, true));
  EXPECT_FALSE(DisplayModes::getInstance()->hasMode(1024, 739, 32, true));
  EXPECT_TRUE(DisplayModes::getInstance()->hasMode(1024, 739, 32, false));
  // Done here because TearDown runs only after the video subsystem has been shut down.
  DisplayModes::deleteInstance();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
