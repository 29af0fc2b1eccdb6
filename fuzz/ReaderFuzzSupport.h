#pragma once

// What the fuzzers of the settings, save and data files share: a program
// folder and a user folder of their own below one scratch folder, with the
// asset tree's folders made empty, and the user folder emptied between
// inputs so that what one input left (a moved-aside ".bad" file, a save it
// wrote) never reaches the next.

#include "FuzzSupport.h"
#include "KMiscTools.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

namespace readerfuzz {

using fuzzsupport::check;
using fuzzsupport::writeFile;
using fuzzsupport::writeText;

// <tmp>/<target>_XXXXXX, made on first use and removed when the run ends.
inline const std::string &scratchFolder(const char *target = "fuzz_reader") {
  static const std::string folder = fuzzsupport::makeTempFolderRemovedAtExit(target);
  return folder;
}

inline std::string userFolder() { return Paths::getInstance()->getUserFolder(); }

inline std::string readFile(const std::string &path) {
  std::string bytes;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    return bytes;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.append(buffer, n);
  fclose(f);
  return bytes;
}

inline bool exists(const std::string &path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// A document of this root written to path, or the run stops.
inline void saveXml(XmlElement &root, const std::string &path) {
  XmlDocument document;
  document.setRoot(root);
  check(document.saveFile(path));
}

inline void collectNames(XmlElement &parent, const std::vector<const char *> &tags, size_t depth,
                         std::vector<std::string> &names) {
  for (XmlElement child = parent.nextChild(tags[depth]); child.isValid(); child = parent.nextChild(tags[depth])) {
    std::string name;
    if (depth + 1 < tags.size())
      collectNames(child, tags, depth + 1, names);
    else if (child.getString("name", name) == 0)
      names.push_back(name);
  }
}

// The names the file at path gives the elements down these tags from its
// root ({"imagemap", "cell"}: every cell of every map), read on their own,
// in file order; none when the file does not load.
inline std::vector<std::string> namesDown(const std::string &path, std::initializer_list<const char *> tags) {
  std::vector<std::string> names;
  XmlDocument document;
  document.loadFile(path);
  if (!document.isLoaded() || tags.size() == 0)
    return names;
  XmlElement root = document.getRoot();
  collectNames(root, std::vector<const char *>(tags), 0, names);
  return names;
}

// Removes every file of the user folder.
inline void clearUserFolder() {
  std::error_code ignored;
  for (const auto &entry : std::filesystem::directory_iterator(userFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

// Quiet logs; the program folder <scratch>/base holds the asset tree's
// folders, empty, and the user folder lies in <scratch>/user. With
// MUNCH_FUZZ_SEEDS=<dir> the seed writer fills that folder and the program
// ends.
template <typename SeedWriter>
void setUp(const char *target, SeedWriter writeSeeds) {
  const std::string &scratch = scratchFolder(target);
  const std::string base = scratch + "/base/";
  for (const char *sub : {"assets/built/graphics", "assets/built/sounds",
                          "assets/editabledirect/strings", "assets/editabledirect/levels"})
    std::filesystem::create_directories(base + sub);
  KMiscTools::initialize();
  KMiscTools::setBasePath(base.c_str());
  Paths::deleteInstance();
  fuzzsupport::startFileFuzzer(scratch + "/user", writeSeeds);
  Paths::deleteInstance();
  std::filesystem::create_directories(userFolder());
}

} // namespace readerfuzz
