#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entity/looks/AnimationKey.h"
#include "entity/looks/CellColourKey.h"
#include "maths/Colour.h"

class BinaryFile;

// Writes the skeleton file the game's SkeletonManager reads. Tracks are
// named, not slotted, so a file may carry any name the reader must cope
// with (repeated or unknown animations).
class SkeletonFileWriter {
public:
  struct TrackSpec {
    std::string animation;
    std::vector<AnimationKey> keys;
  };
  struct ColourTrackSpec {
    std::string animation;
    std::vector<CellColourKey> keys;
  };
  struct CellSpec {
    std::string pictureName;
    int32_t colourIndex = -1;
    bool spareFlag = false;
    bool untinted = false;
    bool sizeFrames = false;
    float angle = 0.0f, x = 0.0f, y = 0.0f;
    int32_t drawOrder = -1;
    float scaleX = 1.0f, scaleY = 1.0f;
    bool hasColour = false;
    Colour colour;
    std::vector<ColourTrackSpec> colourTracks;
  };
  struct BoneSpec {
    std::string name;
    bool makesPrints = false;
    bool blends = false;
    int32_t steps = 0;
    bool isOffsetBone = false;
    // offsetX, offsetY for an offset bone; angle, length otherwise.
    float first = 0.0f, second = 0.0f;
    std::vector<TrackSpec> tracks;
    std::vector<CellSpec> cells;
    std::vector<BoneSpec> children;
  };
  struct SkeletonSpec {
    std::string name;
    int32_t extentSamples = 0;
    BoneSpec root;
    bool spareFlag = false;
    int32_t eatenDrawOrder = 0;
  };

  // The whole file through the safe writer; false when the save failed.
  static bool writeFile(const std::string &path, const std::vector<SkeletonSpec> &skeletons);
  static void writeSkeleton(BinaryFile &file, const SkeletonSpec &skeleton);
  static void writeBone(BinaryFile &file, const BoneSpec &bone);
  static void writeCell(BinaryFile &file, const CellSpec &cell);
};
