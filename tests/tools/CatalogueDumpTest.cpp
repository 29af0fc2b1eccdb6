#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "tools/SharedTree.h"

namespace {

std::string besideTests(const char *program) {
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../" + program;
  SDL_free(base);
  return path;
}

bool exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

int run(const std::string &command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One dump row split into its fields.
struct Row {
  std::string line;
  std::vector<std::string> fields;
};

std::vector<std::string> split(const std::string &line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find(" | ", start);
    fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos)
      return fields;
    start = bar + 3;
  }
}

// The generated tree once for the suite, and the dump over it.
class CatalogueDumpTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!exists(besideTests("munch_assetgen")) || !exists(besideTests("munch_catalogue_dump")))
      return;
    char pattern[] = "/tmp/catdump_XXXXXX";
    if (!mkdtemp(pattern))
      return;
    s_dir = pattern;
    // The dump's status goes with its text, for the processes that copy it.
    const bool written = sharedtree::copyTree(
        "dump", s_dir,
        [](const std::string &base) {
          const std::string env = "XDG_DATA_HOME='" + base + "user' ";
          if (run(env + "'" + besideTests("munch_assetgen") + "' '" + base + "game' > /dev/null 2>&1") != 0)
            return false;
          const int status = run(env + "'" + besideTests("munch_catalogue_dump") + "' '" + base + "game' > '" +
                                 base + "dump.txt' 2> /dev/null");
          std::ofstream(base + "status.txt") << status;
          return true;
        },
        {besideTests("munch_assetgen"), besideTests("munch_catalogue_dump")});
    if (!written)
      return;
    std::ifstream(s_dir + "/status.txt") >> s_status;
    std::ifstream in(s_dir + "/dump.txt");
    for (std::string line; std::getline(in, line);)
      s_rows[split(line)[0]] = line;
    s_lines = 0;
    std::ifstream again(s_dir + "/dump.txt");
    for (std::string line; std::getline(again, line);)
      ++s_lines;
  }
  static void TearDownTestSuite() {
    if (!s_dir.empty())
      run("rm -rf '" + s_dir + "'");
    s_dir.clear();
    s_rows.clear();
  }
  void SetUp() override {
    if (s_dir.empty())
      GTEST_SKIP() << "the asset tool or the dump is not built";
    ASSERT_EQ(s_status, 0);
  }

  static std::string row(const std::string &name) {
    auto found = s_rows.find(name);
    return found == s_rows.end() ? std::string() : found->second;
  }

  // Each golden row field for field, but for its kind: "kind <index>
  // <name>" keeps the name, and the index is that of the named base's own
  // row (the fireflies' kind is that of its first firefly), so a world
  // built earlier does not move every later world's rows.
  template <size_t N> static void expectGoldenRows(const char *const (&golden)[N]) {
    for (const char *line : golden) {
      std::vector<std::string> want = split(line), got = split(row(want[0]));
      ASSERT_EQ(got.size(), want.size()) << want[0];
      for (size_t i = 0; i < want.size(); ++i) {
        if (i != 2 || want[i] == "kind -1") {
          EXPECT_EQ(got[i], want[i]) << want[0];
          continue;
        }
        const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
        EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
        const std::string base = kindName == "firefly_base" ? "firefly_quick_base" : kindName;
        EXPECT_EQ(got[i], split(row(base))[2]) << want[0];
      }
    }
  }

  static std::string s_dir;
  static int s_status;
  static int s_lines;
  static std::map<std::string, std::string> s_rows;
};

std::string CatalogueDumpTest::s_dir;
int CatalogueDumpTest::s_status = -1;
int CatalogueDumpTest::s_lines = 0;
std::map<std::string, std::string> CatalogueDumpTest::s_rows;

TEST_F(CatalogueDumpTest, PlayerAndProjectileRowsAreGolden) {
  const char *const golden[] = {
      "paperclipball | player | kind -1 | world 0 | dynamic | body: spit_ball_base all 2, player "
      "all 2, any smaller 3 | mouth:  | controllers: greygoo speed 2 accel 10 dist 0 [dont "
      "spit_ball_base all, dont player all, affect any all]",
      "dragon | player | kind -1 | world 4 | dynamic | body: rainbowball_proj_base all 2, "
      "fireball_proj_base all 2, crossbow_bolt_proj_base all 2, player all 2, any smaller 0 | "
      "mouth: rainbowball_proj_base all 0, fireball_proj_base all 0, crossbow_bolt_proj_base all "
      "0, player all 0, any smaller 3 | controllers: greygoo speed 2 accel 10 dist 0 [dont "
      "rainbowball_proj_base all, dont fireball_proj_base all, dont crossbow_bolt_proj_base all, "
      "dont player all, affect any all]",
      "clay_ufo | player | kind -1 | world 6 | dynamic | body: player all 2, any smaller 0 | mouth: "
      "player all 0, any smaller 3 | controllers: greygoo speed 2 accel 10 dist 0 [dont player "
      "all, affect any all]",
      "clay_goo | player | kind -1 | world 5 | dynamic | body: clay_space_laser_base all 2, player "
      "all 2, any smaller 3 | mouth:  | controllers: greygoo speed 2 accel 10 dist 0 [dont "
      "clay_space_laser_base all, dont player all, affect any all]",
      "ufo_top_down | player | kind -1 | world 3 | dynamic | body: uf_laser_air_base all 2, "
      "uf_bullet_air_base all 2, player all 2, any smaller 0 | mouth: uf_laser_air_base all 0, "
      "uf_bullet_air_base all 0, player all 0, any smaller 3 | controllers: greygoo speed 2 accel "
      "10 dist 0 [dont uf_laser_air_base all, dont uf_bullet_air_base all, dont player all, "
      "affect any all]",
      "spit_ball_base | spit_ball_base | kind -1 | world 0 | dynamic | body:  | mouth:  | "
      "controllers: ",
      "axe_proj_base | axe_proj_base | kind -1 | world 2 | dynamic | body:  | mouth:  | "
      "controllers: ",
      "lightning_bolt_base | lightning_bolt_base | kind -1 | world 1 | dynamic | body:  | mouth:  "
      "| controllers: ",
  };
  for (const char *line : golden)
    EXPECT_EQ(row(split(line)[0]), line);
}

// The clay-ufo kinds come after the office's, so their index is checked
// apart: every variant has its base's.
TEST_F(CatalogueDumpTest, ClayUfoRowsAreGolden) {
  const char *const golden[] = {
      "clay_cow_clayufo1_5 | clay_cow_base | kind * clay_cow_base | world 6 | dynamic | body: "
      "player smaller 2, any all 0 | mouth:  | controllers: evade speed 1.5 accel 35 dist 300 "
      "variation 15 [affect player larger]",
      "clay_dragonfly_clayufo1_1 | clay_dragonfly_base | kind * clay_dragonfly_base | world 6 | "
      "dynamic | body: player all 2, any all 0 | mouth: player smaller 4 (h), "
      "clay_yellow_fly_base all 3 | controllers: evade speed 1.5 accel 3 dist 300 [affect player "
      "larger]",
      "clay_swallow_clayufo1_2 | clay_swallow_base | kind * clay_swallow_base | world 6 | dynamic "
      "| body: player smaller 2, any all 0 | mouth: player smaller 4 (h), clay_worm_base smaller "
      "3 (h), clay_dragonfly_base smaller 3 (h) | controllers: evade speed 2 accel 8 dist 300 "
      "[affect player larger]",
      "clay_dung_face_gravity | clay_dung_face_base | kind * clay_dung_face_base | world 6 | "
      "dynamic | body: any all 0 | mouth:  | controllers: ",
      "clay_pig_dung1_1 | clay_pig_base | kind * clay_pig_base | world 6 | dynamic | body: player "
      "smaller 2, any all 0 | mouth:  | controllers: ",
      "clay_sun_smile_clayufo1_5 | clay_sun_smile_base | kind * clay_sun_smile_base | world 6 | "
      "static | body: any all 0 | mouth:  | controllers: ",
      "clay_worm_base | clay_worm_base | kind * clay_worm_base | world 6 | static | body:  | "
      "mouth:  | controllers: ",
  };
  std::map<std::string, std::string> kindIndexes;
  for (const char *line : golden) {
    std::vector<std::string> want = split(line), got = split(row(want[0]));
    ASSERT_EQ(got.size(), want.size()) << want[0];
    for (size_t i = 0; i < want.size(); ++i) {
      if (i != 2) {
        EXPECT_EQ(got[i], want[i]) << want[0];
        continue;
      }
      // "kind <index> <name>": the name is golden, the index is the base's.
      const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
      EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
      const std::string base = split(row(kindName))[2];
      EXPECT_EQ(got[i], base) << want[0];
    }
  }
  // In the builder's order, one after another, from the cow to the sun.
  const char *const bases[] = {"clay_cow_base",      "clay_pig_base",       "clay_chicken_base",
                               "clay_yellow_fly_base", "clay_dragonfly_base", "clay_blue_jay_base",
                               "clay_swallow_base",  "clay_dung_face_base", "clay_dung_base",
                               "clay_worm_base",     "clay_sun_smile_base"};
  const int first = std::atoi(split(row(bases[0]))[2].substr(5).c_str());
  EXPECT_GT(first, 0) << "after the office kinds";
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(split(row(bases[i]))[2],
              "kind " + std::to_string(first + i) + " " + bases[i]);
}

// The undersea world's rows: kinds, the "b" buildings counted as the plain
// ones, the shots counted as nothing, rules and controllers in their order.
TEST_F(CatalogueDumpTest, UnderseaRowsAreGolden) {
  const char *const golden[] = {
      "goatfish_base | goatfish_base | kind * goatfish_base | world 1 | dynamic | body:  | "
      "mouth:  | controllers: ",
      "at_rock_base | at_rock_base | kind * at_rock_base | world 1 | static | body:  | mouth:  "
      "| controllers: ",
      "building_1b_base | building_1b_base | kind * building_1_base | world 1 | static | body: "
      " | mouth:  | controllers: ",
      "building_3b_phys | building_3b_base | kind * building_3_base | world 1 | dynamic | "
      "body: player smaller 0, building_3_base all 0, building_2_base all 0, building_1_base "
      "all 0 | mouth:  | controllers: ",
      "coral_polyp_atlantis1_1 | coral_polyp_base | kind * coral_polyp_base | world 1 | static "
      "| body: player smaller 2 (h), any all 0 | mouth: diatom_base all 3, copepod_base all 3, "
      "player smaller 4 (h) | controllers: ",
      "lightning_bolt_sub3_1 | lightning_bolt_base | kind -1 | world 1 | dynamic | body: "
      "spring_base all 0, gear_base all 0, lightning_bolt_base all 0, player all 6 (h), any "
      "all 5 | mouth:  | controllers: ",
      "scallop_scallop1_2 | scallop_base | kind * scallop_base | world 1 | dynamic | body:  | "
      "mouth:  | controllers: stationary speed 8 accel 32 dist 1 []; evade speed 8 accel 32 "
      "dist 500 [affect player larger]; avoid speed 8 accel 32 dist 0.4 []; continuedirection "
      "speed 8 accel 32 dist 1 []",
      "zeus_faber_zeus1_1 | zeus_faber_base | kind * zeus_faber_base | world 1 | dynamic | "
      "body:  | mouth: cuttlefish_base smaller 3 (h), sand_smelt_base smaller 3 (h), player "
      "smaller 4 (h) | controllers: attack speed 2 accel 8 dist 800 [affect player smaller]; "
      "attack speed 2 accel 8 dist 600 [affect cuttlefish_base smaller, affect sand_smelt_base "
      "smaller]; avoid speed 2 accel 8 dist 0.4 [affect zeus_faber_base all]; evade speed 2 "
      "accel 8 dist 300 [affect player larger]",
      "ship_scylla1_1 | ship_base | kind * ship_base | world 1 | dynamic | body: scylla_base "
      "all 5, wolfshark_base all 5 | mouth:  | controllers: ",
  };
  for (const char *line : golden) {
    std::vector<std::string> want = split(line), got = split(row(want[0]));
    ASSERT_EQ(got.size(), want.size()) << want[0];
    for (size_t i = 0; i < want.size(); ++i) {
      if (i != 2 || want[i] == "kind -1") {
        EXPECT_EQ(got[i], want[i]) << want[0];
        continue;
      }
      // "kind <index> <name>": the name is golden, the index is the base's.
      const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
      EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
      EXPECT_EQ(got[i], split(row(kindName))[2]) << want[0];
    }
  }
}

// The snowy kinds' indexes follow the worlds built before them, so they
// are checked apart: every row has the index of the kind it names.
TEST_F(CatalogueDumpTest, SnowyRowsAreGolden) {
  const char *const golden[] = {
      "aa_battery_base | aaa_battery_base | kind 79 aaa_battery_base | world 2 | static | body:  "
      "| mouth:  | controllers: ",
      "axe_proj_axefight1_1 | axe_proj_base | kind -1 | world 2 | dynamic | body: player all 6 "
      "(h), any all 5 | mouth:  | controllers: ",
      "beaver2_beaver1_1 | beaver2_beaver1_1 | kind 139 beaver_base | world 2 | dynamic | body:  "
      "| mouth: player smaller 4 | controllers: evade speed 3 accel 12 dist 400 [affect player "
      "larger]; avoid speed 3 accel 12 dist 0.4 [dont beaver1_beaver1_1 all, dont player all, "
      "affect any all]",
      "beaver_chopping1_1 | beaver_base | kind 139 beaver_base | world 2 | dynamic | body:  | "
      "mouth: player smaller 4 | controllers: scriptablegoto speed 3 accel 12 dist 400 []; evade "
      "speed 3 accel 12 dist 400 [affect player larger]; avoid speed 3 accel 12 dist 0.4 [affect "
      "any all]",
      "curling_stone_curling1_1 | curling_stone_base | kind 103 curling_stone_base | world 2 | "
      "dynamic | body:  | mouth:  | controllers: ",
      "hockey_net_scorable | hockey_net_base | kind 114 hockey_net_base | world 2 | static | "
      "body:  | mouth:  | controllers: ",
      "hockey_player_hockey1_1 | hockey_player_s_base | kind 144 hockey_player_base | world 2 | "
      "dynamic | body: maple_syrup_base all 0 | mouth:  | controllers: evade speed 3 accel 12 "
      "dist 400 [affect player larger]; continuedirection speed 2 accel 8 dist 1 []; attack "
      "speed 2 accel 8 dist 4000 [affect puck_base all]; avoid speed 2 accel 8 dist 0.3 [dont "
      "maple_syrup_base all, dont puck_base all, dont player all, affect any all]",
      "house_group_2_base | house_group_2_base | kind 113 house_group_1_base | world 2 | static "
      "| body:  | mouth:  | controllers: ",
      "ice_resurfacer_ice_resurfacer1_1 | ice_resurfacer_base | kind 147 ice_resurfacer_base | "
      "world 2 | dynamic | body: player smaller 2, any smaller 3 | mouth: player smaller 4 (h) | "
      "controllers: ",
      "lumberjack_sb_snowballfight1_1 | lumberjack_sb_base | kind 143 lumberjack_sb_base | world "
      "2 | dynamic | body: snowball_proj_base all 2, snowman_base all 2, snow_pine_tree_base all "
      "2, snow_bush_base all 2, lumberjack_sb_base all 2, player smaller 4, any all 0 | mouth:  "
      "| controllers: evade speed 2 accel 8 dist 300 [affect player larger]; attack speed 2 "
      "accel 8 dist 800 [affect player all]; avoid speed 2 accel 8 dist 0.4 [affect snowman_base "
      "all, affect snow_pine_tree_base all, affect snow_bush_base all, affect lumberjack_sb_base "
      "all, dont any all]",
      "maple_syrup_truck_house1_7 | maple_syrup_truck_base | kind 149 maple_syrup_truck_base | "
      "world 2 | dynamic | body:  | mouth: polar_bear_base smaller 3, moose_base smaller 3, "
      "player smaller 4 (h) | controllers: evade speed 1.5 accel 6 dist 400 [affect player "
      "larger]; avoid speed 1.5 accel 6 dist 0.4 [dont ice_resurfacer_base all, dont "
      "polar_bear_base all, dont moose_base all, dont player all, affect any all]",
      "snowball_proj_snowballfight1_1 | snowball_proj_base | kind -1 | world 2 | dynamic | body: "
      "snowman_base all 5, snow_pine_tree_base all 5, snow_bush_base all 5, lumberjack_sb_base "
      "all 5, player all 6, any all 0 | mouth:  | controllers: ",
      "snowman_snowman2_1 | snowman_hop_base | kind 108 snowman_base | world 2 | dynamic | body: "
      "painted_turtle_base smaller 3 (h), small_dog_base smaller 3 (h), beaver_base smaller 3 "
      "(h), player smaller 4 (h) | mouth:  | controllers: evade speed 2 accel 8 dist 400 [affect "
      "player larger]; attack speed 2 accel 8 dist 700 [affect player smaller]; avoid speed 1.5 "
      "accel 6 dist 0.3 [affect snowman_hop_base all]",
      "yellow_snow_base | yellow_snow_base | kind 128 yellow_snow_base | world 2 | static | "
      "body: any all 0 | mouth:  | controllers: ",
  };
  expectGoldenRows(golden);
}

// The medieval kinds' indexes follow the worlds built before them: every
// row has the index of the kind it names.
TEST_F(CatalogueDumpTest, MedievalRowsAreGolden) {
  const char *const golden[] = {
      "table_rect_var1_base | table_rectangular_base | kind 104 table_rect_var1_base | world 4 | "
      "static | body:  | mouth:  | controllers: ",
      "table_rectangular_shadblend_base | table_rectangular_shadblend_base | kind 103 "
      "table_rectangular_base | world 4 | static | body:  | mouth:  | controllers: ",
      "pinetree_hoard1_1 | me_pinetree_base | kind 123 me_pinetree_base | world 4 | static | "
      "body: fireball_proj_base all 5 | mouth:  | controllers: ",
      "me_blacksheep_base | me_blacksheep_base | kind 131 me_blacksheep_base | world 4 | dynamic "
      "| body:  | mouth:  | controllers: ",
      "quail_chick_dragon1_2 | quail_chick_base | kind 132 quail_chick_base | world 4 | dynamic "
      "| body: player all 2, mushroom_base all 2, wheat_head_base all 2, quail_egg_broken_1_base "
      "all 2, quail_egg_base all 2, any all 0 | mouth: player smaller 4 (h) | controllers: evade "
      "speed 2 accel 8 dist 400 [affect player larger]; avoid speed 2 accel 8 dist 0.4 [affect "
      "mushroom_base all, affect wheat_head_base all, affect quail_egg_broken_1_base all, affect "
      "quail_egg_base all]",
      "female_peasant_dragon1_6stat | female_peasant_base | kind 138 female_peasant_base | world "
      "4 | dynamic | body:  | mouth:  | controllers: evade speed 2 accel 8 dist 400 [affect "
      "player larger]; avoid speed 2 accel 8 dist 0.4 [dont player all, affect any all]; "
      "continuedirection speed 2 accel 8 dist 1 []; stationary speed 2 accel 8 dist 1 []",
      "dragon_npc_hoard1_1 | dragon_npc_base | kind 134 dragon_npc_base | world 4 | dynamic | "
      "body: me_tree_base all 3, me_pinetree_base all 3, peasant_house_base all 3 | mouth: "
      "player smaller 4 (h) | controllers: attack speed 2 accel 8 dist 4000 [affect player all]; "
      "evade speed 2 accel 8 dist 400 [affect player larger]; avoid speed 2 accel 8 dist 0.4 "
      "[affect pile_of_gold_base all, affect dragon_npc_base all, dont any all]",
      "unicorn_ranged1_1 | unicorn_base | kind 135 unicorn_base | world 4 | dynamic | body: "
      "fireball_proj_base all 5, rainbowball_proj_base all 5, player smaller 4 (h) | mouth:  | "
      "controllers: attack speed 1.2 accel 4.8 dist 600 [affect player all]; evade speed 1.2 "
      "accel 4.8 dist 300 [affect player larger]",
      "sword_swordinstone1_1 | sword_base | kind 92 sword_base | world 4 | static | body: any "
      "all 0 | mouth:  | controllers: ",
      "table_rectangular_no_collide | table_rectangular_base | kind -1 | world 4 | static | "
      "body: any all 0 | mouth:  | controllers: ",
      "crossbow_bolt_proj_dragon1_5 | crossbow_bolt_proj_base | kind -1 | world 4 | dynamic | "
      "body: table_rectangular_shadblend_base all 5, table_rectangular_base all 5, "
      "male_peasant_base all 5, crossbow_man_base all 5, knight_base all 5, female_peasant_base "
      "all 5, jester_base all 5, princess_base all 5, player all 6 (h), any all 0 | mouth:  | "
      "controllers: ",
  };
  expectGoldenRows(golden);
}


// The clay world's rows: the look-alike kinds counted as the first of
// their group, the shots and the clap counted as nothing, rules and
// controllers in their evaluation order.
TEST_F(CatalogueDumpTest, ClayRowsAreGolden) {
  const char *const golden[] = {
      "clay_palm_tree_2_base | clay_palm_tree_2_base | kind * clay_palm_tree_1_base | world 5 | "
      "static | body: any all 0 | mouth:  | controllers: ",
      "clay_tricorn_through | clay_tricorn_shad_base | kind * clay_tricorn_base | world 5 | static "
      "| body: any all 0 | mouth:  | controllers: ",
      "clay_crate_cannon2_1 | clay_crate_base | kind * clay_crate_shad_base | world 5 | dynamic | "
      "body: clay_cannonball_base all 5 | mouth:  | controllers: ",
      "clay_mountain3_collide | clay_mountain3_base | kind * clay_mountain1_base | world 5 | "
      "static | body: any all 2 | mouth:  | controllers: ",
      "clay_star_yellow_goo1_19 | clay_sun_base | kind * clay_sun_base | world 5 | static | body: "
      "player smaller 4 (h) | mouth:  | controllers: ",
      "smoosh_clap | smoosh_clap | kind -1 | world 5 | dynamic | body: any all 0 | mouth:  | "
      "controllers: ",
      "clay_space_laser_astronaut2_1 | clay_space_laser_base | kind -1 | world 5 | dynamic | body: "
      "clay_space_laser_base all 0, clay_astronaut_ph_base all 0, player all 6 (h), any all 5 | "
      "mouth:  | controllers: ",
      "clay_space_ship_spaceship1_1 | clay_space_ship_base | kind * clay_space_ship_base | world 5 "
      "| dynamic | body:  | mouth: clay_asteroid2_base smaller 3 (h), clay_asteroid1_base smaller "
      "3 (h), clay_astronaut_base smaller 3 (h), player smaller 4 (h) | controllers: attack speed "
      "1 accel 4 dist 2500 [affect player all]",
      "clay_hammerhead_predator1_3 | clay_hammerhead_base | kind * clay_hammerhead_base | world 5 "
      "| dynamic | body:  | mouth: player smaller 4 (h), clay_dolphin_base all 3 | controllers: "
      "attack speed 2 accel 8 dist 300 [affect clay_dolphin_base all]; attack speed 2 accel 8 "
      "dist 400 [affect player smaller]; evade speed 2 accel 8 dist 300 [affect clay_kraken_base "
      "all, affect player larger]; avoid speed 1.5 accel 6 dist 1 [affect clay_hammerhead_base "
      "all]",
  };
  expectGoldenRows(golden);
}

// The farm-and-aliens rows: the fireflies' kind that no definition is
// named, the cluster in another kind's category, the copies counted as
// other kinds, the guns, the ranks and the shots.
TEST_F(CatalogueDumpTest, FarmRowsAreGolden) {
  const char *const golden[] = {
      "firefly_on_base | firefly_on_base | kind * firefly_base | world 3 | dynamic | body:  | "
      "mouth:  | controllers: ",
      "cell_cluster_smaller_col_base | cell_cluster_base | kind * cell_cluster_base | world 3 "
      "| static | body: any all 0 | mouth:  | controllers: ",
      "farmer_milking1_1 | farmer_milking_base | kind * farmer_base | world 3 | dynamic | "
      "body: any all 0 | mouth:  | controllers: ",
      "corn_stalk_ufo1_12 | corn_stalk_base | kind * corn_stalk_cornless_base | world 3 | "
      "static | body: any all 0 | mouth:  | controllers: ",
      "windmill_windmill1_1 | windmill_fast_base | kind * windmill_base | world 3 | static | "
      "body: player smaller 2, any all 0 | mouth: mail_parachute_base smaller 3, tractor_base "
      "smaller 3, uf_cow_base smaller 3, biplane_base smaller 3, golden_eagle_base smaller 3, "
      "player smaller 4 (h) | controllers: ",
      "uf_pig_biplaneshoot1_1 | uf_pig_base | kind * uf_pig_base | world 3 | dynamic | body: "
      "uf_bullet_air_base all 5, player smaller 2, any all 0 | mouth:  | controllers: evade "
      "speed 1.5 accel 30 dist 300 variation 15 [affect player larger]",
      "biplane_biplaneshoot1_1 | biplane_base | kind * biplane_base | world 3 | dynamic | "
      "body: mail_parachute_base smaller 2, biplane_base all 5, player smaller 2, any all 0 | "
      "mouth: uf_chicken_base smaller 3, mail_parachute_base smaller 3, uf_cow_base smaller "
      "3, uf_pig_base smaller 3, golden_eagle_base smaller 3, crow_base smaller 3, player "
      "smaller 4 (h) | controllers: attack speed 1.5 accel 7.5 dist 1200 [affect player "
      "smaller]; avoid speed 1.5 accel 7.5 dist 0.4 []; evade speed 1.5 accel 7.5 dist 500 "
      "[affect player larger]",
      "alien_drone_aliens1_1 | alien_drone_base | kind * alien_drone_base | world 3 | dynamic "
      "| body: uf_laser_air_base all 5, hot_air_balloon_base smaller 3, military_plane_base "
      "smaller 3, player smaller 4 (h), any all 0 | mouth: uf_laser_air_base all 5, "
      "hot_air_balloon_base smaller 3, military_plane_base smaller 3, player smaller 4 (h) | "
      "controllers: attack speed 2 accel 10 dist 800 variation 25 [affect player smaller]; "
      "avoid speed 2 accel 10 dist 0.4 [dont player all, affect alien_drone_base all]; evade "
      "speed 2 accel 10 dist 500 [affect player larger]",
      "uf_pig_jetpack1_1 | uf_pig_jet_base | kind * uf_pig_jet_base | world 3 | dynamic | "
      "body: uf_cow_jet_base all 5, goat_jet_base all 5, uf_pig_jet_base all 5, player "
      "smaller 4 (h) | mouth:  | controllers: attack speed 1.5 accel 7.5 dist 800 [affect "
      "player smaller]; avoid speed 1.5 accel 7.5 dist 0.4 [dont player all]; evade speed 1.5 "
      "accel 7.5 dist 400 [affect player larger]",
      "uf_laser_aliens1_1 | uf_laser_air_base | kind -1 | world 3 | dynamic | body: "
      "uf_laser_air_base all 0, player all 6, any all 5 | mouth:  | controllers: ",
      "ufo_top_down_load_base | ufo_top_down_load_base | kind -1 | world 3 | dynamic | body:  "
      "| mouth:  | controllers: ",
      "grain_mite_ufo1_5 | grain_mite_base | kind * grain_mite_base | world 3 | dynamic | "
      "body:  | mouth: player smaller 4 | controllers: evade speed 2 accel 8 dist 500 [affect "
      "player larger]; avoid speed 2 accel 8 dist 0.7 []",
  };
  expectGoldenRows(golden);
}

TEST_F(CatalogueDumpTest, CountsOfThePlayersProjectilesAndClayUfoKinds) {
  const std::set<std::string> projectiles = {
      "clay_space_laser_base", "spit_ball_base",     "crossbow_bolt_proj_base",
      "fireball_proj_base",    "rainbowball_proj_base", "snowball_proj_base",
      "axe_proj_base",         "uf_bullet_air_base", "uf_laser_air_base",
      "lightning_bolt_base"};
  int players = 0, projectileRows = 0, clayUfoBases = 0, clayUfoVariants = 0, office = 0;
  int underseaBases = 0, underseaVariants = 0, snowy = 0, farm = 0, medieval = 0, clayBases = 0, clayVariants = 0;
  for (const auto &entry : s_rows) {
    std::vector<std::string> f = split(entry.second);
    ASSERT_EQ(f.size(), 8u) << entry.second;
    if (f[1] == "player")
      ++players;
    else if (projectiles.count(f[0]))
      ++projectileRows;
    else if (f[3] == "world 6")
      ++(f[1] == f[0] ? clayUfoBases : clayUfoVariants);
    else if (f[3] == "world 0")
      ++office;
    else if (f[3] == "world 2")
      ++snowy;
    else if (f[3] == "world 3")
      ++farm;
    else if (f[3] == "world 4")
      ++medieval;
    else if (f[3] == "world 5")
      ++(f[0].size() > 5 && f[0].compare(f[0].size() - 5, 5, "_base") == 0 ? clayBases
                                                                          : clayVariants);
    else if (f[3] == "world 1")
      ++(f[0].size() > 5 && f[0].compare(f[0].size() - 5, 5, "_base") == 0 ? underseaBases
                                                                          : underseaVariants);
  }
  EXPECT_EQ(players, 8);
  EXPECT_EQ(projectileRows, 10);
  EXPECT_EQ(clayUfoBases, 11);
  EXPECT_EQ(clayUfoVariants, 18);
  EXPECT_EQ(office, 76 + 92) << "the office's kinds and variants, its spit balls among them";
  EXPECT_EQ(snowy, 79 + 114) << "the snowy kinds and variants, the thrown shots among them";
  EXPECT_EQ(underseaBases, 63);
  EXPECT_EQ(underseaVariants, 182);
  EXPECT_EQ(farm, 65 + 143) << "the farm's kinds and variants, its shots among them";
  EXPECT_EQ(medieval, 67 + 136) << "the medieval kinds and variants, the shots' variants among them";
  EXPECT_EQ(clayBases + clayVariants, 73 + 134) << "the clay kinds and variants";
  EXPECT_EQ(clayBases, 71) << "all but the backdrop and the clap end in _base";
  EXPECT_EQ(s_lines, 215 + 193 + 245 + 208 + 203 + 207);
  EXPECT_EQ(s_lines, (int)s_rows.size()) << "one line per prototype, no name twice";
  EXPECT_EQ(s_lines, players + projectileRows + clayUfoBases + clayUfoVariants + office + snowy +
                         underseaBases + underseaVariants + farm + medieval + clayBases + clayVariants)
      << "nothing of other worlds";
}

} // namespace
