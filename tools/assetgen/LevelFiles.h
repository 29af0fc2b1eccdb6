#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class ShapeDef;
class XmlElement;

// What the demo level writers share.
namespace LevelFiles {

// Keeps the error for the caller and says it at once.
void fail(std::vector<std::string> &errors, const std::string &text);
// The element as an XML file, its folder made first.
bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors);
// The registries level records are made from read the tree being written, so
// each writer starts them afresh and leaves none behind.
void releaseRegistries();

// A box of this size about the centre, in fractions of the width, as an
// element's shapes are.
boost::shared_ptr<ShapeDef> boxShape(double width, double height);

// One sub-level's row of a multilevel file.
struct SubLevel {
  std::string name;
  // The rule that carries entities on into the next sub-level.
  std::string filter = "none";
  double mantissa = 1.0;
  int exponent = 0;
  double posX = 0.0, posY = 0.0;
  int triggerArea = 60000;
  bool gooToStart = false, gooToStartResume = true;
};
XmlElement subLevelRow(const SubLevel &level);
// The multilevel file of the name with these sub-levels, the music (the
// default unless named) and one special entity.
bool saveMultiLevel(const std::string &name, const std::vector<SubLevel> &levels, std::vector<std::string> &errors,
                    const std::string &music = "levelmusic_default");

} // namespace LevelFiles
