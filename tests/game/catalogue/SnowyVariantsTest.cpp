/*
 * Checks the snowy variants in use: first their finished rules and controllers, then what placed
 * copies answer one another, then bites, and last a run in Box2D. The rule codes follow from rules
 * like those in the golden rows, so a changed rule can show in both. The catalogue tests read the
 * registry alone, BeaverBiteTest adds a recording Steam client behind the global shell, and
 * SnowyWorldTest builds the same definitions with geometry. The shell and the singletons are
 * global, so SetUp and TearDown have to keep one test's state out of the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "EntityGeometry.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/control/ControllerAttack.h"
#include "core/audio/SoundEffectSystem.h"
#include "gui/online/RecordingSteamClient.h"
#include "shell/ShellAccess.h"
#include "game/catalogue/CatalogueWorldFixture.h"
#include "game/catalogue/SnowyCatalogueFixture.h"
#include "game/world/WorldTestSupport.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"

namespace {

// Golden rows: name | category | eatable kind | world | body | body rules |
// mouth rules (newest first) | controllers with their rules.
TEST_F(SnowyCatalogueTest, GoldenRowsOfSnowyDefinitions) {
  // A rule reads target/size test/code, with * for any target; L0 is the body's list and L1 the
  // mouth's. The newest rule stands first, and the leftmost one that fits gives the answer. A
  // controller shows its speed, its acceleration and one more number, then its own rules in
  // brackets. Adjacent literals join without a separator, so a break inside a name does no harm,
  // but a space lost at a break changes the row.
  const char *const golden[] = {
      "aaa_battery_base | aaa_battery_base | aaa_battery_base | 2 | static | L0: | L1: |",
      "yellow_snow_base | yellow_snow_base | yellow_snow_base | 2 | static | L0: */all/0 | L1: |",
      "hockey_net_scorable | hockey_net_base | hockey_net_base | 2 | static | L0: | L1: |",
      "house_group_2_base | house_group_2_base | house_group_1_base | 2 | static | L0: | L1: |",
      "snowman_hop_base | snowman_hop_base | snowman_base | 2 | dynamic | L0: | L1: |",
      "beaver_base | beaver_base | beaver_base | 2 | dynamic | L0: | L1: |",
      "hockey_player_so_base | hockey_player_so_base | hockey_player_o_base | 2 | dynamic | L0: | "
      "L1: |",
      "maple_syrup_truck_pointy | maple_syrup_truck_base | maple_syrup_truck_base | 2 | dynamic | "
      "L0: | L1: |",
      "aa_battery_base | aaa_battery_base | aaa_battery_base | 2 | static | L0: | L1: |",
      "snowmobile_ice_resurfacer2_1 | snowmobile_base | snowmobile_base | 2 | dynamic | L0: | L1: "
      "hockey_player_so_base/smaller/3 hockey_player_s_base/smaller/3 player/smaller/4h | Evade "
      "4/16/400[+player/larger] Avoid 4/16/0.4[+ice_resurfacer_base/all,+snowmobile_base/all]",
      "snowmobile_moose1_1 | snowmobile_base | snowmobile_base | 2 | dynamic | L0: "
      "moose_female_base/all/5 moose_base/all/5 | L1: player/smaller/4h | Evade "
      "3/12/400[+player/larger] Avoid 3/12/0.4[-moose_female_base/all,-moose_base/all,-player/all,+*"
      "/all]",
      "maple_syrup_hockey1_1 | maple_syrup_base | maple_syrup_base | 2 | static | L0: "
      "hockey_player_o_base/all/0 hockey_player_base/all/0 | L1: |",
      "house_group_2_house1_10 | house_group_2_base | house_group_1_base | 2 | static | L0: | L1: |",
      "puck_hockey1_1 | puck_base | puck_base | 2 | dynamic | L0: | L1: |",
      "beaver_axefight1_1 | beaver_base | beaver_base | 2 | dynamic | L0: axe_proj_base/all/5 | "
      "L1: axe_proj_base/all/0 player/smaller/4 | Evade 3/12/400[+player/larger] Avoid "
      "3/12/0.4[-player/all,+*/all]",
      "beaver_chopping1_1 | beaver_base | beaver_base | 2 | dynamic | L0: | L1: player/smaller/4 | "
      "GoTo 3/12/400[] Evade 3/12/400[+player/larger] Avoid 3/12/0.4[+*/all]",
      "beaver3_beaver1_1 | beaver3_beaver1_1 | beaver_base | 2 | dynamic | L0: | L1: "
      "player/smaller/4 | Evade 2/8/400[+player/larger] Avoid "
      "2/8/0.4[-beaver1_beaver1_1/all,-beaver2_beaver1_1/all,-player/all,+*/all]",
      "black_bear_greenhouse1_1 | black_bear_base | black_bear_base | 2 | dynamic | L0: | L1: "
      "beaver_base/smaller/3 lumberjack_base/smaller/3 player/smaller/4h | Evade "
      "2/8/400[+player/larger] Avoid 2/8/0.4[-beaver_base/all,-lumberjack_base/all,-player/all,+*/al"
      "l]",
      "black_bear_bear1_1 | black_bear_base | black_bear_base | 2 | dynamic | L0: | L1: "
      "player/smaller/4h | Evade 4/16/400[+player/larger] Attack 4/16/1000[+player/smaller] Avoid "
      "4/16/0.4[-player/all,+*/all]",
      "polar_bear_greenhouse1_1 | polar_bear_base | polar_bear_base | 2 | dynamic | L0: | L1: "
      "beaver_base/smaller/3 lumberjack_base/smaller/3 player/smaller/4h | Evade "
      "2/8/300[+player/larger] Attack 2/8/1800[+beaver_base/smaller,+lumberjack_base/smaller,+player"
      "/smaller] Avoid 2/8/0.4[-beaver_base/all,-lumberjack_base/all,-player/all,+*/all]",
      "moose_female_greenhouse1_1 | moose_female_base | moose_female_base | 2 | dynamic | L0: | "
      "L1: player/smaller/4 | Evade 1.5/6/400[+polar_bear_base/larger,+player/larger] Avoid "
      "1.5/6/0.4[-black_bear_base/all,-lumberjack_base/all,-beaver_base/all,-player/all,+*/all]",
      "moose_moose1_2 | moose_base | moose_base | 2 | dynamic | L0: | L1: player/smaller/4 | Evade "
      "4/16/400[+player/larger] Avoid 4/16/0.4[-logging_truck_base/all,-maple_syrup_truck_base/all,-"
      "snowmobile_base/all,-ice_resurfacer_base/all,-player/all,+*/all]",
      "ice_resurfacer_ice_resurfacer1_1 | ice_resurfacer_base | ice_resurfacer_base | 2 | dynamic "
      "| L0: player/smaller/2 */smaller/3 | L1: player/smaller/4h |",
      "maple_syrup_truck_house1_7 | maple_syrup_truck_base | maple_syrup_truck_base | 2 | dynamic "
      "| L0: | L1: polar_bear_base/smaller/3 moose_base/smaller/3 player/smaller/4h | Evade "
      "1.5/6/400[+player/larger] Avoid 1.5/6/0.4[-ice_resurfacer_base/all,-polar_bear_base/all,-moos"
      "e_base/all,-player/all,+*/all]",
      "logging_truck_moose1_1 | logging_truck_base | logging_truck_base | 2 | dynamic | L0: "
      "moose_female_base/all/5 moose_base/all/5 | L1: player/smaller/4h |",
      "pill_bug_house1_2 | pill_bug_base | pill_bug_base | 2 | dynamic | L0: | L1: | Evade "
      "1.3/5.2/400[+player/larger]",
      "lumberjack_sb_snowballfight1_1 | lumberjack_sb_base | lumberjack_sb_base | 2 | dynamic | "
      "L0: snowball_proj_base/all/2 snowman_base/all/2 snow_pine_tree_base/all/2 "
      "snow_bush_base/all/2 lumberjack_sb_base/all/2 player/smaller/4 */all/0 | L1: | Evade "
      "2/8/300[+player/larger] Attack 2/8/800[+player/all] Avoid "
      "2/8/0.4[+snowman_base/all,+snow_pine_tree_base/all,+snow_bush_base/all,+lumberjack_sb_base/al"
      "l,-*/all]",
      "lumberjack_axe_axefight1_1 | lumberjack_axe_base | lumberjack_axe_base | 2 | dynamic | L0: "
      "axe_proj_base/all/5 | L1: axe_proj_base/all/0 player/smaller/4 | Evade "
      "3/12/250[+player/larger] Attack 3/12/1200[+player/all] Avoid "
      "3/12/0.4[-beaver_base/all,-player/all,+*/all]",
      "hockey_player_hockey2_1 | hockey_player_s_base | hockey_player_base | 2 | dynamic | L0: "
      "maple_syrup_base/all/0 | L1: | Evade 4/16/400[+player/larger] Continue 2/8/1[] Attack "
      "3/12/4000[+puck_base/all] Avoid 3/12/0.3[-maple_syrup_base/all,-puck_base/all,-player/all,+*/"
      "all]",
      "hockey_player_ice_resurfacer2_1o | hockey_player_so_base | hockey_player_o_base | 2 | "
      "dynamic | L0: | L1: | Evade 5/20/400[+ice_resurfacer_base/larger,+player/larger]",
      "small_dog_dog1_1 | small_dog_base | small_dog_base | 2 | dynamic | L0: "
      "pet_kibble_base/smaller/0 | L1: pet_kibble_base/smaller/3 player/smaller/4h | Attack "
      "1/4/1000[+pet_kibble_base/smaller] Avoid 1/4/0.4[+small_dog_base/all]",
      "grizzly_bear_snowman2_2 | grizzly_bear_base | grizzly_bear_base | 2 | dynamic | L0: | L1: "
      "painted_turtle_base/smaller/3h small_dog_base/smaller/3h beaver_base/smaller/3h "
      "snowman_hop_base/smaller/3h player/smaller/4h | Evade 2/8/400[+player/larger] Attack "
      "1.5/6/1800[+player/smaller]",
      "snowman_snowman2_1 | snowman_hop_base | snowman_base | 2 | dynamic | L0: "
      "painted_turtle_base/smaller/3h small_dog_base/smaller/3h beaver_base/smaller/3h "
      "player/smaller/4h | L1: | Evade 2/8/400[+player/larger] Attack 2/8/700[+player/smaller] "
      "Avoid 1.5/6/0.3[+snowman_hop_base/all]",
      "nail_clippers_pointy_default | nail_clippers_base | nail_clippers_base | 2 | static | L0: | "
      "L1: player/smaller/4 |",
      "snowball_proj_snowballfight1_1 | snowball_proj_base | - | 2 | dynamic | L0: "
      "snowman_base/all/5 snow_pine_tree_base/all/5 snow_bush_base/all/5 lumberjack_sb_base/all/5 "
      "player/all/6 */all/0 | L1: |",
      "axe_proj_axefight1_1 | axe_proj_base | - | 2 | dynamic | L0: player/all/6h */all/5 | L1: |",
  };
  for (const char *expected : golden) {
    // The lookup key is the text before the first space, so a row must begin with the registered
    // name and a space.
    std::string name(expected, std::string(expected).find(' '));
    // The whole line is compared, so rule order and spacing count as much as the values.
    EXPECT_EQ(row(name), expected);
  }
}

// What a placed copy answers another entity, by difficulty.
class SnowyRulesTest : public SnowyCatalogueTest {};

TEST_F(SnowyRulesTest, WhatPlacedCopiesShowOneAnother) {
  expectRuleCodes({
      {"the thrower bites a smaller player", "lumberjack_sb_snowballfight1_1", 1000, "hippo", 500, 0, 2, 4},
      {"a larger player passes it", "lumberjack_sb_snowballfight1_1", 1000, "hippo", 2000, 0, 2, 0},
      {"it hides behind a bush of any size", "lumberjack_sb_snowballfight1_1", 1000, "snow_bush_base", 5000, 0, 2, 2},
      {"and behind a snowman", "lumberjack_sb_snowballfight1_1", 1000, "snowman_moose1_1", 500, 0, 2, 2},
      {"its own snowballs are solid to it", "lumberjack_sb_snowballfight1_1", 1000, "snowball_proj_snowballfight1_1", 10, 0, 2, 2},
      {"other kinds pass it", "lumberjack_sb_snowballfight1_1", 1000, "beaver_base", 100, 0, 2, 0},
      {"the snowball hits the player and vanishes", "snowball_proj_snowballfight1_1", 10, "hippo", 500, 0, 2, 6},
      {"whatever its size", "snowball_proj_snowballfight1_1", 10, "hippo", 5, 0, 4, 6},
      {"it breaks on a thrower", "snowball_proj_snowballfight1_1", 10, "lumberjack_sb_snowballfight1_1", 1000, 0, 2, 5},
      {"and on a pine", "snowball_proj_snowballfight1_1", 10, "snow_pine_tree_base", 1000, 0, 2, 5},
      {"a hopping snowman is no snowman to it", "snowball_proj_snowballfight1_1", 10, "snowman_snowman2_1", 1000, 0, 2, 0},
      {"it flies through the rest", "snowball_proj_snowballfight1_1", 10, "beaver_base", 100, 0, 2, 0},
      {"an axe breaks on anything", "axe_proj_axefight1_1", 10, "beaver_base", 100, 0, 2, 5},
      {"it hits the player and vanishes", "axe_proj_axefight1_1", 10, "hippo", 500, 0, 2, 6},
      {"the axe beaver breaks on an axe", "beaver_axefight1_1", 100, "axe_proj_axefight1_1", 10, 0, 2, 5},
      {"its mouth lets the axe pass", "beaver_axefight1_1", 100, "axe_proj_axefight1_1", 10, 1, 2, 0},
      {"a beaver bites a smaller player", "beaver_house1_3", 1000, "hippo", 500, 1, 4, 4},
      {"the snowman level's beaver eats it on the hardest", "beaver_snowman2_1", 1000, "hippo", 500, 1, 4, 3},
      {"the resurfacer bumps a smaller player", "ice_resurfacer_ice_resurfacer1_1", 5000, "hippo", 500, 0, 2, 2},
      {"and eats what else is smaller", "ice_resurfacer_ice_resurfacer1_1", 5000, "beaver_base", 500, 0, 2, 3},
      {"its mouth bites the player", "ice_resurfacer_ice_resurfacer1_1", 5000, "hippo", 500, 1, 2, 4},
      {"the bear eats a beaver of the category", "black_bear_greenhouse1_1", 5000, "beaver_house1_3", 500, 1, 2, 3},
      {"but no growth stage", "black_bear_greenhouse1_1", 5000, "beaver2_beaver1_1", 500, 1, 2, 2},
      {"a crash level's snowmobile breaks on a moose", "snowmobile_moose1_1", 5000, "moose_moose1_1", 8000, 0, 2, 5},
      {"the syrup lets a player of the rink through", "maple_syrup_hockey1_1", 500, "hockey_player_house1_4", 800, 0, 2, 0},
      {"a skater passes through the syrup", "hockey_player_hockey1_1", 800, "maple_syrup_hockey1_1", 500, 0, 2, 0},
      {"a tiny still thing is passed", "lumberjack_sb_snowballfight1_1", 1000, "snowman_moose1_1", 50, 0, 2, 0},
      {"the truck eats a smaller moose", "maple_syrup_truck_house1_7", 9000, "moose_house1_7", 800, 1, 2, 3},
      {"the rug lets everything pass", "floor_rug_house1_5", 500, "hippo", 5000, 0, 2, 0},
      {"the sharp axe pricks a smaller player", "axe_pointy_default", 500, "hippo", 100, 1, 2, 4},
  });
}

// The attack controller refers to its shot by name, so the shot must be registered under exactly
// that spelling.
TEST_F(SnowyCatalogueTest, TheThrowersAimTheirOwnShots) {
  struct Case {
    const char *thrower, *shot;
    double speed, size, spin, interval;
  } cases[] = {{"lumberjack_sb_snowballfight1_1", "snowball_proj_snowballfight1_1", 40, 0.12, 0, 3},
               {"lumberjack_axe_axefight1_1", "axe_proj_axefight1_1", 10, 0.6, -300, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.thrower);
    boost::shared_ptr<ElementEntity> e = def(c.thrower);
    // The fixed indices below rely on this count and on the order Evade, Attack, Avoid.
    ASSERT_EQ(e->getNumControllers(), 3);
    ControllerAttack *attack = dynamic_cast<ControllerAttack *>(e->getController(1));
    // The cast gives null if another type of controller sits at index 1, so the test must stop
    // before attack is used.
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getProjectileName(), c.shot);
    EXPECT_TRUE(registry->find(c.shot));
    // A wide thrower throws a shot of its size factor at full speed.
    double size = 0, speed = 0;
    // Both results come back through the arguments, which start at 0 so that an untouched one
    // fails. For 1000 the snowball gets 1000 * 0.12 = 120 at speed 40, the axe 1000 * 0.6 = 600 at
    // speed 10.
    attack->projectileSizeAndSpeed(1000.0, size, speed);
    EXPECT_DOUBLE_EQ(size, 1000.0 * c.size);
    EXPECT_DOUBLE_EQ(speed, c.speed);
    EXPECT_EQ(e->getController(0)->getType(), EntityController::TYPE_EVADE);
    EXPECT_EQ(e->getController(2)->getType(), EntityController::TYPE_AVOID);
  }
}

// Compares complete lists, so a missing, extra or swapped controller fails. An empty list is a
// real case: the goalie, for one, has no controllers.
TEST_F(SnowyCatalogueTest, ControllersComeInTheirRowsOrder) {
  struct Case {
    const char *name;
    std::vector<int> types;
  } cases[] = {
      {"beaver_chopping1_1", {EntityController::TYPE_SCRIPTABLE_GO_TO, EntityController::TYPE_EVADE, EntityController::TYPE_AVOID}},
      {"black_bear_bear1_1", {EntityController::TYPE_EVADE, EntityController::TYPE_ATTACK, EntityController::TYPE_AVOID}},
      {"hockey_player_hockey2_1", {EntityController::TYPE_EVADE, EntityController::TYPE_CONTINUE_DIRECTION, EntityController::TYPE_ATTACK, EntityController::TYPE_AVOID}},
      {"hockey_player_goalie_hockey2_1", {}},
      {"small_dog_dog1_1", {EntityController::TYPE_ATTACK, EntityController::TYPE_AVOID}},
      {"grizzly_bear_snowman2_2", {EntityController::TYPE_EVADE, EntityController::TYPE_ATTACK}},
      {"pill_bug_house1_1", {EntityController::TYPE_EVADE}},
      {"moose_beaver1_1", {}},
      {"logging_truck_house1_7", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    std::vector<int> types;
    for (int i = 0; i < e->getNumControllers(); ++i)
      types.push_back(e->getController(i)->getType());
    EXPECT_EQ(types, c.types);
  }
  // The same pair drives every controller of a beaver or a bear.
  for (const char *name : {"beaver_house1_3", "beaver4_beaver1_1", "black_bear_bear1_1", "polar_bear_greenhouse1_1"}) {
    boost::shared_ptr<ElementEntity> e = def(name);
    for (int i = 0; i < e->getNumControllers(); ++i) {
      // The golden rows show the same ratio: 4/16 for black_bear_bear1_1 and 2/8 for
      // polar_bear_greenhouse1_1.
      EXPECT_DOUBLE_EQ(e->getController(i)->getAccel(), 4 * e->getController(i)->getSpeed()) << name;
      // Copies that mix speeds, such as grizzly_bear_snowman2_2 with 2 for Evade and 1.5 for
      // Attack, would fail in this list.
      EXPECT_DOUBLE_EQ(e->getController(i)->getSpeed(), e->getController(0)->getSpeed()) << name;
    }
  }
}

// Only a beaver's bites report the achievement, once a run.
class BeaverBiteTest : public SnowyCatalogueTest {
protected:
  // The shell is handed to PGUI last, when its steam pointer is already set, so it is never
  // reachable without a store wrapper. A new client and wrapper for each test keep earlier store
  // calls out of the count.
  void SetUp() override {
    SnowyCatalogueTest::SetUp();
    client.reset(new teststeam::RecordingSteamClient());
    steam.reset(new PGUI::PellamSteamworks());
    shell.steam = steam.get();
    PGUI::setShell(&shell);
  }
  // Undoes SetUp in reverse. The global shell is cleared first because it leads to the wrapper
  // through a raw pointer; then the wrapper goes before the client. The sound singleton would
  // otherwise outlive the test.
  void TearDown() override {
    PGUI::setShell(nullptr);
    steam.reset();
    client.reset();
    SoundEffectSystem::deleteInstance();
    SnowyCatalogueTest::TearDown();
  }
  // A bite of the named copy on a smaller player.
  void bite(const char *attacker) {
    // With 1000 against 500 the player is the smaller one, as in the beavers' rule
    // player/smaller/4. These shared pointers keep both alive through the call below, which takes
    // the player as a raw pointer.
    boost::shared_ptr<ElementEntity> a = placed(attacker, 1000);
    boost::shared_ptr<ElementEntity> player = placed("hippo", 500);
    // A failed ASSERT leaves only this helper; the calling test goes on, though it is marked as
    // failed.
    ASSERT_TRUE(a && player);
    player->setInitialArea(100);
    // The bite is delivered to the attacker directly, so no collision has to be staged.
    a->forwardEaten(player.get());
  }
  // Keeps only recorded calls that begin with "set ", so other calls to the client do not disturb
  // the counts.
  std::vector<std::string> granted() const { return client->callsStarting("set "); }

  // Hands out the wrapper without owning it; the unique_ptr member below does.
  struct SteamShell : PGUI::ShellAccess {
    PGUI::PellamSteamworks *getSteamworks() override { return steam; }
    PGUI::PellamSteamworks *steam = nullptr;
  } shell;
  // Members are destroyed from the last one up, so the wrapper goes before the client here too, as
  // in TearDown.
  std::unique_ptr<teststeam::RecordingSteamClient> client;
  std::unique_ptr<PGUI::PellamSteamworks> steam;
};

// Repeated bites by one beaver and a bite by another must make a single call, so the limit holds
// for the run and not for each copy.
TEST_F(BeaverBiteTest, ABeaverBiteAsksTheStoreOnceARun) {
  bite("beaver_house1_4");
  bite("beaver2_beaver1_1");
  bite("beaver_house1_4");
  // Stops when no call was made, since granted()[0] below would then read an empty vector.
  ASSERT_EQ(granted().size(), 1u);
  EXPECT_NE(granted()[0].find("beaverbite"), std::string::npos) << granted()[0];
}

// Same helper and sizes, so only the attacker differs from the beaver test; nothing may be set for
// either of these two.
TEST_F(BeaverBiteTest, ALumberjacksBiteNever) {
  bite("lumberjack_house1_4");
  bite("black_bear_house1_6");
  EXPECT_TRUE(granted().empty());
}

// Every snowy prototype, copied and placed with the asset tool's geometry,
// steps 60 frames in a real Box2D world.
class SnowyWorldTest : public CatalogueWorldFixture {
protected:
  // Uses the same builders as SnowyCatalogueTest on top of the world fixture. SubLevelGlobals
  // outlives a test, so it is reset before the definitions are built.
  void SetUp() override {
    CatalogueWorldFixture::SetUp();
    SubLevelGlobals::reset();
    buildRegistry({ElementEntityDefs::buildPlayers, ElementEntityDefs::buildHouseBases,
                   ElementEntityDefs::buildProjectileBases},
                  {ElementEntityDefs::buildHouseVariants});
  }
};

TEST_F(SnowyWorldTest, EveryPrototypeStepsSixtyFrames) {
  // The row must hold 195 copies, the sum AnEmptyAssetTreeLeavesTheLooksOut finds in the registry,
  // so a definition that got no copy is noticed before the stepping starts.
  std::vector<PlacedCopy> placed = placeRow(2, 0.0, 150.0, 0.0);
  EXPECT_EQ(placed.size(), 79u + 114u + 2u);
  step(60);
  // Runs once, after the last frame: a coordinate that became NaN on the way stays NaN when more
  // is added to it, so it still shows.
  expectFiniteAndStillPut(placed);
}

} // namespace
