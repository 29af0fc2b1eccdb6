#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"

// Writes the asset tree the program reads, below an output base folder (the
// folder the program runs from): the toolkit atlas with imagemaps.xml, the
// English string table, the two fonts, the font-offset table, the first
// keyframe animations, the demo levels' scenery pictures, the particle and
// ground-print pictures, the player creatures' pictures and skeletons, a
// growth curve per demo sub-level, the entity geometry, the players' hats
// with their placements, the small-entity marker, and the gulp sounds and
// the players' voices with their table.
class AssetTreeWriter {
public:
  explicit AssetTreeWriter(std::string baseFolder);

  // Everything; false when any part failed (each failure is in getErrors).
  bool writeAll();

  bool writeAtlas();
  bool writeStrings();
  bool copyFonts();
  bool writeFontOffsets();
  bool writeAnimations();
  bool writeGrowthCurves();
  bool writeEntityGeometry();
  bool writeSkeletons();
  bool writeHatPositions();
  // The gulp samples and the players' voices as .wav files and
  // "soundeffects.xml" naming them.
  bool writeSounds();
  bool writeMusic();

  const std::vector<std::string> &getErrors() const { return m_errors; }

  // Every skeleton writeSkeletons puts in "skeletons.bin", in its order.
  static std::vector<SkeletonFileWriter::SkeletonSpec> allSkeletons();

  static const char *atlasName() { return "guiatlas"; }
  // Where the fonts are copied from (fonts-dejavu-core).
  static const char *boldFontSource() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }
  static const char *regularFontSource() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

private:
  std::string folder(const std::string &relative) const;
  bool writeBytes(const std::string &path, const unsigned char *data, size_t size);
  void error(const std::string &text);

  std::string m_base;
  std::vector<std::string> m_errors;
};
