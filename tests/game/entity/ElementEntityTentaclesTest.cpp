/*
 * Checks how an entity drives the bendy strips attached to its skeleton's bones: adding and
 * layering them, stepping them with the pose, building their meshes for a preview and measuring
 * their reach. The pose tests place the entity, add a strip under a picture name that has no set,
 * hand it the fixture's mip set and then make one call on the entity. The outcome is read from the
 * strip's points, which have to start at the bone's base and follow the bone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "atlas/ImageMaps.h"
#include "game/entity/parts/TentacleTestSupport.h"

using namespace tentacletest;

namespace {

class ElementEntityTentaclesTest : public TentacleFixture {
protected:
  // Where the tentacle's first two points must lie after a step at the
  // entity's place: on the arm's base, one segment along the arm.
  void expectOnTheArm(const EntityTentacle &t) {
    // The entity's scale reaches the base through the world matrix and the spacing through h, so
    // both have to agree on it. With 4 segments at scale 1.5, a strip 48 long must have its second
    // point 1.5 * 48 / 4 = 18 from the first.
    const Matrix w = entity->getWorldMatrix();
    const Point2D base = w.transformPoint(kArmBase);
    Point2D along = minus(w.transformPoint(Point2D(30, 0)), base);
    along.normalize();
    const double h = entity->getScale() * kLength / t.getSegments();
    ASSERT_GE(t.getPoints().size(), 2u);
    EXPECT_NEAR(t.getPoints()[0].x, base.x, 1e-9);
    EXPECT_NEAR(t.getPoints()[0].y, base.y, 1e-9);
    EXPECT_NEAR(t.getPoints()[1].x, base.x + along.x * h, 1e-9);
    EXPECT_NEAR(t.getPoints()[1].y, base.y + along.y * h, 1e-9);
  }
};

TEST_F(ElementEntityTentaclesTest, AddedTentaclesTakeTheirValuesAndStaySortedByLayer) {
  writeImageMapsXml(R"(
  <imagemap name="strip">
    <cell name="limb_dip0" x1="0" y1="0" x2="48" y2="8"/>
    <cell name="limb_dip1" x1="0" y1="16" x2="24" y2="20" scalefromraw="0.5"/>
  </imagemap>
)");
  // Added in the layer order 5, 1, 3, so the order 1, 3, 5 checked below can't come from
  // insertion. The returned pointers have to stay valid while later additions sort the list again.
  EntityTentacle *five = entity->addTentacle("arm", "limb", 5, 6, 2, 300.0, 0.5, 0.9, 0.3, 0.7, true);
  EntityTentacle *one = entity->addTentacle("stub", "limb", 1, 4, 1, 430.0, 0.6, 1.0, 0.25, 1.0, false);
  EntityTentacle *three = entity->addTentacle("arm", "nothing", 3, 4, 1, 430.0, 0.6, 1.0, 0.25, 1.0, false);
  ASSERT_EQ(entity->getNumTentacles(), 3);
  EXPECT_EQ(entity->getTentacle(0), one);
  EXPECT_EQ(entity->getTentacle(1), three);
  EXPECT_EQ(entity->getTentacle(2), five);

  EXPECT_EQ(five->getBoneName(), "arm");
  EXPECT_EQ(five->getLayer(), 5);
  EXPECT_EQ(five->getSegments(), 6);
  EXPECT_EQ(five->getSubdivisionLevels(), 2);
  EXPECT_EQ(five->getMaxBend(), 300.0);
  EXPECT_EQ(five->getBaseBendFactor(), 0.5);
  EXPECT_EQ(five->getTipBendFactor(), 0.9);
  EXPECT_EQ(five->getStiffLength(), 0.3);
  EXPECT_EQ(five->getLag(), 0.7);
  EXPECT_TRUE(five->isReversed());
  EXPECT_FALSE(one->isReversed());
  ASSERT_NE(five->getImage(), nullptr);
  EXPECT_EQ(five->getImage(), ImageMaps::getInstance()->getMipSet("limb"));
  // Both levels give the strip's size in level units.
  EXPECT_EQ(five->getSegmentSource(), 48.0);
  // The smaller level gives the same figures once divided by its scale: 24 / 0.5 = 48 long and 4 /
  // 0.5 = 8 thick.
  EXPECT_EQ(five->getThicknessSource(), 8.0);

  // An unknown picture leaves the strip without one, and says so.
  EXPECT_EQ(three->getImage(), nullptr);
  EXPECT_EQ(countLogLines("EntityTentacle: no picture set nothing"), 1);
  // A step without a picture must neither fail nor build a mesh.
  three->update(entity.get());
  EXPECT_EQ(three->getMesh(), nullptr);
}

TEST_F(ElementEntityTentaclesTest, EachFrameTheTentaclesShowTheSkeletonsLevelAndFollowThePose) {
  struct Case {
    const char *name;
    void (*run)(ElementEntity &);
  } cases[] = {
      {"updateTentacles", [](ElementEntity &e) { e.updateTentacles(); }},
      {"the entity's update", [](ElementEntity &e) { e.update(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new entity for each way in, so the second case can't pass on points the first one left.
    entity.reset(new ElementEntity());
    entity->setSkeleton(&skeleton, false);
    entity->createSkeletonPose();
    entity->getSkeletonPose()->setRestPose(nullptr, FloatMatrix());
    place(Point2D(40, -20), 30.0, 1.5);
    EntityTentacle *t =
        entity->addTentacle("arm", "none", 2, 4, 1, 430.0, 0.6, 1.0, 0.25, 1.0, false);
    // The catalogue's picture comes from the registry; this one is the fixture's.
    t->setMipSet(&levels);
    t->setCell(3);
    c.run(*entity);
    EXPECT_EQ(t->getCellIndex(), entity->getCellFrameIndex());
    expectOnTheArm(*t);
    EXPECT_EQ(t->getLastEntityPosition().x, 40);
    EXPECT_EQ(t->getLastEntityPosition().y, -20);
  }
}

TEST_F(ElementEntityTentaclesTest, PreparingTheLooksMakesEverySpriteAtThePose) {
  place(Point2D(-30, 12), 0.0, 2.0);
  for (int layer : {4, 2})
    entity->addTentacle("arm", "none", layer, 4, 2, 430.0, 0.6, 1.0, 0.25, 1.0, false);
  for (int i = 0; i < 2; i++) {
    entity->getTentacle(i)->setMipSet(&levels);
    EXPECT_EQ(entity->getTentacle(i)->getMesh(), nullptr);
  }
  // No update comes before the preview, so the preview itself has to build the meshes and step the
  // strips. At scale 2 with 4 segments the second point lies 2 * 48 / 4 = 24 from the base.
  entity->drawPreview();
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    ASSERT_NE(entity->getTentacle(i)->getMesh(), nullptr);
    EXPECT_EQ(entity->getTentacle(i)->getMesh()->getLevels(), 2);
    expectOnTheArm(*entity->getTentacle(i));
  }
}

TEST_F(ElementEntityTentaclesTest, SizeMeasurementTakesTheSweptReachAndLeavesTheStripRigid) {
  // Measured while posed a quarter turn round the skeleton's origin.
  FloatMatrix turned;
  turned.setRotation(90.0f);
  entity->getSkeletonPose()->setRestPose(nullptr, turned);
  place(Point2D(300, -200), 20.0, 2.0);
  entity->addTentacle("arm", "none", 0, 4, 1, 430.0, 0.6, 1.0, 0.25, 1.0, false);
  EntityTentacle *t = entity->getTentacle(0);
  t->setMipSet(&levels);
  // computeBounds widens the box it is given, held as left, top, right, bottom. Starting from an
  // inverted box lets the first point taken in set all four sides.
  int reach[4] = {10000, 10000, -10000, -10000};
  t->computeBounds(entity.get(), reach[0], reach[1], reach[2], reach[3]);

  entity->calcSizeAndCoverage();
  // The natural size is centred on the origin, so the side that reaches further counts twice: a
  // reach from -10 to 48 would give 96, not 58.
  EXPECT_EQ(entity->getNatWidth(), 2 * std::max(std::abs(reach[0]), std::abs(reach[2])));
  EXPECT_EQ(entity->getNatHeight(), 2 * std::max(std::abs(reach[1]), std::abs(reach[3])));
  EXPECT_GT(reach[2] - reach[0], 2 * 48 - 2) << "the strip swept round its base";

  // Refreshed at scale 1 about the skeleton's origin, starting along the
  // arm as the measurement leaves it posed, not where the entity stands at
  // twice the size.
  const Point2D base = entity->getSkeletonPose()->findBone("root")->getTipMatrix().transformPoint(Point2D());
  const Point2D tip = entity->getSkeletonPose()->findBone("arm")->getTipMatrix().transformPoint(Point2D());
  Point2D along = minus(tip, base);
  along.normalize();
  const std::vector<Point2D> &p = t->getPoints();
  EXPECT_NEAR(p[0].x, base.x, 1e-4);
  EXPECT_NEAR(p[0].y, base.y, 1e-4);
  EXPECT_NEAR(p[1].x, base.x + along.x * 12, 1e-4);
  EXPECT_NEAR(p[1].y, base.y + along.y * 12, 1e-4);
  for (int i = 1; i <= 4; i++)
    EXPECT_NEAR(length(minus(p[i], p[i - 1])), 12.0, 1e-9) << i;
}

} // namespace
