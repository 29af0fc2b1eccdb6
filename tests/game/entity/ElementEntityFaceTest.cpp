/*
 * Checks the parts that move an entity's face: blink, talking, attack, bite and bloody mouth. The
 * first test links blinks to the cells of a small skeleton made here, while the others mostly use
 * a skeletal entity from the test support. Time is a global step of 0.016 seconds, so the expected
 * states are worked out in frames. The last test shows that a copied entity drives its own parts
 * while sharing the skeleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BoneLinkBlinkFourH.h"
#include "entity/looks/BoneLinkBlinkOne.h"
#include "entity/looks/BoneLinkBlinkTwo.h"
#include "entity/looks/BoneLinkBlinkTwoH.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/parts/MoveBiteAnim.h"
#include "game/entity/FaceTestSupport.h"
#include "shell/Timer.h"

namespace {

using namespace facetest;

// A skeleton whose cells show these pictures, in draw order: two bones
// each with a closed and a half-closed eye, and a nose.
std::unique_ptr<Skeleton> eyeSkeleton(std::vector<BoneCell *> &cells) {
  // The caller must keep the returned skeleton for as long as it uses the cells: the vector gets
  // plain pointers, and the bones own the cells.
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  const char *pictures[2][3] = {{"closed", "half", "nose"}, {"closed", "half", ""}};
  int order = 0;
  for (int b = 0; b < 2; ++b) {
    std::unique_ptr<Bone> bone(new Bone(b ? "right" : "left"));
    for (const char *picture : pictures[b]) {
      std::unique_ptr<BoneCell> cell(new BoneCell());
      cell->pictureName = picture;
      // Counts on across both bones, 0 to 5, so the position in the vector equals the draw order
      // and the rows below can list links by cell.
      cell->drawOrder = order++;
      cells.push_back(bone->addCell(std::move(cell)));
    }
    skeleton->getRoot()->addChild(std::move(bone));
  }
  return skeleton;
}

TEST(ElementEntityFaceTest, BlinkLinksAreTheCellsShowingTheNamedPictures) {
  struct Row {
    const char *kind;
    std::vector<std::string> names;
    // The link of each cell (left closed, half, nose, right closed, half,
    // unnamed); -1 for none.
    std::vector<int> links;
  };
  // A link's number is the place of the picture's name in the list. In the last row "closed" is
  // the seventh name and "half" the eighth, so their cells get links 6 and 7, and the six names no
  // cell shows leave their links empty.
  const Row rows[] = {{"One", {"closed"}, {0, -1, -1, 0, -1, -1}},
                      {"Two", {"closed", "half"}, {0, 1, -1, 0, 1, -1}},
                      // An empty second name links no cell.
                      {"Two", {"half", ""}, {-1, 0, -1, -1, 0, -1}},
                      // For the other kinds it is a name like any other.
                      {"TwoH", {"nose", "", "x", "y"}, {-1, -1, 0, -1, -1, 1}},
                      // The first equal name decides.
                      {"TwoH", {"half", "half", "nose", "blink"}, {-1, 0, 2, -1, 0, -1}},
                      {"FourH", {"a", "b", "c", "d", "e", "f", "closed", "half"}, {6, 7, -1, 6, 7, -1}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.kind << " " << row.names[0]);
    std::vector<BoneCell *> cells;
    std::unique_ptr<Skeleton> skeleton = eyeSkeleton(cells);
    ElementEntity entity;
    // The skeleton stays with the unique_ptr declared before the entity, so it is destroyed after
    // the entity that points to it.
    entity.setSkeleton(skeleton.get(), false);
    const std::vector<std::string> &n = row.names;
    BoneLinkBlink *blink = nullptr;
    const std::string kind = row.kind;
    if (kind == "One")
      blink = entity.createBlinkOne(n[0]);
    else if (kind == "Two")
      blink = entity.createBlinkTwo(n[0], n[1]);
    else if (kind == "TwoH")
      blink = entity.createBlinkTwoH(n[0], n[1], n[2], n[3]);
    else {
      // This kind takes its eight names as one array, not as separate arguments.
      const std::string eight[8] = {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
      blink = entity.createBlinkFourH(eight);
    }
    ASSERT_EQ(entity.getBlink(), blink);
    ASSERT_NE(blink, nullptr);
    // There is a link for each name, even when no cell shows that picture.
    EXPECT_EQ(blink->getLinkCount(), (int)n.size());

    for (size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cells[i]->blinkLink, row.links[i] >= 0);
      // Searches all links for the cell. It must turn up once at most, even where a name is given
      // twice, as in the row with "half" and "half".
      int linkOf = -1, times = 0;
      for (int link = 0; link < blink->getLinkCount(); ++link)
        for (const BoneCell *c : blink->getLink(link))
          if (c == cells[i]) {
            linkOf = link;
            ++times;
          }
      EXPECT_EQ(linkOf, row.links[i]);
      EXPECT_LE(times, 1);
    }
  }

  // Without a skeleton the blink has no cells and shows none.
  ElementEntity bare;
  BoneLinkBlink *blink = bare.createBlinkTwo("closed", "half");
  ASSERT_NE(blink, nullptr);
  EXPECT_TRUE(blink->getLink(0).empty() && blink->getLink(1).empty());
}

// A skeletal entity with every face part.
class FaceEntityTest : public ::testing::Test {
protected:
  // The step time is a global, so it is set before each test and put back afterwards. The fixed
  // seed makes random draws repeat from run to run.
  void SetUp() override {
    g_stepTime = 0.016;
    seedRandomNumbers(3);
  }
  void TearDown() override { g_stepTime = 0.016; }
};

// Forty steps of 0.016 are 0.64 seconds. That is past the 0.25 of talking and the 0.5 of attack,
// so with a pose both have ended. Without one they have not moved on, and the blood does not show;
// only the blink's clock has run.
TEST_F(FaceEntityTest, TheFaceStepRunsTheBlinkAlwaysAndTheRestOnlyWithAPose) {
  for (bool posed : {true, false}) {
    SCOPED_TRACE(posed);
    SkeletalEntity face;
    ElementEntity bare;
    ElementEntity &e = posed ? *face.entity : bare;
    e.setArea(100.0);
    e.createBlinkOne("jaw_cell");
    e.createTalkingAnim()->startForSample("cetusinjure17"); // (0, 0.25)
    e.createAttackAnim()->start();
    e.createBloodyMouthEmpty()->addBlood(20.0);
    const float blinkTime = e.getBlink()->getDuration();

    for (int i = 0; i < 40; ++i)
      e.updateFaceParts();
    EXPECT_NEAR(e.getBlink()->getElapsed(), 40 * 0.016f, 1e-4f);
    // Guards the check above: the elapsed time equals the sum of the steps only while the blink's
    // duration has not been reached.
    EXPECT_LT(40 * 0.016f, blinkTime);
    EXPECT_EQ(e.getTalkingAnim()->isTalking(), !posed) << "0.25 s of talking are over with a pose";
    EXPECT_EQ(e.getAttackAnim()->isPlaying(), !posed) << "0.5 s of attack are over with a pose";
    EXPECT_DOUBLE_EQ(e.getBloodyMouth()->getLevel(), posed ? 1.0 : 0.0);
  }
}

TEST_F(FaceEntityTest, AMealStainsTheMouthByItsGrowthValue) {
  ElementEntity meal;
  meal.setArea(200.0);
  meal.setFeedFactor(1.5);
  ElementEntity eater;
  eater.addBlood(meal); // no mouth: nothing to stain
  eater.createBloodyMouthEmpty();
  eater.addBlood(meal);
  eater.addBlood(meal);
  // A meal adds its area times its feed factor, 200 * 1.5 = 300. Two meals count, giving 600; the
  // one before the mouth existed is not made up for.
  EXPECT_DOUBLE_EQ(eater.getBloodyMouth()->getAmount(), 600.0);

  // An entity of area 100 fed 20 units shows the blood fully in 13 frames.
  SkeletalEntity face;
  face.entity->setArea(100.0);
  face.entity->createBloodyMouthEmpty();
  meal.setArea(20.0);
  meal.setFeedFactor(1.0);
  face.entity->addBlood(meal);
  for (int i = 0; i < 12; ++i)
    face.entity->updateFaceParts();
  // Twelve frames at 0.08 each make 0.96. The thirteenth would reach 1.04 and is held at 1.0.
  EXPECT_NEAR(face.entity->getBloodyMouth()->getLevel(), 0.96, 1e-9);
  face.entity->updateFaceParts();
  EXPECT_DOUBLE_EQ(face.entity->getBloodyMouth()->getLevel(), 1.0);
}

TEST_F(FaceEntityTest, TheBiteOpensForTheBiggestMealAndStaysOpenWhileTalking) {
  // The filled area is set against the entity's area: 80 / 100 is above the threshold of 0.5 and
  // opens wide, 20 / 100 is below it. Talking picks another animation for each of the two sizes,
  // and one of its own when there is no meal.
  struct Row {
    double mouthFillArea;
    bool talking;
    bool biting;
    int mouth; // the second track's animation; -1 none
  };
  // Area 100, wide-mouth threshold 0.5.
  const Row rows[] = {{80.0, false, true, 6}, {20.0, false, true, 8}, {80.0, true, true, 5},
                      {20.0, true, true, 7},  {0.0, true, true, 9},   {0.0, false, false, -1}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.mouthFillArea << " talking " << row.talking);
    SkeletalEntity face;
    ElementEntity &e = *face.entity;
    e.setArea(100.0);
    e.setBiteThreshold(0.5);
    e.createMoveBiteAnim();
    e.createTalkingAnim();
    if (row.talking)
      e.getTalkingAnim()->startForSample("cetusinjure17");
    e.updateBiteAnimation(row.mouthFillArea);
    EXPECT_EQ(e.getMoveBiteAnim()->isBiting(), row.biting);
    // With neither a meal nor talk no second track exists, so the null pointer is read as -1.
    const AnimationTrackPlayer *second = face.player().getSecond();
    EXPECT_EQ(second ? targetAnim(*second) : -1, row.mouth);
  }
  ElementEntity noBite;
  noBite.updateBiteAnimation(10.0); // nothing to run
}

TEST_F(FaceEntityTest, ACopyDrivesItsOwnFaceParts) {
  SkeletalEntity face;
  face.entity->createBlinkTwo("jaw_cell", "lip_cell");
  // The speed is the inverse of the duration, so 0.25 seconds must appear as speed 4.0 in the
  // copy.
  face.entity->createAttackAnim()->setDuration(0.25);
  face.entity->createMoveBiteAnim();
  face.entity->createTalkingAnim()->startForSample("hippohurt1a");
  face.entity->createBloodyMouthEmpty()->addBlood(5.0);

  std::unique_ptr<ElementEntity> copy(new ElementEntity(*face.entity));
  ASSERT_NE(copy->getBlink(), face.entity->getBlink());
  // The copy's blink must be of the same concrete class, not just some blink.
  EXPECT_NE(dynamic_cast<BoneLinkBlinkTwo *>(copy->getBlink()), nullptr);
  EXPECT_EQ(copy->getBlink()->getLink(1), face.entity->getBlink()->getLink(1)) << "the shared skeleton's cells";
  // A part reaches its player through its entity. Were this still the prototype, the copy's attack
  // would play on the prototype.
  EXPECT_EQ(copy->getAttackAnim()->getEntity(), copy.get());
  EXPECT_DOUBLE_EQ(copy->getAttackAnim()->getSpeed(), 4.0);
  EXPECT_EQ(copy->getMoveBiteAnim()->getEntity(), copy.get());
  EXPECT_EQ(copy->getTalkingAnim()->getPendingIntervals().size(), 1u);
  EXPECT_DOUBLE_EQ(copy->getBloodyMouth()->getAmount(), 5.0);

  // The copy's attack plays on the copy's player, not the prototype's.
  copy->getAttackAnim()->start();
  // Fatal, because with one shared player the two checks below could not tell the entities apart.
  ASSERT_NE(copy->getAnimationPlayer(), face.entity->getAnimationPlayer());
  EXPECT_NE(copy->getAnimationPlayer()->getSecond(), nullptr);
  EXPECT_EQ(face.player().getSecond(), nullptr);
}

} // namespace
