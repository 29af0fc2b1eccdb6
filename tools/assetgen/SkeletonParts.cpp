/*
 * Small builders that fill in skeleton specs, so that skeleton code can be put together from short
 * calls. Bones and cells are returned by value, while the track helpers append to a bone the
 * caller already holds.
 */
#include "SkeletonParts.h"

#include <utility>

namespace skeletonparts {

BoneSpec offsetBone(const std::string &name, float x, float y) {
  BoneSpec b;
  b.name = name;
  b.isOffsetBone = true;
  b.first = x;
  b.second = y;
  return b;
}

BoneSpec turningBone(const std::string &name, float angle, float length) {
  BoneSpec b;
  b.name = name;
  b.first = angle;
  b.second = length;
  return b;
}

BoneSpec pivoted(float x, float y, const BoneSpec &bone) {
  // The wrapped bone is a copy named after the original, so "jaw" hangs from "jaw_pivot". Add
  // tracks, cells and children to the bone before this call, since later changes to the original
  // do not reach the copy.
  BoneSpec pivot = offsetBone(bone.name + "_pivot", x, y);
  pivot.children.push_back(bone);
  return pivot;
}

CellSpec cell(const std::string &picture, float x, float y, int order, int colourIndex) {
  CellSpec c;
  c.pictureName = picture;
  c.x = x;
  c.y = y;
  c.drawOrder = order;
  c.colourIndex = colourIndex;
  return c;
}

AnimationKey key(float time, float angle, float x, float y) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  k.x = x;
  k.y = y;
  k.easeIn = k.easeOut = true;
  return k;
}

AnimationKey angleKey(float time, float angle, int repeat) {
  AnimationKey k = key(time, angle, 0, 0);
  k.repeat = repeat;
  return k;
}

AnimationKey offsetKey(float time, float x, float y) { return key(time, 0, x, y); }

void addTrack(BoneSpec &bone, const char *animation, std::vector<AnimationKey> keys) {
  // Appends without looking for an earlier track of the same animation, so a second call adds a
  // second track.
  bone.tracks.push_back({animation, std::move(keys)});
}

void swing(BoneSpec &bone, const char *animation, float from, float to, int repeat) {
  // The first and last keys are equal, so the cycle closes without a jump, and all three carry the
  // same repeat value.
  addTrack(bone, animation, {angleKey(0, from, repeat), angleKey(0.5f, to, repeat), angleKey(1, from, repeat)});
}

void bob(BoneSpec &bone, const char *animation, float x, float y) {
  addTrack(bone, animation, {offsetKey(0, 0, 0), offsetKey(0.5f, x, y), offsetKey(1, 0, 0)});
}

} // namespace skeletonparts
