/*
 * Checks the prototypes of the office world apart from its variants: their numbering, categories,
 * bodies, colours, passive rules and steering. Two identities run through the tests: the eatable
 * kind, under which a prototype is counted, and the type name, by which rules address it. The
 * table of 68 names fixes the order of the kind indices, and the pointy prototypes share an index
 * with a base from that table. Together they make the 76 kinds that officeNames collects. The
 * tests only read the registry that the fixture builds, so they do not depend on one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/OfficeCatalogueFixture.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "maths/Colour.h"

namespace {

// The office kinds in their build order: it is the order of their eatable
// kinds, which the gallery and the saved totals keep.
const char *const kOfficeKindOrder[] = {
    "paperclip_base", "thumb_tack_base", "paper_clamp_base", "calculator_base", "pencil_base",
    "staple_base", "staple_bent_base", "staple_strip_base", "stapler_base", "scissors_base",
    "crayon_base", "smartphone_base", "eraser_base", "table_base", "table_var1_base",
    "table_var2_base", "table_var3_base", "lined_paper_base", "graph_paper_base",
    "office_chair_base", "staple_remover_base", "computer_mouse_base", "computer_keyboard_base",
    "paper_package_base", "filing_box_base", "filing_box_top_base", "lcd_monitor_base",
    "dumpster_base", "file_folder_base", "photocopier_base", "printer_base", "cubicle_wall_base",
    "edible_wall2_base", "laptop_base", "pen_base", "paperclip_container_base", "marker_base",
    "highlighter_base", "fountain_pen_base", "bike_rack_base", "cardboard_box_base",
    "shipping_palette_base", "shipping_pa_box1", "warehouse_shelves_base", "warehouse_shel1_base",
    "pc_tree_base", "pinetree_base", "pc_bush_base", "cube_truck_base", "forklift_base",
    "forklift_stacked1_base", "warehouse_base", "factory_base", "parking_bumper_base",
    "waste_basket_base", "potted_plant_base", "pc_car_base", "pickup_truck_base", "semi_cab_base",
    "semi_trailer_base", "semi_truck_base", "office_worker_base", "security_guard_base",
    "hamster_base", "guinea_pig_base", "pc_ant_base", "paper_airplane_base",
    "paperclipball_enemy_base"};

// Each pair is a pointy prototype and the base whose kind index it shares. The eight pointy names
// are therefore absent from the table above, and 68 indices serve 68 + 8 = 76 kinds.
const char *const kPointy[][2] = {
    {"thumb_tack_pointy", "thumb_tack_base"},      {"scissors_pointy", "scissors_base"},
    {"staple_remover_pointy", "staple_remover_base"}, {"cube_truck_pointy", "cube_truck_base"},
    {"pc_car_pointy", "pc_car_base"},              {"pickup_truck_pointy", "pickup_truck_base"},
    {"semi_cab_pointy", "semi_cab_base"},          {"semi_truck_pointy", "semi_truck_base"}};

TEST_F(OfficeCatalogueTest, OfficeKindsTakeTheFirstEatableIndicesInTheirOrder) {
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  const int count = sizeof(kOfficeKindOrder) / sizeof(kOfficeKindOrder[0]);
  ASSERT_EQ(count, 68);
  // Fatal, because the loop dereferences every kind up to this count.
  ASSERT_GE(kinds->getCount(), count);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(kOfficeKindOrder[i]);
    // Position in the table must equal the index both ways: entry 0, paperclip_base, is the name
    // of kind 0, and its prototype answers index 0. Inserting a name in the middle moves every
    // later index.
    EXPECT_EQ(kinds->get(i)->getName(), kOfficeKindOrder[i]);
    EXPECT_EQ(def(kOfficeKindOrder[i])->getEatenKindIndex(), i);
    EXPECT_EQ(def(kOfficeKindOrder[i])->getWorldIndex(), 0);
  }
  EXPECT_NE(def(kinds->get(count)->getName())->getWorldIndex(), 0) << "the next world follows";
}

TEST_F(OfficeCatalogueTest, PointyKindsCountAsTheirBaseAndLookVariantsAsThemselves) {
  for (const auto &pair : kPointy) {
    SCOPED_TRACE(pair[0]);
    EXPECT_EQ(def(pair[0])->getEatenKindIndex(), def(pair[1])->getEatenKindIndex());
    EXPECT_FALSE(def(pair[0])->isVariant());
    EXPECT_EQ(def(pair[0])->getWorldIndex(), 0);
  }
  // Typed as the scissors, counted as a staple remover.
  EXPECT_EQ(def("staple_remover_pointy")->getTypeName(), "scissors_base");
  EXPECT_EQ(def("thumb_tack_pointy")->getTypeName(), "thumb_tack_base");
  EXPECT_EQ(def("pc_car_pointy")->getTypeName(), "pc_car_base");

  // The reverse of the pointy case: these take the type of their base, so rules naming table_base
  // also reach table_var1_base, yet each is counted as a kind of its own.
  const char *const looks[][2] = {{"table_var1_base", "table_base"},
                                  {"table_var2_base", "table_base"},
                                  {"table_var3_base", "table_base"},
                                  {"shipping_pa_box1", "shipping_palette_base"},
                                  {"warehouse_shel1_base", "warehouse_shelves_base"},
                                  {"forklift_stacked1_base", "forklift_base"}};
  for (const auto &pair : looks) {
    SCOPED_TRACE(pair[0]);
    EXPECT_EQ(def(pair[0])->getTypeName(), pair[1]);
    EXPECT_NE(def(pair[0])->getEatenKindIndex(), def(pair[1])->getEatenKindIndex());
    EXPECT_EQ(kindName(*def(pair[0])), pair[0]);
  }
}

TEST_F(OfficeCatalogueTest, SixtyTwoOfficeCategoriesInTableOrder) {
  EntityAICategories *types = EntityAICategories::getInstance();
  std::vector<std::string> own;
  for (const char *name : kOfficeKindOrder) {
    boost::shared_ptr<ElementEntity> e = def(name);
    // Only prototypes with a category of their own are kept. The six look variants carry their
    // base's type name and drop out, which leaves 68 - 6 = 62.
    if (e->getTypeName() == name)
      own.push_back(name);
  }
  ASSERT_EQ(own.size(), 62u);
  // Comparing neighbours is enough to prove the whole order, and the strict comparison also rules
  // out two names with one index.
  for (size_t i = 1; i < own.size(); ++i)
    EXPECT_LT(types->find(own[i - 1]), types->find(own[i])) << own[i];
}

TEST_F(OfficeCatalogueTest, FiftySevenStillAndNineteenMovingBodies) {
  int still = 0, moving = 0;
  std::vector<std::string> kinds, variants;
  officeNames(kinds, variants);
  // The 68 kinds of the table plus the 8 pointy ones; the 57 and 19 below must add up to the same
  // 76.
  ASSERT_EQ(kinds.size(), 76u);
  for (const std::string &name : kinds)
    ++(def(name)->isStatic() ? still : moving);
  EXPECT_EQ(still, 57);
  EXPECT_EQ(moving, 19);
  EXPECT_TRUE(def("semi_trailer_base")->isStatic());
  EXPECT_FALSE(def("semi_truck_base")->isStatic());
  EXPECT_FALSE(def("paperclipball_enemy_base")->isStatic());
}

TEST_F(OfficeCatalogueTest, EveryOfficeKindHasItsClassKeyAndColours) {
  std::vector<std::string> kinds, variants;
  officeNames(kinds, variants);
  for (const std::string &name : kinds) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> e = def(name);
    EXPECT_EQ(e->getBehaviourClass(), 2);
    // No string table here: every key is missing.
    EXPECT_EQ(e->getDisplayName(), "#####");
    EXPECT_FALSE(e->isVariant());
    EXPECT_EQ(e->getNumControllers(), 0) << "the variants bring the controllers";
  }
  // Spellings kept: upper-case hex, and a tint over a white body.
  Colour ant = def("pc_ant_base")->getBodyColour();
  // 0x4B is 75, so red is 75 / 255, about 0.294; 0x32 is 50, so blue is about 0.196. A parser that
  // took only lower-case digits would miss the B.
  EXPECT_NEAR(ant.r, 0x4B / 255.0f, 1e-6);
  EXPECT_NEAR(ant.b, 0x32 / 255.0f, 1e-6);
  Colour clip = def("paperclip_base")->getTintedBodyColour();
  EXPECT_NEAR(clip.r, 0.12f, 1e-6);
  EXPECT_NEAR(clip.g, 0.53f, 1e-6);
  EXPECT_NEAR(clip.b, 0.92f, 1e-6);
  EXPECT_FLOAT_EQ(def("thumb_tack_pointy")->getColour().g, 1.0f) << "the pointy tack has no tint";
  EXPECT_TRUE(def("thumb_tack_base")->hasSecondColour());
  EXPECT_FALSE(def("paperclip_base")->hasSecondColour());
}

TEST_F(OfficeCatalogueTest, OnlyThePapersArePassive) {
  for (const char *name : {"lined_paper_base", "graph_paper_base", "file_folder_base"}) {
    SCOPED_TRACE(name);
    // The reference outlives the pointer returned by def; it stays valid because the registry
    // still holds the prototype.
    const auto &rules = def(name)->getEatRules()->getList(0);
    // Must stop here on an empty list, because rules[0] would then read past its end.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_TRUE(rules[0]->any);
    EXPECT_EQ(rules[0]->code, 0);
    EXPECT_TRUE(def(name)->getEatRules()->getList(1).empty());
  }
  // The counter-check: an ordinary kind has no such rule, so the passive rule is not something
  // every prototype receives.
  EXPECT_TRUE(def("table_base")->getEatRules()->getList(0).empty());
}

TEST_F(OfficeCatalogueTest, MovingKindsSteerByHeading) {
  struct Case {
    const char *name;
    bool carSteering;
    double turnSpeed, turnAcceleration;
    bool walks;
  } cases[] = {{"forklift_base", false, 200, 1200, false},
               {"pc_car_base", true, 200, 1200, false},
               {"semi_truck_pointy", true, 200, 1200, true},
               {"office_worker_base", false, 300, 6000, true},
               {"pc_ant_base", false, 200, 1200, true},
               {"paper_airplane_base", true, 200, 1200, false}};
  // Only the worker differs in turning, at 300 and 6000 against 200 and 1200. Steering and walking
  // are independent flags: the pointy semi truck has both, the forklift neither.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_TRUE(e->getGripEnabled());
    EXPECT_EQ(e->getSteerFlag(), c.carSteering);
    EXPECT_DOUBLE_EQ(e->getMaxTurnRate(), c.turnSpeed);
    EXPECT_DOUBLE_EQ(e->getTurnAcceleration(), c.turnAcceleration);
    EXPECT_EQ(e->getWalkStyle(), c.walks);
  }
  EXPECT_EQ(def("office_worker_base")->getColourizeKind(), 1);
  EXPECT_EQ(def("security_guard_base")->getColourizeKind(), 2);
  EXPECT_EQ(def("semi_truck_base")->getColourizeKind(), 3);
}

TEST_F(OfficeCatalogueTest, TheRivalBallRollsWithThreeEyesAndKeepsItsPreyWhereCaught) {
  boost::shared_ptr<ElementEntity> ball = def("paperclipball_enemy_base");
  EXPECT_TRUE(ball->isMoveModePaperclipBall());
  EXPECT_EQ(ball->getSwallowThroughMouth(), 0);
  VisualRepPaperclipBall *look = dynamic_cast<VisualRepPaperclipBall *>(ball->getPaperclipBallRep());
  ASSERT_NE(look, nullptr);
  std::vector<Point2D> eyes = look->eyeOffsets();
  ASSERT_EQ(eyes.size(), 3u);
  EXPECT_DOUBLE_EQ(eyes[0].x, -17);
  EXPECT_DOUBLE_EQ(eyes[0].y, -10);
  EXPECT_DOUBLE_EQ(eyes[2].y, 19);
  // A copy keeps the three eyes.
  boost::shared_ptr<ElementEntity> copy = ball->cloneShared();
  // Looked up again on the copy: a clone that made a default look would come back with two eyes,
  // as the last line shows.
  VisualRepPaperclipBall *copied = dynamic_cast<VisualRepPaperclipBall *>(copy->getPaperclipBallRep());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->getThreeEyes());
  EXPECT_EQ(VisualRepPaperclipBall().eyeOffsets().size(), 2u);
}

} // namespace
