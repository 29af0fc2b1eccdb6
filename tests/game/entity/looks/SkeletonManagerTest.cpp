/*
 * Writes small skeleton files, whole or deliberately damaged, and checks what the manager keeps of
 * them and what it logs; a second group builds skeletons in memory and checks what they derive
 * from their cells. In the file tests a spec goes through the writer to m_path, and the manager is
 * fetched only afterwards, since the results depend on the file being in place when it loads. In
 * the level tests build hands a finished bone tree to the skeleton and then has it derive its
 * levels, which the getters and collectors are checked against.
 */
#include "game/entity/looks/SkeletonTestSupport.h"

#include "atlas/MipSet.h"
#include "data/BinaryFile.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonReader.h"

#include <fstream>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace skeltest;

namespace {

// Lines of the debug log that speak of skeletons.
int skeletonLines(const std::string &log) {
  // Searching for "keleton" matches the word with a capital or a small first letter. A last line
  // without a newline is counted too, and an empty log gives 0.
  int n = 0;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos)
      end = log.size();
    if (log.substr(start, end - start).find("keleton") != std::string::npos)
      ++n;
    start = end + 1;
  }
  return n;
}

// "walk" twice and an unknown "jump" between known tracks, one cell after them.
SkeletonSpec trackedSkeleton(const std::string &name) {
  // The tracks hold 2, 3, 1 and 1 keys, each with its own angle from 1 to 4 or 7 to 9, so a key
  // that lands in the wrong track can be told by its value. The cell and the child bone come after
  // the tracks to show whether the reader is still in step once it has passed "jump".
  BoneSpec root = bone("root", 10.0f, 5.0f);
  TrackSpec walk1{"walk", {key(0.0f, 1.0f), key(0.5f, 2.0f)}};
  TrackSpec jump{"jump", {key(0.0f, 7.0f), key(0.3f, 8.0f), key(0.6f, 9.0f)}};
  TrackSpec walk2{"walk", {key(0.75f, 3.0f)}};
  TrackSpec run{"run", {key(0.25f, 4.0f)}};
  root.tracks = {walk1, jump, walk2, run};
  CellSpec cell;
  cell.pictureName = "body";
  cell.drawOrder = 3;
  // The unknown colour track stands before the known one, so skipping it wrongly would spoil
  // "idle" as well.
  cell.colourTracks = {ColourTrackSpec{"jump", {CellColourKey()}}, ColourTrackSpec{"idle", {CellColourKey()}}};
  root.cells = {cell};
  root.children = {bone("arm", 90.0f, 10.0f)};
  return skeleton(name, root);
}

// One file and its expected outcome: the names the manager must still find, which are also its
// whole count, and the number of log lines about skeletons.
struct ReaderCase {
  const char *what;
  // Writes the file at the path; none leaves it missing.
  std::function<void(const std::string &)> write;
  std::vector<std::string> kept;
  int logLines;
};

class SkeletonReaderTest : public SkeletonFolderTest {};

TEST_F(SkeletonReaderTest, DamagedFilesKeepWhatCameBeforeTheDamageAndLogOnce) {
  const std::vector<SkeletonSpec> two = {trackedSkeleton("dragon"), trackedSkeleton("hippo")};
  const ReaderCase cases[] = {
      {"count 0", [](const std::string &p) { ASSERT_TRUE(SkeletonFileWriter::writeFile(p, {})); }, {}, 0},
      {"two whole skeletons",
       [&](const std::string &p) { ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two)); },
       {"dragon", "hippo"},
       0},
      {"missing file", nullptr, {}, 0},
      {"truncated in the second skeleton",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         // Ten bytes off the end leave the first record whole and cut the second short.
         ASSERT_EQ(truncate(p.c_str(), fileSize(p) - 10), 0);
       },
       {"dragon"},
       1},
      {"huge count",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         // Offset 0 holds the count. Both records are intact, yet none is kept: a count this large
         // is refused outright, unlike the count of 3 below, where the two real records are kept
         // and the missing third is the damage.
         overwriteInt(p, 0, 0x7fffffff);
       },
       {},
       1},
      {"count one more than the records",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         overwriteInt(p, 0, 3);
       },
       {"dragon", "hippo"},
       1},
      {"name longer than any real one",
       [&](const std::string &p) {
         // The long name is in the second record, so the damage must not cost the first.
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, {two[0], skeleton(std::string(2000, 'n'), bone("root"))}));
       },
       {"dragon"},
       1},
      {"negative string length",
       [&](const std::string &p) {
         ASSERT_TRUE(SkeletonFileWriter::writeFile(p, two));
         // Offset 4 comes right after the four-byte count and holds the first string length, so
         // the damage precedes any complete record.
         overwriteInt(p, 4, -5);
       },
       {},
       1},
  };
  for (const ReaderCase &c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture normally runs once per test, so it is restarted by hand for each case; otherwise
    // one case could see the file, manager or log of the one before. An ASSERT inside a write
    // function leaves only that function, and the case goes on to the checks below.
    TearDown();
    SetUp();
    if (c.write)
      c.write(m_path);
    SkeletonManager *manager = SkeletonManager::getInstance();
    EXPECT_EQ(manager->getSkeletonCount(), (int)c.kept.size());
    for (const std::string &name : c.kept)
      EXPECT_NE(manager->getSkeleton(name), nullptr) << name;
    EXPECT_EQ(skeletonLines(debugLog()), c.logLines) << debugLog();
  }
}

TEST_F(SkeletonReaderTest, RepeatedTracksJoinAndUnknownOnesAreSkippedWhole) {
  ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, {trackedSkeleton("dragon")}));
  Skeleton *s = SkeletonManager::getInstance()->getSkeleton("dragon");
  ASSERT_NE(s, nullptr);
  const Bone *root = s->getRoot();
  const std::vector<AnimationKey> &walk = root->getTrack(animationIndexFromName("walk")).getKeys();
  // Two keys from the first "walk" and one from the second, joined in file order although "jump"
  // stands between them.
  ASSERT_EQ(walk.size(), 3u);
  EXPECT_FLOAT_EQ(walk[0].angle, 1.0f);
  EXPECT_FLOAT_EQ(walk[1].angle, 2.0f);
  EXPECT_FLOAT_EQ(walk[2].angle, 3.0f);
  // The track after "jump" and everything after the tracks are read in step.
  const std::vector<AnimationKey> &run = root->getTrack(animationIndexFromName("run")).getKeys();
  ASSERT_EQ(run.size(), 1u);
  EXPECT_FLOAT_EQ(run[0].angle, 4.0f);
  for (int i = 0; i < kAnimationCount; ++i) {
    // 1 and 2 are the indices of "walk" and "run". All other tracks must be empty, so the keys of
    // "jump" have not ended up under another animation.
    if (i != 1 && i != 2) {
      EXPECT_TRUE(root->getTrack(i).isEmpty()) << i;
    }
  }
  ASSERT_EQ(root->getCells().size(), 1u);
  const BoneCell &cell = *root->getCells()[0];
  EXPECT_EQ(cell.pictureName, "body");
  EXPECT_EQ(cell.drawOrder, 3);
  // Cells and child bones point back to the bone that holds them; the reader has to leave these
  // links set.
  EXPECT_EQ(cell.bone, root);
  EXPECT_EQ(cell.colourTracks[0].getKeys().size(), 1u);
  ASSERT_EQ(root->getChildren().size(), 1u);
  EXPECT_EQ(root->getChildren()[0]->name, "arm");
  EXPECT_EQ(root->getChildren()[0]->getParent(), root);
  EXPECT_FLOAT_EQ(root->getChildren()[0]->length, 10.0f);
}

TEST_F(SkeletonReaderTest, OffsetAndRotatingBonesKeepTheOtherPairAtItsDefaults) {
  // The two numbers given to bone serve as offset x and y once isOffsetBone is set, and as angle
  // and length otherwise. The pair not in use must read 1 and 0 for the offset, 0 and 0 for angle
  // and length.
  BoneSpec offset = bone("offset", 3.0f, 4.0f);
  offset.isOffsetBone = true;
  BoneSpec root = bone("root", 30.0f, 12.0f);
  root.children = {offset};
  ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, {skeleton("s", root)}));
  Skeleton *s = SkeletonManager::getInstance()->getSkeleton("s");
  ASSERT_NE(s, nullptr);
  const Bone *r = s->getRoot();
  EXPECT_FALSE(r->isOffsetBone);
  EXPECT_FLOAT_EQ(r->angle, 30.0f);
  EXPECT_FLOAT_EQ(r->length, 12.0f);
  EXPECT_FLOAT_EQ(r->offsetX, 1.0f);
  EXPECT_FLOAT_EQ(r->offsetY, 0.0f);
  const Bone *o = r->getChildren()[0].get();
  EXPECT_TRUE(o->isOffsetBone);
  EXPECT_FLOAT_EQ(o->offsetX, 3.0f);
  EXPECT_FLOAT_EQ(o->offsetY, 4.0f);
  EXPECT_FLOAT_EQ(o->angle, 0.0f);
  EXPECT_FLOAT_EQ(o->length, 0.0f);
}

TEST_F(SkeletonReaderTest, BoneTreesDeeperThanTheCapAreDamage) {
  struct Case {
    int depth;
    bool kept;
  };
  for (const Case c : {Case{SkeletonReader::kMaxDepth, true}, Case{SkeletonReader::kMaxDepth + 1, false}}) {
    SCOPED_TRACE(c.depth);
    TearDown();
    SetUp();
    BoneSpec chain = bone("b");
    // The chain starts as one bone and each pass wraps it in a new parent, so depth - 1 passes
    // give exactly depth bones: a depth of 3 takes two passes.
    for (int i = 1; i < c.depth; ++i) {
      BoneSpec parent = bone("b");
      parent.children = {chain};
      chain = parent;
    }
    ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, {skeleton("first", bone("root")), skeleton("deep", chain)}));
    SkeletonManager *manager = SkeletonManager::getInstance();
    EXPECT_NE(manager->getSkeleton("first"), nullptr);
    // One bone too many drops the whole deep skeleton, not just its lowest bone, while the one
    // before it stays.
    EXPECT_EQ(manager->getSkeletonCount(), c.kept ? 2 : 1);
  }
}

TEST_F(SkeletonReaderTest, UnknownNameIsLoggedWithTheNameInQuotes) {
  ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, {skeleton("dragon", bone("root"))}));
  SkeletonManager *manager = SkeletonManager::getInstance();
  // An empty name is no special case: it yields null and is logged like any other unknown name.
  EXPECT_EQ(manager->getSkeleton(""), nullptr);
  EXPECT_EQ(manager->getSkeleton("hippo"), nullptr);
  const std::string log = debugLog();
  EXPECT_NE(log.find("getSkeleton \"\" not found\n"), std::string::npos) << log;
  EXPECT_NE(log.find("getSkeleton \"hippo\" not found\n"), std::string::npos) << log;
}

TEST_F(SkeletonReaderTest, LaterSkeletonOfTheSameNameWins) {
  ASSERT_TRUE(SkeletonFileWriter::writeFile(
      m_path, {skeleton("dragon", bone("first")), skeleton("dragon", bone("second"))}));
  Skeleton *s = SkeletonManager::getInstance()->getSkeleton("dragon");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getRoot()->name, "second");
  // The second skeleton replaces the first instead of being added beside it, so two records count
  // as one.
  EXPECT_EQ(SkeletonManager::getInstance()->getSkeletonCount(), 1);
}

// A skeleton built in code: cells with pictures of given mip ranges.
struct CellDef {
  int minLevel, maxLevel; // -1: no picture
  bool sizeFrames;
  int drawOrder;
};

class SkeletonLevelsTest : public ::testing::Test {
protected:
  // The cells go on the root and on one child, half each.
  void build(const std::vector<CellDef> &defs) {
    m_pictures.clear();
    // Cells keep pointers into this vector, so room for all pictures is reserved first; a
    // reallocation during the loop would leave the earlier cells pointing at freed memory.
    m_pictures.reserve(defs.size());
    std::unique_ptr<Bone> root(new Bone("root"));
    std::unique_ptr<Bone> child(new Bone("child"));
    for (size_t i = 0; i < defs.size(); ++i) {
      std::unique_ptr<BoneCell> cell(new BoneCell());
      cell->sizeFrames = defs[i].sizeFrames;
      cell->drawOrder = defs[i].drawOrder;
      // A definition without a picture adds nothing to m_pictures, so indices there match those of
      // defs only when every cell before has a picture.
      if (defs[i].minLevel >= 0) {
        m_pictures.emplace_back();
        m_pictures.back().minLevel = defs[i].minLevel;
        m_pictures.back().maxLevel = defs[i].maxLevel;
        cell->picture = &m_pictures.back();
      }
      (i % 2 ? child : root)->addCell(std::move(cell));
    }
    root->addChild(std::move(child));
    m_skeleton.setRoot(std::move(root));
    // Comes last, since the levels are worked out from the cells of the tree just set.
    m_skeleton.deriveLevels();
  }

  // Declared before the skeleton and so destroyed after it: the pictures outlive the cells that
  // point to them.
  std::vector<MipSet> m_pictures;
  Skeleton m_skeleton;
};

TEST_F(SkeletonLevelsTest, MipRangeComesFromCellsWithoutSizeFrames) {
  struct Case {
    const char *what;
    std::vector<CellDef> cells;
    int minLevel, maxLevel;
    bool sizeFrames;
  };
  // In the mixed case the size-frame cell's 0 to 7 is ignored, and the other two, 1 to 3 and 2 to
  // 5, span 1 to 5. With no cell left to count, both levels fall back to 2; size-frame cells still
  // set the flag.
  const Case cases[] = {
      {"no cells", {}, 2, 2, false},
      {"only size-frame cells", {{0, 5, true, 0}, {1, 3, true, 0}}, 2, 2, true},
      {"mixed", {{1, 3, false, 0}, {0, 7, true, 0}, {2, 5, false, 0}}, 1, 5, true},
      {"a cell without a picture is left out", {{-1, -1, false, 0}, {3, 4, false, 0}}, 3, 4, false},
      {"only cells without pictures", {{-1, -1, false, 0}}, 2, 2, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    build(c.cells);
    EXPECT_EQ(m_skeleton.getMinMipLevel(), c.minLevel);
    EXPECT_EQ(m_skeleton.getMaxMipLevel(), c.maxLevel);
    EXPECT_EQ(m_skeleton.hasSizeFrames(), c.sizeFrames);
  }
}

TEST_F(SkeletonLevelsTest, SortedCellsComeInAscendingDrawOrderFromEveryBone) {
  // Even entries go on the root and odd ones on the child, so root has 5 and 2, child has -1 and
  // 9. The sorted list must interleave the two bones.
  build({{-1, -1, false, 5}, {-1, -1, false, -1}, {-1, -1, false, 2}, {-1, -1, false, 9}});
  std::vector<BoneCell *> cells;
  m_skeleton.getSortedCells(cells);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0]->drawOrder, -1);
  EXPECT_EQ(cells[1]->drawOrder, 2);
  EXPECT_EQ(cells[2]->drawOrder, 5);
  EXPECT_EQ(cells[3]->drawOrder, 9);
}

TEST_F(SkeletonLevelsTest, PictureBookkeepingSplitsSingleAndMippedPictures) {
  build({{0, 0, false, 0}, {0, 0, false, 0}, {0, 4, false, 0}});
  std::map<MipSet *, int> counts;
  // Called twice on the same map to show that counts add up over calls: one cell per picture gives
  // 2.
  m_skeleton.collectImageUseCounts(counts);
  m_skeleton.collectImageUseCounts(counts);
  EXPECT_EQ(counts[&m_pictures[0]], 2);
  EXPECT_EQ(counts[&m_pictures[2]], 2);

  std::map<MipSet *, double> sizes;
  m_skeleton.collectImageSizes(sizes, 0.5);
  m_skeleton.collectImageSizes(sizes, 0.25);
  // The size is checked before the map is indexed, because operator[] adds an entry for a missing
  // key; for the same reason the absent picture is looked up with count. Only the two single-level
  // pictures are entered, and the later, smaller 0.25 does not replace 0.5.
  EXPECT_EQ(sizes.size(), 2u);
  EXPECT_DOUBLE_EQ(sizes[&m_pictures[0]], 0.5);
  EXPECT_EQ(sizes.count(&m_pictures[2]), 0u);

  std::map<MipSet *, int> levels;
  std::map<MipSet *, float> fractional;
  const float fine = MipSet::getBaseScale(), coarse = fine / 8.0f;
  // Coarse first, then fine: the later, finer request must replace the stored level. The picture
  // with levels 0 to 4 is the only one entered, so together with the sizes above each picture is
  // in one of the two collections.
  m_skeleton.collectMipLevels(levels, fractional, coarse);
  m_skeleton.collectMipLevels(levels, fractional, fine);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[&m_pictures[2]], m_pictures[2].rawLevelForScale(fine));
  EXPECT_FLOAT_EQ(fractional[&m_pictures[2]], m_pictures[2].fractionalLevelForScale(fine));
}

} // namespace
