#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"
#include "SkeletonFileWriter.h"
#include "SoundArt.h"

class XmlElement;

// The art of the catalogue's shots and of the clay-ufo world: the
// projectile pictures, the clay dung picture, and the cells of the rainbow
// ball's and the clay-ufo kinds' skeletons (bodies, heads, eyes, tails,
// legs or wings, and the blink cells their kinds name). Every picture is
// drawn at the creature art's mip levels as "<name>_dip<level>".
std::vector<ArtCell> drawCatalogueArt();
// The base names of those pictures.
std::vector<std::string> cataloguePictureNames();

// The skeletons of the rainbow ball and the clay-ufo kinds, each with an
// eye and a tail bone where the kind has one, and idle, walk and fly tracks.
std::vector<SkeletonFileWriter::SkeletonSpec> makeCatalogueSkeletons();

// The bite, eaten and fire sounds the players, the shots and the clay-ufo
// kinds name that the players' voices do not already give, and the
// looping sounds they name.
std::vector<SoundArt> makeCatalogueSounds();
std::vector<SoundArt> makeCatalogueLoopSounds();
// Writes those samples into the sounds folder and adds their "sound" and
// "loopsound" entries to the table's root; false when a file failed.
bool writeCatalogueSounds(const std::string &soundsFolder, XmlElement &root,
                          std::vector<std::string> &errors);

// The display and lower-case name keys of the players, the shots and the
// clay-ufo kinds, with their English texts.
std::vector<std::pair<std::string, std::string>> catalogueStrings();
