// Reads arbitrary bytes as "animationdefs.xml", through the catalogue as
// the game makes it, over an atlas registry of two maps, then plays every
// animation the file names as a sprite would: its frames' pictures,
// sizes, in-between states and a player stepping through it. Frame shares
// stay finite and sum to one. With MUNCH_FUZZ_SEEDS=<dir> it writes the
// asset tool's animations and a few written with our XML writer, then exits.
#include "ReaderFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "animation/Animation.h"
#include "animation/AnimationDefs.h"
#include "animation/AnimationFrame.h"
#include "animation/AnimationPlayer.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "data/XmlElement.h"
#include "maths/Point2D.h"
#include "shell/Timer.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;

namespace {

// Two maps: a grid of sixteen cells and one of named cells.
void writeAtlasTable(const std::string &path) {
  XmlElement root("imagemaps");
  XmlElement grid("imagemap");
  grid.setString("name", "gridmap");
  grid.setInt("width", 128);
  grid.setInt("height", 128);
  XmlElement cells("cellgrid");
  cells.setInt("width", 32);
  cells.setInt("height", 32);
  grid.addChild(cells);
  root.addChild(grid);
  XmlElement named("imagemap");
  named.setString("name", "namedmap");
  for (int i = 0; i < 3; ++i) {
    XmlElement cell("cell");
    cell.setString("name", "blob" + std::to_string(i));
    cell.setInt("x1", 40 * i);
    cell.setInt("y1", 0);
    cell.setInt("x2", 40 * i + 30 + i);
    cell.setInt("y2", 20 + 5 * i);
    named.addChild(cell);
  }
  root.addChild(named);
  saveXml(root, path);
}

void writeSeeds(const std::string &dir) {
  const std::string base = scratchFolder() + "/seedtree";
  AssetTreeWriter tree(base);
  check(tree.writeAnimations());
  writeText(dir + "/blob.xml", readFile(base + "/assets/editabledirect/animationdefs.xml"));

  XmlElement root("animationdefs");
  XmlElement walk("animationdef");
  walk.setString("name", "walk");
  walk.setString("imagemap", "gridmap");
  walk.setDouble("time", 0.5);
  walk.setInt("extentx1", -10);
  walk.setInt("extentx2", 10);
  for (int i = 0; i < 4; ++i) {
    XmlElement frame("frame");
    frame.setInt("cell", i * 5);
    frame.setDouble("time", 1.0 + i);
    frame.setBool("flipx", i % 2 == 1);
    frame.setFloat("angle", 15.0f * i);
    frame.setFloat("scale", 1.0f + 0.25f * i);
    frame.setBool("interpolate", true);
    frame.setBool("smoothin", i == 0);
    frame.setBool("smoothout", i == 3);
    if (i == 2)
      frame.setString("imagemap", "namedmap");
    walk.addChild(frame);
  }
  root.addChild(walk);
  XmlElement once("animationdef");
  once.setString("name", "once");
  once.setBool("looping", false);
  once.setInt("priority", 3);
  XmlElement still("frame");
  still.setString("cellname", "blob2");
  still.setDouble("time", 0.0);
  once.addChild(still);
  root.addChild(once);
  saveXml(root, dir + "/walk_and_once.xml");
}

void play(Animation *animation) {
  double shares = 0.0;
  for (int i = 0; i < animation->getFrameCount(); ++i) {
    const AnimationFrame *frame = animation->getFrame(i);
    check(frame != nullptr && std::isfinite(frame->timeFraction) && frame->timeFraction >= 0.0);
    shares += frame->timeFraction;
    bool flipX = false, flipY = false;
    float scale = 0, angle = 0, opacity = 0;
    Point2D offset;
    for (float t : {0.0f, 0.01f, 0.5f, 1e9f})
      animation->interpolate(i, t, flipX, flipY, scale, angle, opacity, offset);
  }
  check(animation->getFrameCount() == 0 || std::fabs(shares - 1.0) < 1e-6);
  check(animation->getFrame(animation->getFrameCount()) == nullptr);
  animation->getMaxWidth();
  animation->getMaxHeight();
  animation->markNeeded();

  AnimationPlayer player(nullptr, animation, 1.0);
  for (int step = 0; step < 40; ++step) {
    player.update();
    player.getImageMap();
    player.getCell();
    bool flipX = false, flipY = false;
    float scale = 0, angle = 0, opacity = 0;
    Point2D offset;
    player.getFrameState(flipX, flipY, scale, angle, opacity, offset);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_animationdefs", writeSeeds);
  writeAtlasTable(Paths::getInstance()->getGraphicsFolder() + "imagemaps.xml");
  check(ImageMaps::getImageMap("gridmap") != nullptr);
  Timer::getInstance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeFile(Paths::getInstance()->getEditableDirectFolder() + "animationdefs.xml", data, size);
  AnimationDefs::deleteInstance();
  AnimationDefs *defs = AnimationDefs::getInstance();
  // The definitions' names, read on their own from the same file.
  const std::vector<std::string> names =
      namesDown(Paths::getInstance()->getEditableDirectFolder() + "animationdefs.xml", {"animationdef"});
  check(defs->getAnimationCount() <= (int)names.size());
  for (const std::string &name : names) {
    Animation *animation = AnimationDefs::getAnimation(name);
    check(animation != nullptr && AnimationDefs::getAnimationName(animation) == name);
    play(animation);
  }
  AnimationDefs::deleteInstance();
  return 0;
}
