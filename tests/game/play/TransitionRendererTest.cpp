/*
 * Checks the order and the visibilities in which a TransitionRenderer draws two sub-levels while
 * one gives way to the other. The renderer is picked by world type; draw() takes the progress, the
 * requested pass and the special level, and issues its calls on a recording object. The logs are
 * compared with a table, then a sweep over worlds, levels and progress values counts the draws of
 * each pass, and last the blend functions are checked at both ends.
 */
#include <gtest/gtest.h>

#include "RecordingTransitionPasses.h"
#include "play/TransitionRenderer.h"

namespace {

// A new recorder per call keeps the log to one request, so a table row does not depend on those
// before it.
std::string record(int worldType, int specialLevel, int pass, double progress) {
  RecordingTransitionPasses passes;
  TransitionRenderer::forWorldType(worldType).draw(progress, pass, specialLevel, passes);
  return passes.log;
}

TEST(TransitionRendererTest, EachWorldDrawsItsStepsAtTheirVisibilitiesAndEndsAtOne) {
  struct Case {
    int world, special, pass;
    double progress;
    // "I=" and "O=" set the visibility of the incoming and outgoing side, and "i" or "o" with a
    // number draws that pass of the side. "I=1 i3 O=0.5 o3 I=1" thus draws pass 3 once per side,
    // and the closing "I=1" leaves the camera whole.
    const char *steps;
  } cases[] = {
      // The standard pair: the incoming pass whole after a tenth, the
      // outgoing one at half strength by 0.55.
      {0, -1, 0, 0.05, "I=0.5 i0 O=1 o0 I=1"},
      {0, -1, 3, 0.55, "I=1 i3 O=0.5 o3 I=1"},
      {0, -1, 5, 0.3, "I=1 i5 I=1"},
      {0, PC_PAPERCLIP3_3, 1, 0.5, "I=1 i1 i2 i3 i4 i6 i7 i8 O=0.556 o1 o2 o3 o4 I=1"},
      {0, PC_PAPERCLIP3_3, 2, 0.5, "I=1 i9 I=1 i5 O=0.556 o6 o7 o8 o9 I=1"},
      {0, PC_PAPERCLIP3_3, 5, 0.5, "I=1"},
      {0, PC_PAPERCLIP3_3, 10, 0.5, "I=1 i10 O=0.556 o10 I=1"},
      {0, PC_PAPERCLIP3_6, 12, 0.25, "O=0.833 o12 I=0.5 i12 I=1"},
      {0, PC_PAPERCLIP3_8, 1, 0.7,
       "I=1 i1 i2 i3 i4 i6 i7 i8 i9 O=0.333 o1 o2 o3 o4 I=1 i5 O=0.333 o6 o7 O=0.75 o8 o9 I=1"},
      {0, PC_ANTS1_2, 7, 0.4, "O=0.667 o7 I=1"},
      // The far layers of the incoming sub-level wait; the outgoing ones
      // fade by 0.8.
      {1, -1, 2, 0.2, "I=0 i2 O=0.75 o2 I=1"},
      {1, -1, 12, 0.3, "I=0.3 i12 O=0.7 o12 I=1"},
      {1, AT_CORAL1_2, 8, 0.5, "I=1 i8 O=0.556 o8 O=0.556 o9 I=1"},
      {1, AT_CORAL1_2, 9, 0.5, "I=1 i9 I=1"},
      {1, AT_CORAL1_2, 10, 0.3, "I=0.3 i10 O=0.4 o10 I=1"},
      {2, -1, 4, 0.7, "I=0.5 i4 O=0.125 o4 I=1"},
      {2, HH_HOUSE1_8, 1, 0.95,
       "I=1 i1 I=0.9 i2 I=1 i3 i4 i6 i7 i8 O=0.0556 o1 O=0.5 o2 O=0.0556 o3 I=1"},
      {2, HH_MOOSE1_2, 7, 0.05, "I=0.5 i7 I=1"},
      {2, HH_GREENHOUSE1_2, 2, 0.25, "O=0.75 o2 o3 I=1"},
      {2, HH_HOUSE1_7, 5, 0.25, "I=1 i5 I=1"},
      {3, -1, 1, 0.1, "I=0 i1 O=0.875 o1 I=1"},
      {3, UF_UFO1_6, 3, 0.25, "I=1 i4 i5 i6 O=0.5 o3 o4 I=1"},
      {3, UF_UFO1_7, 5, 0.5, "I=1 i5 i6 i7 i8 O=0.556 o4 o5 o6 I=1"},
      {4, ME_DRAGON1_5, 4, 0.5, "I=1 i4 i6 i7 i8 O=0.556 o4 I=1 i5 O=0.556 o6 o7 o8 I=1"},
      {4, ME_DRAGON1_5, 6, 0.5, "I=1"},
      {4, ME_MONEY1_2, 6, 0.7, "I=0.5 i6 O=0.333 o6 I=1"},
      // Far layer 0 comes whole with the backdrop; requested pass 1 is
      // then empty.
      {5, -1, 0, 0.2, "I=1 i0 I=1 i1 O=0.889 o0 O=0.6 o1 I=1"},
      {5, -1, 1, 0.2, "I=1"},
      {5, CO_GOO1_15, 12, 0.5, "I=1"},
      {5, CO_GOO1_15, 5, 0.5, "I=1"},
      {5, CO_GOO1_16, 1, 0.8, "O=0.5 o13 I=0.8 i11 I=0.8 i13 I=1"},
      {5, CO_GOO1_14, 6, 0.3, "I=1 i6 O=0.4 o6 I=1"},
      {6, -1, 3, 0.4, "I=0.4 i3 i4 O=0.6 o3 o4 I=1"},
      {6, -1, 9, 0.4, "I=0.4 i9 O=0.6 o9 I=1"},
      {6, PC_PAPERCLIP3_3, 1, 0.4, "I=1"},
      // Any other world: the outgoing sub-level whole, the incoming one
      // over it at the progress.
      {9, -1, 7, 0.3, "O=1 o7 I=0.3 i7 I=1"},
      {-1, HH_HOUSE1_4, 1, 0.3, "O=1 o1 I=0.3 i1 I=1"},
      {0, -1, 14, 0.25, "I=1 eI(0,1) O=0.75 eO(1,0.75) I=1"},
      {9, -1, 14, 0.25, "O=0.75 eO(1,1) I=1 eI(0,1) I=1"},
      {0, -1, 15, 0.5, "I=1"},
      {2, -1, -1, 0.5, "I=1"},
  };
  // The standard fade-out is (1 - progress) / 0.9, held at 1: progress 0.5 gives 0.556, while 0.05
  // would give more than 1 and stays at 1. A log of just "I=1" means that the request draws
  // nothing.
  for (const Case &c : cases)
    EXPECT_EQ(record(c.world, c.special, c.pass, c.progress), c.steps)
        << "world " << c.world << ", special " << c.special << ", pass " << c.pass
        << ", progress " << c.progress;
}

// A pass that a group already drew is not drawn again by its own request,
// every visibility is one a pass can use, and the pass camera is whole
// again after each request.
TEST(TransitionRendererTest, EveryRendererDrawsEachPassOfASideAtMostOnceAndEndsWhole) {
  const double progresses[] = {0.0, 0.05, 0.3, 0.65, 1.0};
  for (int world = -1; world <= 7; ++world)
    for (int special = -1; special <= 34; ++special)
      for (double progress : progresses) {
        // One recorder serves all sixteen requests of a sweep: a pass drawn with a group and again
        // under its own number reaches a count of 2 only if the draws add up.
        RecordingTransitionPasses passes;
        const TransitionRenderer &renderer = TransitionRenderer::forWorldType(world);
        for (int pass = 0; pass <= 15; ++pass) {
          if (pass < 14) {
            // A step list that had reached CAPACITY might have lost steps, so the count has to
            // stay below it.
            ASSERT_LT(renderer.getSteps(pass, special).count(),
                      TransitionRenderer::Steps::CAPACITY);
          }
          renderer.draw(progress, pass, special, passes);
          ASSERT_EQ(passes.visibility[TransitionPasses::INCOMING], 1.0);
          ASSERT_GE(passes.visibility[TransitionPasses::OUTGOING], 0.0);
          ASSERT_LE(passes.visibility[TransitionPasses::OUTGOING], 1.0);
        }
        // This is an upper bound: a pass that a renderer leaves out, with a count of 0, is
        // accepted too.
        for (int side = 0; side < 2; ++side)
          for (int n = 0; n < 14; ++n)
            ASSERT_LE(passes.draws[side][n], 1)
                << "world " << world << ", special " << special << ", side " << side
                << ", pass " << n;
      }
}

TEST(TransitionRendererTest, BlendCurvesMeetTheirEnds) {
  using R = TransitionRenderer;
  struct Case {
    R::Blend blend;
    double at0, at1;
  } cases[] = {{R::ONE, 1, 1}, {R::Q, 0, 1}, {R::E, 1, 0}, {R::FI, 0, 1}, {R::FO, 1, 0},
               {R::L8, 1, 0},  {R::L2, 1, 0}, {R::X, 0, 1}, {R::R, 1, 0},  {R::D, 0, 1},
               {R::H, 0, 1},   {R::T, 1, 0}};
  // The ends must be exactly 0 or 1, so that no side is left partly visible when a transition
  // starts or finishes.
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(R::blendValue(c.blend, 0.0), c.at0) << c.blend;
    EXPECT_DOUBLE_EQ(R::blendValue(c.blend, 1.0), c.at1) << c.blend;
  }
}

} // namespace
