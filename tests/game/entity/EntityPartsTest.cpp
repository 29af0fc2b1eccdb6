/*
 * Checks the optional parts an entity creates and holds: that creating one replaces the last, that
 * new and copied parts start in the right state and know their owner, and that the list of tracked
 * meals holds weak references. The second half checks the eyes that setupEyes adds for a kind
 * number: bone, pictures, radii and the outline that limits the pupil. Those tests write a
 * registry with the eye pictures first, because the eyes look their pictures up by name. Outlines
 * are written here as given to the eye, with y opposite to what it keeps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "entity/ElementEntity.h"
#include "entity/water/AirBubbleEmitter.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityOnGround.h"
#include "entity/parts/EntityParticleEmit.h"
#include "entity/parts/EntityRepulsor.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/MoveBiteAnim.h"
#include "entity/parts/PlayerSoundSet.h"
#include "entity/parts/StuckMassBooster.h"
#include "entity/parts/YumYumCounter.h"
#include "gui/atlas/AtlasTestFixture.h"

namespace {

const double kPi = 3.14159265358979323846;

// The bloody mouth looks its pictures up in a registry of the fixture's.
class EntityPartsAtlasTest : public atlastest::AtlasFixture {};

// Every create replaces the part before it and the getter hands out the
// new one; a part that works for its entity knows it.
TEST_F(EntityPartsAtlasTest, EachCreateReplacesTheEarlierPart) {
  // The parts have unrelated types, so both functions return plain addresses and one table can
  // serve them all. The addresses are only compared, never followed.
  struct Row {
    const char *name;
    std::function<const void *(ElementEntity &)> create;
    std::function<const void *(const ElementEntity &)> get;
  };
  const Row rows[] = {
      {"move bite", [](ElementEntity &e) { return (const void *)e.createMoveBiteAnim(); },
       [](const ElementEntity &e) { return (const void *)e.getMoveBiteAnim(); }},
      {"attack", [](ElementEntity &e) { return (const void *)e.createAttackAnim(); },
       [](const ElementEntity &e) { return (const void *)e.getAttackAnim(); }},
      {"particles", [](ElementEntity &e) { return (const void *)e.createParticleEmit(0); },
       [](const ElementEntity &e) { return (const void *)e.getParticleEmit(); }},
      {"talking", [](ElementEntity &e) { return (const void *)e.createTalkingAnim(); },
       [](const ElementEntity &e) { return (const void *)e.getTalkingAnim(); }},
      {"bloody mouth", [](ElementEntity &e) { return (const void *)e.createBloodyMouth("a", "b", "c", "d"); },
       [](const ElementEntity &e) { return (const void *)e.getBloodyMouth(); }},
      {"empty bloody mouth", [](ElementEntity &e) { return (const void *)e.createBloodyMouthEmpty(); },
       [](const ElementEntity &e) { return (const void *)e.getBloodyMouth(); }},
      {"repulsor", [](ElementEntity &e) { return (const void *)e.createRepulsor(); },
       [](const ElementEntity &e) { return (const void *)e.getRepulsor(); }},
      {"air bubbles", [](ElementEntity &e) { return (const void *)e.createAirBubbleEmitter(); },
       [](const ElementEntity &e) { return (const void *)e.getAirBubbleEmitter(); }},
      {"trail", [](ElementEntity &e) { return (const void *)e.createTrail(); },
       [](const ElementEntity &e) { return (const void *)e.getTrail(); }},
      {"on ground", [](ElementEntity &e) { return (const void *)e.createOnGround(); },
       [](const ElementEntity &e) { return (const void *)e.getOnGround(); }},
      {"contact timer", [](ElementEntity &e) { return (const void *)e.createContactTimer(); },
       [](const ElementEntity &e) { return (const void *)e.getContactTimer(); }},
      {"yum-yum", [](ElementEntity &e) { return (const void *)e.createYumYumCounter(); },
       [](const ElementEntity &e) { return (const void *)e.getYumYumCounter(); }},
      {"colour modifier", [](ElementEntity &e) { return (const void *)e.createColourModifier(); },
       [](const ElementEntity &e) { return (const void *)e.getColourModifier(); }},
      {"mass booster", [](ElementEntity &e) { return (const void *)e.createStuckMassBooster(); },
       [](const ElementEntity &e) { return (const void *)e.getStuckMassBooster(); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    ElementEntity entity;
    // A new entity has none of these parts until one is created.
    EXPECT_EQ(row.get(entity), nullptr);
    const void *first = row.create(entity);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(row.get(entity), first);
    const void *second = row.create(entity);
    // The first part is gone by now and its address may be used only for comparing. The check
    // relies on the new part being allocated while the old one still exists; freed first, its
    // memory could come back at the same address.
    EXPECT_NE(second, first);
    EXPECT_EQ(row.get(entity), second);
  }

  ElementEntity entity;
  EXPECT_FALSE(entity.hasTalkingAnim());
  entity.createTalkingAnim();
  EXPECT_TRUE(entity.hasTalkingAnim());
  EXPECT_EQ(entity.createMoveBiteAnim()->getEntity(), &entity);
  EXPECT_EQ(entity.createAttackAnim()->getEntity(), &entity);
}

TEST(EntityPartsTest, NewPartsStartAsTheirEntityNeedsThem) {
  ElementEntity entity;
  EntityParticleEmit *emit = entity.createParticleEmit(3);
  EXPECT_EQ(emit->getOwner(), &entity);
  EXPECT_EQ(emit->getDisabled(), 3);
  // This creation replaces the part that emit points to, so emit must not be used afterwards. The
  // new part takes its own argument and keeps nothing of the earlier 3.
  EXPECT_EQ(entity.createParticleEmit(0)->getDisabled(), 0);

  // A fresh counter lets the first big feed speak at once.
  YumYumCounter *counter = entity.createYumYumCounter();
  EXPECT_EQ(counter->getAmount(), 0.0);
  EXPECT_EQ(counter->getTimeSinceYumYum(), 1000.0);

  // A copy's particles belong to the copy and keep the kind.
  std::unique_ptr<ElementEntity> copy(new ElementEntity(entity));
  // Changes the original from 0 to 2, so the next copy has a value to carry over that differs from
  // 0.
  entity.createParticleEmit(2);
  std::unique_ptr<ElementEntity> copy2(new ElementEntity(entity));
  // A plain member-by-member copy would leave the owner pointing at the original entity, which may
  // be destroyed before the copy.
  EXPECT_EQ(copy2->getParticleEmit()->getOwner(), copy2.get());
  EXPECT_EQ(copy2->getParticleEmit()->getDisabled(), 2);
}

// A placed copy draws its own blink time, so copies do not blink together.
TEST(EntityPartsTest, RestartingTheBlinkDrawsANewDuration) {
  ElementEntity bare;
  bare.restartBlink(); // no blink: nothing to restart
  ElementEntity entity;
  BoneLinkBlink *blink = entity.createBlinkOne("lid");
  const float first = blink->getDuration();
  bool changed = false;
  // The duration is drawn at random and one draw could repeat the old value, so up to ten are
  // tried and the first change ends the loop. The same blink object is kept throughout, which is
  // why its pointer stays usable.
  for (int i = 0; i < 10 && !changed; ++i) {
    entity.restartBlink();
    changed = blink->getDuration() != first;
  }
  EXPECT_TRUE(changed);
}

TEST(EntityPartsTest, TheTrackedMealsAreWeakAndEmptiedAtOnce) {
  ElementEntity player;
  boost::shared_ptr<ElementEntity> a = boost::make_shared<ElementEntity>();
  boost::shared_ptr<ElementEntity> b = boost::make_shared<ElementEntity>();
  player.addTracked(a);
  player.addTracked(b);
  ASSERT_EQ(player.getTrackedList().size(), 2u);
  EXPECT_EQ(player.getTrackedList()[0].lock(), a);
  EXPECT_EQ(player.getTrackedList()[1].lock(), b);
  // A meal that leaves the level is not kept alive by the list.
  b.reset();
  // Dropping the last strong reference leaves the entry in place but expired. Whoever walks the
  // list must lock each entry and expect null.
  EXPECT_TRUE(player.getTrackedList()[1].expired());
  player.clearTrackedList();
  EXPECT_TRUE(player.getTrackedList().empty());
}

// The eye table names pictures; a registry that knows them all lets the
// eyes find them.
class EyeTableTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    std::string cells;
    // Stacks the cells in one column, 4 pixels each: the first covers y 0 to 4, the second 4 to 8,
    // and so on without overlap.
    int y = 0;
    for (const char *name :
         {"clay_goo_pupil_1", "clay_goo_pupil_2", "dragon_eyeleftclosed", "dragon_eyelefthalf", "dragon_pupil",
          "hippo_left_eye", "hippo_left_eye_close", "hippo_left_pupil", "hippo_right_eye",
          "hippo_right_eye_close", "hippo_right_pupil", "hippo_overlay_3", "cetus_pupil", "cetus_eye_blink"}) {
      cells += "<cell name=\"" + std::string(name) + "\" x1=\"0\" y1=\"" + std::to_string(y) + "\" x2=\"4\" y2=\"" +
               std::to_string(y + 4) + "\"/>\n";
      y += 4;
    }
    writeImageMapsXml("<imagemap name=\"eyes\">\n" + cells + "</imagemap>\n");
  }

  static MipSet *mip(const char *name) { return ImageMaps::getInstance()->getMipSet(name); }

  // The outline as the eye keeps it: y turned up.
  static void expectOutline(const EntityEyeball &eye, const std::vector<Point2D> &given) {
    const std::vector<Point2D> &kept = eye.getLimitPoints();
    // The sizes must agree before the loop indexes both lists. This ASSERT leaves only the helper,
    // and the calling test goes on.
    ASSERT_EQ(kept.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(kept[i].x, given[i].x, 1e-6);
      EXPECT_NEAR(kept[i].y, -given[i].y, 1e-6);
    }
  }
};

TEST_F(EyeTableTest, TheWideOverlayLooksAtAFarPointWithinAnEllipse) {
  ElementEntity entity;
  entity.setupEyes(25);
  ASSERT_EQ(entity.getNumEyeballs(), 1);
  const EntityEyeball &eye = *entity.getEyeball(0);
  EXPECT_EQ(eye.getBoneName(), "overlay_3");
  EXPECT_EQ(eye.getPupilImage(), mip("hippo_overlay_3"));
  EXPECT_TRUE(eye.isLookAtFixedPoint());
  EXPECT_EQ(eye.getLookPoint().x, -10000);
  EXPECT_EQ(eye.getLookPoint().y, -10000);
  std::vector<Point2D> ellipse;
  // Twenty points in steps of 18 degrees on half axes of 300 and 200. Point 0 is (300, 0) and
  // point 5, at 90 degrees, is (0, 200).
  for (int i = 0; i < 20; ++i)
    ellipse.push_back(Point2D(300 * std::cos(i * 18 * kPi / 180), 200 * std::sin(i * 18 * kPi / 180)));
  expectOutline(eye, ellipse);
  // The span is the diagonal of the box around the outline, 600 by 400, so about 721. Points 0, 5,
  // 10 and 15 lie on the axes, so the sampled outline reaches the full box.
  EXPECT_NEAR(eye.getLimitSpan(), std::hypot(600.0, 400.0), 1e-6);
  EXPECT_EQ(eye.getFrameRadius(0), 0.0);
}

TEST_F(EyeTableTest, TheHippoEyesAreCirclesWithTheDentTurnedAQuarterForTheRightOne) {
  // These points take the place of seven circle points. They lie about 56 to 66.5 from the centre,
  // inside the radius of 70, which makes the dent.
  const Point2D dent[7] = {{-66.5, 0},
                           {-59.9165604, -19.468071},
                           {-48.1365115, -34.9732228},
                           {-32.9159744, -45.304952},
                           {-18.3865115, -56.5878626},
                           {0, -63},
                           {20.5496305, -63.2452582}};
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    std::vector<Point2D> outline;
    // At 18 degrees a point, index 5 is 90 degrees and index 10 is 180. The dent therefore covers
    // points 5 to 11 on the right eye and 10 to 16 on the left.
    const int dentStart = right ? 5 : 10; // 90 or 180 degrees
    for (int i = 0; i < 20; ++i) {
      // The place within the dent; outside 0 to 6 the point stays on the circle. For the right eye
      // (x, y) becomes (y, -x), a quarter turn that keeps the distance from the centre.
      const int k = i - dentStart;
      if (k >= 0 && k < 7)
        outline.push_back(right ? Point2D(dent[k].y, -dent[k].x) : dent[k]);
      else
        outline.push_back(Point2D(70 * std::cos(i * 18 * kPi / 180), 70 * std::sin(i * 18 * kPi / 180)));
    }
    // Pins the turned dent to plain numbers, so a slip in the turning above cannot go unseen. Its
    // first point (-66.5, 0) lands at index 5 as (0, 66.5), and its last lands at index 11.
    if (right) {
      EXPECT_EQ(outline[5].x, 0.0);
      EXPECT_EQ(outline[5].y, 66.5);
      EXPECT_EQ(outline[11].x, -63.2452582);
      EXPECT_EQ(outline[11].y, -20.5496305);
    }

    ElementEntity entity;
    entity.setupEyes(right ? 23 : 22);
    const EntityEyeball &eye = *entity.getEyeball(0);
    expectOutline(eye, outline);
    const std::string side = right ? "right" : "left";
    EXPECT_EQ(eye.getBoneName(), "eyeball_" + side);
    EXPECT_EQ(eye.getBackImage(), mip(("hippo_" + side + "_eye").c_str()));
    EXPECT_EQ(eye.getClosedLidImage(), mip(("hippo_" + side + "_eye_close").c_str()));
    EXPECT_EQ(eye.getPupilImage(), mip(("hippo_" + side + "_pupil").c_str()));
    // The comparison with the registry would also pass if both sides were null; this rules that
    // out for the back picture.
    EXPECT_NE(eye.getBackImage(), nullptr);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(eye.getFrameRadius(i), 40.0) << i;
    EXPECT_FALSE(eye.isLookAtFixedPoint());
  }
}

TEST_F(EyeTableTest, TheOtherKindsTakeTheirRowOfTheTable) {
  struct Row {
    int kind;
    const char *bone;
    const char *pupil;
    const char *closedLid;
    const char *halfLid;
    double pupilRadius;
    std::vector<double> radii;
    size_t outlinePoints;
    Point2D third; // the third outline point as given
  };
  // Pupil radius and frame radii are separate values: the first two kinds have a pupil radius of
  // 66 and no frame radii, the other two have it the other way round.
  const Row rows[] = {
      {18, "eye_left", "clay_goo_pupil_1", "", "", 66, {0, 0, 0, 0, 0}, 8, {0, 245}},
      {19, "eye_right", "clay_goo_pupil_2", "", "", 66, {0, 0, 0, 0, 0}, 8, {0, 245}},
      {20, "eyeball_left", "dragon_pupil", "dragon_eyeleftclosed", "dragon_eyelefthalf", 0,
       {40, 50, 60, 70, 80}, 9, {20, 120}},
      {26, "eyeball", "cetus_pupil", "cetus_eye_blink", "", 0, {15, 25, 30, 35, 40}, 8, {0, 49}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.kind);
    ElementEntity entity;
    // A first eye of another call puts the eye under test at index 1, which shows that setupEyes
    // appends and does not replace.
    entity.setupEyes(18);
    entity.setupEyes(row.kind);
    ASSERT_EQ(entity.getNumEyeballs(), 2) << "each call adds one eye";
    const EntityEyeball &eye = *entity.getEyeball(1);
    EXPECT_EQ(eye.getBoneName(), row.bone);
    EXPECT_EQ(eye.getPupilImage(), mip(row.pupil));
    EXPECT_NE(eye.getPupilImage(), nullptr);
    // The registry is asked only when the row names a lid picture; otherwise the eye must hold
    // none.
    EXPECT_EQ(eye.getClosedLidImage(), *row.closedLid ? mip(row.closedLid) : nullptr);
    EXPECT_EQ(eye.getHalfLidImage(), *row.halfLid ? mip(row.halfLid) : nullptr);
    EXPECT_EQ(eye.getFrontImage(), nullptr);
    EXPECT_EQ(eye.getPupilRadius(), row.pupilRadius);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(eye.getFrameRadius(i), row.radii[i]) << i;
    ASSERT_EQ(eye.getLimitPoints().size(), row.outlinePoints);
    // Compared exactly, unlike the computed outlines, since these coordinates pass through no sine
    // or cosine. Only the sign of y changes: a given 245 is kept as -245.
    EXPECT_EQ(eye.getLimitPoints()[2].x, row.third.x);
    EXPECT_EQ(eye.getLimitPoints()[2].y, -row.third.y);
    EXPECT_GT(eye.getLimitSpan(), 0.0);
  }
}

TEST_F(EyeTableTest, AKindOutsideTheTableAddsABlankEye) {
  // 17 and 27 lie right beside 18 and 26, the lowest and highest kinds tried above; 0 and -1 lie
  // further out.
  for (int kind : {0, 17, 27, -1}) {
    SCOPED_TRACE(kind);
    ElementEntity entity;
    entity.setupEyes(kind);
    // An eye is added even for an unknown kind, so the count alone does not tell whether the kind
    // was found. Code that uses the eye must cope with missing pictures and an empty outline.
    ASSERT_EQ(entity.getNumEyeballs(), 1);
    const EntityEyeball &eye = *entity.getEyeball(0);
    EXPECT_EQ(eye.getBoneName(), "");
    EXPECT_TRUE(eye.getLimitPoints().empty());
    EXPECT_EQ(eye.getPupilImage(), nullptr);
    EXPECT_FALSE(eye.isLookAtFixedPoint());
  }
}

} // namespace
