#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GuiArt.h"
#include "SkeletonFileWriter.h"
#include "SoundArt.h"

class XmlElement;

// The art of the undersea world's kinds: the pictures of the still things
// and the drifters, the cells of the creatures', vessels' and wrecks'
// skeletons with their blink cells, the sounds their kinds name that the
// tree lacks, and their display names. Pictures are drawn at the creature
// art's mip levels as "<name>_dip<level>", near the kinds' colours.
namespace underseaart {

std::vector<ArtCell> drawPictures();
// The base names of those pictures (skeleton cells included).
std::vector<std::string> pictureNames();

// The natural size of an undersea base kind's look, from its definition
// name; false for a name of another world. skeleton tells which look.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton);

// One skeleton per undersea kind drawn with one: idle and its movement
// track (swim, fly or walk), the mouth tracks of the biters, the attack of
// the shooter, an "airbubble" bone on the bubbling kinds and a
// "shadowbounce" bone on the walkers.
std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons();
// The blink cells the kinds name, each over its skeleton's eye.
std::vector<std::string> blinkCellNames();

// Short generated samples of the sounds only these kinds name.
std::vector<SoundArt> makeSounds();
// Writes them into the sounds folder and adds their "sound" entries.
bool writeSounds(const std::string &soundsFolder, XmlElement &root,
                 std::vector<std::string> &errors);

// Every display key of the undersea kinds, with its English text.
std::vector<std::pair<std::string, std::string>> strings();

} // namespace underseaart
