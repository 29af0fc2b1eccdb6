/*
 * Checks what a new entity takes over from the one it replaces: blood on the mouth, eaten amounts,
 * chewing, animation and bite. The copy methods are called on the new entity with the old one as
 * source, and some also take a size scale s, by whose square area-like values grow. Copying the
 * mouth also changes the source, because its unfinished meals are absorbed first. A part that
 * either side lacks must leave both entities as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/parts/MoveBiteAnim.h"
#include "game/entity/FaceTestSupport.h"

namespace {

using namespace facetest;

// An entity whose meals in progress and eaten amounts a test can set.
class MealEntity : public ElementEntity {
public:
  // Hands out the live list and array rather than copies, so a test can both prepare them and see
  // what a copy did to them.
  std::vector<boost::shared_ptr<ElementEntity>> &eatenList() { return m_live.eatenList; }
  double *eatenAmounts() { return m_eat.eatenAmounts; }
  void setBeingEaten(double startArea, double duration, double progress) {
    m_eat.eatenStartArea = startArea;
    m_eat.eatenDuration = duration;
    m_eat.eatenProgress = progress;
  }
};

// Makes a meal with just its swallowing state set. It has no eater, as the tests put it into a
// source's list themselves.
boost::shared_ptr<MealEntity> meal(double startArea, double duration, double progress) {
  boost::shared_ptr<MealEntity> m = boost::make_shared<MealEntity>();
  m->setBeingEaten(startArea, duration, progress);
  return m;
}

// With s = 0.5 the eaten amounts shrink by 0.5 x 0.5 = 1/4, so 8, 4 and 2 become 2, 1 and 0.5. The
// return value is the first amount after scaling, here 2.
TEST(EntityCarryOverTest, TheBloodyMouthComesAcrossWithTheMealsStillBeingSwallowed) {
  MealEntity source;
  source.setArea(100.0);
  source.createBloodyMouthEmpty()->addBlood(5.0);
  source.eatenList().push_back(meal(20.0, 0.3, 0.1));
  source.eatenList().push_back(meal(12.0, 0.3, 0.2));
  const double amounts[3] = {8.0, 4.0, 2.0};
  for (int i = 0; i < 3; ++i)
    source.eatenAmounts()[i] = amounts[i];
  // Taken before the copy, so that the difference afterwards is just what the two unfinished meals
  // brought in.
  const double digestedBefore = source.getDigestTotal();

  MealEntity next;
  // The 99 is unlike the source's amount, so blood kept or added from the old mouth would show in
  // the result.
  next.createBloodyMouthEmpty()->addBlood(99.0);
  // Kept for comparing addresses. The copy replaces this mouth, so the pointer must not be read
  // through afterwards.
  const BloodyMouth *old = next.getBloodyMouth();
  EXPECT_EQ(next.copyBloodyMouthFrom(source, 0.5), 2.0);

  // Both meals were absorbed by the source before its mouth was copied.
  const double absorbed = source.getDigestTotal() - digestedBefore;
  EXPECT_GT(absorbed, 0.0);
  EXPECT_DOUBLE_EQ(source.getBloodyMouth()->getAmount(), 5.0 + absorbed);
  ASSERT_NE(next.getBloodyMouth(), nullptr);
  EXPECT_NE(next.getBloodyMouth(), old);
  EXPECT_NE(next.getBloodyMouth(), source.getBloodyMouth());
  EXPECT_DOUBLE_EQ(next.getBloodyMouth()->getAmount(), 5.0 + absorbed);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(next.eatenAmounts()[i], amounts[i] / 4) << i;
  EXPECT_EQ(source.eatenList().size(), 2u) << "the other carry-overs still read the list";

  // A source without a mouth takes the new entity's away.
  MealEntity plain;
  plain.eatenAmounts()[0] = 3.0;
  // The scale also enlarges: 3 x 2 x 2 = 12.
  EXPECT_DOUBLE_EQ(next.copyBloodyMouthFrom(plain, 2.0), 12.0);
  EXPECT_EQ(next.getBloodyMouth(), nullptr);
}

// A meal counts as chewed during the first half of its duration, and the time left is duration / 2
// - progress. In the first row that gives 0.05, 0.15, 0.1 and -0.05, so 0.15 is carried over, with
// the scale 2 x 2 = 4. A meal at exactly half, 0.15 of 0.3, has nothing left and no longer counts.
TEST(EntityCarryOverTest, ChewingGoesOnForTheLongestHalfSwallowedMeal) {
  struct Row {
    const char *name;
    std::vector<std::pair<double, double>> meals; // (duration, progress)
    double s;
    bool on;
    double time;
    double scale;
  };
  const Row rows[] = {
      {"the largest time left of half the duration", {{0.3, 0.1}, {0.4, 0.05}, {0.3, 0.05}, {0.3, 0.2}}, 2.0, true, 0.15, 4.0},
      {"every meal past half its duration", {{0.3, 0.15}, {0.3, 0.29}}, 2.0, false, 0.0, 0.0},
      {"no meals", {}, 2.0, false, 0.0, 0.0},
      {"a scale of 0", {{0.3, 0.0}}, 0.0, false, 0.0, 0.0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    MealEntity source;
    for (const auto &m : row.meals)
      source.eatenList().push_back(meal(10.0, m.first, m.second));
    ElementEntity next;
    // A state left from before is replaced.
    MealEntity earlier;
    // Half of 1.0 is still to go, so chewing is surely on before the real copy. Rows that expect
    // it off then prove that the old state is cleared and not merely absent.
    earlier.eatenList().push_back(meal(10.0, 1.0, 0.0));
    next.copyPoseFrom(earlier, 1.0);
    ASSERT_TRUE(next.isChewingCarriedOver());

    next.copyPoseFrom(source, row.s);
    EXPECT_EQ(next.isChewingCarriedOver(), row.on);
    EXPECT_NEAR(next.getChewCarryOverTime(), row.time, 1e-12);
    EXPECT_EQ(next.getChewCarryOverScale(), row.scale);
  }
}

TEST(EntityCarryOverTest, TheAnimationAndTheBiteComeAcross) {
  SkeletalEntity source;
  source.player().play(2, 1.0f, true, 0.0f, nullptr);
  source.entity->createMoveBiteAnim()->startBite(0.8, false);
  SkeletalEntity next;
  // The new entity needs a bite part of its own, since the copy fills an existing one and does not
  // create it.
  next.entity->createMoveBiteAnim();
  // Guards the check below, which would prove nothing if the new entity already played animation
  // 2.
  ASSERT_NE(targetAnim(next.player().getFirst()), 2);

  next.entity->copyAnimationStateFrom(*source.entity);
  next.entity->copyMoveBiteFrom(*source.entity);
  EXPECT_EQ(targetAnim(next.player().getFirst()), 2);
  EXPECT_TRUE(next.entity->getMoveBiteAnim()->isBiting());
}

// Runs the copies in both directions between an entity with an animation and a bite and one with
// neither. The same pair serves all rows, because no copy may alter it.
TEST(EntityCarryOverTest, NothingComesAcrossForAPartEitherEntityLacks) {
  SkeletalEntity posed;
  posed.player().play(3, 1.0f, true, 0.0f, nullptr);
  posed.entity->createMoveBiteAnim()->startBite(0.8, false);
  ElementEntity bare;

  struct Row {
    const char *name;
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no wrapper type.
    void (*copy)(ElementEntity &to, ElementEntity &from);
  };
  const Row rows[] = {
      {"animation", [](ElementEntity &to, ElementEntity &from) { to.copyAnimationStateFrom(from); }},
      {"bite", [](ElementEntity &to, ElementEntity &from) { to.copyMoveBiteFrom(from); }},
      {"ball meals", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonState(from, 2.0); }},
      {"ball A", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonValueA(from, 2.0); }},
      {"ball B", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonValueB(from); }},
      {"ball C", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonValueC(from); }},
      {"ball D", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonValueD(from); }},
      {"ball E", [](ElementEntity &to, ElementEntity &from) { to.copySkeletonValueE(from, 2.0); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // Copying to the bare entity must not create the part it lacks.
    row.copy(bare, *posed.entity);
    EXPECT_EQ(bare.getAnimationPlayer(), nullptr);
    EXPECT_EQ(bare.getMoveBiteAnim(), nullptr);
    // In the other direction, a source without the part must not reset the running animation or
    // stop the bite.
    row.copy(*posed.entity, bare);
    EXPECT_EQ(targetAnim(posed.player().getFirst()), 3);
    EXPECT_TRUE(posed.entity->getMoveBiteAnim()->isBiting());
  }
}

} // namespace
