/*
 * Lays out one snowy level in code and hands it to the shared top-down level writer. writeLevels
 * fills the level's description from the header's constants and passes place along as a callback
 * that supplies the contents. place adds the snow and the border walls first, then the scattered
 * entities, in coordinates whose origin is the middle of the clearing.
 */
#include "SnowDemoLevel.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "DemoLevelPieces.h"
#include "LevelFiles.h"
#include "world/ElementSnow.h"
#include "world/shapes/ShapeDefs.h"

namespace SnowDemo {
namespace {

// The hippo, the snowy world's player.
const int kStartEntityType = 16;

void place(DemoLevelPieces::Elements &elements) {
  // Snow over the whole clearing, so everything that walks leaves prints.
  boost::shared_ptr<ElementSnow> snow = boost::make_shared<ElementSnow>();
  // The position is the middle of the edges: -1600 to 1600 and -1000 to 1000 give 0, 0 and a size
  // of 3200 by 2000.
  snow->setPosition(Point2D((kLeft + kRight) * 0.5, (kTop + kBottom) * 0.5));
  snow->setWidth(kRight - kLeft);
  snow->setHeight(kBottom - kTop);
  snow->getShapes()->addShape(LevelFiles::boxShape(kRight - kLeft, kBottom - kTop));
  elements.add(snow);
  // The walls lie outside the clearing, 60 thick. The top and bottom ones run 60 past each end,
  // which closes the corners.
  elements.wall(kLeft - 60, kTop - 60, kRight + 60, kTop);
  elements.wall(kLeft - 60, kBottom, kRight + 60, kBottom + 60);
  elements.wall(kLeft - 60, kTop, kLeft, kBottom);
  elements.wall(kRight, kTop, kRight + 60, kBottom);

  // Pines round the edge, stumps and bushes inside, axes stuck in stumps.
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees round an ellipse, starting at 1250, 0. The radii are fixed and don't
    // follow the header's edges.
    const double a = 2 * M_PI * i / 10;
    elements.entity("snow_pine_tree_base", "pine_" + std::to_string(i), 1250 * std::cos(a), 750 * std::sin(a), 30000);
  }
  elements.entity("snow_pine_group_base", "pines_north", -200, -820, 90000);
  for (int i = 0; i < 4; ++i)
    elements.entity("stump_base", "stump_" + std::to_string(i), -700 + 460 * i, 380 - 200 * (i % 2), 4000);
  for (int i = 0; i < 3; ++i)
    elements.entity("snow_bush_base", "bush_" + std::to_string(i), 600 - 500 * i, -380 + 90 * i, 6000);
  elements.entity("axe_pointy_default", "axe_in_stump", -240, 380, 1500);
  // Six beavers span x from -900 to 900; with a count of eight the last would stand at 1620, past
  // the right edge.
  for (int i = 0; i < kBeaverCount; ++i)
    elements.entity("beaver_axefight1_1", "beaver_" + std::to_string(i), -900 + 360 * i, 120 * ((i % 3) - 1), 1200);
  for (int i = 0; i < kThrowerCount; ++i)
    elements.entity("lumberjack_axe_axefight1_1", "thrower_" + std::to_string(i), -800 + 800 * i, 600, 5000);
  for (int i = 0; i < 5; ++i)
    elements.entity("loonie_base", "loonie_" + std::to_string(i), 200 + 90 * i, 200, 300);
}

} // namespace

bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  const DemoLevelPieces::TopDownLevel level{kMultiLevelName, kSubLevelName, kTriggerArea, "levelmusic_default",
                                            "house",
                                            kLeft, kTop, kRight, kBottom,
                                            0.93, 0.96, 1.0,
                                            kStartEntityType, kStartArea};
  return DemoLevelPieces::writeTopDownLevel(baseFolder, level, place, errors);
}

} // namespace SnowDemo
