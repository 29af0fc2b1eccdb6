/*
 * Draws skeletal entities into a small off-screen picture and reads the pixels back to check
 * posing, draw order, tint, blink links and size measurement. A test fills a skeleton with bones
 * and cells, lets makeEntity attach it, poses it with poseSkeleton and then calls draw. Each cell
 * shows the same white 8 x 8 square, so position and colour alone tell what was drawn. The
 * skeleton stays with the fixture while the entity only points to it, which sets the order of
 * clean-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "KGraphicSDL.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Matrix.h"

using namespace atlastest;

namespace {

// Used both as the index of a bone's track and as the animation number given to the player, so the
// two have to match.
const int kIdle = 0, kWalk = 1;

AnimationKey angleKey(float time, float angle) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  return k;
}

// A blink that shows its link cells or not, as told.
class FixedBlink : public BoneLinkBlink {
public:
  explicit FixedBlink(bool shown) : m_shown(shown) {}
  BoneLinkBlink *clone() const override { return new FixedBlink(*this); }
  bool isLinkShown(const BoneCell *) const override { return m_shown; }

private:
  bool m_shown;
};

// A headless window, an 8 x 8 white square picture of one level, and a
// skeletal entity drawn into a 64 x 64 picture with its origin at the
// middle.
class EntitySkeletonTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("cells.png", 16, 16, [](int x, int y) { return x < 8 && y < 8 ? WHITE : CLEAR; });
    atlas = map("cells");
    atlas->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
    level0.map = atlas;
    // The set keeps the address of level0, and the bone cells later keep that of the set, so both
    // are members and outlive the skeleton.
    square.setLevel(0, &level0);
    square.finish();
    skeleton.reset(new Skeleton());
  }

  void TearDown() override {
    // The entity goes first because it points into the skeleton without owning it. The shared
    // instances go before the base class takes down the window.
    entity.reset();
    skeleton.reset();
    QuickTweak::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    AtlasFixture::TearDown();
  }

  BoneCell *addCell(Bone &bone, float x, int drawOrder) {
    std::unique_ptr<BoneCell> cell(new BoneCell());
    cell->pictureName = "square";
    cell->picture = &square;
    cell->x = x;
    cell->drawOrder = drawOrder;
    return bone.addCell(std::move(cell));
  }

  // The entity takes the skeleton once its cells are in.
  void makeEntity() {
    // Levels are derived from the cells present at this moment, so a cell added after makeEntity
    // would be missed.
    skeleton->deriveLevels();
    entity = boost::make_shared<ElementEntity>();
    // The fixture's unique_ptr goes on owning the skeleton, so the entity must not delete it.
    entity->setSkeleton(skeleton.get(), false);
    entity->createSkeletonPose();
    entity->setArea(500);
    entity->setColour(Colour(1, 0, 0, 1));
  }

  Pixels draw() {
    KGraphicSDL *t = target(64, 64);
    Matrix m;
    // Moves the entity's origin to pixel (32, 32), so a cell at x = 12 is centred on column 44.
    m.setTranslation(32, 32);
    entity->drawSkeletonCells(Matrix(), m, 1.0f);
    // Drawing has to be ended before the pixels are read back.
    t->endRenderToTarget();
    return read(t);
  }

  ImageMap *atlas = nullptr;
  NamedCell level0{nullptr, 0};
  MipSet square;
  std::unique_ptr<Skeleton> skeleton;
  boost::shared_ptr<ElementEntity> entity;
};

TEST_F(EntitySkeletonTest, PosesPlaysCrossFadesAndBlendsEachFrame) {
  struct Case {
    const char *what;
    // The last pose step advances by 0.1. Against the fade of 0.2 that is half of the walk's 90
    // degrees, 45; against blendIn's 0.4 it is a quarter, 22.5.
    int step; // 0 idle, 1 cross-fade halfway to the walk, 2 a quarter of the walk blended in
    float angle;
  } cases[] = {
      {"idle", 0, 0.0f},
      {"halfway through a cross-fade", 1, 45.0f},
      {"a quarter blended in", 2, 22.5f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    skeleton.reset(new Skeleton());
    std::unique_ptr<Bone> arm(new Bone("arm"));
    arm->blends = true;
    arm->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
    arm->getTrack(kWalk).getKeys() = {angleKey(0, 90)};
    for (int i = 0; i < kAnimationCount; ++i)
      arm->getTrack(i).finishKeys();
    addCell(*arm, 12, 0);
    skeleton->getRoot()->addChild(std::move(arm));
    makeEntity();
    AnimationBlendPlayer *player = entity->getAnimationPlayer();
    ASSERT_NE(player, nullptr);
    player->setAnim(kIdle, 1.0f, true);
    // Puts the pose at the idle animation first, since play and playBlend below are handed this
    // pose to start from.
    entity->poseSkeleton(0.0);
    if (c.step == 1)
      player->play(kWalk, 1.0f, true, 0.2f, entity->getSkeletonPose());
    if (c.step == 2) {
      player->playBlend(kWalk, 1.0f, true, 0.0f, entity->getSkeletonPose());
      player->blendIn(0.4);
    }
    entity->poseSkeleton(0.1);
    Box box = opaqueBox(draw());
    ASSERT_FALSE(box.empty());
    const double a = c.angle * 3.14159265358979 / 180.0;
    // The box's last column is inclusive, hence the + 1: an unturned cell fills columns 40 to 47,
    // and (40 + 47 + 1) / 2 = 44 = 32 + 12. Only the centre is compared, because turning the
    // square changes the size of its box.
    EXPECT_NEAR((box.x1 + box.x2 + 1) / 2.0, 32 + 12 * std::cos(a), 1.0);
    EXPECT_NEAR((box.y1 + box.y2 + 1) / 2.0, 32 + 12 * std::sin(a), 1.0);
  }
}

TEST_F(EntitySkeletonTest, CellsDrawByOrderTintedUnlessUntinted) {
  struct Case {
    const char *what;
    int tintedOrder, untintedOrder;
    uint32_t overlap;
  } cases[] = {
      {"the untinted cell on top", 1, 2, WHITE},
      {"the tinted cell on top", 2, 1, RED},
  };
  for (const Case &c : cases) {
    skeleton.reset(new Skeleton());
    // The squares cover columns 26 to 33 and 30 to 37. Column 27 therefore shows only the tinted
    // cell, 37 only the untinted one, and 32 whichever has the higher draw order.
    addCell(*skeleton->getRoot(), -2, c.tintedOrder);
    addCell(*skeleton->getRoot(), 2, c.untintedOrder)->untinted = true;
    makeEntity();
    entity->poseSkeleton(0.0);
    Pixels px = draw();
    EXPECT_EQ(px.at(27, 32), RED) << c.what;
    EXPECT_EQ(px.at(37, 32), WHITE) << c.what;
    EXPECT_EQ(px.at(32, 32), c.overlap) << c.what;
  }
}

TEST_F(EntitySkeletonTest, BlinkLinkCellsShowOnlyWhileTheBlinkShowsThem) {
  struct Case {
    const char *what;
    // A link cell without a blink is drawn like any other; only a blink that answers no hides it.
    // The cell on the left is no link and must stay in every row.
    int blink; // 0 none, 1 shown, 2 hidden
    bool drawn;
  } cases[] = {
      {"no blink", 0, true},
      {"shown", 1, true},
      {"hidden", 2, false},
  };
  for (const Case &c : cases) {
    skeleton.reset(new Skeleton());
    addCell(*skeleton->getRoot(), -12, 0);
    addCell(*skeleton->getRoot(), 12, 1)->blinkLink = true;
    makeEntity();
    if (c.blink)
      entity->setBlink(new FixedBlink(c.blink == 1));
    entity->poseSkeleton(0.0);
    Pixels px = draw();
    EXPECT_EQ(px.at(20, 32), RED) << c.what;
    EXPECT_EQ(px.at(44, 32), c.drawn ? RED : CLEAR) << c.what;
  }
}

// The size measurement takes the skeleton's reach over its animations and
// keeps the render size it grew to; the pose is left at the first frame of
// the idle animation.
TEST_F(EntitySkeletonTest, SizeMeasurementTakesTheSkeletonsReach) {
  struct Case {
    const char *what;
    // A cell at 6 is 4 pixels wide on either side, so its last pixel is 9 from the middle and the
    // natural width is 18. At 20 the last pixel is 23 away, which does not fit into half of 32, so
    // the render size grows to 64 and the width is 46.
    float x;
    int renderSize, naturalWidth;
  } cases[] = {
      {"within 32", 6, 32, 2 * 9},
      {"past 32", 20, 64, 2 * 23},
  };
  for (const Case &c : cases) {
    skeleton.reset(new Skeleton());
    std::unique_ptr<Bone> arm(new Bone("arm"));
    arm->getTrack(kIdle).getKeys() = {angleKey(0, 0)};
    arm->getTrack(kWalk).getKeys() = {angleKey(0, 90)};
    for (int i = 0; i < kAnimationCount; ++i)
      arm->getTrack(i).finishKeys();
    addCell(*arm, c.x, 0);
    skeleton->getRoot()->addChild(std::move(arm));
    makeEntity();
    // Set again for each row, because the measurement overwrites it with the size it ended at.
    entity->setSkeletonExtentCheck(32);
    entity->calcSizeAndCoverage();
    EXPECT_EQ(entity->getSkeletonExtentCheck(), c.renderSize) << c.what;
    EXPECT_EQ(entity->getNatWidth(), c.naturalWidth) << c.what;
    EXPECT_NEAR(entity->getSkeletonPose()->findBone("arm")->getLocalMatrix().getRotation(), 0.0f, 1e-3f) << c.what;
  }
}

} // namespace
