#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"
#include "entity/looks/AnimationKey.h"

// The small pieces every world's skeletons are built of: bones, cells,
// eased keys and the common there-and-back tracks.
namespace skeletonparts {

typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;

BoneSpec offsetBone(const std::string &name, float x, float y);
BoneSpec turningBone(const std::string &name, float angle = 0.0f, float length = 0.0f);
// A bone hung from a pivot at (x, y) of the parent's tip frame: turning
// bones turn about their base, which is the parent's tip.
BoneSpec pivoted(float x, float y, const BoneSpec &bone);
CellSpec cell(const std::string &picture, float x, float y, int order, int colourIndex = -1);

// Keys eased at both ends.
AnimationKey key(float time, float angle, float x, float y);
AnimationKey angleKey(float time, float angle, int repeat = 1);
AnimationKey offsetKey(float time, float x, float y);

void addTrack(BoneSpec &bone, const char *animation, std::vector<AnimationKey> keys);
// There and back once per cycle (or `repeat` times).
void swing(BoneSpec &bone, const char *animation, float from, float to, int repeat = 1);
// Out to (x, y) and back once per cycle.
void bob(BoneSpec &bone, const char *animation, float x, float y);

} // namespace skeletonparts
