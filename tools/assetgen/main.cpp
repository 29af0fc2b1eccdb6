#include <cstdio>

#include "AssetTreeWriter.h"
#include "CampaignLevels.h"
#include "ClayLevelWriter.h"
#include "ClayUfoLevelWriter.h"
#include "DemoLevelWriter.h"
#include "GooEndLevel.h"
#include "MedievalDemoLevel.h"
#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "SnowDemoLevel.h"
#include "UnderseaLevelWriter.h"
#include "FarmDemoLevel.h"
#include "WaterDemoLevel.h"
#include "data/DebugLog.h"

// Writes the asset tree the program reads below the given folder, the one
// the program runs from: munch_assetgen build
int main(int argc, char **argv) {
  if (argc != 2 || !argv[1][0]) {
    fprintf(stderr, "usage: %s <output base folder>\n", argc > 0 ? argv[0] : "munch_assetgen");
    return 2;
  }
  // The game's registries that the level writer fills log as they load;
  // that log belongs to the game's own runs in the player's folder.
  DebugLog::setVerbose(true);
  AssetTreeWriter writer(argv[1]);
  bool ok = writer.writeAll();
  std::vector<std::string> errors;
  // Every level of the campaign first: the hand-made demos below replace
  // the generated ones of their names.
  ok = CampaignLevels::writeAll(argv[1], errors) && ok;
  // The levels name the pictures, animations and creatures written above.
  for (DemoLevelWriter::Set set : {DemoLevelWriter::OFFICE, DemoLevelWriter::PLAY, DemoLevelWriter::BENCH,
                                   DemoLevelWriter::OFFICE_VARIANTS}) {
    DemoLevelWriter levels(argv[1], set);
    ok = levels.writeAll() && ok;
  }
  ok = OfficeDemo::writeLevels(argv[1], errors) && ok;
  {
    std::vector<std::string> errors;
    ok = waterdemo::writeWaterDemoLevels(argv[1], errors) && ok;
  }
  ok = ClayUfoLevel::write(argv[1], errors) && ok;
  ok = Paperclip3Demo::writeLevels(argv[1], errors) && ok;
  ok = SnowDemo::writeLevels(argv[1], errors) && ok;
  ok = MedievalDemo::writeLevels(argv[1], errors) && ok;
  ok = UnderseaLevel::write(argv[1], errors) && ok;
  ok = FarmDemo::write(argv[1], errors) && ok;
  ok = ClayLevel::write(argv[1], errors) && ok;
  ok = GooEndLevel::write(argv[1], errors) && ok;
  if (!ok)
    return 1;
  printf("Asset tree written below %s\n", argv[1]);
  return 0;
}
