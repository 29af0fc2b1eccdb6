#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GuiArt.h"
#include "SkeletonFileWriter.h"
#include "SoundArt.h"

class XmlElement;

// The art of the farm-and-aliens world's kinds: the pictures of its
// buildings, crops, drifters and cells, the cells of its 31 skeletons with
// the eight blink cells, the sounds and loops its kinds name that the tree
// lacks, and its display names. Pictures are drawn at the creature art's
// mip levels as "<name>_dip<level>", near the kinds' colours.
namespace farmart {

std::vector<ArtCell> drawPictures();
// The base names of those pictures (skeleton cells included).
std::vector<std::string> pictureNames();

// The natural size of a farm base kind's look, from its definition name;
// false for a name of another world. skeleton tells which look.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton);

// One skeleton per skeleton name the kinds give: idle and the movement
// track (walk, run, fly) their sets play, a "smoke_emit" bone on the
// jetpack animals, turning sails on the windmill.
std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons();
// The blink cells the kinds name, each over its skeleton's eye.
std::vector<std::string> blinkCellNames();

// Short samples of the sounds only these kinds name, and their loops.
std::vector<SoundArt> makeSounds();
std::vector<SoundArt> makeLoopSounds();
// Writes them into the sounds folder and adds their "sound" and
// "loopsound" entries; false when a file failed.
bool writeSounds(const std::string &soundsFolder, XmlElement &root,
                 std::vector<std::string> &errors);

// Every display key of the farm kinds the tree lacks, with its English text.
std::vector<std::pair<std::string, std::string>> strings();

} // namespace farmart
