/*
 * Writes the paperclip world's first multi-level, which has a single sub-level, and supplies the
 * scripts and texts it refers to. The multi-level file is built as an XML tree and saved first;
 * the sub-level's room is then left to OfficeDemo::writeSideRoomAs. File, scripts and strings are
 * tied together only by names in text, so a renamed function or key has to change on both sides.
 */
#include "Paperclip3Demo.h"

#include <cstdio>
#include <filesystem>

#include "DemoLevelPieces.h"
#include "OfficeDemoLevel.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "world/MultiLevel.h"

namespace fs = std::filesystem;

namespace Paperclip3Demo {

bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  // Comes before makeFilePath, which is given only the level's name and not the base folder.
  DemoLevelPieces::pointAtTree(baseFolder);

  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  // The tip, comic and music attributes name Lua functions defined in levelScripts below, and
  // smallfailstring is a key in strings. The compiler cannot notice a mismatch.
  root.setString("tipscriptfunction", "tips_pc_paperclip3part1");
  root.setString("comicstartfunction", "comicstart_pc_paperclip3part1");
  root.setString("smallfailstring", "pc_paperclip3part1_fail");
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_pc_paperclip3part1");
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  XmlElement level("level");
  // The same constant is passed to writeSideRoomAs at the end, so this entry and the room's own
  // files share one name.
  level.setString("name", kSubLevelName);
  level.setDouble("mantissa", 5.0);
  level.setInt("exponent", -1);
  level.setString("transfilter", "none");
  level.setDouble("fudge_mantissa", 1.0);
  level.setInt("fudge_exponent", 0);
  level.setDouble("posx", 0.0);
  level.setDouble("posy", 0.0);
  level.setInt("triggerarea", 600);
  level.setInt("triggerspecial", -1);
  level.setBool("gootostart", false);
  level.setBool("gootostartresume", true);
  root.addChild(level);

  const std::string path = MultiLevel::makeFilePath(kMultiLevelName);
  std::error_code ignored;
  // The error code keeps this call from throwing on failure. If the folder could not be made,
  // saveFile fails and that is what gets reported.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (!doc.saveFile(path)) {
    // The failure goes both to the caller's list and to stderr, and the side room is then not
    // written.
    errors.push_back("cannot write " + path);
    fprintf(stderr, "munch_assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return OfficeDemo::writeSideRoomAs(baseFolder, kSubLevelName, errors);
}

// The text is Lua, so notes inside it need Lua's own comment marks. The comic function does
// nothing where createComic is not defined, because an undefined global is nil and counts as
// false.
const char *levelScripts() {
  return R"LUA(
-- The paperclip world's first level: its comic, tip and songs. Its room's
-- arrow is the generated first levels' own script.

function comicstart_pc_paperclip3part1()
  if createComic then
    createComic("pc_paperclip3part1_start", 3)
  end
end

function tips_pc_paperclip3part1()
  clearTipVars()
  setTipTitle("tip_pc_paperclip3part1_title")
  setTipText("tip_pc_paperclip3part1_text")
  tipAddEatEntity("crayon_base", 1, 1, 1, 1, 1)
  tipAddEatEntity("eraser_base", 1, 1, 1, 1, 1)
  tipAddDontEatEntity("office_worker_base", 1, 1, 1, 1, 1)
end

function levelmusic_pc_paperclip3part1()
  addAllowedSong("song_c")
  addAllowedSong("song_f")
end

function pc_paperclip3part1_multilevelscript()
  activateTipWindow()
end
)LUA";
}

const std::vector<std::pair<const char *, const char *>> &strings() {
  // Built on the first call and kept for the whole run, so callers may hold on to the reference.
  static const std::vector<std::pair<const char *, const char *>> list = {
      {"pc_paperclip3part1_level", "Paperclip Pile"},
      // Its tip's title and text are the first world's first tip, which
      // names the controls.
      {"pc_paperclip3part1_fail", "Nothing in the pile is small enough for you any more."},
  };
  return list;
}

} // namespace Paperclip3Demo
