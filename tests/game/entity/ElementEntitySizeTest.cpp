/*
 * Checks how an ElementEntity turns width, area, coverage and aspect into its drawn size, and how
 * that size feeds growth, damage, detail levels and shadow reach. Most tests walk a table of cases
 * and give each row a fresh entity or copy, so that no row inherits sizes from the one before.
 * Setters store inputs; a computing step such as setSizeFromWidth, setArea or recalcSize then has
 * to run before derived values are read. The entity reaches GameWindow, QuickTweak and
 * GrowthCurveManager without being handed them, so a test that touches one must not leave it
 * behind for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <boost/make_shared.hpp>

#include "animation/Sprite.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVars.h"
#include "world/GrowthCurve.h"
#include "world/GrowthCurveManager.h"
#include "entity/EntitySizeFormulas.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "game/world/ShapeTestSupport.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "play/GameWindow.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Reaches the parts and meal values that other concerns of the entity set.
class SizedEntity : public ElementEntity {
public:
  void addRep(VisualRep *rep) { m_visualReps.emplace_back(rep); }
  // The entity owns the sprite from here on, so callers pass a new one and never delete it.
  void givePicture(Sprite *picture) { m_picture.reset(picture); }
  void setEatenStartArea(double area) { m_eat.eatenStartArea = area; }
  void setFlags(bool player) { m_id.player = player; }
  void setImageA(MipSet *images) { block().blockImageA = images; }
};

// A busy representation is one of the alternates (state 1), which the
// size step never makes current.
class BusyRep : public VisualRep {
public:
  explicit BusyRep(bool busy) { setState(busy ? 1 : 0); }
  VisualRep *clone() const override { return new BusyRep(*this); }
  int getType() const override { return 0; }
  void update(ElementEntity &) override {}
};

const double kRoot2 = std::sqrt(2.0);

// Area is width x width x coverage x aspect, where aspect is height over width: 20 x 20 x 0.6 x
// 0.5 = 120. The free functions and the entity's own methods must agree in both directions, and an
// area of 0 must lead back to a width of 0.
TEST(EntitySizeFormulasTest, AreaAndWidthConvertBothWays) {
  struct Case {
    double width, coverage, aspect, area;
  } cases[] = {
      {50.0, 0.5, 1.0, 1250.0},
      {50.0, 0.5, 2.0, 2500.0},
      {20.0, 0.6, 0.5, 120.0},
      {0.0, 0.5, 1.0, 0.0},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(areaFromWidth(c.width, c.coverage, c.aspect), c.area) << c.width;
    EXPECT_DOUBLE_EQ(widthFromAreaRatio(c.area, c.coverage, c.aspect), c.width) << c.area;
    ElementEntity entity;
    entity.setCoverage(c.coverage);
    entity.setAspectRatio(c.aspect);
    EXPECT_DOUBLE_EQ(entity.calcAreaFromWidth(c.width), c.area) << c.width;
    EXPECT_DOUBLE_EQ(entity.calcWidthFromArea(c.area), c.width) << c.area;
  }
}

// With the aspect still at its default of 1, the area is 50 x 50 x 0.5 = 1250, and it becomes the
// current, the display and the initial area at once. The scale is width over natural width, 50 /
// 25 = 2, and the radius is half the scaled natural diameter, 30 x 2 / 2 = 30.
TEST(ElementEntitySizeTest, SizeFromWidthSetsBothAreasAndTheDerivedSizes) {
  ElementEntity entity;
  entity.setCoverage(0.5);
  entity.setNatWidth(25);
  entity.setNatDiameter(30.0);
  entity.setWidth(50.0);
  entity.setSizeFromWidth();
  EXPECT_DOUBLE_EQ(entity.getArea(), 1250.0);
  EXPECT_DOUBLE_EQ(entity.getDisplayArea(), 1250.0);
  EXPECT_DOUBLE_EQ(entity.getInitialArea(), 1250.0);
  EXPECT_DOUBLE_EQ(entity.getWidth(), 50.0);
  EXPECT_DOUBLE_EQ(entity.getScale(), 2.0);
  EXPECT_DOUBLE_EQ(entity.getRadius(), 30.0);

  // These two calls touch the width alone: 25, then 25 x 3 = 75. The scale keeps its old 2,
  // although 75 / 25 would be 3, so a caller that needs it has to have the sizes worked out again.
  entity.applyNaturalWidth();
  EXPECT_DOUBLE_EQ(entity.getWidth(), 25.0);
  entity.scale(3.0);
  EXPECT_DOUBLE_EQ(entity.getWidth(), 75.0);
  EXPECT_DOUBLE_EQ(entity.getScale(), 2.0); // nothing recomputed yet
}

// A display area within about 0.01 of the present one is dropped whole: area, width and height all
// stay. 1250.0099 is ignored, while 1250.02 is taken and gives, under the new aspect of 2, a width
// of sqrt(1250.02 / 0.5 / 2), about 35.36, and a height of about 70.71.
TEST(ElementEntitySizeTest, DisplayAreaIgnoresChangesWithinAHundredth) {
  ElementEntity entity;
  entity.setCoverage(0.5);
  entity.setDisplayArea(1250.0);
  ASSERT_DOUBLE_EQ(entity.getWidth(), 50.0);
  ASSERT_DOUBLE_EQ(entity.getHeight(), 50.0);
  // A changed aspect shows whether the size was worked out again.
  entity.setAspectRatio(2.0);
  struct Case {
    double area;
    bool changes;
  } cases[] = {{1250.005, false}, {1249.99, false}, {1250.0099, false}, {1250.02, true}};
  for (const Case &c : cases) {
    // Each row starts from a copy at 1250, since an accepted area would move the value that later
    // rows are compared with.
    ElementEntity copy(entity);
    copy.setDisplayArea(c.area);
    if (c.changes) {
      EXPECT_DOUBLE_EQ(copy.getDisplayArea(), c.area);
      EXPECT_DOUBLE_EQ(copy.getWidth(), std::sqrt(c.area / 0.5 / 2.0));
      EXPECT_DOUBLE_EQ(copy.getHeight(), copy.getWidth() * 2.0);
    } else {
      EXPECT_DOUBLE_EQ(copy.getDisplayArea(), 1250.0) << c.area;
      EXPECT_DOUBLE_EQ(copy.getWidth(), 50.0) << c.area;
      EXPECT_DOUBLE_EQ(copy.getHeight(), 50.0) << c.area;
    }
  }
}

// setCoverageFixed sets the value and also locks it against setCoverage. The lock is part of what
// the copy constructor copies, so a copied entity refuses 0.9 just as the original refuses 0.8.
TEST(ElementEntitySizeTest, FixedCoverageIgnoresLaterChanges) {
  ElementEntity entity;
  entity.setCoverage(0.8);
  EXPECT_DOUBLE_EQ(entity.getCoverage(), 0.8);
  entity.setCoverageFixed(0.3);
  entity.setCoverage(0.8);
  EXPECT_DOUBLE_EQ(entity.getCoverage(), 0.3);
  ElementEntity copy(entity);
  copy.setCoverage(0.9);
  EXPECT_DOUBLE_EQ(copy.getCoverage(), 0.3);
}

// The scale is 1 while the victim has at most a twentieth of the attacker's area, and 0.7 from
// equal areas upwards, with a straight fall between. A share of 0.525 is halfway from 0.05 to 1,
// so half of the 0.3 drop applies: 0.85. With scaling turned off the result is 1 whatever the
// areas.
TEST(ElementEntitySizeTest, HurtScaleFallsWithTheVictimsShareOfTheAttackersArea) {
  struct Case {
    double victim;
    bool noScaling;
    double scale;
  } cases[] = {
      {10.0, false, 1.0},  {50.0, false, 1.0},    {525.0, false, 0.85},
      {1000.0, false, 0.7}, {5000.0, false, 0.7}, {1000.0, true, 1.0},
  };
  for (const Case &c : cases) {
    ElementEntity attacker;
    attacker.setArea(1000.0);
    attacker.setNoHurtScaling(c.noScaling);
    EXPECT_NEAR(attacker.calcHurtScale(c.victim), c.scale, 1e-12) << c.victim;
  }
}

TEST(ElementEntitySizeTest, InitialAreaIsTakenOnlyByTheFirstSetArea) {
  for (bool player : {false, true}) {
    SizedEntity entity;
    entity.setFlags(player);
    // A negative initial area means that none has been taken yet. The first setArea puts 300
    // there; 700 and 50 then move the current area only, for players and others alike.
    EXPECT_LT(entity.getInitialArea(), 0.0);
    entity.setArea(300.0);
    entity.setArea(700.0);
    entity.setArea(50.0);
    EXPECT_DOUBLE_EQ(entity.getArea(), 50.0);
    EXPECT_DOUBLE_EQ(entity.getInitialArea(), 300.0) << player;
  }
}

TEST(ElementEntitySizeTest, APlayersFirstAreaStartsThePlayScreensTrackedGrowth) {
  // The entity is never given this window, so it has to exist before setArea runs.
  GameWindow window;
  struct Case {
    bool player;
    double tracked;
  } cases[] = {{false, -1.0}, {true, 300.0}};
  for (const Case &c : cases) {
    // Back to -1 for each row, so that the 300 in the player's row can come only from that row's
    // first setArea. The following 700 must leave it alone.
    window.setPendingGrowth(-1.0);
    SizedEntity entity;
    entity.setFlags(c.player);
    entity.setArea(300.0);
    entity.setArea(700.0);
    EXPECT_DOUBLE_EQ(window.getPendingGrowth(), c.tracked) << c.player;
    EXPECT_DOUBLE_EQ(entity.getInitialArea(), 300.0);
  }
}

// A level without a curve asks the curve file: a fresh user folder keeps
// that away from the real one.
class EntityGrowthTest : public ShapeFileTest {};

TEST_F(EntityGrowthTest, DamageTakesAreaAlongTheLevelsCurve) {
  // A flat curve at 10: the solver's loss is the strength times 10. An
  // attacker of area 1000 hurts a victim of area 1000 at 0.7.
  GrowthCurve flat;
  flat.addPoint(Point2D(0.0, 10.0));
  GrowthCurve negative;
  negative.addPoint(Point2D(0.0, -10.0));
  // Strength is hurt scale x difficulty factor x damage x the level's ratio, and the flat curve
  // multiplies it by 10. Difficulty 3 has the factor 9: 0.7 x 9 x 2 x 0.5 = 6.3, a loss of 63.
  // Difficulty 0 has the factor 0. Without a window the factor is 1: 0.7 x 2 x 0.5 x 10 = 7.
  struct Case {
    const char *name;
    bool inLevel, dontShrink, damages, window;
    GrowthCurve *curve;
    int difficulty;
    double loss;
  } cases[] = {
      {"hard: 0.7 x 9 x damage 2 x ratio 0.5", true, false, true, true, &flat, 3, 63.0},
      {"very easy", true, false, true, true, &flat, 0, 0.0},
      {"no play screen: strength 1", true, false, true, false, &flat, 3, 7.0},
      {"level keeps players whole", true, true, true, true, &flat, 3, 0.0},
      {"attacker does no damage", true, false, false, true, &flat, 3, 0.0},
      {"level without a curve", true, false, true, true, nullptr, 3, 0.0},
      {"a negative loss is none", true, false, true, true, &negative, 3, 0.0},
      {"attacker outside a level", false, false, true, true, &flat, 3, 0.0},
  };
  for (const Case &c : cases) {
    // Made anew for each row and destroyed at the row's end, because the row without a play screen
    // would otherwise still find the window of the row before.
    std::unique_ptr<GameWindow> window(c.window ? new GameWindow() : nullptr);
    if (window)
      window->setDifficulty(c.difficulty);
    // Declared before the attacker, which is given its address, so that the level is destroyed
    // after it.
    Level level;
    level.setGrowthCurve(c.curve);
    level.setDontShrinkPlayerOnDamage(c.dontShrink);
    level.setGrowthCurveDamageRatio(0.5);
    ElementEntity attacker;
    attacker.setArea(1000.0);
    if (c.inLevel)
      attacker.setLevel(&level);
    if (c.damages)
      attacker.setDamage(2.0);
    EXPECT_NEAR(attacker.growTowardsCurve(1000.0), c.loss, 1e-9) << c.name;
  }
  // The row with a null curve brings the manager into play. Deleting it keeps whatever it read
  // under this test's user folder away from later tests.
  GrowthCurveManager::deleteInstance();
}

TEST(ElementEntitySizeTest, DetailLevelsStayInsideTheTweakBounds) {
  // Without any size-dependent picture the three selections are still
  // brought into the tweak's range.
  struct Case {
    // With no picture the selection is 0 and is then brought into lowest to highest: bounds of 2
    // to 4 raise it to 2, and bounds of -5 to -3 lower it to -3. The bounds win even where they
    // are negative.
    int highest, lowest, expected;
  } cases[] = {{4, 0, 0}, {4, 2, 2}, {-3, -5, -3}};
  for (const Case &c : cases) {
    // One instance is shared by all entities and outlives the loop, so each row writes both bounds
    // and the instance is deleted at the end.
    QuickTweak::getInstance()->maxLevel = c.highest;
    QuickTweak::getInstance()->minLevel = c.lowest;
    ElementEntity entity;
    entity.setArea(100.0);
    EXPECT_EQ(entity.getPictureDetailLevel(), c.expected);
    EXPECT_EQ(entity.getCellFrameIndex(), c.expected);
    EXPECT_EQ(entity.getWavyDetailLevel(), c.expected);
  }
  // A new instance starts from 4 and 0 again.
  QuickTweak::deleteInstance();
  EXPECT_EQ(QuickTweak::getInstance()->maxLevel, 4);
  EXPECT_EQ(QuickTweak::getInstance()->minLevel, 0);
  QuickTweak::deleteInstance();
}

TEST(ElementEntitySizeTest, DetailLevelsFollowTheScaleTheEntityWillBeDrawnAt) {
  // Copies at levels 1 to 3; level n fits scales down to 0.128 / 2^n.
  NamedCell cells[3] = {NamedCell(nullptr, 0), NamedCell(nullptr, 1), NamedCell(nullptr, 2)};
  // Keeps the addresses of the cells above, which must therefore outlive it. finish belongs after
  // the last setLevel and before the first use.
  MipSet images;
  for (int level = 1; level <= 3; level++)
    images.setLevel(level, &cells[level - 1]);
  images.finish();
  // Coverage 0.5, natural width 50: an area of 0.5 is drawn at scale 0.02.
  struct Case {
    // Area 0.5 gives width sqrt(0.5 / 0.5) = 1 and scale 1 / 50 = 0.02, which is below level 2's
    // 0.032 but above level 3's 0.016, so level 3. Area 0.125 gives scale 0.01 and would want
    // level 4, but the set ends at 3. Area 1250 has scale 1 and wants level 0, which the set
    // raises to its first level, 1.
    double area;
    int highest, lowest, imageA, wavy;
  } cases[] = {
      {1250.0, 4, 0, 1, 1}, {0.5, 4, 0, 3, 3},   {0.125, 4, 0, 3, 3},
      {0.5, 2, 0, 2, 2},    {1250.0, 4, 2, 2, 2},
      // Each picture's own range has the last word.
      {1250.0, 0, 0, 1, 1},
  };
  for (const Case &c : cases) {
    QuickTweak::getInstance()->maxLevel = c.highest;
    QuickTweak::getInstance()->minLevel = c.lowest;
    SizedEntity entity;
    entity.setCoverage(0.5);
    entity.setImageA(&images);
    WavyImage *wavy = new WavyImage();
    wavy->setMipSet(&images);
    // The entity takes the wavy image over here, so the raw pointer is used only to give it its
    // pictures beforehand.
    entity.setWavyImage(std::unique_ptr<WavyImage>(wavy));
    // Both pictures have to be in place by now, since the levels are read straight after this call
    // with no other computing step between.
    entity.setArea(c.area);
    EXPECT_EQ(entity.getPictureDetailLevel(), c.imageA) << c.area << " " << c.highest;
    EXPECT_EQ(entity.getWavyDetailLevel(), c.wavy) << c.area << " " << c.highest;
  }
  QuickTweak::deleteInstance();
}

// Runs on the tweak's starting bounds of 4 and 0, which is why the tests that change them delete
// the instance when they finish.
TEST(ElementEntitySizeTest, AShrunkEntityStopsAtTheTweaksHighestLevel) {
  // Natural width 50, coverage 0.5: an area of 0.01 is drawn at scale
  // 0.00283, whose best level is 6 (level n fits down to 0.128 / 2^n).
  NamedCell cells[MipSet::LEVEL_COUNT] = {
      NamedCell(nullptr, 0), NamedCell(nullptr, 1), NamedCell(nullptr, 2),
      NamedCell(nullptr, 3), NamedCell(nullptr, 4), NamedCell(nullptr, 5),
      NamedCell(nullptr, 6), NamedCell(nullptr, 7)};
  struct Case {
    const char *name;
    int lastLevel, expected;
  } cases[] = {
      {"eight levels: the tweak's 4", 7, 4},
      {"levels 0 to 2: the set's largest", 2, 2},
  };
  for (const Case &c : cases) {
    MipSet images;
    for (int level = 0; level <= c.lastLevel; level++)
      images.setLevel(level, &cells[level]);
    images.finish();
    // Secures the premise of the test: 0.00283 is under level 5's limit of 0.004 and over level
    // 6's 0.002. The raw level takes no notice of which levels the set holds, so the set that ends
    // at 2 answers 6 as well.
    ASSERT_EQ(images.rawLevelForScale(0.00283f), 6);
    SizedEntity entity;
    entity.setCoverage(0.5);
    entity.setImageA(&images);
    WavyImage *wavy = new WavyImage();
    wavy->setMipSet(&images);
    entity.setWavyImage(std::unique_ptr<WavyImage>(wavy));
    entity.setArea(0.01);
    EXPECT_EQ(entity.getPictureDetailLevel(), c.expected) << c.name;
    EXPECT_EQ(entity.getWavyDetailLevel(), c.expected) << c.name;
  }
  QuickTweak::deleteInstance();
}

// The growth value is area x feed factor, 200 x 1.5 = 300. The scaled area is area x meal value
// factor; that factor is 0 until someone sets it, hence first 0 and then 200 x 0.25 = 50.
TEST(ElementEntitySizeTest, ScaledAndGrowthValuesOfAMeal) {
  ElementEntity prey;
  prey.setArea(200.0);
  prey.setFeedFactor(1.5);
  EXPECT_DOUBLE_EQ(prey.getGrowthValue(), 300.0);
  EXPECT_DOUBLE_EQ(prey.getScaledArea(), 0.0);
  prey.setMealValueFactor(0.25f);
  EXPECT_DOUBLE_EQ(prey.getScaledArea(), 50.0);
}

// The worth comes from the area the prey had when eating began, not from what is left of it: 200 x
// 1.5 = 300, where the present 20 would give only 30. The second meal adds 40 x 1 for a total of
// 340, and the bloody mouth is kept at the same total.
TEST(ElementEntitySizeTest, DigestingAddsTheMealsWorthAtTheStartOfBeingEaten) {
  SizedEntity eater;
  eater.createBloodyMouthEmpty();
  struct Meal {
    double startArea, areaNow, feedFactor;
  } meals[] = {{200.0, 20.0, 1.5}, {40.0, 1.0, 1.0}};
  double expected = 0.0;
  for (const Meal &m : meals) {
    boost::shared_ptr<SizedEntity> prey = boost::make_shared<SizedEntity>();
    prey->setEatenStartArea(m.startArea);
    prey->setArea(m.areaNow); // shrunk while sliding into the stomach
    prey->setFeedFactor(m.feedFactor);
    eater.accumulateGrowth(prey);
    EXPECT_EQ(prey.use_count(), 1); // the eater keeps no reference
    expected += m.startArea * m.feedFactor;
    EXPECT_DOUBLE_EQ(eater.getDigestTotal(), expected);
    EXPECT_DOUBLE_EQ(eater.getBloodyMouth()->getAmount(), expected);
  }

  // An eater without a bloody mouth must digest all the same. The prey's feed factor is left at
  // its default of 1, so the total is simply 10.
  ElementEntity bloodless;
  boost::shared_ptr<SizedEntity> prey = boost::make_shared<SizedEntity>();
  prey->setEatenStartArea(10.0);
  bloodless.accumulateGrowth(prey);
  EXPECT_DOUBLE_EQ(bloodless.getDigestTotal(), 10.0);
}

// The value that stands for a finished hold is 1000, not 0, so a reset has to write it and not
// clear it.
TEST(ElementEntitySizeTest, ResetGrowthEndsTheHoldAndTargetsTheArea) {
  ElementEntity entity;
  entity.setArea(321.0);
  entity.resetGrowth();
  EXPECT_DOUBLE_EQ(entity.getDisplayTarget(), 321.0);
  EXPECT_DOUBLE_EQ(entity.getDisplayHold(), 1000.0);
}

TEST(ElementEntitySizeTest, RetainedRectangleIsScaledByTheWidth) {
  struct Case {
    // Without the override the result is half the width and half the height to each side of the
    // middle, 40 and 10, and flipping such a symmetric rectangle shows no change. With it, all
    // four sides are multiplied by the width of 80, top and bottom included: 0.2 x 80 = 16, not
    // 0.2 x 20 = 4.
    bool override, flipped;
    double left, top, right, bottom;
  } cases[] = {
      {false, false, -40.0, -10.0, 40.0, 10.0},
      {false, true, -40.0, -10.0, 40.0, 10.0},
      {true, false, -24.0, -8.0, 32.0, 16.0},
      // Flipped: top and bottom swap and change sign.
      {true, true, -24.0, -16.0, 32.0, 8.0},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    entity.setRetainedRect(-0.3, -0.1, 0.4, 0.2);
    entity.setOverrideRetained(c.override);
    entity.setFlipY(c.flipped);
    double l, t, r, b;
    entity.getRetainedRectScaled(80.0, 20.0, l, t, r, b);
    EXPECT_NEAR(l, c.left, 1e-12) << c.override << c.flipped;
    EXPECT_NEAR(t, c.top, 1e-12) << c.override << c.flipped;
    EXPECT_NEAR(r, c.right, 1e-12) << c.override << c.flipped;
    EXPECT_NEAR(b, c.bottom, 1e-12) << c.override << c.flipped;
  }

  ElementEntity entity;
  entity.setWidth(80.0);
  entity.setAspectRatio(0.25);
  // Gives the height, 80 x 0.25 = 20, that the world rectangle needs. No override is set, so the
  // half sizes come back.
  entity.recalcSize();
  double l, t, r, b;
  entity.getRetainedRectWorld(l, t, r, b);
  EXPECT_EQ((std::vector<double>{l, t, r, b}), (std::vector<double>{-40.0, -10.0, 40.0, 10.0}));
  // Each pixel value is stored as a share of the width: 20, -8, -4 and -16 over 80 are 0.25, -0.1,
  // -0.05 and -0.2. Left then lies beyond right and top beyond bottom, and normaliseRetainedRect
  // swaps each pair so that the smaller value comes first.
  entity.setRetainedLeftPixels(20.0);
  entity.setRetainedTopPixels(-8.0);
  entity.setRetainedRightPixels(-4.0);
  entity.setRetainedBottomPixels(-16.0);
  entity.normaliseRetainedRect();
  entity.getRetainedRect(l, t, r, b);
  EXPECT_EQ((std::vector<double>{l, t, r, b}), (std::vector<double>{-0.05, -0.2, 0.25, -0.1}));
}

// Height is 80 x 0.5 = 40, scale 80 / 40 = 2 and diagonal 30 x 2 = 60. An entity with neither body
// nor representation must come through this: the body stays null and the current index stays -1.
TEST(ElementEntitySizeTest, RecalcSizeWithoutABodyChangesTheNumbersOnly) {
  ElementEntity entity;
  entity.setWidth(80.0);
  entity.setNatWidth(40);
  entity.setNatDiameter(30.0);
  entity.setAspectRatio(0.5);
  entity.recalcSize();
  EXPECT_DOUBLE_EQ(entity.getHeight(), 40.0);
  EXPECT_DOUBLE_EQ(entity.getScale(), 2.0);
  EXPECT_DOUBLE_EQ(entity.getDiagonal(), 60.0);
  EXPECT_EQ(entity.getBody(), nullptr);
  EXPECT_EQ(entity.getCurrentVisualRep(), -1);
}

TEST(ElementEntitySizeTest, RecalcSizeMakesTheFirstFreeRepresentationCurrent) {
  // The expected value is an index in the order of adding. It is -1 when every representation is
  // busy and also when there are none.
  struct Case {
    std::vector<bool> busy;
    int current;
  } cases[] = {{{false, false}, 0}, {{true, false, false}, 1}, {{true, true}, -1}, {{}, -1}};
  for (const Case &c : cases) {
    SizedEntity entity;
    for (bool busy : c.busy)
      entity.addRep(new BusyRep(busy));
    entity.recalcSize();
    EXPECT_EQ(entity.getCurrentVisualRep(), c.current) << c.busy.size();
  }
  // One that is current stays so.
  SizedEntity entity;
  entity.addRep(new BusyRep(true));
  entity.addRep(new BusyRep(false));
  entity.recalcSize();
  entity.addRep(new BusyRep(false));
  entity.recalcSize();
  EXPECT_EQ(entity.getCurrentVisualRep(), 1);
}

class EntitySizeLogTest : public ShapeFileTest {};

// A new entity has a natural size of 50 by 50. Width and height are judged one by one, so a width
// of 30 is taken even when the height of 0 beside it is refused.
TEST_F(EntitySizeLogTest, NonPositiveNaturalSizesKeepTheOldOnesWithALogLine) {
  struct Case {
    int width, height, keptWidth, keptHeight;
    const char *line;
  } cases[] = {
      {0, 40, 50, 40, "natwidth 0 of crab is not positive: keeping 50"},
      {-3, 40, 50, 40, "natwidth -3 of crab is not positive: keeping 50"},
      {30, 0, 30, 50, "natheight 0 of crab is not positive: keeping 50"},
      {30, -1, 30, 50, "natheight -1 of crab is not positive: keeping 50"},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    // Set before the sizes, because the refusal line written by the size setters contains the
    // name.
    entity.setName("crab", false);
    entity.setNatWidth(c.width);
    entity.setNatHeight(c.height);
    EXPECT_EQ(entity.getNatWidth(), c.keptWidth);
    EXPECT_EQ(entity.getNatHeight(), c.keptHeight);
    EXPECT_NE(logText().find(c.line), std::string::npos) << c.line;
    // Nothing divides by zero afterwards.
    entity.setWidth(100.0);
    entity.recalcSize();
    entity.setArea(500.0);
    EXPECT_TRUE(std::isfinite(entity.getScale()));
  }
}

// With nothing to measure, the call must return before it replaces any value; the height, for one,
// stays at 90 x 0.5 = 45. The log still gets a line for the start and one with the reason for
// stopping.
TEST_F(EntitySizeLogTest, MeasuringWithoutAnAppearanceChangesNothing) {
  ElementEntity entity;
  entity.setName("ghost", false);
  entity.setNatWidth(64);
  entity.setNatHeight(32);
  entity.setAspectRatio(0.5);
  entity.setCoverage(0.4);
  entity.setWidth(90.0);
  entity.recalcSize();
  entity.calcSizeAndCoverage();
  EXPECT_EQ(entity.getNatWidth(), 64);
  EXPECT_EQ(entity.getNatHeight(), 32);
  EXPECT_DOUBLE_EQ(entity.getAspectRatio(), 0.5);
  EXPECT_DOUBLE_EQ(entity.getCoverage(), 0.4);
  EXPECT_DOUBLE_EQ(entity.getWidth(), 90.0);
  EXPECT_DOUBLE_EQ(entity.getHeight(), 45.0);
  const std::string log = logText();
  EXPECT_NE(log.find("calcSizeAndCoverage ghost\n"), std::string::npos);
  EXPECT_NE(log.find("calcSizeAndCoverage ghost: no appearance to measure"), std::string::npos);
}

TEST(ElementEntitySizeTest, NaturalDiameterTakesTheShadowAndTheGroundIntoAccount) {
  // The picture reaches 50 x sqrt(2) from its middle, about 141.42 across, and a shadow counts
  // only where it reaches further. In the shape row, half the shape's diagonal is 25 x sqrt(2),
  // the source offset adds 50 x sqrt(2) and the offset 10: 2 x (75 x sqrt(2) + 10), about 232.13.
  // In the stretch row (0.5 + 0.5) x 100 reaches 100, so 200, even with shadow type 0.
  struct Case {
    const char *name;
    int shadowType;
    Point2D sourceOffset, offset;
    double shadowWidth, shadowHeight;
    bool stretch;
    double diameter;
  } cases[] = {
      {"no shadow", 0, Point2D(0.5, 0.5), Point2D(0.2, 0.0), 0.5, 0.5, false, 100.0 * kRoot2},
      {"unknown type", 3, Point2D(0.5, 0.5), Point2D(0.2, 0.0), 0.5, 0.5, false, 100.0 * kRoot2},
      // The picture itself, moved 20 to the right: widest at 45 degrees.
      {"self", 2, Point2D(0.5, 0.5), Point2D(0.2, 0.0), 0.5, 0.5, false,
       2.0 * (50.0 * kRoot2 + 20.0)},
      // A 50 x 50 shape whose source offset turns with it, then moved 10.
      {"shape", 1, Point2D(0.5, 0.5), Point2D(0.1, 0.0), 0.5, 0.5, false,
       2.0 * (75.0 * kRoot2 + 10.0)},
      // Ground points reach 0.5 and the stretch is 0.5 long.
      {"stretch", 0, Point2D(), Point2D(), 1.0, 1.0, true, 200.0},
      {"a small shadow", 2, Point2D(), Point2D(0.0, 0.0), 1.0, 1.0, false, 100.0 * kRoot2},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    entity.setNatWidth(100);
    entity.setNatHeight(100);
    entity.setShadowType(c.shadowType);
    entity.setShadowSourceOffset(c.sourceOffset);
    entity.setShadowOffset(c.offset);
    entity.setShadowWidth(c.shadowWidth);
    entity.setShadowHeight(c.shadowHeight);
    entity.setShadowStretch(c.stretch);
    entity.setShadowStretchOffset(Point2D(0.3, 0.4));
    // Points are shares of the natural size, and the farthest, (0.3, 0.4), is 0.5 from the middle.
    // The shapes are there in every row, but only the stretch row may be affected by them.
    entity.getGroundShapes()->addShape(
        makePoly({Point2D(0.3, 0.4), Point2D(-0.3, 0.4), Point2D(0.0, -0.2)}, true));
    // With a radius of 5 this circle would push the stretch row far past 200 if it were counted.
    entity.getGroundShapes()->addShape(makeCircle(0.0, 0.0, 5.0)); // circles do not count
    EXPECT_NEAR(entity.calcNaturalDiameter(), c.diameter, 1e-9) << c.name;
    EXPECT_NEAR(entity.getNatDiameter(), c.diameter, 1e-9) << c.name;
  }
}

using namespace atlastest;

// A 20 x 10 picture: columns 0-9 opaque, 10-14 at alpha 100, the rest clear.
class EntityCoverageTest : public AtlasFixture {
protected:
  void SetUp() override {
    // A failed ASSERT inside the base SetUp leaves only that function, so the check after it is
    // what stops this one from going on without a working fixture.
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("bodies.png", 20, 10, [](int x, int) {
      return x < 10 ? RED : x < 15 ? argb(100, 0, 0, 255) : CLEAR;
    });
    bodies = map("bodies");
    bodies->addCell(0, 0, 20, 10, 0, 0, 0, 0, 1.0);
    bodies->load();
    ASSERT_TRUE(bodies->isLoaded());
    bodies->getGraphic()->setTextureQuality(false);
  }

  ImageMap *bodies = nullptr;
};

TEST_F(EntityCoverageTest, CoverageCountsThePicturesPixelsAboveTheThreshold) {
  struct Case {
    // A pixel counts when its alpha is above the threshold. Thresholds 127 and 254 leave the 100
    // opaque pixels of 200, so 0.5; threshold 20 lets in the 50 pixels at alpha 100 too, so 0.75.
    // From the starting 0.7, the move to 0.5 is logged and the smaller one to 0.75 is not.
    int threshold;
    double coverage;
    bool logged;
  } cases[] = {{127, 0.5, true}, {20, 0.75, false}, {254, 0.5, true}};
  for (const Case &c : cases) {
    SizedEntity entity;
    entity.setName("slug", false);
    Sprite *picture = new Sprite();
    picture->setImageMap(bodies);
    picture->setCell(0);
    entity.givePicture(picture);
    entity.setCoverageAlphaThreshold(c.threshold);
    entity.setCoverage(0.7);
    entity.setPosition(Point2D(300.0, -40.0));
    entity.setWidth(60.0);
    entity.recalcSize();
    // The log runs on across the rows, so a row's own lines are found as a difference.
    const int linesBefore = countLogLines("newCoverageChange slug");
    entity.calcSizeAndCoverage();
    EXPECT_EQ(entity.getNatWidth(), 20);
    EXPECT_EQ(entity.getNatHeight(), 10);
    EXPECT_DOUBLE_EQ(entity.getAspectRatio(), 0.5);
    EXPECT_NEAR(entity.getCoverage(), c.coverage, 1e-12) << c.threshold;
    EXPECT_EQ(countLogLines("newCoverageChange slug") - linesBefore, c.logged ? 1 : 0);
    // The sizes in play are back.
    EXPECT_DOUBLE_EQ(entity.getWidth(), 60.0);
    EXPECT_DOUBLE_EQ(entity.getHeight(), 60.0);
    EXPECT_DOUBLE_EQ(entity.getScale(), 60.0 / 50.0);
  }
  std::vector<std::string> lines = logLines();
  // The first number in the line equals the change over the new coverage: (0.7 - 0.5) / 0.5 = 0.4.
  bool found = false;
  for (const std::string &l : lines)
    found = found || l == "newCoverageChange slug 0.400000 0.700000 to 0.500000";
  EXPECT_TRUE(found);
}

} // namespace
