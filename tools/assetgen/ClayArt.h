#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GuiArt.h"
#include "SkeletonFileWriter.h"
#include "SoundArt.h"

class XmlElement;

// The art of the clay world's kinds: the pictures of its scenery, props,
// vessels and planets, the cells of its creatures' and objects' skeletons
// with their blink cells, the sounds its kinds name that the tree lacks,
// and its display names. Pictures are drawn at the creature art's mip
// levels as "<name>_dip<level>", near the kinds' colours.
namespace clayart {

std::vector<ArtCell> drawPictures();
// The base names of those pictures (skeleton cells included).
std::vector<std::string> pictureNames();

// The natural size of a clay base kind's look, from its definition name;
// false for a name of another world. skeleton tells which look.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton);

// One skeleton per clay kind drawn with one: idle and its movement tracks,
// the mouth tracks of the biters, an "airbubble" bone on the bubbling
// kinds and a "shadowbounce" bone on the pirate.
std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons();
// The blink cells the kinds name, each once.
std::vector<std::string> blinkCellNames();

// Short generated samples of the sounds only these kinds name, and the
// space ship's loop.
std::vector<SoundArt> makeSounds();
// Writes them into the sounds folder and adds their entries.
bool writeSounds(const std::string &soundsFolder, XmlElement &root,
                 std::vector<std::string> &errors);

// Every display key of the clay kinds the tree lacks, with its text.
std::vector<std::pair<std::string, std::string>> strings();

} // namespace clayart
