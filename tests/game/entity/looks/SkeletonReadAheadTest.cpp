#include "game/entity/looks/SkeletonTestSupport.h"

#include "atlas/MipSet.h"
#include "data/BinaryFile.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonReader.h"
#include "support/LogCapture.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace skeltest;

namespace {

std::string describe(SkeletonManager &manager, const std::vector<std::string> &names) {
  std::string out = "count " + std::to_string(manager.getSkeletonCount()) + "\n";
  for (const std::string &name : names)
    if (Skeleton *s = manager.getSkeleton(name))
      out += describeSkeleton(*s);
  return out;
}

// Cells of pictures the registry has ("body" on levels 1-3, "head") and one
// it lacks, on two bones; a size-framed cell; tracks on both bones.
SkeletonSpec pictured(const std::string &name) {
  BoneSpec root = bone("root", 10.0f, 5.0f);
  root.tracks = {TrackSpec{"walk", {key(0.0f, 1.0f), key(0.5f, 2.0f)}}};
  CellSpec body;
  body.pictureName = "body";
  body.drawOrder = 2;
  CellSpec ghost;
  ghost.pictureName = "ghost";
  ghost.x = 3.5f;
  root.cells = {body, ghost};
  BoneSpec arm = bone("arm", 90.0f, 10.0f);
  arm.tracks = {TrackSpec{"run", {key(0.25f, 4.0f)}}};
  CellSpec head;
  head.pictureName = "head";
  head.colourIndex = 2;
  CellSpec framed;
  framed.pictureName = "body";
  framed.sizeFrames = true;
  arm.cells = {head, framed};
  root.children = {arm};
  return skeleton(name, root);
}

const char *kImageMaps = "<imagemaps>\n"
                         "  <imagemap name=\"parts\" width=\"256\" height=\"256\">\n"
                         "    <cell name=\"body_dip1\" x1=\"0\" y1=\"0\" x2=\"64\" y2=\"64\"/>\n"
                         "    <cell name=\"body_dip3\" x1=\"64\" y1=\"0\" x2=\"80\" y2=\"16\"/>\n"
                         "    <cell name=\"head\" x1=\"0\" y1=\"64\" x2=\"32\" y2=\"96\"/>\n"
                         "  </imagemap>\n"
                         "</imagemaps>\n";

class SkeletonReadAheadTest : public SkeletonFolderTest {
protected:
  void SetUp() override {
    SkeletonFolderTest::SetUp();
    const std::string graphics = Paths::getInstance()->getGraphicsFolder();
    ASSERT_EQ(std::system(("mkdir -p '" + graphics + "'").c_str()), 0);
    std::ofstream(graphics + "imagemaps.xml") << kImageMaps;
  }
  // The debug log's lines after the marker line, without their numbers.
  std::string linesAfter(const std::string &marker) {
    const std::string log = debugLog();
    const size_t at = log.find(" " + marker + "\n");
    if (at == std::string::npos)
      return "no marker";
    std::istringstream in(log.substr(at + marker.size() + 2));
    std::string out, line;
    while (std::getline(in, line))
      out += line.substr(line.find(' ') + 1) + "\n";
    return out;
  }
};

// Read ahead or in place, the manager ends the same: the same skeletons,
// the same pictures of the one registry, the same lines in both logs. Only a
// whole file is taken from the reading ahead; any fault is read again in
// place, where its lines belong.
TEST_F(SkeletonReadAheadTest, AheadAndInPlaceMakeTheSameManagerAndLines) {
  const std::vector<SkeletonSpec> two = {pictured("dragon"), pictured("hippo")};
  const struct Case {
    const char *what;
    std::function<void(const std::string &)> write; // none: no file
    bool taken;
  } cases[] = {
      {"two whole skeletons", [&](const std::string &p) { ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two)); },
       true},
      {"no skeletons", [](const std::string &p) { ASSERT_TRUE(SkeletonFileWriter::writeFile(p, {})); }, true},
      {"missing file", nullptr, false},
      {"truncated in the second skeleton",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         ASSERT_EQ(truncate(p.c_str(), fileSize(p) - 10), 0);
       },
       false},
      {"count one more than the records",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         overwriteInt(p, 0, 3);
       },
       false},
      {"negative string length",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         overwriteInt(p, 4, -5);
       },
       false},
  };
  const std::vector<std::string> names = {"dragon", "hippo"};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.write)
      c.write(m_path);
    // One registry for both, so that pictures compare by address.
    ImageMaps::getInstance();
    std::string made[2], lines[2];
    std::vector<std::string> sdlLines[2];
    for (int ahead = 0; ahead < 2; ++ahead) {
      const std::string marker = ahead ? "ahead" : "in place";
      DebugLog::getInstance()->write(marker);
      LogCapture log;
      if (ahead)
        SkeletonManager::readAhead();
      made[ahead] = describe(*SkeletonManager::getInstance(), names);
      EXPECT_EQ(SkeletonManager::tookReadAhead(), ahead && c.taken);
      lines[ahead] = linesAfter(marker);
      sdlLines[ahead] = log.lines;
      SkeletonManager::deleteInstance();
    }
    EXPECT_EQ(made[1], made[0]);
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(sdlLines[1], sdlLines[0]);
    if (made[0].find("skeleton dragon") != std::string::npos) {
      // The pictures the registry has are found, the one it lacks is not,
      // and the levels follow from them.
      EXPECT_NE(made[0].find("skeleton dragon 0 0 0 levels 0-3 1\n"), std::string::npos) << made[0];
      EXPECT_NE(made[0].find("cell body 0x"), std::string::npos) << made[0];
      EXPECT_NE(made[0].find("cell head 0x"), std::string::npos) << made[0];
      EXPECT_NE(made[0].find("cell ghost 0 "), std::string::npos) << made[0];
    }
  }
}

// A reading ahead is taken only by a manager of its file: one dropped
// unread leaves the next manager to read in place, and a manager whose
// folder moved meanwhile reads its own file.
TEST_F(SkeletonReadAheadTest, AReadingAheadIsTakenOnlyForItsOwnFile) {
  ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, {pictured("dragon")}));
  SkeletonManager::readAhead();
  SkeletonManager::deleteInstance();
  EXPECT_NE(SkeletonManager::getInstance()->getSkeleton("dragon"), nullptr);
  EXPECT_FALSE(SkeletonManager::tookReadAhead());
  SkeletonManager::deleteInstance();

  SkeletonManager::readAhead();
  const std::string other = m_dir + "/moved/";
  ASSERT_EQ(std::system(("mkdir -p '" + other + "assets/editabledirect'").c_str()), 0);
  KMiscTools::setBasePath(other.c_str());
  Paths::deleteInstance();
  ASSERT_TRUE(SkeletonFileWriter::writeFile(Paths::getInstance()->getEditableDirectFolder() + "skeletons.bin",
                                            {pictured("hippo")}));
  SkeletonManager *manager = SkeletonManager::getInstance();
  EXPECT_FALSE(SkeletonManager::tookReadAhead());
  EXPECT_NE(manager->getSkeleton("hippo"), nullptr);
  EXPECT_EQ(manager->getSkeletonCount(), 1);
}

} // namespace
