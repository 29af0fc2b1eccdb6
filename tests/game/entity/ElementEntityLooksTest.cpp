/*
 * Checks how an ElementEntity looks: its picture, visual representations, colours, clips and the
 * world points that follow its placement. The picture tests run on a fixture that prepares atlases
 * and animation definitions, while the others build a bare entity and drive it through its
 * setters. Table rows that change pictures, colours or placement each start from a fresh entity,
 * so nothing carries over between them. Copies must own their pictures and representations,
 * because a shared object would let a change to one entity show in another.
 */
#include "gui/animation/AnimationTestSupport.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "animation/AnimationPlayer.h"
#include "animation/Sprite.h"
#include "animation/VisualSource.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/VisualRepClayGoo.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"

using namespace animtest;

namespace {

// ---- Pictures ----

class EntityPictureTest : public AnimationFixture {
protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    // A failed ASSERT inside the base SetUp returns only from that function, so control comes back
    // here; without this check the atlas calls would run on a half-built fixture.
    if (HasFatalFailure())
      return;
    useTestAtlases();
    copyFixtureAnimationDefs();
  }
};

// Each row first gives the entity a working picture and then asks for another in one of four ways.
// A known name must replace it; an unknown or empty name must leave no picture and write exactly
// one log line with the given prefix.
TEST_F(EntityPictureTest, KnownNamesGiveAPictureAndUnknownNamesNoneWithALogLine) {
  enum { CELL, ANIMATION, SOURCE_IMAGE, SOURCE_ANIMATION };
  struct Case {
    int how;
    const char *name;
    bool picture;
    const char *logPrefix; // null: no log line
  } cases[] = {
      {CELL, "testwalk1", true, nullptr},
      {CELL, "nosuchcell", false, "entity crab_base: no picture nosuchcell"},
      {CELL, "", false, "entity crab_base: no picture"},
      {ANIMATION, "testwalk", true, nullptr},
      {ANIMATION, "nosuchwalk", false, "entity crab_base: no animation nosuchwalk"},
      {SOURCE_IMAGE, "testicon", true, nullptr},
      {SOURCE_IMAGE, "nosuchicon", false, "entity crab_base: no picture nosuchicon"},
      {SOURCE_ANIMATION, "testpop", true, nullptr},
      {SOURCE_ANIMATION, "nosuchpop", false, "entity crab_base: no animation nosuchpop"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElementEntity entity;
    entity.setName("crab_base", false);
    // An earlier picture never survives a failed change.
    entity.setPicture("testwalk0");
    ASSERT_NE(entity.getPicture(), nullptr);
    // Compared as a difference, because lines of earlier rows may match too: the prefix of the
    // empty-name row, "entity crab_base: no picture", is also the start of the line written for
    // nosuchcell.
    int before = c.logPrefix ? countLogLines(c.logPrefix) : 0;
    VisualSource source;
    switch (c.how) {
    case CELL:
      entity.setPicture(c.name);
      break;
    case ANIMATION:
      entity.setPictureAnimation(c.name);
      break;
    case SOURCE_IMAGE:
      source.setImageName(c.name);
      entity.setPictureByName(source);
      break;
    case SOURCE_ANIMATION:
      source.setAnimationName(c.name);
      entity.setPictureByName(source);
      break;
    }
    EXPECT_EQ(entity.getPicture() != nullptr, c.picture);
    // isPictureReady answers with the picture's name, not a flag. After a failed change it must be
    // empty rather than still testwalk0.
    EXPECT_EQ(entity.isPictureReady(), c.picture ? std::string(c.name) : std::string());
    if (c.logPrefix) {
      EXPECT_EQ(countLogLines(c.logPrefix), before + 1);
    }
  }
}

// A picture is either a still cell, with a map and an index and no player, or an animation, with a
// player and no map. Changing from one to the other must not leave the map of the former kind
// behind.
TEST_F(EntityPictureTest, APictureShowsTheNamedCellOrPlaysTheAnimationAtSpeedOne) {
  ElementEntity entity;
  entity.setPicture("testicon");
  NamedCell *icon = ImageMaps::getInstance()->getNamedCell("testicon");
  ASSERT_NE(entity.getPicture(), nullptr);
  EXPECT_EQ(entity.getPicture()->imageMap, icon->map);
  EXPECT_EQ(entity.getPicture()->cell, icon->index);
  EXPECT_EQ(entity.getPicture()->player, nullptr);

  entity.setPictureAnimation("testwalk");
  ASSERT_NE(entity.getPicture(), nullptr);
  ASSERT_NE(entity.getPicture()->player, nullptr);
  EXPECT_EQ(entity.getPicture()->player->getAnimation(), AnimationDefs::getAnimation("testwalk"));
  EXPECT_EQ(entity.getPicture()->imageMap, nullptr);

  // A source of no kind changes nothing; clearing drops the picture.
  entity.setPictureByName(VisualSource());
  EXPECT_NE(entity.getPicture(), nullptr);
  ElementEntity copy(entity);
  ASSERT_NE(copy.getPicture(), nullptr);
  EXPECT_NE(copy.getPicture(), entity.getPicture());
  entity.clearPicture();
  EXPECT_EQ(entity.getPicture(), nullptr);
  EXPECT_EQ(entity.isPictureReady(), "");
  EXPECT_EQ(copy.isPictureReady(), "testwalk");
}

// ---- Visual representations ----

enum RepKind { PLAIN, BALL, UFO_SIDE, UFO_TOP };

// A representation of each kind; the clay goo's answers no kind getter.
VisualRep *makeRep(RepKind kind, int state = 0) {
  // Callers pass the result straight to addVisualRep and never delete it. PLAIN has no case of its
  // own and ends in the default branch.
  VisualRep *rep = nullptr;
  switch (kind) {
  case BALL:
    rep = new VisualRepPaperclipBall();
    break;
  case UFO_SIDE:
    rep = new VisualRepUFOSide();
    break;
  case UFO_TOP:
    rep = new VisualRepUFOTopDown();
    break;
  default:
    rep = new VisualRepClayGoo();
    break;
  }
  rep->setState(state);
  return rep;
}

// The side getter answers in modes 2 and 4, the top-down getter in mode 3, and both give null in
// the other modes tried. Two side representations are added, at indices 2 and 3, so the rows also
// show that the first of them is returned.
TEST(EntityVisualRepTest, UfoRepresentationsAreFoundOnlyInTheirMovementModes) {
  ElementEntity entity;
  entity.addVisualRep(makeRep(PLAIN));
  entity.addVisualRep(makeRep(UFO_TOP));
  entity.addVisualRep(makeRep(UFO_SIDE));
  entity.addVisualRep(makeRep(UFO_SIDE));
  struct Case {
    int mode;
    VisualRep *side, *top;
  } cases[] = {
      {0, nullptr, nullptr},
      {1, nullptr, nullptr},
      {2, entity.getVisualRep(2), nullptr},
      {3, nullptr, entity.getVisualRep(1)},
      {4, entity.getVisualRep(2), nullptr},
      {5, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    entity.setMoveMode(c.mode);
    EXPECT_EQ(entity.getUfoSideRep(), c.side);
    EXPECT_EQ(entity.getUfoTopDownRep(), c.top);
  }
  EXPECT_EQ(entity.getNumVisualReps(), 4);
  EXPECT_EQ(entity.getVisualRep(-1), nullptr);
  EXPECT_EQ(entity.getVisualRep(4), nullptr);
  EXPECT_EQ(entity.hasVisualRepOfKindA(), nullptr);
}

TEST(EntityVisualRepTest, SelectingMakesTheLastRepresentationOfStateOneCurrent) {
  ElementEntity entity;
  entity.addVisualRep(makeRep(PLAIN, 0));
  entity.addVisualRep(makeRep(UFO_SIDE, 1));
  entity.addVisualRep(makeRep(UFO_TOP, 2));
  entity.addVisualRep(makeRep(BALL, 1));
  entity.addVisualRep(makeRep(PLAIN, 0));
  entity.createAttackAnim();
  ASSERT_EQ(entity.getNumVisualReps(), 5);
  EXPECT_FALSE(entity.hasVisualRep());

  // The states are 0, 1, 2, 1, 0, so indices 1 and 3 qualify and the later one wins. Index 2 is in
  // state 2, which is not 0 but does not qualify either.
  entity.selectVisualRep();
  EXPECT_EQ(entity.getCurrentVisualRep(), 3);
  EXPECT_TRUE(entity.hasVisualRep());
  EXPECT_TRUE(entity.getAttackAnim()->isPlaying());

  // While the current one is set, selecting keeps it.
  entity.getVisualRep(1)->setState(1);
  // Index 3 leaves state 1 while index 1 still has it, so a fresh search would now give 1. The
  // selection stays because state 2 still counts as set.
  entity.getVisualRep(3)->setState(2);
  entity.selectVisualRep();
  EXPECT_EQ(entity.getCurrentVisualRep(), 3);

  // A current representation back in state 0 no longer counts.
  entity.getVisualRep(3)->setState(0);
  EXPECT_FALSE(entity.hasVisualRep());
  entity.selectVisualRep();
  EXPECT_EQ(entity.getCurrentVisualRep(), 1);

  // A copy clones the representations, kinds kept, and the current index.
  ElementEntity copy(entity);
  ASSERT_EQ(copy.getNumVisualReps(), 5);
  EXPECT_NE(copy.getVisualRep(3), entity.getVisualRep(3));
  EXPECT_TRUE(copy.getVisualRep(3)->isPaperclipBall());
  EXPECT_EQ(copy.getCurrentVisualRep(), 1);
}

// ---- Colours ----

void expectColour(const Colour &c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

// getColourModifierValues takes its four values by reference and either overwrites them or leaves
// them. A tint of (0.5, 1.0, 0.4, 0.5) over a body of (0.5, 0.5, 0.5, 1.0) gives (0.25, 0.5, 0.2,
// 0.5). A colour modifier or, in move mode 1, a paperclip ball takes the place of that product.
TEST(EntityColourTest, ColoursCombine) {
  enum { TINTED, MODIFIER, BALL_MODE, BALL_MODE_NO_BALL };
  struct Case {
    const char *what;
    int setup;
    float r, g, b, a;
  } cases[] = {
      {"tint times body colour", TINTED, 0.25f, 0.5f, 0.2f, 0.5f},
      {"a colour modifier gives its values and 1", MODIFIER, 1.0f, 1.0f, 1.0f, 1.0f},
      {"the paperclip ball gives its average colour", BALL_MODE, 1.0f, 1.0f, 1.0f, 1.0f},
      {"without a ball the values stay", BALL_MODE_NO_BALL, 0.9f, 0.8f, 0.7f, 0.6f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ElementEntity entity;
    entity.setColour(Colour(0.5f, 1.0f, 0.4f, 0.5f));
    entity.setBodyColour(Colour(0.5f, 0.5f, 0.5f, 1.0f));
    if (c.setup == MODIFIER)
      entity.createColourModifier();
    // Both rows hold a side representation, so having just any representation in move mode 1 is
    // not enough; the values change when a ball is present.
    if (c.setup == BALL_MODE || c.setup == BALL_MODE_NO_BALL) {
      entity.setMoveMode(1);
      entity.addVisualRep(makeRep(UFO_SIDE));
    }
    if (c.setup == BALL_MODE)
      entity.addVisualRep(makeRep(BALL));
    float r = 0.9f, g = 0.8f, b = 0.7f, a = 0.6f;
    entity.getColourModifierValues(r, g, b, a);
    EXPECT_FLOAT_EQ(r, c.r);
    EXPECT_FLOAT_EQ(g, c.g);
    EXPECT_FLOAT_EQ(b, c.b);
    EXPECT_FLOAT_EQ(a, c.a);
    if (c.setup == TINTED || c.setup == MODIFIER)
      expectColour(entity.getModifiedColour(), c.r, c.g, c.b, c.a);
  }
}

TEST(EntityColourTest, TintedBodyColourAndSecondColour) {
  ElementEntity entity;
  expectColour(entity.getTintedBodyColour(), 1, 1, 1, 1);
  entity.setColour(Colour(0.5f, 0.5f, 1.0f, 0.5f));
  entity.setBodyColour(Colour(std::string("ff8000")));
  // ff8000 parses to red 1, green 128/255 and blue 0, with alpha 1 as six digits give none. Times
  // the tint of (0.5, 0.5, 1.0, 0.5) that is about (0.5, 0.251, 0, 0.5).
  expectColour(entity.getTintedBodyColour(), 0.5f, 0.5f * (128.0f / 255.0f), 0.0f, 0.5f);
  EXPECT_FALSE(entity.hasSecondColour());
  entity.setSecondColour(Colour(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_TRUE(entity.hasSecondColour());
  expectColour(entity.getSecondColour(), 0.1f, 0.2f, 0.3f, 0.4f);
  expectColour(entity.getSecondColourAlt(), 0.1f, 0.2f, 0.3f, 0.4f);
  ElementEntity copy(entity);
  EXPECT_TRUE(copy.hasSecondColour());
  expectColour(copy.getTintedBodyColour(), 0.5f, 0.5f * (128.0f / 255.0f), 0.0f, 0.5f);
}

// An index is used when it lies from 0 to the table size less 1. With three colours, 0 and 2 pick
// an entry, while -1, 3 and 9 leave the body colour as it was, as does 0 without a table.
TEST(EntityColourTest, TheCellColourIndexPicksTheBodyColourOnlyInsideTheTable) {
  const Colour body(0.3f, 0.3f, 0.3f, 1.0f);
  const Colour second(0.0f, 1.0f, 0.0f, 1.0f);
  struct Case {
    int tableSize; // 0: no table
    int index;
    bool changed;
  } cases[] = {{0, 0, false}, {3, -1, false}, {3, 0, true}, {3, 1, true},
               {3, 2, true},  {3, 3, false},  {3, 9, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.tableSize) + " colours, index " + std::to_string(c.index));
    ElementEntity entity;
    entity.setBodyColour(body);
    for (int i = 0; i < c.tableSize; ++i)
      entity.setCellColours(i, Colour(0.1f * i, 1.0f, 0.5f, 1.0f));
    entity.setCellColourIndex(c.index);
    Colour expected = c.changed ? Colour(0.1f * c.index, 1.0f, 0.5f, 1.0f) : body;
    expectColour(entity.getBodyColour(), expected.r, expected.g, expected.b, expected.a);

    // Applying again after the table changed follows the table.
    if (c.changed) {
      entity.setCellColours(c.index, second);
      entity.applyCellColourIndex();
      expectColour(entity.getBodyColour(), second.r, second.g, second.b, second.a);
    }
  }
}

TEST(EntityColourTest, TakingCellColoursCopiesThemOrDropsTheOwn) {
  boost::shared_ptr<ElementEntity> source = boost::make_shared<ElementEntity>();
  boost::shared_ptr<ElementEntity> empty = boost::make_shared<ElementEntity>();
  // Index 1 is written to an entity without a table, so the table must grow to two entries; that
  // is the count expected after the take.
  source->setCellColours(1, Colour(0.2f, 0.4f, 0.6f, 1.0f));
  ElementEntity entity;
  entity.setCellColours(0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  entity.takeCellColours(source);
  ASSERT_NE(entity.getCellColours(), nullptr);
  EXPECT_NE(entity.getCellColours(), source->getCellColours());
  EXPECT_EQ(entity.getCellColours()->getCount(), 2);
  expectColour(entity.getCellColours()->getColour(1), 0.2f, 0.4f, 0.6f, 1.0f);
  source->setCellColours(1, Colour(0.0f, 0.0f, 0.0f, 1.0f));
  expectColour(entity.getCellColours()->getColour(1), 0.2f, 0.4f, 0.6f, 1.0f);
  // A source without a table does not leave the entity's table alone: taking from it removes the
  // table altogether.
  entity.takeCellColours(empty);
  EXPECT_EQ(entity.getCellColours(), nullptr);
}

TEST(EntityPlacementTest, ClipsAreSetTogether) {
  ElementEntity entity;
  // The order is left, right, top, bottom. Four different numbers make any swap of two arguments
  // visible.
  entity.setClips(1, 2, 3, 4);
  EXPECT_EQ(entity.getClipLeft(), 1);
  EXPECT_EQ(entity.getClipRight(), 2);
  EXPECT_EQ(entity.getClipTop(), 3);
  EXPECT_EQ(entity.getClipBottom(), 4);
}

// ---- World points ----

class PlacedEntity : public ElementEntity {
public:
  void putScale(double scale) { m_size.scale = scale; }
};

TEST(EntityWorldPointTest, StomachAndMouthEntryFollowTheEntity) {
  // Natural width 20: the stomach (0.5, 0.25) lies at (10, 5) of the
  // picture, the mouth entry (-0.5, 0) at (-10, 0). A positive angle turns
  // counter-clockwise on the y-down screen; flipping mirrors y first.
  struct Case {
    const char *what;
    double x, y, scale, angle;
    bool flip;
    Point2D stomach, mouth;
  } cases[] = {
      {"at the origin", 0, 0, 1, 0, false, Point2D(10, 5), Point2D(-10, 0)},
      {"moved and scaled", 100, 50, 2, 0, false, Point2D(120, 60), Point2D(80, 50)},
      {"turned a quarter", 100, 50, 1, 90, false, Point2D(105, 40), Point2D(100, 60)},
      {"flipped", 100, 50, 1, 0, true, Point2D(110, 45), Point2D(90, 50)},
      {"flipped, turned and scaled", 100, 50, 2, 90, true, Point2D(90, 30), Point2D(100, 70)},
  };
  // In the last row the stomach offset (10, 5) is mirrored to (10, -5), turned by 90 to (-5, -10),
  // doubled to (-10, -20) and added to (100, 50), giving (90, 30). Turning before mirroring would
  // give (110, 70), so the order matters.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlacedEntity entity;
    entity.setNatWidth(20);
    entity.putScale(c.scale);
    entity.setPosition(Point2D(c.x, c.y));
    entity.setAngle(c.angle);
    entity.setFlipY(c.flip);
    entity.setStomach(Point2D(0.5, 0.25));
    entity.setMouthEntry(Point2D(-0.5, 0.0));
    Point2D s = entity.getStomachWorldPoint();
    Point2D m = entity.getMouthEntryWorldPoint();
    EXPECT_NEAR(s.x, c.stomach.x, 1e-9);
    EXPECT_NEAR(s.y, c.stomach.y, 1e-9);
    EXPECT_NEAR(m.x, c.mouth.x, 1e-9);
    EXPECT_NEAR(m.y, c.mouth.y, 1e-9);
  }
}

} // namespace
