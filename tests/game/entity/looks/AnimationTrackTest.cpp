/*
 * Tests how an animation track turns its keys into an angle or an offset at a given time, and how
 * animation names map to indices. Keys go through finishKeys before a track is evaluated; the
 * track then mixes the keys around the time, with easing, and wraps past the last key to the
 * first. Angles also take the short way round and honour a key's repeat, which offsets do not.
 * Bone steps are tested separately, through a pose.
 */
#include <gtest/gtest.h>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/AnimationTrack.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"

#include <memory>
#include <vector>

namespace {

AnimationKey key(float time, float angle, bool easeIn = false, bool easeOut = false, int repeat = 1) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  // x follows the angle and y its negative, so the same keys serve both kinds of test and swapped
  // axes would show.
  k.x = angle;
  k.y = -angle;
  k.easeIn = easeIn;
  k.easeOut = easeOut;
  k.repeat = repeat;
  return k;
}

AnimationTrack track(const std::vector<AnimationKey> &keys) {
  AnimationTrack t;
  t.getKeys() = keys;
  t.finishKeys();
  return t;
}

TEST(AnimationTrackTest, AnglesBetweenKeys) {
  struct Case {
    const char *what;
    std::vector<AnimationKey> keys;
    float t;
    float angle;
  };
  // Halfway, easing in gives 100 sin 45 = 70.71 and easing out 100 (1 - cos 45) = 29.29. Repeat 2
  // doubles the time: 0.625 becomes 1.25, wraps to 0.25 and gives 40. Once the key at 0.5 leads,
  // its own repeat of 1 holds: a quarter of the way from 80 back to 0 is 60.
  const Case cases[] = {
      {"empty track", {}, 0.3f, 0.0f},
      {"linear", {key(0, 0), key(0.5f, 100)}, 0.25f, 50.0f},
      {"ease in on the next key", {key(0, 0), key(0.5f, 100, true)}, 0.25f, 70.71f},
      {"ease out on the previous key", {key(0, 0, false, true), key(0.5f, 100)}, 0.25f, 29.29f},
      {"ease out then in", {key(0, 0, false, true), key(0.5f, 100, true)}, 0.25f, 50.0f},
      {"on a key", {key(0, 0), key(0.5f, 90)}, 0.5f, 90.0f},
      {"wrap to the first key without an end key", {key(0, 0), key(0.5f, 90)}, 0.75f, 45.0f},
      {"toward the end key", {key(0, 0), key(0.5f, 90), key(1.0f, 0)}, 0.75f, 45.0f},
      {"before the first key, wrapping back", {key(0.25f, 0), key(0.75f, 100)}, 0.0f, 50.0f},
      {"170 to -170 turns the short way", {key(0, 170), key(0.5f, -170)}, 0.25f, 180.0f},
      {"-170 to 170 turns the short way", {key(0, -170), key(0.5f, 170)}, 0.25f, -180.0f},
      {"repeat 2 on every key: first run", {key(0, 0, false, false, 2), key(0.5f, 80, false, false, 2)}, 0.125f,
       40.0f},
      {"repeat 2 on every key: second run", {key(0, 0, false, false, 2), key(0.5f, 80, false, false, 2)}, 0.625f,
       40.0f},
      {"repeat on the first key only, while it leads", {key(0, 0, false, false, 2), key(0.5f, 80)}, 0.125f, 40.0f},
      {"repeat on the first key only, past it", {key(0, 0, false, false, 2), key(0.5f, 80)}, 0.625f, 60.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // 180 and -180 are different results here: the sign tells which way the turn went.
    EXPECT_NEAR(track(c.keys).evaluateAngle(c.t), c.angle, 0.01f);
  }
}

TEST(AnimationTrackTest, EndKeyIsALastKeyWithinAHalfPercentOfOne) {
  struct Case {
    std::vector<AnimationKey> keys;
    bool endKey;
  };
  // The limit lies between 0.994 and 0.996. The last key is the last in the list, not the latest
  // in time, so 1.0 followed by 0.5 has no end key.
  const Case cases[] = {
      {{}, false}, {{key(0, 0), key(1.0f, 0)}, true}, {{key(0, 0), key(0.996f, 0)}, true},
      {{key(0, 0), key(0.994f, 0)}, false}, {{key(1.0f, 0), key(0.5f, 0)}, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(track(c.keys).hasEndKey(), c.endKey) << c.keys.size();
}

TEST(AnimationTrackTest, OffsetsMixWithEasingButWithoutRepeat) {
  struct Case {
    const char *what;
    std::vector<AnimationKey> keys;
    float t;
    float x;
  };
  const Case cases[] = {
      {"empty track", {}, 0.5f, 0.0f},
      {"linear", {key(0, 0), key(0.5f, 100)}, 0.25f, 50.0f},
      {"eased in", {key(0, 0), key(0.5f, 100, true)}, 0.25f, 70.71f},
      {"repeat is not applied", {key(0, 0, false, false, 2), key(0.5f, 80, false, false, 2)}, 0.125f, 20.0f},
      {"one key", {key(0.3f, 7)}, 0.9f, 7.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Both start uninitialised, so evaluateOffset has to write them even for an empty track.
    float x, y;
    track(c.keys).evaluateOffset(c.t, x, y);
    EXPECT_NEAR(x, c.x, 0.01f);
    EXPECT_NEAR(y, -c.x, 0.01f);
  }
}

TEST(AnimationTrackTest, StepsQuantiseTheBonesTime) {
  struct Case {
    int steps;
    float t;
    float shown;
  };
  // Steps cut the time down to the start of its step and add 0.01: with 4 steps, 0.45 becomes 0.25
  // + 0.01. Zero steps leave the time as it is.
  const Case cases[] = {{0, 0.3f, 0.3f}, {4, 0.3f, 0.26f}, {4, 0.45f, 0.26f}, {4, 0.5f, 0.51f}, {1, 0.99f, 0.01f}};
  for (const Case &c : cases) {
    auto bone = std::make_unique<Bone>("b");
    bone->steps = c.steps;
    Skeleton skeleton;
    skeleton.setRoot(std::move(bone));
    SkeletonPose pose(&skeleton);
    EXPECT_NEAR(pose.getRoot()->quantiseTime(c.t), c.shown, 1e-5f) << c.steps << " steps at " << c.t;
  }
}

TEST(AnimationNamesTest, NamesAndIndicesMatchExactly) {
  const char *names[] = {"idle",
                         "walk",
                         "run",
                         "swim",
                         "fly",
                         "mouth_open_super_wide",
                         "mouth_open_wide",
                         "mouth_open_med_wide",
                         "mouth_open_normal",
                         "mouth_open_small",
                         "attack",
                         "custom1"};
  // The list is in index order and needs kAnimationCount entries, as the loop reads that many.
  for (int i = 0; i < kAnimationCount; ++i) {
    EXPECT_EQ(animationIndexFromName(names[i]), i);
    EXPECT_EQ(animationNameFromIndex(i), names[i]);
  }
  for (const char *unknown : {"Walk", "jump", "", "walk "})
    EXPECT_EQ(animationIndexFromName(unknown), -1) << unknown;
  EXPECT_EQ(animationNameFromIndex(-1), "error");
  EXPECT_EQ(animationNameFromIndex(12), "error");
}

} // namespace
