/*
 * Drives the looks of a saucer from the side, a saucer from above and a goo by hand, and checks
 * the cell colours they leave in an entity. Data goes one way: a test prepares an entity, perhaps
 * with a colour modifier, calls update or prepareStill on a look, then reads the entity's indexed
 * colours back. The fixture fixes the global step at 0.125 s, so the lamp to expect follows from
 * the number of updates alone. Code that counts updates therefore has to run inside the fixture.
 */
#include <gtest/gtest.h>

#include "entity/ElementEntity.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/VisualRepClayGoo.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/parts/EntityColourModifier.h"
#include "shell/Timer.h"

namespace {

class SaucerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // g_stepTime is global, so the old value is kept here and put back in TearDown. 0.125 is an
    // exact binary fraction: four steps add up to exactly 0.5, and a ring wraps on the expected
    // frame rather than one later.
    m_step = g_stepTime;
    g_stepTime = 0.125;
  }
  void TearDown() override { g_stepTime = m_step; }
  // The alpha of a cell colour; every lamp is white, so alpha tells off (0),
  // dim (1 or 0.75 with a modifier) from lit.
  static float alpha(const ElementEntity &e, int index) {
    return e.getCellColours()->getColour(index).a;
  }
  static float red(const ElementEntity &e, int index) {
    return e.getCellColours()->getColour(index).r;
  }

private:
  double m_step = 0.0;
};

// An entity that has just eaten a red meal as large as itself: after
// 0.5 s its modifier holds a full red tint.
void eatRed(ElementEntity &e) {
  e.setArea(1000.0);
  e.createColourModifier();
  ElementEntity meal;
  meal.setArea(1000.0);
  meal.setColour(Colour(1.0f, 0.0f, 0.0f, 1.0f));
  e.getColourModifier()->addTint(e, meal);
  // Four steps of 0.125 s make the 0.5 s, so this count goes with the step the fixture sets.
  for (int i = 0; i < 4; ++i)
    e.getColourModifier()->update();
}

TEST_F(SaucerTest, SideRingsChaseInOppositeOrders) {
  ElementEntity e;
  VisualRepUFOSide side;
  side.update(e);
  // Twelve dim lamps (0 to 11), the same twelve as lit overlays (12 to 23), the dome (24) and the
  // player marker (25). Ring A is lamps 0 to 3, running upwards; ring B is lamps 4 to 11, running
  // downwards.
  ASSERT_EQ(e.getCellColours()->getCount(), 26);
  // Ring A at 0.125 s: lamp 1; ring B at 0.125 s: its second step, lamp 10.
  for (int i = 0; i < 12; ++i) {
    const bool on = i == 1 || i == 10;
    EXPECT_FLOAT_EQ(alpha(e, i), on ? 1.0f : 0.0f) << i;
    EXPECT_FLOAT_EQ(alpha(e, i + 12), on ? 1.0f : 0.0f) << i + 12;
  }
  EXPECT_FLOAT_EQ(red(e, 1), 0.5f) << "dim grey base";
  EXPECT_FLOAT_EQ(red(e, 13), 1.0f) << "lit overlay";
  // Dome and an unmarked first player.
  EXPECT_FLOAT_EQ(e.getCellColours()->getColour(24).b, 0.5f);
  EXPECT_FLOAT_EQ(alpha(e, 25), 0.0f);
}

TEST_F(SaucerTest, OnARingsWrapFrameEveryLampOfItIsOff) {
  ElementEntity e;
  VisualRepUFOSide side;
  for (int i = 0; i < 3; ++i)
    side.update(e);
  side.update(e); // 0.5 s: ring A wraps
  EXPECT_DOUBLE_EQ(side.getTimeA(), 0.0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(alpha(e, i), 0.0f) << i;
    EXPECT_FLOAT_EQ(alpha(e, i + 12), 0.0f) << i + 12;
  }
  // Fifth update: ring A's own time is 0.125 s again, which lights lamp 1 as on the very first
  // frame.
  side.update(e);
  EXPECT_FLOAT_EQ(alpha(e, 1), 1.0f) << "ring A starts again";
  side.update(e); // 0.75 s: ring B wraps
  EXPECT_DOUBLE_EQ(side.getTimeB(), 0.0);
  for (int i = 4; i < 12; ++i) {
    EXPECT_FLOAT_EQ(alpha(e, i), 0.0f) << i;
    EXPECT_FLOAT_EQ(alpha(e, i + 12), 0.0f) << i + 12;
  }

  ElementEntity top;
  VisualRepUFOTopDown above;
  // The single ring seen from above has eight lamps in one second, 0.125 s each: seven updates
  // reach lamp 7 and the eighth wraps.
  for (int i = 0; i < 7; ++i)
    above.update(top);
  EXPECT_FLOAT_EQ(alpha(top, 7), 1.0f) << "0.875 s: the last lamp";
  above.update(top); // 1 s
  EXPECT_DOUBLE_EQ(above.getTime(), 0.0);
  for (int i = 0; i < 16; ++i)
    EXPECT_FLOAT_EQ(alpha(top, i), 0.0f) << i;
}

TEST_F(SaucerTest, AColourModifierDimsTheLampsInItsColour) {
  ElementEntity e;
  eatRed(e);
  const EntityColourModifier *m = e.getColourModifier();
  VisualRepUFOSide side;
  side.update(e);
  const Colour dim = e.getCellColours()->getColour(1);
  EXPECT_FLOAT_EQ(dim.r, m->getRed());
  EXPECT_FLOAT_EQ(dim.g, m->getGreen());
  // An untinted dim lamp is 0.5 grey, so a green below that shows the tint really reached the
  // lamp.
  EXPECT_LT(dim.g, 0.5f);
  EXPECT_FLOAT_EQ(dim.b, m->getBlue());
  EXPECT_FLOAT_EQ(dim.a, 0.75f);
  EXPECT_FLOAT_EQ(alpha(e, 13), 1.0f);
  EXPECT_FLOAT_EQ(e.getCellColours()->getColour(13).g, 1.0f) << "the lit overlay stays white";
}

TEST_F(SaucerTest, OnlyTheSecondPlayersMarkerShows) {
  struct Case {
    bool topDown, playerTwo;
    int marker;
    float alpha;
  } cases[] = {{false, false, 25, 0.0f}, {false, true, 25, 1.0f}, {true, false, 16, 0.0f}, {true, true, 16, 1.0f}};
  for (const Case &c : cases) {
    ElementEntity e;
    VisualRep *rep = nullptr;
    if (c.topDown) {
      VisualRepUFOTopDown *top = new VisualRepUFOTopDown();
      top->setPlayerTwo(c.playerTwo);
      rep = top;
    } else {
      VisualRepUFOSide *side = new VisualRepUFOSide();
      side->setPlayerTwo(c.playerTwo);
      rep = side;
    }
    // A clone keeps the mark; a still sets the lamps too.
    VisualRep *copy = rep->clone();
    // No look has updated this entity, so prepareStill alone has to fill its colours.
    copy->prepareStill(e);
    EXPECT_FLOAT_EQ(alpha(e, c.marker), c.alpha) << c.topDown << c.playerTwo;
    if (c.topDown) {
      EXPECT_EQ(e.getCellColours()->getCount(), 17);
    }
    // The clone is a separate object owned by the caller, so both are deleted.
    delete copy;
    delete rep;
  }
}

// The constructor leaves eight lamps and a second initialise adds eight more without clearing. The
// clone still has eight, so ring length is not carried over from its source.
TEST_F(SaucerTest, ReinitialisingTheTopDownRingAppendsToIt) {
  VisualRepUFOTopDown top;
  EXPECT_EQ(top.getRingLength(), 8);
  top.initialise();
  EXPECT_EQ(top.getRingLength(), 16);
  VisualRepUFOTopDown *copy = static_cast<VisualRepUFOTopDown *>(top.clone());
  EXPECT_EQ(copy->getRingLength(), 8);
  delete copy;
}

TEST_F(SaucerTest, AGooWithoutAModifierStaysUnchanged) {
  ElementEntity e;
  VisualRepClayGoo goo;
  goo.update(e);
  goo.prepareStill(e);
  EXPECT_EQ(e.getCellColours(), nullptr);
  // Setting index 2 grows the table to three entries; entry 0 keeps its default red of 1, which a
  // goo without a modifier must not touch.
  e.setCellColours(2, Colour(0.1f, 0.2f, 0.3f, 0.4f));
  goo.update(e);
  EXPECT_EQ(e.getCellColours()->getCount(), 3);
  EXPECT_FLOAT_EQ(e.getCellColours()->getColour(0).r, 1.0f);
  EXPECT_FLOAT_EQ(e.getCellColours()->getColour(2).a, 0.4f);
}

TEST_F(SaucerTest, AGooTakesItsModifiersTintIntoCellColourZero) {
  ElementEntity e;
  e.setCellColours(0, Colour(0.0f, 0.0f, 0.0f, 0.5f));
  eatRed(e);
  const EntityColourModifier *m = e.getColourModifier();
  // Guards the test itself: with a nearly white modifier the comparisons below would say little
  // about the tint.
  ASSERT_LT(m->getGreen(), 0.5f);
  VisualRepClayGoo goo;
  goo.update(e);
  const Colour c = e.getCellColours()->getColour(0);
  EXPECT_FLOAT_EQ(c.r, m->getRed());
  EXPECT_FLOAT_EQ(c.g, m->getGreen());
  EXPECT_FLOAT_EQ(c.b, m->getBlue());
  EXPECT_FLOAT_EQ(c.a, 1.0f) << "opaque whatever the cell had";
}

} // namespace
