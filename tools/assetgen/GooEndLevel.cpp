/*
 * Writes the wrapper file that describes a one-room level, then has the office demo build the room
 * itself under this level's sub-level name. The name in the wrapper and the one passed to the room
 * writer must stay the same, or the level would refer to a room that was not written.
 */
#include "GooEndLevel.h"

#include <filesystem>

#include "DemoLevelPieces.h"
#include "OfficeDemoLevel.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "world/MultiLevel.h"

namespace GooEndLevel {

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  // Has to come first: makeFilePath below is given only the level's name, not the folder.
  DemoLevelPieces::pointAtTree(baseFolder);

  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_default");
  root.setString("comicendfunction", kComicEndFunction);
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  XmlElement level("level");
  level.setString("name", kSubLevelName);
  level.setDouble("mantissa", 5.0);
  level.setInt("exponent", -1);
  level.setString("transfilter", "none");
  level.setDouble("fudge_mantissa", 1.0);
  level.setInt("fudge_exponent", 0);
  level.setDouble("posx", -200.0);
  level.setDouble("posy", 0.0);
  level.setInt("triggerarea", kTriggerArea);
  level.setInt("triggerspecial", -1);
  level.setBool("gootostart", false);
  level.setBool("gootostartresume", true);
  root.addChild(level);

  const std::string path = MultiLevel::makeFilePath(kName);
  // A failure to create the folder is not reported here; it shows up when the save fails.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (!doc.saveFile(path)) {
    errors.push_back("cannot write " + path);
    return false;
  }
  // If the room fails, the wrapper saved above stays on disk.
  return OfficeDemo::writeSideRoomAs(baseFolder, kSubLevelName, errors);
}

} // namespace GooEndLevel
