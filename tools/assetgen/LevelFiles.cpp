/*
 * Builds the XML rows and box shapes that level writers share, and saves them to disk.
 * saveMultiLevel makes one row per SubLevel with subLevelRow and hands the finished root to
 * saveXml, which reports trouble through fail. A failed save leaves its text in the caller's error
 * list and returns false.
 */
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
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"

namespace fs = std::filesystem;

namespace LevelFiles {

void fail(std::vector<std::string> &errors, const std::string &text) {
  errors.push_back(text);
  fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
}

bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors) {
  std::error_code ignored;
  // A failure here is not reported by itself, since saving into a missing folder fails below and
  // gives the error.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (doc.saveFile(path))
    return true;
  fail(errors, "cannot write " + path);
  return false;
}

// All seven shared instances go together, so none is left holding data read from another tree.
void releaseRegistries() {
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
  SkeletonManager::deleteInstance();
}

// A 200 by 100 box gives h = 0.25, so its corners lie at x of -0.5 and 0.5 and y of -0.25 and
// 0.25. The width must not be zero.
boost::shared_ptr<ShapeDef> boxShape(double width, double height) {
  const double h = height / width * 0.5;
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (const Point2D &p : {Point2D(-0.5, -h), Point2D(0.5, -h), Point2D(0.5, h), Point2D(-0.5, h)})
    shape->addPoint(p, true);
  return shape;
}

// The fudge values and triggerspecial are the same for every row; the other keys come from the
// SubLevel.
XmlElement subLevelRow(const SubLevel &sub) {
  XmlElement level("level");
  level.setString("name", sub.name);
  level.setDouble("mantissa", sub.mantissa);
  level.setInt("exponent", sub.exponent);
  level.setString("transfilter", sub.filter);
  level.setDouble("fudge_mantissa", 1.0);
  level.setInt("fudge_exponent", 0);
  level.setDouble("posx", sub.posX);
  level.setDouble("posy", sub.posY);
  level.setInt("triggerarea", sub.triggerArea);
  level.setInt("triggerspecial", -1);
  level.setBool("gootostart", sub.gooToStart);
  level.setBool("gootostartresume", sub.gooToStartResume);
  return level;
}

bool saveMultiLevel(const std::string &name, const std::vector<SubLevel> &levels, std::vector<std::string> &errors,
                    const std::string &music) {
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", music);
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  // Rows follow the order of the list. An empty list still saves a file, with no level rows.
  for (const SubLevel &level : levels) {
    XmlElement row = subLevelRow(level);
    root.addChild(row);
  }
  return saveXml(root, MultiLevel::makeFilePath(name), errors);
}

} // namespace LevelFiles
