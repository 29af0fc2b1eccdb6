#include "OfficeGeometry.h"

#include "KindGeometry.h"
#include "OfficeArt.h"
#include "OfficeSkeletons.h"
#include "data/XmlElement.h"

namespace {

const char *const kSuffixes[] = {"_base", "_pointy"};

// The rival ball has no picture of its own: it is drawn from paperclips.
const int kBallSize = 128;
// The ball's paperclip picture at its raw size (PaperclipBallArt): a block
// picture fills its kind's width only when the natural width is the
// picture's own, and a smaller one drew the clip ten times too large.
const int kPaperclipWidth = 1024, kPaperclipHeight = 480;

struct Look {
  int width = 0, height = 0;
  bool skeleton = false;
};

Look lookOf(const std::string &name) {
  std::string stem = name;
  for (const char *suffix : kSuffixes) {
    const std::string s(suffix);
    if (stem.size() > s.size() && stem.compare(stem.size() - s.size(), s.size(), s) == 0)
      stem = stem.substr(0, stem.size() - s.size());
  }
  Look look;
  if (name == "paperclipball_enemy_base") {
    look.width = look.height = kBallSize;
    look.skeleton = true;
    return look;
  }
  // The office paperclip wears the paperclip ball's single paperclip.
  if (stem == "paperclip") {
    look.width = kPaperclipWidth;
    look.height = kPaperclipHeight;
    return look;
  }
  // Two kinds spell their look apart from their names.
  const std::string spelt = stem == "edible_wall2" ? "edible_wall"
                            : stem == "forklift_stacked1" ? "forklift_stacked_1"
                                                           : stem;
  for (const std::string &picture : {spelt, spelt + "_base"}) {
    officePictureSize(picture, look.width, look.height);
    if (look.width > 0)
      return look;
  }
  officeSkeletonSize(spelt, look.width, look.height);
  look.skeleton = look.width > 0;
  return look;
}

// A round shadow a little below the kind's foot.
kindgeometry::Shadow footShadow(double aspect) {
  kindgeometry::Shadow shadow;
  shadow.sourceOffY = 0.45 * aspect;
  shadow.offY = 0.05;
  return shadow;
}

} // namespace

bool makeOfficeGeometryEntry(const std::string &name, XmlElement &entry) {
  const Look look = lookOf(name);
  if (look.width <= 0 || look.height <= 0)
    return false;
  // A drawn thing fills its picture's box; a creature or the ball is
  // rounder. The smallest kinds are thin, so every side keeps at least a
  // tenth of the width.
  kindgeometry::Style style;
  style.shadow = footShadow;
  entry = kindgeometry::entry(name, look.width, look.height, look.skeleton, style);
  return true;
}
