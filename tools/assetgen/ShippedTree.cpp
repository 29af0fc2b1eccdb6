/*
 * Writes the full asset tree below a base folder by running the separate writers one after another
 * and joining their results into one bool. Order matters, since later levels replace earlier ones
 * of the same name.
 */
#include "ShippedTree.h"

#include <vector>

#include "AssetTreeWriter.h"
#include "CampaignLevels.h"
#include "ClayLevelWriter.h"
#include "ClayUfoLevelWriter.h"
#include "DemoLevelWriter.h"
#include "FarmDemoLevel.h"
#include "GooEndLevel.h"
#include "MedievalDemoLevel.h"
#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "SnowDemoLevel.h"
#include "UnderseaLevelWriter.h"
#include "WaterDemoLevel.h"

namespace ShippedTree {

bool writeDemos(const std::string &baseFolder) {
  bool ok = true;
  for (DemoLevelWriter::Set set : {DemoLevelWriter::OFFICE, DemoLevelWriter::PLAY, DemoLevelWriter::BENCH,
                                   DemoLevelWriter::OFFICE_VARIANTS}) {
    DemoLevelWriter levels(baseFolder, set);
    // The call stands before "&& ok" on purpose: the other way round, one failure would
    // short-circuit and the remaining writers would never run. The lines below keep the same form.
    ok = levels.writeAll() && ok;
  }
  std::vector<std::string> errors;
  ok = OfficeDemo::writeLevels(baseFolder, errors) && ok;
  ok = waterdemo::writeWaterDemoLevels(baseFolder, errors) && ok;
  ok = ClayUfoLevel::write(baseFolder, errors) && ok;
  ok = Paperclip3Demo::writeLevels(baseFolder, errors) && ok;
  ok = SnowDemo::writeLevels(baseFolder, errors) && ok;
  ok = MedievalDemo::writeLevels(baseFolder, errors) && ok;
  ok = UnderseaLevel::write(baseFolder, errors) && ok;
  ok = FarmDemo::write(baseFolder, errors) && ok;
  ok = ClayLevel::write(baseFolder, errors) && ok;
  return ok;
}

bool write(const std::string &baseFolder) {
  AssetTreeWriter writer(baseFolder);
  bool ok = writer.writeAll();
  std::vector<std::string> errors;
  // Every level of the campaign first: the hand-made demos below replace
  // the generated ones of their names.
  ok = CampaignLevels::writeAll(baseFolder, errors) && ok;
  ok = writeDemos(baseFolder) && ok;
  // Kept out of writeDemos, so a caller that writes the demos alone does not get this level.
  ok = GooEndLevel::write(baseFolder, errors) && ok;
  return ok;
}

} // namespace ShippedTree
