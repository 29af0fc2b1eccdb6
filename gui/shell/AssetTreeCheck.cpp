/*
 * Checks that the files and atlas cells the shell needs are there, and gathers one text line per
 * problem instead of stopping at the first. The atlas list comes first, because the atlas and cell
 * checks make sense only when it can be read. The language's string file, the fonts and one binary
 * file are checked whatever became of the list. The report then sends each line to both logs.
 */
#include "shell/AssetTreeCheck.h"

#include <sys/stat.h>

#include "data/DebugLog.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "KEngine.h"
#include "text/Languages.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"

namespace {

// A directory or other special file under the right name counts as missing, since only regular
// files pass.
bool fileExists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void requireFile(const std::string &path, std::vector<std::string> &problems) {
  if (!fileExists(path))
    problems.push_back("Missing asset: " + path);
}

} // namespace

const std::vector<std::string> &toolkitCellNames() {
  static const std::vector<std::string> names = {
      "slicewindow",          "slicegroupboxdark",    "gui_goback",           "gui_checkbox_up_big",
      "gui_checkbox_selected_big", "gui_button",      "gui_button_down",      "gui_slider",
      "gui_slider_button_up", "gui_up_scroll_up",     "gui_up_scroll_down",   "gui_down_scroll_up",
      "gui_down_scroll_down", "gui_left_scroll_up",   "gui_left_scroll_down", "gui_right_scroll_up",
      "gui_right_scroll_down", "scrolling_indicator", "gui_arrow_cursor",     "gui_hand_cursor",
      "gui_carret_cursor"};
  return names;
}

std::vector<std::string> findAssetTreeProblems() {
  std::vector<std::string> problems;
  Paths *paths = Paths::getInstance();

  std::string imageMapsPath = paths->getGraphicsFolder() + "imagemaps.xml";
  bool listReadable = false;
  if (!fileExists(imageMapsPath)) {
    problems.push_back("Missing asset: " + imageMapsPath);
  } else {
    // The start-up's registry has read it already; the list is parsed again
    // only when there is none or it could not read it.
    ImageMaps *made = ImageMaps::getExisting();
    // Stays false when no registry exists yet or when it has not read this very path, which leads
    // to the trial parse below.
    listReadable = made && made->hasReadList(imageMapsPath);
    if (!listReadable) {
      XmlDocument doc;
      doc.loadFile(imageMapsPath);
      listReadable = doc.isLoaded() && doc.getRoot().isValid();
    }
    if (!listReadable)
      problems.push_back("Unreadable asset: " + imageMapsPath);
  }
  // Skipped for a missing or unreadable list, so that one broken file does not also report every
  // toolkit cell as missing.
  if (listReadable) {
    ImageMaps *maps = ImageMaps::getInstance();
    for (const auto &entry : maps->getMaps()) {
      ImageMap *map = entry.second;
      // Atlases that are not drawn need no picture on disk.
      if (map->getSkipDrawing())
        continue;
      std::string base = paths->getGraphicsFolder() + map->getName();
      // Either format will do, so a picture is missing only when both are absent; the message then
      // names the .png. The load test below is reached only for a picture that exists, which gives
      // at most one line per atlas.
      if (!fileExists(base + ".png") && !fileExists(base + ".jpg"))
        problems.push_back("Missing atlas picture: " + base + ".png");
      else if (map->isAlwaysNeeded() && !map->isLoaded())
        problems.push_back("Atlas picture did not load: " + base + ".png");
    }
    for (const std::string &name : toolkitCellNames())
      if (!maps->hasNamedCell(name))
        problems.push_back("Missing atlas cell: " + name);
  }

  // Only the current language's string file is required, not those of the other languages.
  requireFile(paths->getStringsFolder() + Languages::stringFileName(Languages::getInstance()->getLanguage()),
              problems);
  requireFile(paths->getFontsFolder() + "popbold.ttf", problems);
  requireFile(paths->getFontsFolder() + "ar.ttf", problems);
  requireFile(paths->getEditableDirectFolder() + "andfontofse.bin", problems);
  return problems;
}

int reportAssetTreeProblems() {
  std::vector<std::string> problems = findAssetTreeProblems();
  for (const std::string &problem : problems) {
    DebugLog::getInstance()->write(problem);
    // The text goes in as an argument, so a percent sign in a path is not taken for a format code.
    logMessage("%s", problem.c_str());
  }
  return (int)problems.size();
}
