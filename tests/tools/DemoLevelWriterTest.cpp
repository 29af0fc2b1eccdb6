/*
 * Runs the asset tree writer and the demo level writer into a temporary folder and checks the
 * result from three sides: which files appear, whether repeated runs give identical bytes, and
 * whether a hand-built set of elements survives the trip through the binary content file. The
 * fixture gives each test its own folder and releases the engine's shared instances afterwards, so
 * no test works with definitions or paths left by another. The content test needs the tree written
 * first, since it takes pictures and an entity definition from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "AssetTreeWriter.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/Layer.h"
#include "world/MultiLevel.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, the
// same as an empty file.
std::string readBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Relative path to bytes of every file below the folder.
std::map<std::string, std::string> filesBelow(const std::string &folder) {
  // Keys are relative to the folder, so trees written under different roots can be compared entry
  // by entry.
  std::map<std::string, std::string> files;
  // Throws if the folder does not exist, which fails the test.
  for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path().string());
  return files;
}

// A generated tree in a folder of the test's own, the engine's base path on
// it; the registries the writers fill are released after each test.
class DemoLevelWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/demowriter_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Set only once the folder exists; TearDown takes an empty m_dir to mean there is nothing to
    // remove.
    m_dir = pattern;
    // Changed before the old log instance is dropped, so a log created later is created with the
    // new value in place.
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    DebugLog::deleteInstance();
  }
  // Runs even when SetUp fails. The instances are released before the folder they were working on
  // is deleted.
  void TearDown() override {
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    AnimationDefs::deleteInstance();
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // The whole tree below base/, demo levels included.
  bool writeTree(const std::string &base) {
    AssetTreeWriter tree(base);
    DemoLevelWriter levels(base);
    // The result is kept and combined afterwards, with the levels' call on the left of the &&, so
    // the levels are written even when the tree reports a failure.
    bool ok = tree.writeAll();
    return levels.writeAll() && ok;
  }

  std::string m_dir;
};

TEST_F(DemoLevelWriterTest, WritesWhereTheGameLooksAndNothingElse) {
  ASSERT_TRUE(writeTree(m_dir + "/game"));
  // The writer leaves the engine on the tree: the game's own paths.
  const std::string levels = Paths::getInstance()->getLevelsFolder();
  EXPECT_EQ(levels, m_dir + "/game/assets/editabledirect/levels/");
  // One file for the multi-level itself, then an .xml and a .bin for each of its parts.
  std::vector<std::string> expected = {MultiLevel::makeFilePath(DemoLevels::kMultiLevelName)};
  for (const char *name : DemoLevels::kMultiLevelParts) {
    expected.push_back(levels + name + ".xml");
    expected.push_back(levels + name + ".bin");
  }
  std::vector<std::string> found;
  for (const fs::directory_entry &entry : fs::recursive_directory_iterator(levels))
    if (entry.is_regular_file())
      found.push_back(entry.path().string());
  // Directory iteration has no defined order, so both lists are sorted; the comparison then fails
  // on a missing file as well as on an extra one.
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
}

TEST_F(DemoLevelWriterTest, TwoRunsWriteTheSameBytes) {
  ASSERT_TRUE(writeTree(m_dir + "/first"));
  // The second tree has another base path, so a path that found its way into the output would show
  // up as a difference.
  ASSERT_TRUE(writeTree(m_dir + "/second"));
  // Again over the first: replaced in place, still the same.
  ASSERT_TRUE(writeTree(m_dir + "/first"));
  const std::map<std::string, std::string> first = filesBelow(m_dir + "/first/assets/editabledirect/levels");
  const std::map<std::string, std::string> second = filesBelow(m_dir + "/second/assets/editabledirect/levels");
  // The multi-level file plus two files per part. Without this, an empty folder would pass the
  // loop below.
  EXPECT_EQ(first.size(), 1 + 2 * DemoLevels::kMultiLevelPartCount);
  for (const auto &file : first) {
    ASSERT_EQ(second.count(file.first), 1u) << file.first;
    // A plain truth check, so a mismatch prints the file's name and not two whole binary contents.
    EXPECT_TRUE(file.second == second.at(file.first)) << file.first;
  }
}

// The container takes each layer's elements in any order, puts them into
// their kinds' sections and starts the running values afresh for each
// section, as the game's reader does.
TEST_F(DemoLevelWriterTest, ContentFileSortsElementsIntoTheirSections) {
  ASSERT_TRUE(writeTree(m_dir + "/game"));
  // Brings up the picture registry before the decorations below ask for pictures by name.
  ImageMaps::getInstance();

  auto decoration = [](const char *cell, double x) {
    boost::shared_ptr<ElementDecoration> d = boost::make_shared<ElementDecoration>();
    d->setPictureByName(cell);
    d->setPosition(Point2D(x, 10));
    d->setWidth(40);
    return d;
  };
  // Owns the elements. The layers hold raw pointers, so kept has to live until writeLevelContent
  // has returned.
  std::vector<boost::shared_ptr<Element>> kept;
  std::vector<std::vector<Element *>> layers(2);
  auto put = [&](int layer, const boost::shared_ptr<Element> &element) {
    // The priority is the element's index in its layer, taken before it is added: water gets 0,
    // the plant 1, the cloud 2.
    element->setPriority(static_cast<int>(layers[layer].size()));
    kept.push_back(element);
    layers[layer].push_back(element.get());
  };
  // The first layer in reverse section order, with a start that belongs to
  // the settings file.
  put(0, boost::make_shared<ElementWater>());
  put(0, decoration("scenery_plant", 25.5));
  put(0, decoration("scenery_cloud", -12.25));
  // A clone, so setting its priority leaves the registry's own definition alone.
  put(0, ElementEntityDefs::getInstance()->find("pc_ant_base")->cloneShared());
  put(0, boost::make_shared<ElementPointList>());
  put(0, boost::make_shared<ElementPath>());
  put(0, boost::make_shared<ElementDefinedArea>());
  put(0, boost::make_shared<ElementSnow>());
  put(0, boost::make_shared<ElementGooStart>());
  put(0, boost::make_shared<ElementWall>());
  put(0, boost::make_shared<ElementWall>());
  // The second starts with the picture the first ended with.
  put(1, decoration("scenery_cloud", 7.5));
  // If the running picture were carried over from the first layer, the cloud at 7.5 could be
  // written as unchanged, and a reader that starts afresh would not know its picture.
  put(1, decoration("scenery_cabinet", 8));

  const std::string path = m_dir + "/content.bin";
  ASSERT_TRUE(writeLevelContent(path, 7, layers));

  // The head: the version and each picture once, in order of first use.
  BinaryFile head;
  ASSERT_TRUE(head.openForRead(path));
  EXPECT_EQ(head.readInt(), 7);
  // Four decorations but three names, since both layers use scenery_cloud.
  ASSERT_EQ(head.readInt(), 3);
  EXPECT_EQ(head.readString(), "scenery_plant");
  EXPECT_EQ(head.readString(), "scenery_cloud");
  EXPECT_EQ(head.readString(), "scenery_cabinet");

  // A second handle starts again at the beginning, because head has already moved past the version
  // and the names.
  BinaryFile file;
  ASSERT_TRUE(file.openForRead(path));
  ElementEngine engine(nullptr);
  engine.setEditing(true);
  // Two layers, to match the two that were written.
  engine.addLayer();
  engine.addLayer();
  // The version is read here and passed on, so readBinary takes over at the picture names.
  const int version = file.readInt();
  engine.readBinary(file, version, nullptr);
  EXPECT_TRUE(file.ok());
  // Reads one value more than was written: the stream must still be good before this and failed
  // after it, which shows that readBinary left no whole integer behind.
  file.readInt();
  EXPECT_FALSE(file.ok()) << "the file ends after the last section";

  std::map<int, int> kinds;
  std::vector<Element *> first;
  // Two queries together cover the layer. An element returned by both would be counted twice and
  // upset the totals.
  engine.getLayer(0)->collectAlwaysUpdated(first);
  std::vector<boost::shared_ptr<Element>> decorations;
  engine.getLayer(0)->collectDecorations(-1000, -1000, 1000, 1000, decorations);
  for (Element *element : first)
    kinds[element->getElementType()]++;
  for (const boost::shared_ptr<Element> &element : decorations)
    kinds[element->getElementType()]++;
  // Eleven elements were put into the layer and ten come back; the one absent is the goo start.
  const std::map<int, int> expected = {
      {Element::TYPE_WALL, 2},       {Element::TYPE_SNOW, 1},   {Element::TYPE_DEFINED_AREA, 1},
      {Element::TYPE_PATH, 1},       {Element::TYPE_POINT_LIST, 1}, {Element::TYPE_ENTITY, 1},
      {Element::TYPE_DECORATION, 2}, {Element::TYPE_WATER, 1}};
  EXPECT_EQ(kinds, expected);

  // Emptied because it still holds the first layer's decorations.
  decorations.clear();
  engine.getLayer(1)->collectDecorations(-1000, -1000, 1000, 1000, decorations);
  ASSERT_EQ(decorations.size(), 2u);
  // Keyed by x, so the order in which the layer returns the decorations does not matter. Both 7.5
  // and 8 are exact in binary, so comparing them for equality is sound.
  std::map<double, std::string> pictures;
  for (const boost::shared_ptr<Element> &element : decorations) {
    ElementDecoration *d = static_cast<ElementDecoration *>(element.get());
    pictures[d->getX()] = d->getVisualSource().getImageName();
  }
  EXPECT_EQ(pictures, (std::map<double, std::string>{{7.5, "scenery_cloud"}, {8, "scenery_cabinet"}}));
}

} // namespace
