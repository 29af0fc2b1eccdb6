// Reads arbitrary bytes as the settings file of a level with the content of
// the demo multi-level's first room (nine layers), through the level loader,
// then draws the level's passes, whose layers the settings choose. Whatever
// the file holds, the level's lists must match what its layers hold, and the
// process-wide record state must be as before. With MUNCH_FUZZ_SEEDS=<dir>
// it writes the demo rooms' settings files and a few others, then exits.
#include "LevelFuzzSupport.h"

#include "world/Camera.h"
#include "world/ViewParams.h"

using namespace levelfuzz;

namespace {

const char *const kLevel = "fuzzsettings";

void writeSeeds(const std::string &dir) {
  for (const char *room : DemoLevels::kMultiLevelParts)
    copyDemoFile(std::string(room) + ".xml", dir);
  const std::pair<const char *, std::string> seeds[] = {
      {"four.xml", settingsXml(4)},
      {"one_topdown.xml", settingsXml(1, "topdown")},
      {"nine_air.xml", settingsXml(9, "sidescrollair")},
      {"sidescroll.xml",
       "<level sidescroll=\"true\" arttype=\"clay\" waterlevel=\"300\" hasairsky=\"true\""
       " skycolourtype=\"2\" airskybottomworldy=\"1500\" hasbackgroundcolour=\"true\""
       " backgroundr=\"0.2\" backgroundg=\"0.4\" backgroundb=\"0.6\" smallscreenzoommod=\"1.5\""
       " sszoomreducesspeedrat=\"0.5\" forcewaterleveldrag=\"true\" scaleAttraction=\"2\""
       " dontshrinkplayerondamage=\"true\" levelgrowthcurvedamageratio=\"0.5\""
       " usetopdownufo=\"true\" growthrate=\"0.2\" mprb=\"false\"><elementengine>"
       "<layer name=\"back\" parx=\"0.25\" pary=\"0.5\" horlock=\"true\" drawabove=\"true\"/>"
       "<layer name=\"front\" sorteddraw=\"true\"><goostart x=\"5\" y=\"6\" area=\"900\""
       " singleplayer=\"true\" multiplayer1=\"true\" entitytype=\"3\"/></layer>"
       "</elementengine></level>"},
      {"no_layers.xml", "<level viewtype=\"topdown\"><elementengine/></level>"},
      {"empty.xml", "<level/>"},
  };
  for (const auto &seed : seeds)
    writeText(dir + "/" + seed.first, seed.second);
}

// Every pass, in the play screen's order.
void drawPasses(ElementEngine &engine) {
  Camera camera;
  camera.setVisibility(1.0);
  const ViewParams params;
  engine.drawBackdrop(&camera, 0, 0, 800, 600, params);
  engine.drawFarBackLayer0(&camera, 0, 0, 800, 600, params);
  engine.drawFarBackLayer1(&camera, 0, 0, 800, 600, params);
  engine.drawFarBackLayer2(&camera, 0, 0, 800, 600, params);
  engine.drawFarBackLayersRest(&camera, 0, 0, 800, 600, params);
  engine.drawFarBackWaterPass(&camera, 0, 0, 800, 600, params);
  engine.drawLayersBeforeBackWater(&camera, 0, 0, 800, 600, params);
  engine.drawBackWater(&camera, 0, 0, 800, 600, params);
  engine.drawLayerAfterBackWater1(&camera, 0, 0, 800, 600, params);
  engine.drawLayerAfterBackWater2(&camera, 0, 0, 800, 600, params);
  engine.drawLayersBeforeFrontWaterFade(&camera, 0, 0, 800, 600, params);
  engine.drawLayersBeforeFrontWater(&camera, 0, 0, 800, 600, params);
  engine.drawFrontWaterPass(&camera, 0, 0, 800, 600, params);
  engine.drawLayersAfterFrontWater(&camera, 0, 0, 800, 600, params);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_levelsettings");
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
  writeText(levelsFolder() + kLevel + ".bin",
            readFile(levelsFolder() + DemoLevels::kMultiLevelParts[0] + ".bin"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const Snapshot before = Snapshot::take();
  writeFile(levelsFolder() + kLevel + ".xml", data, size);

  Level *level = loadLevel(kLevel);
  check(level->getName() == kLevel);
  checkLevel(*level);
  drawPasses(*level->getElementEngine());
  delete level;

  endRun(before);
  return 0;
}
