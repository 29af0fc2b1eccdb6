#include "LevelFiles.h"

#include <cstdio>
#include <filesystem>

#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/SkeletonManager.h"

namespace fs = std::filesystem;

namespace LevelFiles {

void fail(std::vector<std::string> &errors, const std::string &text) {
  errors.push_back(text);
  fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
}

bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (doc.saveFile(path))
    return true;
  fail(errors, "cannot write " + path);
  return false;
}

void releaseRegistries() {
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
  SkeletonManager::deleteInstance();
}

} // namespace LevelFiles
