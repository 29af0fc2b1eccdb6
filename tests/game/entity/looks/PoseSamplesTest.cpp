// Posing is tuned for speed; what it computes must not move. A herd of
// players walks a creature through plays, cross-fades (plain and stepping),
// blends in and out, stops and restarts, and every bone matrix, point, cell
// matrix, corner colour and scale of a frame is compared with the values
// the straightforward posing code gave: their sum, a weighted sum and a
// sample of single values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PoseSampleSupport.h"

namespace {

struct FrameRecord {
  int stepping; // 1: the root steps, so cross-fades step
  int frame;
  double sum;
  double weighted; // |value| times (index % 7 + 1)
  float samples[8];
};

// Indices into a frame's values (in the herd's visiting order).
const int kSampleIndex[8] = {2, 3654, 7173, 10171, 13677, 16476, 20755, 23786};

const FrameRecord kRecords[] = {
    {0, 45, 79997.22165, 577058.9079,
     {0.759285808f, 22.5034122f, -0.879524052f, 0.809999943f, -7.73903561f, 0.127449438f, -0.208245516f, 30.5000114f}},
    {0, 160, 84349.97968, 586301.1188,
     {0.208133399f, 22.2995262f, -0.999147654f, 0.879120111f, -6.27227592f, -0.128946126f, -0.289729387f,
      38.3194046f}},
    {0, 399, 79296.51821, 591570.9692,
     {0.36478886f, 19.244669f, -0.999713242f, 0.899999976f, -7.90965462f, -0.128946096f, 0.0f, 29.3834114f}},
    {1, 45, 79479.51613, 570818.9976,
     {0.77364397f, 22.5726795f, -0.875413299f, 0.809999943f, -7.87738419f, 0.127449438f, -0.208245516f, 30.5000114f}},
    {1, 160, 84285.28069, 585877.1967,
     {0.26596725f, 22.2412262f, -0.999147654f, 0.879120111f, -6.27227592f, -0.128946126f, -0.287381411f,
      38.3395538f}},
    {1, 399, 79190.48649, 595358.3259,
     {0.293193579f, 19.2747364f, -0.999713242f, 0.899999976f, -7.90965462f, -0.128946096f, 0.0f, 29.449234f}},
};

TEST(PoseSamplesTest, PosesMatchTheStraightforwardPosingsValues) {
  for (int stepping = 0; stepping < 2; stepping++) {
    SCOPED_TRACE(stepping ? "stepping root" : "plain root");
    std::unique_ptr<Skeleton> skeleton = stepping ? posesample::makeSteppingCreature() : posesample::makeCreature();
    posesample::Herd herd(skeleton.get(), 40);
    for (int frame = 0; frame < 400; frame++) {
      herd.frame(frame);
      for (const FrameRecord &record : kRecords) {
        if (record.stepping != stepping || record.frame != frame)
          continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::vector<float> values;
        herd.visit([&](float v) { values.push_back(v); });
        ASSERT_EQ(values.size(), 26720u);
        double sum = 0.0, weighted = 0.0;
        for (size_t i = 0; i < values.size(); i++) {
          ASSERT_TRUE(std::isfinite(values[i])) << i;
          sum += values[i];
          weighted += std::fabs(values[i]) * static_cast<double>(i % 7 + 1);
        }
        EXPECT_NEAR(sum, record.sum, 1e-6 * std::fabs(record.sum));
        EXPECT_NEAR(weighted, record.weighted, 1e-6 * record.weighted);
        for (int k = 0; k < 8; k++)
          EXPECT_NEAR(values[kSampleIndex[k]], record.samples[k], 1e-5f * (1.0f + std::fabs(record.samples[k])))
              << "value " << kSampleIndex[k];
      }
    }
  }
}

} // namespace
