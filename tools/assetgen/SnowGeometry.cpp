#include "SnowGeometry.h"

#include <map>

#include "KindGeometry.h"
#include "SnowArt.h"
#include "SnowSkeletons.h"
#include "data/XmlElement.h"

namespace {

struct Look {
  int width = 0, height = 0;
  bool skeleton = false;
};

// Kinds whose look is not named by their stem; the shared pictures of the
// shots are the catalogue art's.
const std::map<std::string, std::string> &spelt() {
  static const std::map<std::string, std::string> names = {
      {"kitchen_counter_base", "kitchen_counter_counter"},
      {"kitchen_sink_base", "kitchen_counter_counter"},
      {"bed_base", "bed_base"},
      {"single_bed_base", "single_bed_base"},
      {"nail_clippers_pointy", "nail_clippers"},
      {"hockey_net_scorable", "hockey_net"},
      {"snowman_hop_base", "snowman"},
      {"grizzly_bear_base", "polar_bear"},
      {"maple_syrup_truck_base", "maple_truck"},
      {"maple_syrup_truck_pointy", "maple_truck"},
      {"logging_truck_pointy", "logging_truck"},
  };
  return names;
}

const std::map<std::string, std::pair<int, int>> &sharedPictures() {
  static const std::map<std::string, std::pair<int, int>> sizes = {
      {"axe_base", {100, 100}}, {"snowball_base", {70, 70}}};
  return sizes;
}

std::string stemOf(const std::string &name) {
  const std::string suffix = "_base";
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

Look lookOf(const std::string &name) {
  Look look;
  auto shared = sharedPictures().find(name);
  if (shared != sharedPictures().end()) {
    look.width = shared->second.first;
    look.height = shared->second.second;
    return look;
  }
  auto found = spelt().find(name);
  const std::string stem = found != spelt().end() ? found->second : stemOf(name);
  // Only the snowy world's names: "_base" kinds and the four others.
  if (stem == name && found == spelt().end())
    return look;
  snowSkeletonSize(stem, look.width, look.height);
  if (look.width > 0) {
    look.skeleton = true;
    return look;
  }
  snowPictureSize(stem, look.width, look.height);
  return look;
}

// Seen from above: a soft round shadow a little below the kind.
kindgeometry::Shadow topShadow(double aspect) {
  kindgeometry::Shadow shadow;
  shadow.offX = 0.03;
  shadow.offY = 0.06;
  shadow.width = 1.05;
  shadow.height = 1.05 * aspect;
  shadow.rotates = true;
  return shadow;
}

} // namespace

bool makeSnowGeometryEntry(const std::string &name, XmlElement &entry) {
  const Look look = lookOf(name);
  if (look.width <= 0 || look.height <= 0)
    return false;
  // Every side keeps at least a tenth of the width.
  kindgeometry::Style style;
  style.roundGround = true;
  style.arrowCorners = 8;
  style.shadow = topShadow;
  entry = kindgeometry::entry(name, look.width, look.height, look.skeleton, style);
  return true;
}
