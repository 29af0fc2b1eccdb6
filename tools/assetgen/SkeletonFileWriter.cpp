/*
 * Turns skeleton specs into one binary stream, going from the file to its skeletons, their bones
 * and the bones' cells. The fields carry no tags, only counts ahead of the lists, so the order of
 * the write calls is the file format. Moving, adding or dropping a call needs the same change in
 * the reader.
 */
#include "SkeletonFileWriter.h"

#include "data/BinaryFile.h"

bool SkeletonFileWriter::writeFile(const std::string &path, const std::vector<SkeletonSpec> &skeletons) {
  BinaryFile file;
  if (!file.openForWrite(path))
    return false;
  // An empty list still makes a file, holding just the count 0.
  file.writeInt((int32_t)skeletons.size());
  for (const SkeletonSpec &skeleton : skeletons)
    writeSkeleton(file, skeleton);
  // No result of a single write is looked at here, so the outcome of closing decides what the
  // caller is told.
  return file.close();
}

void SkeletonFileWriter::writeSkeleton(BinaryFile &file, const SkeletonSpec &skeleton) {
  file.writeString(skeleton.name);
  file.writeInt(skeleton.extentSamples);
  // The root's whole tree lies between the sample count and the last two fields, so a reader must
  // get through every bone to reach them.
  writeBone(file, skeleton.root);
  file.writeBool(skeleton.spareFlag);
  file.writeInt(skeleton.eatenDrawOrder);
}

// Writes depth first: a bone's own data, its number of children, then each child in full by the
// same method. A child count of 0 ends the branch.
void SkeletonFileWriter::writeBone(BinaryFile &file, const BoneSpec &bone) {
  file.writeString(bone.name);
  file.writeBool(bone.makesPrints);
  file.writeBool(bone.blends);
  file.writeInt(bone.steps);
  // Goes ahead of the two floats because it decides whether they are an offset or an angle and a
  // length.
  file.writeBool(bone.isOffsetBone);
  file.writeFloat(bone.first);
  file.writeFloat(bone.second);
  file.writeInt((int32_t)bone.tracks.size());
  for (const TrackSpec &track : bone.tracks) {
    file.writeString(track.animation);
    file.writeInt((int32_t)track.keys.size());
    for (const AnimationKey &key : track.keys) {
      file.writeFloat(key.time);
      file.writeFloat(key.angle);
      file.writeFloat(key.spare);
      file.writeFloat(key.x);
      file.writeFloat(key.y);
      file.writeBool(key.easeIn);
      file.writeBool(key.easeOut);
      file.writeInt(key.repeat);
    }
  }
  file.writeInt((int32_t)bone.cells.size());
  for (const CellSpec &cell : bone.cells)
    writeCell(file, cell);
  file.writeInt((int32_t)bone.children.size());
  for (const BoneSpec &child : bone.children)
    writeBone(file, child);
}

void SkeletonFileWriter::writeCell(BinaryFile &file, const CellSpec &cell) {
  file.writeString(cell.pictureName);
  file.writeInt(cell.colourIndex);
  file.writeBool(cell.spareFlag);
  file.writeBool(cell.untinted);
  file.writeBool(cell.sizeFrames);
  file.writeFloat(cell.angle);
  file.writeFloat(cell.x);
  file.writeFloat(cell.y);
  file.writeInt(cell.drawOrder);
  file.writeFloat(cell.scaleX);
  file.writeFloat(cell.scaleY);
  // The flag tells the reader whether colour bytes follow. A colour set in the spec without the
  // flag is left out of the file.
  file.writeBool(cell.hasColour);
  if (cell.hasColour)
    cell.colour.writeBytes(file);
  file.writeInt((int32_t)cell.colourTracks.size());
  for (const ColourTrackSpec &track : cell.colourTracks) {
    file.writeString(track.animation);
    file.writeInt((int32_t)track.keys.size());
    for (const CellColourKey &key : track.keys) {
      file.writeFloat(key.time);
      file.writeFloat(key.scaleX);
      file.writeFloat(key.scaleY);
      key.keyColour.writeBytes(file);
      // No count precedes the corners, so the reader has to know their number. They are written as
      // plain floats, unlike the key colour above, which uses the colour's own byte form.
      for (const Colour &corner : key.corners) {
        file.writeFloat(corner.r);
        file.writeFloat(corner.g);
        file.writeFloat(corner.b);
        file.writeFloat(corner.a);
      }
      file.writeBool(key.interpolate);
      file.writeInt(key.repeat);
    }
  }
}
