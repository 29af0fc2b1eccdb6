#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "CatalogueArt.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "MedievalSkeletons.h"
#include "OfficeSkeletons.h"
#include "PlayerSkeletons.h"
#include "SnowSkeletons.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/looks/SkeletonPose.h"
#include "game/entity/looks/DrawnExtentReference.h"
#include "game/entity/looks/SquareMeasureSupport.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "tools/SharedTree.h"

namespace {

using namespace atlastest;

const int kIdle = 0, kWalk = 1, kAttack = 10;

AnimationKey angleKey(float time, float angle, float x = 0.0f, float y = 0.0f) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  k.x = x;
  k.y = y;
  return k;
}

void finishTracks(Bone &bone) {
  for (int i = 0; i < kAnimationCount; ++i)
    bone.getTrack(i).finishKeys();
}

// The largest difference of a side from the drawn measurement seen so far.
int g_largestDifference = 0;

// The renderer's draw paths round and filter a little differently from
// the cover worked out; sizes written back must still match exactly.
const int kSideTolerance = 2;

// The measurement and the drawn one it replaced, from the same start: each
// side within kSideTolerance pixels, the same size written back.
void expectAsDrawn(Skeleton &skeleton, IndexedCellColours *colours, int startSize, const std::string &what) {
  SkeletonPose pose(&skeleton), reference(&skeleton);
  int wantSize = startSize, want[4] = {1000000, 1000000, -1000000, -1000000};
  const bool drew = drawnextent::measure(skeleton, colours, &reference, wantSize, want);
  int size = startSize, box[4] = {1000000, 1000000, -1000000, -1000000};
  skeleton.measureExtent(colours, &pose, size, box[0], box[1], box[2], box[3]);
  EXPECT_EQ(size, wantSize) << what;
  for (int k = 0; k < 4; ++k) {
    if (!drew) {
      EXPECT_EQ(box[k], want[k]) << what << " side " << k << " (nothing drawn)";
      continue;
    }
    EXPECT_NEAR(box[k], want[k], kSideTolerance) << what << " side " << k;
    g_largestDifference = std::max(g_largestDifference, std::abs(box[k] - want[k]));
  }
}

// Pictures with covered texels well inside their rectangles: a soft-edged
// blob (its faint rim counts), a lone texel in a corner, a ring, and one
// with no covered texel. Each has a half-size second level, filtered.
class CoverTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("shapes.png", 256, 96, [](int x, int y) -> uint32_t {
      if (x < 64 && y < 64) {
        const double dx = (x - 32) / 28.0, dy = (y - 32) / 22.0, d = dx * dx + dy * dy;
        return d < 1.0 ? static_cast<uint32_t>(255 * (1.0 - d * d)) << 24 | 0x80c0ffu : CLEAR;
      }
      if (x >= 64 && x < 128 && y < 64)
        return x == 125 && y == 2 ? 0x01ffffffu : CLEAR;
      if (x >= 128 && x < 192 && y < 64) {
        const double d = std::hypot(x - 160 + 0.5, y - 32 + 0.5);
        return d > 20 && d < 26 ? WHITE : CLEAR;
      }
      if (x < 32 && y >= 64)
        return CLEAR;
      if (x >= 32 && x < 64 && y >= 64) {
        const double dx = (x - 48) / 14.0, dy = (y - 80) / 11.0;
        return dx * dx + dy * dy < 1.0 ? WHITE : CLEAR;
      }
      return CLEAR;
    });
    atlas = map("shapes");
    atlas->addCell(0, 0, 64, 64, 0, 0, 0, 0, 1.0);
    atlas->addCell(64, 0, 128, 64, 0, 0, 0, 0, 1.0);
    atlas->addCell(128, 0, 192, 64, 0, 0, 0, 0, 1.0);
    atlas->addCell(0, 64, 32, 96, 0, 0, 0, 0, 1.0);
    atlas->addCell(32, 64, 64, 96, 0, 0, 0, 0, 0.5);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    for (int i = 0; i < 4; ++i) {
      cells.emplace_back(new NamedCell{atlas, i});
      sets.emplace_back(new MipSet());
      sets.back()->setLevel(0, cells.back().get());
      // The blob's second level is the small ellipse, drawn at half scale.
      if (i == 0) {
        cells.emplace_back(new NamedCell{atlas, 4});
        sets.back()->setLevel(1, cells.back().get());
      }
      sets.back()->finish();
    }
  }

public:
  std::unique_ptr<BoneCell> cell(int picture, float x, float y, float angle, float sx, float sy) {
    std::unique_ptr<BoneCell> c(new BoneCell());
    c->pictureName = "shape" + std::to_string(picture);
    c->picture = sets[picture].get();
    c->x = x;
    c->y = y;
    c->angle = angle;
    c->scaleX = sx;
    c->scaleY = sy;
    return c;
  }

protected:
  ImageMap *atlas = nullptr;
  std::vector<std::unique_ptr<NamedCell>> cells;
  std::vector<std::unique_ptr<MipSet>> sets;
};

// A cell alone, drawn into a large picture, covers the pixels its cover
// gives, however it is turned, scaled, mirrored or faded and at whichever
// level; a cell that draws nothing has no cover. The renderer rounds its
// texel lookups its own way, so a side may be off by a pixel and one texel
// as placed (five pixels for a half-size level drawn at 2.5).
TEST_F(CoverTest, ACellCoversWhatItDrawsWithinATexel) {
  struct Case {
    int picture;
    float angle, sx, sy;
  } cases[] = {
      {0, 0, 1, 1},         {0, 7, 1, 1},         {0, 30, 1.1f, 0.9f},  {0, 45, 1, 1},        {0, 90, 1, 1},
      {0, 133, 2.5f, 1.7f}, {0, 180, -1, 1},      {0, 271, 0.6f, 1.4f}, {0, 17, 0.3f, 0.3f},  {0, 60, 0.12f, 0.2f},
      {0, 0, 3.7f, 3.7f},   {0, 0, 0.45f, 0.45f}, {1, 0, 1, 1},         {1, 33, 1, 1},        {1, 200, 2.2f, -0.7f},
      {1, 0, 0.5f, 0.5f},   {2, 0, 1, 1},         {2, 45, 1.3f, 1.3f},  {2, 99, 0.4f, 0.8f},  {3, 20, 1, 1},
  };
  const int side = 512, h = side / 2;
  for (const Case &c : cases)
    for (int level : {0, 1})
      for (float offset : {0.0f, 0.37f, 0.5f})
        for (float fade : {1.0f, 0.3f, 0.04f}) {
          const std::string what = "picture " + std::to_string(c.picture) + " at " + std::to_string(c.angle) +
                                   " scaled " + std::to_string(c.sx) + " x " + std::to_string(c.sy) + " level " +
                                   std::to_string(level) + " off " + std::to_string(offset) + " fade " +
                                   std::to_string(fade);
          Skeleton skeleton;
          skeleton.getRoot()->addCell(cell(c.picture, 3 + offset, -2 - offset, c.angle, c.sx, c.sy));
          SkeletonPose pose(&skeleton);
          pose.setRestPose(nullptr, FloatMatrix());
          CellPose &cp = *pose.getRoot()->getCells()[0];
          for (Colour &corner : cp.cornerColours)
            corner.a = fade;
          int drawn[4] = {1000000, 1000000, -1000000, -1000000};
          widenBySquareSample(side, drawn, [&](const Matrix &m) { cp.draw(level, m, Colour(), 1.0f); });
          Matrix centred;
          centred.setTranslation(h, h);
          int cover[4] = {1000000, 1000000, -1000000, -1000000};
          const bool covers = cp.widenByCover(level, centred, cover);
          const double texel = std::max(std::fabs(c.sx), std::fabs(c.sy)) / (level == 1 && c.picture == 0 ? 0.5 : 1.0);
          const int tolerance = 1 + static_cast<int>(std::ceil(texel));
          if (drawn[0] > drawn[2]) {
            // A lone turned texel may fall between pixel centres: its cover
            // is no more than that texel.
            if (covers) {
              EXPECT_LE(cover[2] - cover[0], tolerance) << what;
              EXPECT_LE(cover[3] - cover[1], tolerance) << what;
            }
            EXPECT_TRUE(!covers || c.picture == 1) << what;
            continue;
          }
          ASSERT_TRUE(covers) << what;
          for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(cover[k], drawn[k], tolerance) << what << " side " << k;
        }
}
// A creature of many turned, scaled and mirrored cells of the soft blob,
// lone texels and rings, swinging through three animations, with stepped
// and scaled colour keys: each side is found among many near it.
std::unique_ptr<Skeleton> creature(CoverTest &t, int extentSamples) {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  skeleton->setName("creature");
  Bone *root = skeleton->getRoot();
  for (int a : {kIdle, kWalk, kAttack})
    root->getTrack(a).getKeys() = {angleKey(0, 0, 0, 0), angleKey(0.5f, 0, 3.5f * a, -1.25f)};
  finishTracks(*root);
  root->addCell(t.cell(0, 0, 0, 0, 2, 0.5f));
  Bone *parent = root;
  for (int b = 0; b < 9; ++b) {
    std::unique_ptr<Bone> bone(new Bone("bone" + std::to_string(b)));
    bone->angle = 40.0f * b;
    bone->length = 9.0f + 3 * b;
    bone->steps = b == 4 ? 3 : 0;
    for (int a : {kIdle, kWalk, kAttack})
      bone->getTrack(a).getKeys() = {angleKey(0, 5.0f * a), angleKey(0.3f, -25.0f + b), angleKey(0.7f, 30.0f - a)};
    finishTracks(*bone);
    const int picture = b % 3;
    std::unique_ptr<BoneCell> c = t.cell(picture, b * 1.5f, -b * 0.75f, 11.0f * b, b % 4 == 3 ? -1.2f : 1.0f,
                                         0.6f + 0.1f * b);
    CellColourKey k0, k1;
    k0.time = 0.0f;
    k1.time = 0.5f;
    k1.scaleX = 1.3f;
    k1.scaleY = 0.8f;
    // One bone fades nearly out: only its most opaque texels still show.
    for (Colour &corner : k1.corners)
      corner = Colour(1.0f, 0.8f, 0.6f, b == 5 ? 0.05f : 0.9f);
    k1.interpolate = b % 2 == 0;
    c->colourTracks[kWalk].getKeys() = {k0, k1};
    c->colourIndex = b % 2 ? 1 : -1;
    bone->addCell(std::move(c));
    Bone *added = parent->addChild(std::move(bone));
    if (b % 3 != 2)
      parent = added;
  }
  skeleton->deriveLevels();
  skeleton->setExtentSamples(extentSamples);
  return skeleton;
}

TEST_F(CoverTest, MeasuresAsTheDrawnMeasurement) {
  IndexedCellColours colours;
  colours.setColour(1, Colour(0.3f, 0.9f, 0.4f, 1.0f));
  struct Case {
    const char *what;
    int samples, size;
    bool colours;
  } cases[] = {
      {"five samples from 32", 0, 32, false},
      {"seven samples from 32 in colours", 7, 32, true},
      {"three samples from 1024", 3, 1024, false},
  };
  for (const Case &c : cases)
    expectAsDrawn(*creature(*this, c.samples), c.colours ? &colours : nullptr, c.size, c.what);

  // Cells far apart from each other, one covering nothing: that one adds
  // nothing to the box.
  Skeleton apart;
  apart.setName("apart");
  apart.getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
  finishTracks(*apart.getRoot());
  apart.getRoot()->addCell(cell(3, -200, 0, 0, 4, 4));
  apart.getRoot()->addCell(cell(1, 30, 40, 0, 1, 1));
  apart.getRoot()->addCell(cell(1, -30, -40, 180, 1.5f, 1.5f));
  apart.getRoot()->addCell(cell(2, 350, -280, 0, 1, 1));
  apart.deriveLevels();
  expectAsDrawn(apart, nullptr, 32, "cells apart");

  // Nothing drawn: no cells, or only one whose picture covers nothing.
  Skeleton empty;
  empty.setName("empty");
  expectAsDrawn(empty, nullptr, 32, "no cells");
  Skeleton blank;
  blank.setName("blank");
  blank.getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
  finishTracks(*blank.getRoot());
  blank.getRoot()->addCell(cell(3, 4, 4, 30, 2, 2));
  blank.deriveLevels();
  expectAsDrawn(blank, nullptr, 64, "a blank cell");
}

// Cells that can cover nothing measurable add nothing, and read no texel
// outside their picture: no picture, a zero-size or off-picture rectangle,
// a zero raw scale, non-finite placements. Beside a sound cell the box is
// that cell's alone.
TEST_F(CoverTest, CellsWithoutMeasurableCoverAddNothing) {
  // Their pictures follow the fixture's four.
  const int zeroSize = 4, offRight = 5, offLeft = 6, zeroRaw = 7;
  const int firstAdded = atlas->getCellCount();
  atlas->addCell(10, 10, 10, 40, 0, 0, 0, 0, 1.0);   // no width
  atlas->addCell(300, 0, 400, 64, 0, 0, 0, 0, 1.0);  // right of the picture
  atlas->addCell(-90, -90, -10, -10, 0, 0, 0, 0, 1.0); // above and left of it
  atlas->addCell(0, 0, 64, 64, 0, 0, 0, 0, 0.0);     // scales by infinity
  for (int i = firstAdded; i < atlas->getCellCount(); ++i) {
    cells.emplace_back(new NamedCell{atlas, i});
    sets.emplace_back(new MipSet());
    sets.back()->setLevel(0, cells.back().get());
    sets.back()->finish();
  }
  const float nan = std::nanf(""), inf = HUGE_VALF;
  struct Case {
    const char *what;
    int set;
    float angle, sx, sy;
  } cases[] = {
      {"no picture", -1, 0, 1, 1},
      {"a zero-size rectangle", zeroSize, 0, 1, 1},
      {"a rectangle off the picture", offRight, 0, 1, 1},
      {"a rectangle before the picture", offLeft, 30, 1, 1},
      {"a zero raw scale", zeroRaw, 0, 1, 1},
      {"a scale of NaN", 0, 0, nan, 1},
      {"an infinite scale", 0, 0, inf, inf},
      {"an infinite angle", 0, inf, 1, 1},
      {"a zero scale", 0, 20, 0, 0},
  };
  for (const Case &c : cases) {
    for (bool beside : {false, true}) {
      Skeleton skeleton;
      skeleton.setName(c.what);
      skeleton.getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
      finishTracks(*skeleton.getRoot());
      std::unique_ptr<BoneCell> bad = cell(0, 5, 5, c.angle, c.sx, c.sy);
      bad->picture = c.set < 0 ? nullptr : sets[c.set].get();
      skeleton.getRoot()->addCell(std::move(bad));
      if (beside)
        skeleton.getRoot()->addCell(cell(2, -20, 10, 0, 1, 1));
      skeleton.deriveLevels();
      SkeletonPose pose(&skeleton);
      int size = 32, box[4] = {1000000, 1000000, -1000000, -1000000};
      skeleton.measureExtent(nullptr, &pose, size, box[0], box[1], box[2], box[3]);
      if (!beside) {
        EXPECT_EQ(size, 32) << c.what;
        EXPECT_EQ(box[0], 1000000) << c.what;
        EXPECT_EQ(box[2], -1000000) << c.what;
        continue;
      }
      Skeleton alone;
      alone.getRoot()->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
      finishTracks(*alone.getRoot());
      alone.getRoot()->addCell(cell(2, -20, 10, 0, 1, 1));
      alone.deriveLevels();
      SkeletonPose alonePose(&alone);
      int aloneSize = 32, want[4] = {1000000, 1000000, -1000000, -1000000};
      alone.measureExtent(nullptr, &alonePose, aloneSize, want[0], want[1], want[2], want[3]);
      EXPECT_EQ(size, aloneSize) << c.what;
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(box[k], want[k]) << c.what << " side " << k;
    }
  }
}

// The skeletons of the asset tool's tree, read with the game's reader and
// measured with the pictures it draws.
class TreeSkeletonsTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/skeleton_extent_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    ASSERT_TRUE(sharedtree::copyTree("skeletons", m_dir + "/game/", [](const std::string &base) {
      AssetTreeWriter tree(base);
      return tree.writeAtlas() && tree.writeSkeletons();
    }));
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(640, 480, -1, true, "skeletons"));
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    delete m_window;
    SDL_Quit();
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  KWindow *m_window = nullptr;
};

TEST_F(TreeSkeletonsTest, MeasureAsTheDrawnMeasurement) {
  ImageMaps::getInstance();
  SkeletonManager *manager = SkeletonManager::getInstance();
  std::vector<std::string> names;
  for (const auto &list : {makePlayerSkeletons(), makeCatalogueSkeletons(), makeMedievalSkeletons(),
                           makeOfficeSkeletons(), makeSnowSkeletons()})
    for (const SkeletonFileWriter::SkeletonSpec &spec : list)
      names.push_back(spec.name);
  ASSERT_GE(names.size(), 7u);
  int measured = 0;
  for (const std::string &name : names) {
    Skeleton *skeleton = manager->getSkeleton(name);
    ASSERT_NE(skeleton, nullptr) << name;
    std::vector<BoneCell *> cells;
    skeleton->getSortedCells(cells);
    for (BoneCell *cell : cells)
      for (int level = 0; cell->picture && level < MipSet::LEVEL_COUNT; ++level)
        if (NamedCell *picture = cell->picture->getLevel(level))
          picture->map->load();
    IndexedCellColours colours;
    colours.setColour(0, Colour(0.9f, 0.2f, 0.2f, 1.0f));
    colours.setColour(1, Colour(0.2f, 0.2f, 0.9f, 0.5f));
    for (int size : {32, 256})
      expectAsDrawn(*skeleton, &colours, size, name + " from " + std::to_string(size));
    ++measured;
  }
  EXPECT_EQ(measured, (int)names.size());
  std::fprintf(stderr, "largest difference from the drawn measurement: %d px\n", g_largestDifference);
}

} // namespace
