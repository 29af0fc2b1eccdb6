// Reads arbitrary bytes as the skeleton file. Whatever the manager kept must
// be a whole tree that every walk of a skeleton can visit; a file read whole
// must hold a skeleton under its first record's name. With
// MUNCH_FUZZ_SEEDS=<dir> it writes a few good files, then exits.
#include "PlayerSkeletons.h"
#include "SkeletonFileWriter.h"
#include "data/BinaryFile.h"
#include "FuzzSupport.h"
#include "data/DebugLog.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/SkeletonReader.h"
#include "maths/FloatMatrix.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace fuzzsupport;

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;
typedef SkeletonFileWriter::TrackSpec TrackSpec;
typedef SkeletonFileWriter::ColourTrackSpec ColourTrackSpec;

// The folder is made on the first call and kept for the whole process, so each input overwrites
// the same skeletons.bin.
const std::string &tempFolder() {
  static const std::string folder = makeTempFolder("fuzz_skeletons");
  return folder;
}

// The x offset follows the angle, so an angle of 30 gives an x of about 3. Fields not set here
// keep the defaults of AnimationKey.
AnimationKey key(float time, float angle, bool easeIn, bool easeOut, int repeat) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  k.x = angle * 0.1f;
  k.easeIn = easeIn;
  k.easeOut = easeOut;
  k.repeat = repeat;
  return k;
}

// Each bone gets tracks of different shapes: two keys from time 0, a repeat of 2 on the first key,
// and a single key that starts late at 0.2. Its one cell is named after the bone, as in "jaw_pic".
BoneSpec boneSpec(const std::string &name, bool offset) {
  BoneSpec b;
  b.name = name;
  b.isOffsetBone = offset;
  b.first = 5.0f;
  b.second = 20.0f;
  b.tracks = {TrackSpec{"idle", {key(0, 0, false, false, 1), key(0.5f, 30, true, false, 1)}},
              TrackSpec{"walk", {key(0, -10, false, true, 2), key(1, 10, false, false, 1)}},
              TrackSpec{"jump", {key(0.2f, 1, false, false, 1)}}};
  CellSpec cell;
  cell.pictureName = name + "_pic";
  cell.colourIndex = 1;
  cell.drawOrder = 4;
  cell.hasColour = true;
  cell.colour = Colour(0.5f, 0.25f, 1.0f, 1.0f);
  CellColourKey ck;
  ck.time = 0.5f;
  cell.colourTracks = {ColourTrackSpec{"attack", {CellColourKey(), ck}}, ColourTrackSpec{"hop", {ck}}};
  b.cells = {cell};
  return b;
}

void writeSeeds(const std::string &dir) {
  SkeletonSpec dragon;
  dragon.name = "dragon";
  dragon.extentSamples = 5;
  dragon.root = boneSpec("root", true);
  BoneSpec head = boneSpec("head", false);
  // The children are copied into the lists, so head must be complete before it goes into the root
  // below. The finished tree has five bones and is three levels deep.
  head.children = {boneSpec("jaw", false), boneSpec("smoke_emit", true)};
  dragon.root.children = {head, boneSpec("tail", false)};
  dragon.eatenDrawOrder = 3;
  // A skeleton with one bone and nothing set but the names, the opposite extreme to the dragon.
  SkeletonSpec bare;
  bare.name = "bare";
  bare.root.name = "root";
  check(SkeletonFileWriter::writeFile(dir + "/two.bin", {dragon, bare}));
  check(SkeletonFileWriter::writeFile(dir + "/empty.bin", {}));
  // The name "bare" comes twice, with another skeleton between, so loading has to deal with a
  // repeated name.
  check(SkeletonFileWriter::writeFile(dir + "/same_name.bin", {bare, dragon, bare}));
  // The file the asset tool writes for the game.
  check(SkeletonFileWriter::writeFile(dir + "/players.bin", makePlayerSkeletons()));
}

// Visits every bone and cell, checking the links a walk relies on.
int walk(const Bone *bone, int depth) {
  // The root counts as depth 1. Checking before going down also bounds this function's own
  // recursion.
  check(depth <= SkeletonReader::kMaxDepth);
  int n = 1;
  for (const auto &cell : bone->getCells())
    check(cell->bone == bone);
  for (const auto &child : bone->getChildren()) {
    check(child->getParent() == bone);
    n += walk(child.get(), depth + 1);
  }
  // Keys come in any order and any values: evaluation must still answer.
  for (int i = 0; i < kAnimationCount; ++i) {
    const AnimationTrack &track = bone->getTrack(i);
    for (float t : {0.0f, 0.3f, 0.999f, 1.0f}) {
      track.evaluateAngle(t);
      float x, y;
      track.evaluateOffset(t, x, y);
    }
  }
  // The count includes the bone itself, so a bone without children gives 1 and the dragon's root
  // gives 5.
  return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startFileFuzzer(tempFolder(), writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = tempFolder() + "/skeletons.bin";
  writeFile(path, data, size);

  // Without this, skeletons from the input before could still be found and hide a failed load.
  SkeletonManager::deleteInstance();
  SkeletonManager *manager = SkeletonManager::getInstance();
  const bool whole = manager->loadFile(path);

  // The start of the file is read again here, apart from the manager, to learn which name the
  // first record has. ok() is asked after both reads, so it covers the count and the name.
  BinaryFile in;
  check(in.openForRead(path));
  const int32_t count = in.readInt();
  const std::string first = in.readString();
  const bool named = in.ok();
  in.close();
  // A load that broke off, a count of zero or less, or an unreadable name promises no skeleton, so
  // the input ends without further checks.
  if (whole && count > 0 && named) {
    Skeleton *s = manager->getSkeleton(first);
    check(s != nullptr);
    check(walk(s->getRoot(), 1) >= 1);
    std::vector<BoneCell *> cells;
    s->getSortedCells(cells);
    // Starting at 1 leaves lists of no cells or one cell unchecked, with no index below zero.
    // Equal draw orders are allowed.
    for (size_t i = 1; i < cells.size(); ++i)
      check(cells[i - 1]->drawOrder <= cells[i]->drawOrder);
    std::map<MipSet *, int> uses;
    s->collectImageUseCounts(uses);
    // Posing walks the same tree.
    SkeletonPose pose(s);
    // The valid animations are 0 to kAnimationCount - 1, so the loop also tries one index below
    // and one above, which animate must accept.
    for (int index = -1; index <= kAnimationCount; ++index)
      pose.animate(nullptr, FloatMatrix(), index, 0.4f, 0.3f, nullptr);
    pose.setRestPose(nullptr, FloatMatrix());
  }
  return 0;
}
