/*
 * Builds the game's folder paths once, on the first getInstance(), and lists folders in a fixed
 * order. KMiscTools::initialize() runs before the path functions are asked for anything. After
 * deleteInstance() the next getInstance() works the paths out again.
 */
#include "data/Paths.h"

#include "KMiscTools.h"

#include <algorithm>

Paths *Paths::s_instance = nullptr;

Paths *Paths::getInstance() {
  if (!s_instance)
    s_instance = new Paths();
  return s_instance;
}

void Paths::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Paths::Paths() {
  KMiscTools::initialize();
  m_productName = "munchora5";
  m_makerName = "vuzuvudadov";
  // The engine's path functions share one buffer: copy each result at once.
  m_userFolder = KMiscTools::getPreferencesFolder(m_makerName.c_str(), m_productName.c_str());

  const std::string assets = "assets\\";
  const std::string built = assets + "built\\";
  const std::string editable = assets + "editabledirect\\";
  m_graphicsFolder = KMiscTools::makeFilePath((built + "graphics\\").c_str());
  m_soundsFolder = KMiscTools::makeFilePath((built + "sounds\\").c_str());
  m_editableDirectFolder = KMiscTools::makeFilePath(editable.c_str());
  m_stringsFolder = KMiscTools::makeFilePath((editable + "strings\\").c_str());
  m_scriptsFolder = KMiscTools::makeFilePath((editable + "scripts\\").c_str());
  m_levelsFolder = KMiscTools::makeFilePath((editable + "levels\\").c_str());
  m_fontsFolder = KMiscTools::makeFilePath((editable + "fonts\\").c_str());
}

namespace {

bool collectFile(const char *name, bool isFolder, void *userData) {
  if (!isFolder)
    static_cast<std::vector<std::string> *>(userData)->push_back(name);
  return true;
}

} // namespace

// The names are gathered in a vector of their own so that the sort leaves earlier entries of out
// in place: with "z" already in out, a folder holding "b" and "a" gives "z", "a", "b".
void Paths::listFiles(std::string folder, std::vector<std::string> &out) {
  std::vector<std::string> names;
  KMiscTools::enumerateFolder(folder.c_str(), collectFile, &names);
  // std::string compares bytes as unsigned values: "A.txt" < "a.txt" < "b.txt".
  std::sort(names.begin(), names.end());
  out.insert(out.end(), names.begin(), names.end());
}
