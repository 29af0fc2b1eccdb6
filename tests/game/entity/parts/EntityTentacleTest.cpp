/*
 * Checks a chain of points that hangs from a bone, the textured strip laid along it, and the box
 * that strip can reach. The usual path is place to pose the entity, tentacle to build the chain,
 * then update, which works out the points from the bone and the previous points and builds the
 * mesh. A test that needs a given shape calls update, plants points with setPoints and calls
 * update again. computeBounds and drawSprite are then compared with pixels or with numbers worked
 * out by hand. The entity, the atlas and the picture levels are shared through the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "game/entity/looks/SquareMeasureSupport.h"
#include "game/entity/parts/TentacleTestSupport.h"

using namespace tentacletest;

namespace {

class EntityTentacleTest : public TentacleFixture {
protected:
  // The nine passes each drawn alone, centred in a side x side picture of
  // its own and read back: the covered box about the centre.
  bool measureInSquares(EntityTentacle &t, int side, int box[4]) {
    // An inside-out box, so the first covered pixel sets all four sides. If no pass draws
    // anything, b[2] stays at -1 and the result is false.
    int b[4] = {side, side, -1, -1};
    for (int pass = 0; pass < EntityTentacle::MEASURE_PASSES; pass++)
      widenBySquareSample(side, b, [&](const Matrix &m) {
        // renderSegments needs four doubles to work on; they are dropped here because the box is
        // to come from the pixels alone.
        double unused[4] = {0, 0, 0, 0};
        t.renderSegments(entity.get(), m, side, side, pass * 45.0, unused[0], unused[1], unused[2], unused[3]);
      });
    // Moves the origin to the centre of the picture: with a side of 1024, pixel 512 becomes 0.
    for (int k = 0; k < 4; k++)
      box[k] = b[k] - side / 2;
    return b[2] >= 0;
  }

  // A straight chain along x from the arm's base, h apart.
  static std::vector<Point2D> straight(const Point2D &base, int segments, double h) {
    // One point more than segments: 4 segments of 12 from x = 10 give 10, 22, 34, 46 and 58.
    std::vector<Point2D> points;
    for (int i = 0; i <= segments; i++)
      points.push_back(Point2D(base.x + i * h, base.y));
    return points;
  }
};

TEST_F(EntityTentacleTest, LagDecidesHowMuchOfTheEntitysMoveTheFreePointsFollow) {
  struct Case {
    double lag;
  } cases[] = {{0.0}, {0.5}, {1.0}};
  const double h = kLength / 4;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lag);
    place(Point2D(100, 100), 0.0, 1.0);
    std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, c.lag);
    // The first update records the entity's position, so the move seen by the second is exactly
    // (0, 30).
    t->update(entity.get());
    const std::vector<Point2D> old = straight(Point2D(110, 100), 4, h);
    t->setPoints(old);
    // Sideways, less than a segment's turn limit.
    const Point2D move(0, 30);
    place(Point2D(100, 130), 0.0, 1.0);
    t->update(entity.get());

    // The first segment sits on the bone; each later point is pulled back to
    // a segment's length from the one before, from where the lag left it.
    std::vector<Point2D> expected = {Point2D(110, 130), Point2D(110 + h, 130)};
    // Has to run outwards from the bone, since each point is placed from the one before it. With
    // lag 1, point 2 starts at (134, 100), is seen from (122, 130) along (12, -30), and lands 12
    // away at about (126.46, 118.86).
    for (int i = 2; i <= 4; i++) {
      // The share 1 - lag of the move is passed on: a lag of 0.5 lifts a free point from y = 100
      // to 115 before it is pulled back.
      const Point2D from(old[i].x + (1 - c.lag) * move.x, old[i].y + (1 - c.lag) * move.y);
      const Point2D v = minus(from, expected[i - 1]);
      expected.push_back(Point2D(expected[i - 1].x + h * v.x / length(v),
                                 expected[i - 1].y + h * v.y / length(v)));
    }
    const std::vector<Point2D> &p = t->getPoints();
    for (int i = 0; i <= 4; i++) {
      EXPECT_NEAR(p[i].x, expected[i].x, 1e-9) << i;
      EXPECT_NEAR(p[i].y, expected[i].y, 1e-9) << i;
      if (c.lag == 0.0) {
        // The whole chain went with the entity.
        EXPECT_NEAR(p[i].x, old[i].x + move.x, 1e-9) << i;
        EXPECT_NEAR(p[i].y, old[i].y + move.y, 1e-9) << i;
      }
    }
    if (c.lag == 1.0) {
      EXPECT_LT(p[4].y, 130 - 10) << "the tip is dragged behind";
    }
    // The recorded position moves on with the update, otherwise the same move would be applied
    // again next frame.
    EXPECT_EQ(t->getLastEntityPosition().y, 130);
  }
}

TEST_F(EntityTentacleTest, BoneAndParentTogetherStartAlongX) {
  struct Case {
    const char *bone;
    double angle, scale;
  } cases[] = {
      {"stub", 0.0, 1.0},  {"stub", 90.0, 1.0}, {"stub", 200.0, 2.0},
      {"arm", 0.0, 1.0},   {"arm", 90.0, 1.0},  {"arm", 200.0, 2.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.bone) + " " + std::to_string(c.angle));
    place(Point2D(5, 7), c.angle, c.scale);
    std::unique_ptr<EntityTentacle> t = tentacle(c.bone, 4, 1.0);
    t->update(entity.get());
    const Matrix w = entity->getWorldMatrix();
    const Point2D base = w.transformPoint(kArmBase);
    // A bone of no length has no direction; the arm's turns with the entity.
    Point2D along(1, 0);
    // (30, 0) lies further along the arm than the base at (10, 0), so the difference carries the
    // entity's turn. Its scale drops out when the vector is normalized.
    if (std::string(c.bone) == "arm")
      along = minus(w.transformPoint(Point2D(30, 0)), base);
    along.normalize();
    const std::vector<Point2D> &p = t->getPoints();
    // The scale lengthens the segments too: at 2 each is 24 long instead of 12.
    const double h = c.scale * kLength / 4;
    EXPECT_NEAR(p[0].x, base.x, 1e-9);
    EXPECT_NEAR(p[0].y, base.y, 1e-9);
    EXPECT_NEAR(p[1].x - p[0].x, along.x * h, 1e-9);
    EXPECT_NEAR(p[1].y - p[0].y, along.y * h, 1e-9);
  }
}

// The second row raises both factors far above the first and still expects a straight chain, so no
// factor may loosen a limit of zero. The last row shows that the same zigzag survives when the
// limit is wide.
TEST_F(EntityTentacleTest, MaxBendZeroLinesEverySegmentUpWithTheFirst) {
  struct Case {
    double maxBend, baseFactor, tipFactor;
    bool linedUp;
  } cases[] = {
      {0.0, 0.6, 1.0, true},
      {0.0, 3.0, 10.0, true},
      {430.0, 0.6, 1.0, false},
  };
  // Only the first segment lies along the bone with the right length of 12. The others are both
  // bent and too long, so a straight result has to come from the update.
  const std::vector<Point2D> zigzag = {Point2D(10, 0), Point2D(22, 0), Point2D(30, 10),
                                       Point2D(40, -5), Point2D(50, 12)};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.maxBend);
    std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0);
    t->setBending(c.maxBend, c.baseFactor, c.tipFactor, 0.0, 1.0);
    t->update(entity.get());
    t->setPoints(zigzag);
    t->update(entity.get());
    const std::vector<Point2D> &p = t->getPoints();
    // One flag for all five points, at x = 10, 22, 34, 46 and 58 on the axis. The row with the
    // wide limit has to fail it, so single checks per point would not do.
    bool lined = true;
    for (int i = 0; i <= 4; i++)
      lined = lined && std::fabs(p[i].x - (10 + 12.0 * i)) < 1e-9 && std::fabs(p[i].y) < 1e-9;
    EXPECT_EQ(lined, c.linedUp);
  }
}

TEST_F(EntityTentacleTest, StiffLengthPullsTheLeadingShareTowardsTheBone) {
  // The first free point lies at L = 2 / 4 of the length; its segment was
  // bent along (0.8, 0.6) and the bone points along (1, 0).
  struct Case {
    // The pull towards the bone is 1 - L / stiffLength, and none once L reaches it. For 2.0 that
    // is 1 - 0.5 / 2 = 0.75, so the direction is 0.75 * (1, 0) + 0.25 * (0.8, 0.6) = (0.95, 0.15).
    // The mix is not normalized again, so the segment comes out slightly shorter than 12.
    double stiffLength;
    Point2D second;
  } cases[] = {
      {0.0, Point2D(22 + 12 * 0.8, 12 * 0.6)},               // no stiff zone
      {0.5, Point2D(22 + 12 * 0.8, 12 * 0.6)},               // L is not below it
      {1.0, Point2D(22 + 12 * 0.9, 12 * 0.3)},               // half way to the bone
      {2.0, Point2D(22 + 12 * (0.75 + 0.2), 12 * 0.15)},      // three quarters
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stiffLength);
    std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0, c.stiffLength);
    t->update(entity.get());
    // From (22, 0) to (34, 9) is (12, 9), 15 long, which gives the direction (0.8, 0.6). The
    // entity does not move between the updates, so lag plays no part.
    t->setPoints({Point2D(10, 0), Point2D(22, 0), Point2D(34, 9), Point2D(44, 18),
                  Point2D(54, 27)});
    t->update(entity.get());
    EXPECT_NEAR(t->getPoints()[2].x, c.second.x, 1e-9);
    EXPECT_NEAR(t->getPoints()[2].y, c.second.y, 1e-9);
  }
}

TEST_F(EntityTentacleTest, WidthAndSegmentLengthScaleWithTheEntity) {
  for (double scale : {1.0, 2.0, 0.5}) {
    SCOPED_TRACE(scale);
    place(Point2D(0, 0), 0.0, scale);
    std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0);
    t->update(entity.get());
    const std::vector<Point2D> &p = t->getPoints();
    // Measured between neighbours, so it holds whatever the chain's direction: a scale of 0.5
    // gives segments of 6.
    for (int i = 1; i <= 4; i++)
      EXPECT_NEAR(length(minus(p[i], p[i - 1])), scale * kLength / 4, 1e-9) << i;
    ASSERT_NE(t->getMesh(), nullptr);
    // Without extra subdivision the mesh has one column per chain point, so columns 0 and 4 are
    // the base and the tip. The middle of each column's two edge points has to be the chain point
    // itself.
    for (int column : {0, 4}) {
      const Point2D top = meshPoint(*t->getMesh(), column, 0);
      const Point2D bottom = meshPoint(*t->getMesh(), column, 1);
      EXPECT_NEAR(length(minus(top, bottom)), scale * kWidth, 1e-4) << column;
      EXPECT_NEAR((top.x + bottom.x) / 2, p[column].x, 1e-4) << column;
      EXPECT_NEAR((top.y + bottom.y) / 2, p[column].y, 1e-4) << column;
    }
  }
}

TEST_F(EntityTentacleTest, SettingTheLevelShownChangesNothing) {
  std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0);
  t->createSprite(nullptr);
  ASSERT_NE(t->getMesh(), nullptr);
  // The rows share one tentacle and depend on their order: the second asks for the level the first
  // has set. The atlas's current cell serves as the witness, being moved to 2 beforehand so that a
  // needless selection would show as 1.
  struct Case {
    int level;
    int cellBefore, cellAfter;
  } cases[] = {
      {1, 2, 1}, // another level: the mesh takes that picture
      {1, 2, 2}, // the same: giving it again would select the cell
      {0, 2, 0},
  };
  for (const Case &c : cases) {
    atlas->setCell(c.cellBefore);
    t->setCell(c.level);
    EXPECT_EQ(t->getCellIndex(), c.level);
    EXPECT_EQ(atlas->getCurrentCellIndex(), c.cellAfter) << c.level;
  }
}

TEST_F(EntityTentacleTest, ABoneNotInThePoseLeavesTheTentacleAsItWas) {
  std::unique_ptr<EntityTentacle> t = tentacle("arm", 3, 1.0);
  place(Point2D(40, 40), 0.0, 1.0);
  t->update(entity.get());
  const std::vector<Point2D> before = t->getPoints();
  // No bone of this name is in the pose, so the update has nothing to hang the chain on.
  t->setBoneName("tail");
  place(Point2D(70, 40), 0.0, 1.0);
  t->update(entity.get());
  for (size_t i = 0; i < before.size(); i++) {
    EXPECT_EQ(t->getPoints()[i].x, before[i].x) << i;
    EXPECT_EQ(t->getPoints()[i].y, before[i].y) << i;
  }
  // The position stays at 40, not 70, so the skipped update is not taken for a move the chain has
  // already followed.
  EXPECT_EQ(t->getLastEntityPosition().x, 40.0);
  // Nor is the strip left from the last frame measured.
  int box[4] = {1, 2, 3, 4};
  t->computeBounds(entity.get(), box[0], box[1], box[2], box[3]);
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EntityTentacleTest, MeasurementEqualsNinePicturesOfTheirOwnAndKeepsMaxBend) {
  // A strip four times wider than long: its width reaches furthest.
  NamedCell wideCell(atlas, atlas->getCellCount());
  atlas->addCell(48, 16, 52, 32, 0, 0, 0, 0, 0.25);
  MipSet wide;
  wide.setLevel(0, &wideCell);
  wide.finish();
  struct Case {
    const char *name;
    const char *bone;
    int segments, levels;
    bool reversed, wide;
    double scale, angle;
  } cases[] = {
      {"four segments on the arm", "arm", 4, 1, false, false, 1.0, 0.0},
      {"smoothed, six segments", "arm", 6, 3, false, false, 1.0, 0.0},
      {"reversed on the stub", "stub", 3, 1, true, false, 1.0, 0.0},
      {"a grown, turned entity measures at scale 1", "arm", 4, 1, false, false, 2.5, 30.0},
      {"wider than long", "arm", 2, 1, false, true, 1.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Far from the origin, and in one case turned and grown, to show that the box is relative to
    // the entity and leaves its place, angle and scale out.
    place(Point2D(300, -200), c.angle, c.scale);
    std::unique_ptr<EntityTentacle> t(new EntityTentacle(c.segments, c.levels));
    t->setMipSet(c.wide ? &wide : &levels);
    t->setBoneName(c.bone);
    t->setReversed(c.reversed);
    t->setBending(200.0, 0.6, 1.0, 0.25, 1.0);
    t->update(entity.get());

    // Inside out, so that any strip at all replaces every side.
    int measured[4] = {1000, 1000, -1000, -1000};
    t->computeBounds(entity.get(), measured[0], measured[1], measured[2], measured[3]);
    int reference[4];
    // Stops the case if the passes drew nothing, since an empty reference would prove nothing. The
    // side of 1024 leaves 512 each way, well beyond a reach of about 58.
    ASSERT_TRUE(measureInSquares(*t, 1024, reference));
    EXPECT_EQ(std::vector<int>(measured, measured + 4),
              std::vector<int>(reference, reference + 4));
    // The straight strip swept round the bone's base, (10, 0).
    if (!c.wide) {
      // The sweep has its centre at x = 10 and a radius of 48, giving -38, -48, 57 and 47; the far
      // sides are one less because they name the last covered pixel. Half the strip's width adds
      // almost nothing: a corner is sqrt(48 * 48 + 4 * 4) = 48.17 away, within the tolerance of 1.
      EXPECT_NEAR(measured[0], 10 - 48, 1);
      EXPECT_NEAR(measured[1], -48, 1);
      EXPECT_NEAR(measured[2], 10 + 48 - 1, 1);
      EXPECT_NEAR(measured[3], 48 - 1, 1);
    } else {
      EXPECT_GT(measured[3] - measured[1], 64) << "half the width beyond the length";
    }
    EXPECT_EQ(t->getMaxBend(), 200.0) << "the measurement leaves the bend limit";
  }
}

TEST_F(EntityTentacleTest, MeasurementOnlyWidensTheBox) {
  std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0);
  // The strip's own reach, taken once from an inside-out box, is the yardstick for the rows below.
  int reach[4] = {1000, 1000, -1000, -1000};
  t->computeBounds(entity.get(), reach[0], reach[1], reach[2], reach[3]);
  // Each side is decided alone: in the first row left and bottom already lie further out and stay,
  // while top and right move to the strip's reach.
  struct Case {
    int in[4], out[4];
  } cases[] = {
      {{-100, 0, 0, 100}, {-100, reach[1], reach[2], 100}},
      {{-500, -500, 500, 500}, {-500, -500, 500, 500}},
  };
  for (const Case &c : cases) {
    int box[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    t->computeBounds(entity.get(), box[0], box[1], box[2], box[3]);
    EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>(c.out, c.out + 4));
  }
  // Without a picture nothing is drawn.
  EntityTentacle bare(4, 1);
  bare.setBoneName("arm");
  int box[4] = {1, 2, 3, 4};
  bare.computeBounds(entity.get(), box[0], box[1], box[2], box[3]);
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EntityTentacleTest, DrawsThePictureAlongTheChain) {
  struct Case {
    const char *name;
    bool reversed;
    float alpha;
    uint32_t base, tip;
  } cases[] = {
      {"picture from base to tip", false, 1.0f, RED, GREEN},
      {"reversed, turned end for end", true, 1.0f, GREEN, RED},
      {"fully transparent", false, 0.0f, CLEAR, CLEAR},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<EntityTentacle> t = tentacle("arm", 4, 1.0);
    t->setReversed(c.reversed);
    t->update(entity.get());
    // Plants the straight chain; the update after it is what brings the mesh into line with these
    // points.
    t->setPoints(straight(kArmBase, 4, kLength / 4));
    t->update(entity.get());
    // The local variable hides the fixture's method of the same name, so the call needs this->.
    KGraphicSDL *target = this->target(64, 64);
    Matrix m;
    m.setTranslation(2, 32);
    t->drawSprite(entity.get(), m, c.alpha);
    Pixels px = read(target);
    // The strip covers x 10..58 and y -4..4 about the entity: pixels 12..59
    // and 28..35.
    EXPECT_EQ(px.at(14, 30), c.base);
    EXPECT_EQ(px.at(14, 33), c.base);
    EXPECT_EQ(px.at(57, 30), c.tip);
    EXPECT_EQ(px.at(57, 33), c.tip);
    Box box = opaqueBox(px);
    if (c.alpha > 0) {
      EXPECT_NEAR(box.x1, 12, 1);
      EXPECT_NEAR(box.y1, 28, 1);
      EXPECT_NEAR(box.x2, 59, 1);
      EXPECT_NEAR(box.y2, 35, 1);
    } else {
      EXPECT_TRUE(box.empty());
    }
  }
  // Before its sprite is made, or without a picture, nothing is drawn.
  KGraphicSDL *target = this->target(64, 64);
  // This one has had no update in the test, while the other has had one but owns no picture. Both
  // have to leave the target empty.
  std::unique_ptr<EntityTentacle> unmade = tentacle("arm", 4, 1.0);
  EntityTentacle bare(4, 1);
  bare.setBoneName("arm");
  bare.update(entity.get());
  EXPECT_EQ(bare.getMesh(), nullptr);
  for (EntityTentacle *t : {unmade.get(), &bare})
    t->drawSprite(entity.get(), Matrix(), 1.0f);
  EXPECT_TRUE(opaqueBox(read(target)).empty());
}

TEST_F(EntityTentacleTest, ACopyTakesEveryValueButTheLastPosition) {
  std::unique_ptr<EntityTentacle> t = tentacle("arm", 5, 0.3, 0.4, 120.0);
  t->setReversed(true);
  t->setLayer(7);
  t->setCell(1);
  place(Point2D(50, 60), 0.0, 1.0);
  t->update(entity.get());
  // Without a position other than zero here, the zeros expected of the copy further down would
  // prove nothing.
  ASSERT_EQ(t->getLastEntityPosition().x, 50);

  EntityTentacle copy(*t);
  EXPECT_EQ(copy.getSegments(), 5);
  EXPECT_EQ(copy.getSubdivisionLevels(), 1);
  EXPECT_TRUE(copy.isReversed());
  EXPECT_EQ(copy.getLayer(), 7);
  EXPECT_EQ(copy.getCellIndex(), 1);
  EXPECT_EQ(copy.getBoneName(), "arm");
  EXPECT_EQ(copy.getImage(), &levels);
  EXPECT_EQ(copy.getSegmentSource(), kLength);
  EXPECT_EQ(copy.getThicknessSource(), kWidth);
  EXPECT_EQ(copy.getMaxBend(), 120.0);
  EXPECT_EQ(copy.getStiffLength(), 0.4);
  EXPECT_EQ(copy.getLag(), 0.3);
  EXPECT_EQ(copy.getPoints().size(), t->getPoints().size());
  EXPECT_EQ(copy.getPoints()[5].x, t->getPoints()[5].x);
  EXPECT_EQ(copy.getLastEntityPosition().x, 0.0);
  EXPECT_EQ(copy.getLastEntityPosition().y, 0.0);
  ASSERT_NE(copy.getMesh(), nullptr);
  // The copy needs a mesh of its own, or moving one tentacle would bend the strip of the other.
  EXPECT_NE(copy.getMesh(), t->getMesh());
  EXPECT_TRUE(copy.getMesh()->isReverse());

  // A picture not loaded gives no mesh to copy; the next update makes one.
  atlas->unload();
  EntityTentacle unloaded(*t);
  EXPECT_EQ(unloaded.getMesh(), nullptr);
  unloaded.update(entity.get());
  EXPECT_NE(unloaded.getMesh(), nullptr);
}

} // namespace
