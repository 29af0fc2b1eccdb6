/*
 * Pins the medieval variants in two ways. Golden rows compare one text line per definition,
 * covering its category, kind, world, body type, both rule lists and its controllers in order;
 * further tests read single values that the rows do not print, such as priorities, damage and turn
 * rates. Many of those tests fetch controllers by index, so the order shown in the golden rows is
 * also what they rely on. The definitions are read as built, without being placed in a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/catalogue/MedievalCatalogueFixture.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/control/ControllerAttack.h"

namespace {

// A rule reads as other/size/code. In "player/smaller/4h" the code is 4, and the h marks one that
// changes on the hardest difficulty: the rule tests on placed copies get 4 from
// quail_chick_dragon1_2 at difficulty 2 and 3 at difficulty 4.
TEST_F(MedievalCatalogueTest, SmallAnimalRowsAreGolden) {
  const char *const golden[] = {
      "bedbug_chick1_1 | bedbug_base | bedbug_base | 4 | dynamic | L0: breadcrumb_base/all/0 | L1: | Evade 4/16/400[+player/larger] Avoid 4/16/0.4[-breadcrumb_base/all,+*/all]",
      "hedgehog_knight1_1 | hedgehog_base | hedgehog_base | 4 | dynamic | L0: jousting_knight_lance_base/all/5 me_bush_base/all/0 | L1: | Evade 3/13/400[+player/larger] Avoid 3/12/0.4[-pc_bush_base/all,+*/all]",
      "quail_chick_chick1_1 | quail_chick_base | quail_chick_base | 4 | dynamic | L0: bedbug_base/all/3 breadcrumb_base/all/3 wheat_grain_base/all/3 player/all/2 wheat_head_base/all/2 | L1: player/smaller/4h | Evade 2.5/10/400[+player/larger] Avoid 2.5/10/0.4[+wheat_head_base/all] Attack 2.5/10/1400[+player/smaller]",
      "quail_chick_dragon1_2 | quail_chick_base | quail_chick_base | 4 | dynamic | L0: player/all/2 mushroom_base/all/2 wheat_head_base/all/2 quail_egg_broken_1_base/all/2 quail_egg_base/all/2 */all/0 | L1: player/smaller/4h | Evade 2/8/400[+player/larger] Avoid 2/8/0.4[+mushroom_base/all,+wheat_head_base/all,+quail_egg_broken_1_base/all,+quail_egg_base/all]",
      "quail_chick_dragon1_3 | quail_chick_base | quail_chick_base | 4 | dynamic | L0: player/all/2 copper_coin_base/all/0 silver_coin_base/all/0 bean_base/all/0 | L1: player/smaller/4h | Evade 4/16/400[+player/larger] Avoid 4/16/0.4[-player/smaller,-copper_coin_base/all,-silver_coin_base/all,-bean_base/all,+*/all]",
      "badger_swordinstone1_1 | badger_base | badger_base | 4 | dynamic | L0: | L1: squirrel_base/all/3 player/smaller/4h | Evade 2/8/300[+player/larger] Avoid 2/8/0.3[-squirrel_base/all,-player/all,+*/all]",
      "squirrel_market1_0 | squirrel_base | squirrel_base | 4 | dynamic | L0: player/all/2 squirrel_base/all/2 female_peasant_base/all/2 male_peasant_base/all/2 hay_bale_base/all/2 barrel_base/all/2 table_rectangular_base/all/2 */all/0 | L1: | Evade 3/12/300[+player/larger] Avoid 3/12/0.3[+hay_bale_base/all,+barrel_base/all,+table_rectangular_base/all]",
      "princess_dancing2_1 | princess_base | princess_base | 4 | dynamic | L0: | L1: | GoTo 3/12/400[] Evade 3/12/400[+player/larger] Avoid 3/12/0.4[+*/all]",
  };
  for (const char *line : golden) {
    // The text before the first space is the definition's name, so each line carries its own key.
    // For the first line the space is at position 15, which gives "bedbug_chick1_1". The whole
    // line is then compared, so a changed order of rules or controllers fails as surely as a
    // changed number.
    const std::string name = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(row(name), line);
  }
}

TEST_F(MedievalCatalogueTest, SmallAnimalsBiteFleeAndSteerAsTheirLevelsNeed) {
  // Only one row leaves the damage unset, and its base sets none either.
  EXPECT_FALSE(def("bedbug_chick1_1")->doesDamage());
  // The base is read as well, to show that the variant's false is inherited and that
  // bedbug_dragon1_1 gets its true from its own row.
  EXPECT_FALSE(def("bedbug_base")->doesDamage());
  EXPECT_TRUE(def("bedbug_dragon1_1")->doesDamage());
  EXPECT_DOUBLE_EQ(def("quail_chick_chick1_1")->getDamage(), 0.5);
  EXPECT_DOUBLE_EQ(def("quail_chick_chick1_1")->getEatRatio(), 200.0);
  EXPECT_DOUBLE_EQ(def("flea_dragon1_1")->getFeedFactor(), 2.3);
  EXPECT_DOUBLE_EQ(def("jester_dragon1_6")->getEatRatio(), 1.8);
  // Two variants of the same princess base give opposite answers here, so the flag has to be held
  // per variant.
  EXPECT_FALSE(def("princess_dancing2_1")->getGoThroughEdge());
  EXPECT_TRUE(def("princess_dancing1_1")->getGoThroughEdge());
  EXPECT_DOUBLE_EQ(def("hedgehog_market1_0")->getMaxTurnRate(), 300.0);
  EXPECT_DOUBLE_EQ(def("lice_dragon1_1")->getTurnAcceleration(), 1600.0);
  // The dancing princesses start sent about by their script; the others'
  // avoiders sleep while a first controller drives.
  for (const char *name : {"princess_dancing1_1", "princess_dancing2_1"}) {
    boost::shared_ptr<ElementEntity> e = def(name);
    // Indices 0 to 2 are read below, so the test stops here if a controller is missing. The golden
    // row of princess_dancing2_1 gives their order: GoTo, Evade, Avoid.
    ASSERT_EQ(e->getNumControllers(), 3) << name;
    // Only the go-to is marked as first. The evader behind it keeps the default first priority of
    // 0.7, while the avoider has been given 0.8.
    EXPECT_TRUE(e->getController(0)->getFirst());
    EXPECT_DOUBLE_EQ(e->getController(0)->getFirstPriority(), 1.0);
    EXPECT_FALSE(e->getController(1)->getFirst());
    EXPECT_DOUBLE_EQ(e->getController(1)->getFirstPriority(), 0.7) << "the class default";
    EXPECT_DOUBLE_EQ(e->getController(2)->getFirstPriority(), 0.8);
  }
  // A controller holds two priorities, one for the time a first controller drives and one for the
  // rest. This one has 0.0 and 0.8, so mixing up the two settings would fail one of these lines.
  EXPECT_DOUBLE_EQ(def("princess_dragon1_5")->getController(1)->getFirstPriority(), 0.0);
  EXPECT_DOUBLE_EQ(def("princess_dragon1_5")->getController(1)->getBasePriority(), 0.8);
}

TEST_F(MedievalCatalogueTest, SmallAnimalVariantsCountAsTheirBases) {
  const char *const names[] = {"lice_dragon1_1", "flea_dragon1_1", "bedbug_dragon1_1",
                               "quail_chick_dragon1_2", "squirrel_ranged1_1", "badger_badgermush1_2",
                               "hedgehog_market1_0", "jester_dragon1_5", "princess_dragon1_6"};
  for (const char *name : names) {
    boost::shared_ptr<ElementEntity> e = def(name);
    // The category name serves as the base's name here, which holds for these nine variants. It
    // would not hold for something like table_rect_var1_base, whose category is
    // table_rectangular_base while its kind is its own.
    const std::string base = e->getTypeName();
    EXPECT_EQ(kindName(*e), base) << name;
    EXPECT_EQ(e->getWorldIndex(), 4) << name;
    EXPECT_EQ(e->getBehaviourClass(), 2) << name;
    // The display name is compared with the base's instead of a literal, so renaming a base does
    // not break this test as long as its variants follow.
    EXPECT_EQ(e->getDisplayName(), def(base)->getDisplayName()) << name;
  }
}

} // namespace

namespace {

// The two market1_0 rows of the female peasant differ only in a last controller, printed as
// type11, which the "stat" copy has in addition. A "stat" name does not always mean that:
// male_peasant_farmer1_1stat is a static body with no controllers at all. A row without
// controllers ends at its last bar.
TEST_F(MedievalCatalogueTest, PeopleRowsAreGolden) {
  // The order of controllers differs between variants of one base: knight_sword_knight1_1 has its
  // attack last, knight_sword_castle1_1 has it in the middle. An index that fits one variant may
  // therefore point at another type of controller in the next.
  const char *const golden[] = {
      "female_peasant_dragon1_4 | female_peasant_base | female_peasant_base | 4 | dynamic | L0: crossbow_bolt_proj_base/all/5 | L1: | Evade 1.5/6/400[+player/larger] Avoid 1.5/6/0.4[-squirrel_base/all,-bread_base/all,-player/all,+*/all]",
      "female_peasant_market1_0stat | female_peasant_base | female_peasant_base | 4 | dynamic | L0: | L1: | Evade 2.5/10/400[+player/larger] Avoid 2.5/10/0.4[-player/all,+*/all] Continue 2.5/10/1[] type11 2.5/10/1[]",
      "female_peasant_market1_0 | female_peasant_base | female_peasant_base | 4 | dynamic | L0: | L1: | Evade 2.5/10/400[+player/larger] Avoid 2.5/10/0.4[-player/all,+*/all] Continue 2.5/10/1[]",
      "male_peasant_farmer1_1stat | male_peasant_base | male_peasant_base | 4 | static | L0: | L1: |",
      "male_peasant_farmer1_2 | male_peasant_base | male_peasant_base | 4 | dynamic | L0: player/smaller/4h | L1: | Evade 2/8/350[+player/larger] Avoid 2/8/0.4[+male_peasant_base/all] Attack 2/8/700[+player/smaller]",
      "knight_swordinstone1_1 | knight_base | knight_base | 4 | dynamic | L0: player/smaller/4h | L1: | GoTo 2/8/400[] Evade 3/12/300[+player/all] Avoid 3/12/0.3[+*/all]",
      "knight_sword_knight1_1 | knight_sword_base | knight_sword_base | 4 | dynamic | L0: jousting_knight_lance_base/all/5 crossbow_bolt_proj_base/all/5 | L1: player/smaller/4h */all/0 | Evade 1.5/6/300[+player/larger] Avoid 1.5/6/0.4[-player/all,+*/all] Attack 1.5/6/600[+player/smaller]",
      "knight_sword_castle1_1 | knight_sword_base | knight_sword_base | 4 | dynamic | L0: player/smaller/4h | L1: | Evade 1/4/300[+player/larger] Attack 1/4/800[+player/all] Avoid 1/4/0.4[-player/all,+*/all]",
      "jousting_knight_lance_knight1_1 | jousting_knight_lance_base | jousting_knight_lance_base | 4 | dynamic | L0: crossbow_bolt_proj_base/all/5 | L1: crossbow_bolt_proj_base/all/0 player/smaller/4h | Attack 1/4/600[+player/smaller] Evade 1/4/300[+player/larger] Avoid 1/4/0.4[-knight_sword_base/all,-crossbow_man_base/all,-player/all,+*/all]",
      "jousting_knight_lance_jousting1_1 | jousting_knight_lance_base | jousting_knight_lance_base | 4 | dynamic | L0: | L1: male_peasant_base/all/3 female_peasant_base/all/3 jousting_knight_lance_base/all/3 player/smaller/4h |",
  };
  for (const char *line : golden) {
    const std::string name = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(row(name), line);
  }
}

// A "stat" figure starts held in place; its avoider sleeps until freed.
TEST_F(MedievalCatalogueTest, StatPeopleStartHeldByTheStationaryController) {
  for (const char *name : {"female_peasant_dragon1_6stat", "female_peasant_market1_0stat",
                           "female_peasant_jousting1_1stat", "male_peasant_dragon1_6stat",
                           "male_peasant_market1_0stat", "male_peasant_jousting1_1stat"}) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> e = def(name);
    // The stationary controller comes fourth, behind evader, avoider and continuer, so the count
    // has to be right before index 3 is read.
    ASSERT_EQ(e->getNumControllers(), 4);
    EXPECT_EQ(e->getController(3)->getType(), EntityController::TYPE_STATIONARY);
    EXPECT_TRUE(e->getController(3)->getFirst());
    // The driving controller comes back in a smart pointer and the indexed one as a plain pointer,
    // hence the get(). Both must be the same object, not merely the same type.
    EXPECT_EQ(e->getDrivingController().get(), e->getController(3));
    // With a first priority of 0.0 the avoider puts in no claim while the stationary controller
    // holds the figure.
    EXPECT_DOUBLE_EQ(e->getController(1)->getFirstPriority(), 0.0);
    EXPECT_DOUBLE_EQ(e->getController(0)->getFirstAffectDist(), 200.0) << "the class default";
  }
  EXPECT_DOUBLE_EQ(def("female_peasant_jousting1_1stat")->getController(2)->getSpeed(), 3.0);
  EXPECT_DOUBLE_EQ(def("female_peasant_market1_0")->getController(2)->getBasePriority(), 0.6);
  // The same peasant without the stationary controller has nothing driving it at the start, so it
  // is that extra controller that holds the "stat" copy.
  EXPECT_FALSE(def("female_peasant_market1_0")->getDrivingController());
}

TEST_F(MedievalCatalogueTest, PeopleKeepWhatTheirRowsLeaveAlone) {
  // The two variants share a base and differ in this flag, so the setting of one row must not leak
  // into its neighbour's.
  EXPECT_FALSE(def("female_peasant_dragon1_4")->doesDamage());
  EXPECT_TRUE(def("female_peasant_dragon1_5")->doesDamage());
  boost::shared_ptr<ElementEntity> farmer = def("male_peasant_farmer1_1stat");
  // The farmer is a static body without controllers, yet its turn rate and acceleration are still
  // filled in. Being static does not clear the motion settings.
  EXPECT_TRUE(farmer->isStatic());
  EXPECT_EQ(farmer->getNumControllers(), 0);
  EXPECT_DOUBLE_EQ(farmer->getMaxTurnRate(), 300.0);
  EXPECT_DOUBLE_EQ(farmer->getTurnAcceleration(), 6000.0);
  EXPECT_DOUBLE_EQ(def("knight_sword_castle1_1")->getMaxTurnRate(), 300.0);
  EXPECT_DOUBLE_EQ(def("knight_dragon1_5")->getMaxTurnRate(), 400.0);
  EXPECT_DOUBLE_EQ(def("jousting_knight_dragon1_6")->getTurnAcceleration(), 1600.0);
  EXPECT_DOUBLE_EQ(def("male_peasant_dragon1_6")->getEatRatio(), 8.0);
  EXPECT_DOUBLE_EQ(def("male_peasant_dragon1_5")->getEatRatio(), 1.8);
  EXPECT_DOUBLE_EQ(def("jousting_knight_dragon1_7")->getFeedFactor(), 4.0);
  EXPECT_TRUE(def("knight_sword_knight1_1")->getInstantMeals());
  // The variant turns instant meals on for itself. If it shared the block of settings with its
  // base, the base would read true here too, and so would its other variants.
  EXPECT_FALSE(def("knight_sword_base")->getInstantMeals()) << "the copy's own block";
  EXPECT_FALSE(def("knight_swordinstone1_1")->getGoThroughEdge());
  EXPECT_TRUE(def("knight_dragon1_6")->getGoThroughEdge());
  // The two lookups must yield the same entity for this to pass, since the comparison is between
  // controller addresses and a second copy would have controllers of its own.
  EXPECT_EQ(def("knight_dancing1_1")->getDrivingController().get(),
            def("knight_dancing1_1")->getController(0));
}

} // namespace

namespace {

// The unicorn rows show how little may separate two variants: ranged1_1 bites a smaller player
// with 4h and ranged1_2 with a plain 4. Without the h the code stays 4 on the hardest difficulty,
// which the rule tests on placed copies confirm.
TEST_F(MedievalCatalogueTest, BeastRowsAreGolden) {
  const char *const golden[] = {
      "unicorn_ranged1_1 | unicorn_base | unicorn_base | 4 | dynamic | L0: fireball_proj_base/all/5 rainbowball_proj_base/all/5 player/smaller/4h | L1: | Attack 1.2/4.8/600[+player/all] Evade 1.2/4.8/300[+player/larger]",
      "unicorn_ranged1_2 | unicorn_base | unicorn_base | 4 | dynamic | L0: fireball_proj_base/all/5 rainbowball_proj_base/all/5 player/smaller/4 | L1: | Attack 4/16/600[+player/all] Evade 4/16/350[+player/larger] Avoid 4/16/0.4[+me_pinetree_base/all,+me_tree_base/all,+peasant_house_base/all,+unicorn_base/all]",
      "sheep_sheep2_1 | me_sheep_base | me_sheep_base | 4 | dynamic | L0: | L1: | GoTo 3/12/400[] Evade 4/16/700[+player/larger] Avoid 3/12/0.5[+*/all]",
      "sheep_mutton1_1 | me_sheep_base | me_sheep_base | 4 | dynamic | L0: | L1: | Evade 3/12/400[+dragon_npc_base/all,+player/larger] Avoid 3/12/0.4[+me_sheep_base/all]",
      "crossbow_man_knight1_1 | crossbow_man_base | crossbow_man_base | 4 | dynamic | L0: jousting_knight_lance_base/all/5 crossbow_bolt_proj_base/all/5 | L1: | Evade 2/8/400[+player/larger] Attack 2/8/800[+player/smaller] Avoid 2/8/0.4[-player/all,+*/all]",
      "crossbow_man_ranged1_1 | crossbow_man_base | crossbow_man_base | 4 | dynamic | L0: fireball_proj_base/all/5 rainbowball_proj_base/all/5 crossbow_bolt_proj_base/all/5 player/smaller/4h | L1: | Evade 2/8/300[+player/larger] Attack 2/8/800[+player/all] Avoid 2/8/0.4[-player/all,+*/all]",
      "dragon_npc_static | dragon_npc_base | dragon_npc_base | 4 | static | L0: | L1: player/smaller/4h |",
      "dragon_npc_dragon1_9 | dragon_npc_base | dragon_npc_base | 4 | dynamic | L0: tree_group_base/all/3 castle_keep_base/all/3 me_tree_base/all/3 me_pinetree_base/all/3 medieval_wall_long_base/all/3 peasant_house_base/all/3 peasant_house_group_base/all/3 | L1: player/smaller/4h | Attack 2/8/1800[+player/all] Evade 2/8/400[+player/larger] Avoid 2/8/0.4[+castle_keep_base/all,+tree_group_base/all]",
      "dragon_npc_hoard1_1 | dragon_npc_base | dragon_npc_base | 4 | dynamic | L0: me_tree_base/all/3 me_pinetree_base/all/3 peasant_house_base/all/3 | L1: player/smaller/4h | Attack 2/8/4000[+player/all] Evade 2/8/400[+player/larger] Avoid 2/8/0.4[+pile_of_gold_base/all,+dragon_npc_base/all,-*/all]",
      "dragon_npc_mutton1_1 | dragon_npc_base | dragon_npc_base | 4 | dynamic | L0: | L1: me_sheep_base/all/3 player/smaller/4h | Attack 1.5/6/1800[+me_sheep_base/all] Evade 1.5/6/400[+player/larger] Avoid 1.5/6/0.4[]",
  };
  for (const char *line : golden) {
    const std::string name = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(row(name), line);
  }
}

// Returns the first attack controller, or null when the entity has none. The type is checked
// before the cast because static_cast does no check of its own. The pointer owns nothing and is
// good only as long as the entity lives.
ControllerAttack *shooterOf(const boost::shared_ptr<ElementEntity> &e) {
  for (int i = 0; i < e->getNumControllers(); ++i)
    if (e->getController(i)->getType() == EntityController::TYPE_ATTACK)
      return static_cast<ControllerAttack *>(e->getController(i));
  return nullptr;
}

TEST_F(MedievalCatalogueTest, ShootersAimTheirLevelsShots) {
  // Each pair gives a variant and the projectile that its attack controller names. Shots are tied
  // to a level: the unicorns of ranged1_1 and ranged1_2 share a base but name different rainbow
  // balls.
  const std::pair<const char *, const char *> cases[] = {
      {"unicorn_ranged1_1", "rainbowball_proj_ranged1_1"},
      {"unicorn_ranged1_2", "rainbowball_proj_ranged1_2"},
      {"crossbow_man_dragon1_5", "crossbow_bolt_proj_dragon1_5"},
      {"crossbow_man_knight1_1", "crossbow_bolt_proj_knight1_1"},
      {"crossbow_man_castle1_1", "crossbow_bolt_proj_castle1_1"},
      {"crossbow_man_ranged1_1", "crossbow_bolt_proj_ranged1_1"},
      {"dragon_npc_dragon1_9", "fireball_proj_dragon1_9"},
      {"dragon_npc_hoard1_1", "fireball_proj_hoard1_1"},
      {"dragon_npc_ranged1_2", "fireball_proj_ranged1_2"},
      {"dragon_npc_ranged1_3", "fireball_proj_ranged1_3"},
      // Chasers only: their settings are stored, but they never fire.
      {"dragon_npc_badgermush1_2", ""},
      {"dragon_npc_mutton1_1", ""},
  };
  for (const auto &c : cases) {
    ControllerAttack *gun = shooterOf(def(c.first));
    // Stops the test before a null controller is used on the next line; the cases after a failing
    // one are then not checked.
    ASSERT_NE(gun, nullptr) << c.first;
    EXPECT_EQ(gun->getProjectileName(), c.second) << c.first;
  }
  // These two have no attack controller at all, unlike the chasers above, which do have one. Code
  // that looks for a shooter has to allow for the null.
  EXPECT_EQ(shooterOf(def("crossbow_man_ranged1_2")), nullptr);
  EXPECT_EQ(shooterOf(def("unicorn_ranged1_3")), nullptr);
}

TEST_F(MedievalCatalogueTest, TheHoardDragonsControllersAllReportNothing) {
  boost::shared_ptr<ElementEntity> dragon = def("dragon_npc_hoard1_1");
  // The loop below reads exactly three controllers. The golden row lists them as Attack, Evade and
  // Avoid.
  ASSERT_EQ(dragon->getNumControllers(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(dragon->getController(i)->getBasePriority(), 0.0) << i;
  // All three base priorities are 0.0 and none of the controllers has taken the lead, so the
  // definition starts with no driving controller.
  EXPECT_FALSE(dragon->getDrivingController());
  // Herded sheep: the go-to comes first but does not drive from the start.
  boost::shared_ptr<ElementEntity> sheep = def("blacksheep_sheep2_1");
  EXPECT_FALSE(sheep->getController(0)->getFirst());
  EXPECT_DOUBLE_EQ(sheep->getController(2)->getMinUpdatePeriod(), 0.1);
  EXPECT_DOUBLE_EQ(sheep->getController(2)->getMaxUpdatePeriod(), 0.2);
  EXPECT_FLOAT_EQ(sheep->getFriction(), 0.0f);
  // Same pattern as the "stat" people: the fourth controller drives from the start.
  EXPECT_EQ(def("unicorn_market1_1stat")->getDrivingController().get(),
            def("unicorn_market1_1stat")->getController(3));
  EXPECT_DOUBLE_EQ(def("dragon_npc_dragon1_9")->getDamage(), 0.5);
  EXPECT_DOUBLE_EQ(def("dragon_npc_dragon1_9")->getEatRatio(), 40.0);
  EXPECT_DOUBLE_EQ(def("dragon_npc_ranged1_3")->getMaxTurnRate(), 500.0);
  EXPECT_DOUBLE_EQ(def("crossbow_man_castle1_1")->getMaxTurnRate(), 200.0);
}

} // namespace

namespace {

// A dash in the third column means that the definition counts as no eaten kind, as with the
// projectiles and the table that does not collide. The last two rows are bases, printed in the
// same form as variants.
TEST_F(MedievalCatalogueTest, ObjectRowsAreGolden) {
  const char *const golden[] = {
      "sword_swordmaze1_1 | sword_base | sword_base | 4 | static | L0: | L1: player/smaller/4h |",
      "sword_swordinstone1_1 | sword_base | sword_base | 4 | static | L0: */all/0 | L1: |",
      "peasant_house_hoard1_1 | peasant_house_base | peasant_house_base | 4 | static | L0: fireball_proj_base/all/5 | L1: |",
      "pinetree_hoard1_1 | me_pinetree_base | me_pinetree_base | 4 | static | L0: fireball_proj_base/all/5 | L1: |",
      "pc_tree_dragon1_7 | me_tree_base | me_tree_base | 4 | static | L0: fireball_proj_base/all/5 | L1: |",
      "medieval_wall_2_dragonrace1_1 | medieval_wall_2_base | medieval_wall_2_base | 4 | static | L0: | L1: |",
      "table_rectangular_no_collide | table_rectangular_base | - | 4 | static | L0: */all/0 | L1: |",
      "bread_ontable | bread_base | bread_base | 4 | static | L0: player/smaller/0h | L1: |",
      "leg_of_mutton_mutton1_1 | leg_of_mutton_base | leg_of_mutton_base | 4 | dynamic | L0: | L1: |",
      "crossbow_bolt_proj_dragon1_5 | crossbow_bolt_proj_base | - | 4 | dynamic | L0: table_rectangular_shadblend_base/all/5 table_rectangular_base/all/5 male_peasant_base/all/5 crossbow_man_base/all/5 knight_base/all/5 female_peasant_base/all/5 jester_base/all/5 princess_base/all/5 player/all/6h */all/0 | L1: |",
      "crossbow_bolt_proj_ranged1_1 | crossbow_bolt_proj_base | - | 4 | dynamic | L0: player/all/6h */all/5 | L1: |",
      "fireball_proj_dragon1_9 | fireball_proj_base | - | 4 | dynamic | L0: me_tree_base/all/5 me_pinetree_base/all/5 castle_keep_base/all/5 tree_group_base/all/5 medieval_wall_long_base/all/5 peasant_house_group_base/all/5 player/all/6h */all/0 | L1: |",
      "fireball_proj_hoard1_1 | fireball_proj_base | - | 4 | dynamic | L0: player/all/6h */all/5 | L1: |",
      "rainbowball_proj_ranged1_2 | rainbowball_proj_base | - | 4 | dynamic | L0: player/all/6h */all/5 | L1: |",
      "table_rect_var1_base | table_rectangular_base | table_rect_var1_base | 4 | static | L0: | L1: |",
      "table_rectangular_shadblend_base | table_rectangular_shadblend_base | table_rectangular_base | 4 | static | L0: | L1: |",
  };
  for (const char *line : golden) {
    const std::string name = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(row(name), line);
  }
}

// Eleven of the 136 variants have the kind index -1: table_rectangular_no_collide and ten with
// "_proj_" in their names. That leaves the 125 counted ones.
TEST_F(MedievalCatalogueTest, HundredAndThirtySixVariantsElevenCountedAsNone) {
  int variants = 0, counted = 0;
  for (const std::string &name : registry->getNames()) {
    boost::shared_ptr<ElementEntity> e = registry->find(name);
    if (!e->isVariant())
      continue;
    SCOPED_TRACE(name);
    ++variants;
    counted += e->getEatenKindIndex() != -1 ? 1 : 0;
    // The equality works both ways: a projectile variant that gained a kind would fail, and so
    // would an ordinary variant that lost its own. A new uncounted variant has to be added to this
    // condition as well as to the totals below.
    EXPECT_EQ(e->getEatenKindIndex() == -1,
              name.find("_proj_") != std::string::npos || name == "table_rectangular_no_collide");
    EXPECT_EQ(e->getWorldIndex(), 4);
    EXPECT_EQ(e->getBehaviourClass(), 2);
  }
  EXPECT_EQ(variants, 136);
  EXPECT_EQ(counted, 125);
  EXPECT_EQ(logText().find("Catalogue:"), std::string::npos) << logText();
}

TEST_F(MedievalCatalogueTest, ObjectVariantsChangeOnlyWhatTheirRowsSay) {
  boost::shared_ptr<ElementEntity> excalibur = def("sword_swordinstone1_1");
  EXPECT_DOUBLE_EQ(excalibur->getFeedFactor(), 5.0);
  EXPECT_FALSE(excalibur->getInstantMeals());
  EXPECT_TRUE(excalibur->doesDamage());
  // Another sword variant has instant meals on, so the false above belongs to the sword in the
  // stone and not to swords in general.
  EXPECT_TRUE(def("sword_sharp")->getInstantMeals());
  EXPECT_DOUBLE_EQ(def("sword_swordmaze1_1")->getRefVars()->areaThreshold, 3000.0);
  EXPECT_DOUBLE_EQ(def("hay_bale_jousting1_1")->getFeedFactor(), 0.07);
  EXPECT_DOUBLE_EQ(def("medieval_wall_2_dragonrace1_1")->getFeedFactor(), 1.0);
  boost::shared_ptr<ElementEntity> mutton = def("leg_of_mutton_mutton1_1");
  EXPECT_FALSE(mutton->isStatic());
  // The variant becomes dynamic while its base stays static, so the change of body type must not
  // reach back into the base.
  EXPECT_TRUE(def("leg_of_mutton_base")->isStatic());
  EXPECT_FLOAT_EQ(mutton->getAirLinearDamping(), 10.0f);
  EXPECT_FLOAT_EQ(mutton->getAirAngularDamping(), 8.0f);
  EXPECT_DOUBLE_EQ(def("fireball_proj_dragon1_9")->getDamage(), 0.5);
  // Compared with the base's value instead of a number, because this variant leaves the growth
  // factor alone. The next two variants set theirs, to 0.33 and 0.5.
  EXPECT_DOUBLE_EQ(def("fireball_proj_dragon1_9")->getRefVars()->growthFactor,
                   def("fireball_proj_base")->getRefVars()->growthFactor);
  EXPECT_DOUBLE_EQ(def("rainbowball_proj_ranged1_1")->getRefVars()->growthFactor, 0.33);
  EXPECT_DOUBLE_EQ(def("crossbow_bolt_proj_castle1_1")->getRefVars()->growthFactor, 0.5);
  EXPECT_TRUE(def("crossbow_bolt_proj_castle1_1")->getInstantMeals());
}

} // namespace
