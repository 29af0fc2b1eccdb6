/*
 * Runs the asset generator and then the dump program over its tree, and compares the dumped text
 * with golden rows. The suite setup does this once, keeping each line in a map under its first
 * field; the tests look rows up by name and split them at " | " into eight fields: name, second
 * name, kind, world, static or dynamic, body rules, mouth rules and controllers. Kind indexes
 * depend on how many kinds were built earlier, so most golden tests compare that field against
 * another row of the same dump instead of a fixed number. Spacing counts, since the comparison is
 * on plain text.
 */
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

// Finds a program in the folder above the one holding the test executable, so the result does not
// depend on the working directory. When SDL cannot tell the base path it returns null, and the
// search falls back to the current directory.
std::string besideTests(const char *program) {
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../" + program;
  // SDL allocates the string, so SDL must free it; a null pointer is accepted here.
  SDL_free(base);
  return path;
}

// True for anything stat can reach, directories included; it does not tell whether a program can
// be executed.
bool exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Turns the wait status of std::system into the plain exit code. On Linux an exit code of 3
// arrives as 768 and comes back as 3. A command that did not exit normally, for example one ended
// by a signal, gives -1, which no exit code can equal.
int run(const std::string &command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One dump row split into its fields.
struct Row {
  std::string line;
  std::vector<std::string> fields;
};

// Cuts at each " | " and keeps what is between untouched. "a | b" has its bar at 1, gives "a",
// goes on from 4 and gives "b". An empty rule list keeps its trailing space: "body:  | mouth:  |
// x" gives "body: ", "mouth: " and "x". The result has at least one field, even for an empty line,
// so taking [0] is valid for any input.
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
  // Leaves one of three states for SetUp to read. Programs absent or no temporary folder: s_dir
  // stays empty and the tests are skipped. Tree not written: s_dir is set but s_status keeps its
  // -1, so the tests fail. Otherwise s_status holds the dump's own exit code and the rows are
  // loaded.
  static void SetUpTestSuite() {
    if (!exists(besideTests("munch_assetgen")) || !exists(besideTests("munch_catalogue_dump")))
      return;
    // A writable array and not a pointer to a literal, because mkdtemp writes the final name into
    // it.
    char pattern[] = "/tmp/catdump_XXXXXX";
    if (!mkdtemp(pattern))
      return;
    // Set before the tree is made, so that the teardown removes the folder even when the writing
    // fails, and so that such a failure is not taken for a skip.
    s_dir = pattern;
    // The dump's status goes with its text, for the processes that copy it.
    const bool written = sharedtree::copyTree(
        "dump", s_dir,
        [](const std::string &base) {
          // The base is used with its closing slash, as "user" and "game" are appended directly.
          // Both programs get the same XDG_DATA_HOME, which keeps their user data inside the
          // temporary tree and away from the real home folder.
          const std::string env = "XDG_DATA_HOME='" + base + "user' ";
          // Without a complete tree there is nothing to dump, so a failing generator ends the work
          // here.
          if (run(env + "'" + besideTests("munch_assetgen") + "' '" + base + "game' > /dev/null 2>&1") != 0)
            return false;
          // Only standard output becomes the dump; messages on the error stream are dropped so
          // that they cannot mix with the rows.
          const int status = run(env + "'" + besideTests("munch_catalogue_dump") + "' '" + base + "game' > '" +
                                 base + "dump.txt' 2> /dev/null");
          // A failing dump still counts as written. Its code is stored and makes SetUp's assertion
          // fail, which reports it as a broken dump instead of a missing tree.
          std::ofstream(base + "status.txt") << status;
          return true;
        },
        {besideTests("munch_assetgen"), besideTests("munch_catalogue_dump")});
    if (!written)
      return;
    std::ifstream(s_dir + "/status.txt") >> s_status;
    std::ifstream in(s_dir + "/dump.txt");
    // A name that came twice would overwrite its earlier row here without notice; the line count
    // taken below is what lets the last test see that.
    for (std::string line; std::getline(in, line);)
      s_rows[split(line)[0]] = line;
    s_lines = 0;
    // The file is read a second time just to count lines, independently of the map and its keys.
    std::ifstream again(s_dir + "/dump.txt");
    for (std::string line; std::getline(again, line);)
      ++s_lines;
  }
  // Runs after skipped suites too, hence the check: with an empty s_dir there is no folder to
  // remove.
  static void TearDownTestSuite() {
    if (!s_dir.empty())
      run("rm -rf '" + s_dir + "'");
    s_dir.clear();
    s_rows.clear();
  }
  // Runs before each test, so no test body looks at rows from a dump that is absent or ended with
  // an error.
  void SetUp() override {
    if (s_dir.empty())
      GTEST_SKIP() << "the asset tool or the dump is not built";
    ASSERT_EQ(s_status, 0);
  }

  // An unknown name gives an empty string. Split, that is a single empty field, so a golden test
  // fails on the field count and names the row it wanted.
  static std::string row(const std::string &name) {
    auto found = s_rows.find(name);
    return found == s_rows.end() ? std::string() : found->second;
  }

  // Held without a closing slash, unlike the base passed to the writer above. Empty means that
  // there is nothing to test.
  static std::string s_dir;
  // Stays -1 until a status file has been read, so an unwritten tree cannot pass for a successful
  // dump.
  static int s_status;
  // Lines in the dump, repeated names included; compare with the size of s_rows.
  static int s_lines;
  // Whole dump lines by their first field, the prototype's name.
  static std::map<std::string, std::string> s_rows;
};

std::string CatalogueDumpTest::s_dir;
int CatalogueDumpTest::s_status = -1;
int CatalogueDumpTest::s_lines = 0;
std::map<std::string, std::string> CatalogueDumpTest::s_rows;

// Players and shots have kind -1, with no index that could shift, so these rows are compared
// whole.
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
  // The golden line supplies its own key: its first field is the name to look up.
  for (const char *line : golden)
    EXPECT_EQ(row(split(line)[0]), line);
}

// The clay-ufo kinds come after the office's, so their index is checked
// apart: every variant has its base's.
TEST_F(CatalogueDumpTest, ClayUfoRowsAreGolden) {
  // The star in the third field stands for an index that is not fixed here; the loop below treats
  // that field apart.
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
    // Must be fatal: the loop reads both lists by the same index, and a row that was not found has
    // only one field.
    ASSERT_EQ(got.size(), want.size()) << want[0];
    for (size_t i = 0; i < want.size(); ++i) {
      // Field 2 is the kind; the other fields have to match to the letter.
      if (i != 2) {
        EXPECT_EQ(got[i], want[i]) << want[0];
        continue;
      }
      // "kind <index> <name>": the name is golden, the index is the base's.
      const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
      // The name is what follows the last space: in "kind * clay_cow_base" that space is at 6, so
      // the text from 7 on is compared.
      EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
      // Follows the name to the kind's own row and takes its third field. clay_cow_clayufo1_5 must
      // therefore show the same index as clay_cow_base. For a row that is its own base, such as
      // clay_worm_base, this compares the row with itself, and the index is tested by the run of
      // bases below.
      const std::string base = split(row(kindName))[2];
      EXPECT_EQ(got[i], base) << want[0];
    }
  }
  // In the builder's order, one after another, from the cow to the sun.
  const char *const bases[] = {"clay_cow_base",      "clay_pig_base",       "clay_chicken_base",
                               "clay_yellow_fly_base", "clay_dragonfly_base", "clay_blue_jay_base",
                               "clay_swallow_base",  "clay_dung_face_base", "clay_dung_base",
                               "clay_worm_base",     "clay_sun_smile_base"};
  // Skips the five characters of "kind "; atoi then reads the digits and stops at the space before
  // the name.
  const int first = std::atoi(split(row(bases[0]))[2].substr(5).c_str());
  // Also rules out the -1 of prototypes without a kind and the 0 that atoi gives for text without
  // a number.
  EXPECT_GT(first, 0) << "after the office kinds";
  // Pins the order without pinning the start. If the cow had 200, the chicken at place 2 would
  // have to read "kind 202 clay_chicken_base". A kind added, removed or moved among the eleven
  // breaks the run; one added in an earlier world only shifts its start.
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(split(row(bases[i]))[2],
              "kind " + std::to_string(first + i) + " " + bases[i]);
}

// The undersea world's rows: kinds, the "b" buildings counted as the plain
// ones, the shots counted as nothing, rules and controllers in their order.
TEST_F(CatalogueDumpTest, UnderseaRowsAreGolden) {
  // Rows with a star have their index looked up; the lightning bolt's "kind -1" is literal and is
  // compared as it stands.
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
      // A kind of -1 has no name after it and no row to look up, so it takes the plain comparison.
      if (i != 2 || want[i] == "kind -1") {
        EXPECT_EQ(got[i], want[i]) << want[0];
        continue;
      }
      // "kind <index> <name>": the name is golden, the index is the base's.
      const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
      EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
      // The row looked up is that of the kind and not of the second field. building_3b_phys has
      // building_3b_base as its second field but must carry the index of building_3_base.
      EXPECT_EQ(got[i], split(row(kindName))[2]) << want[0];
    }
  }
}

// The snowy kinds' indexes follow the worlds built before them, so they
// are checked apart: every row has the index of the kind it names.
TEST_F(CatalogueDumpTest, SnowyRowsAreGolden) {
  // The numbers in these third fields, such as 79 or 139, are not compared; the loop takes only
  // the name from them and reads the index from that kind's row. The names can differ within a
  // row: house_group_2_base counts as house_group_1_base.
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
  for (const char *line : golden) {
    // The expected row is split the same way as the dumped one, so a difference is reported for
    // the single field it is in.
    std::vector<std::string> want = split(line), got = split(row(want[0]));
    ASSERT_EQ(got.size(), want.size()) << want[0];
    for (size_t i = 0; i < want.size(); ++i) {
      // The axe and snowball variants are shots and have no kind, so their "kind -1" has to match
      // exactly.
      if (i != 2 || want[i] == "kind -1") {
        EXPECT_EQ(got[i], want[i]) << want[0];
        continue;
      }
      const std::string kindName = want[i].substr(want[i].rfind(' ') + 1);
      EXPECT_EQ(got[i].substr(got[i].rfind(' ') + 1), kindName) << want[0];
      // Two rows of the same kind are thereby held to one index: both beaver rows must agree with
      // beaver_base, whatever number it has.
      EXPECT_EQ(got[i], split(row(kindName))[2]) << want[0];
    }
  }
}

// Sorts each row into one group and checks the size of each, so that a prototype added or lost
// anywhere shows up even if no golden row mentions it.
TEST_F(CatalogueDumpTest, CountsOfThePlayersProjectilesAndClayUfoKinds) {
  // Exact names of the ten base shots. Their variants are not in the set and are counted with
  // their world: axe_proj_axefight1_1 goes to the snowy rows and lightning_bolt_sub3_1 to the
  // undersea variants.
  const std::set<std::string> projectiles = {
      "clay_space_laser_base", "spit_ball_base",     "crossbow_bolt_proj_base",
      "fireball_proj_base",    "rainbowball_proj_base", "snowball_proj_base",
      "axe_proj_base",         "uf_bullet_air_base", "uf_laser_air_base",
      "lightning_bolt_base"};
  int players = 0, projectileRows = 0, clayUfoBases = 0, clayUfoVariants = 0, office = 0;
  int underseaBases = 0, underseaVariants = 0, snowy = 0;
  for (const auto &entry : s_rows) {
    std::vector<std::string> f = split(entry.second);
    ASSERT_EQ(f.size(), 8u) << entry.second;
    // The order of the tests matters. Players and base shots belong to worlds as well,
    // paperclipball and spit_ball_base to world 0 for example, so they must be taken out before
    // the rows are sorted by world.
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
    else if (f[3] == "world 1")
      ++(f[0].size() > 5 && f[0].compare(f[0].size() - 5, 5, "_base") == 0 ? underseaBases
                                                                          : underseaVariants);
  }
  EXPECT_EQ(players, 8);
  EXPECT_EQ(projectileRows, 10);
  EXPECT_EQ(clayUfoBases, 11);
  EXPECT_EQ(clayUfoVariants, 18);
  // 168 rows of world 0, after the player and spit_ball_base have been taken out above.
  EXPECT_EQ(office, 76 + 92) << "the office's kinds and variants, its spit balls among them";
  EXPECT_EQ(snowy, 79 + 114) << "the snowy kinds and variants, the thrown shots among them";
  EXPECT_EQ(underseaBases, 63);
  EXPECT_EQ(underseaVariants, 182);
  // The three parts are the groups counted above: 215 is 8 players, 10 shots, 29 clay-ufo rows and
  // 168 office rows; 193 is the snowy rows; 245 is 63 undersea bases and 182 variants. Together
  // that makes 653 lines, so a change to one group's count needs the same change here.
  EXPECT_EQ(s_lines, 215 + 193 + 245);
  EXPECT_EQ(s_lines, (int)s_rows.size()) << "one line per prototype, no name twice";
  // A row of world 3, 4 or 5 that is neither a player nor a base shot enters no counter, which
  // would leave this sum short of the line count.
  EXPECT_EQ(s_lines, players + projectileRows + clayUfoBases + clayUfoVariants + office + snowy +
                         underseaBases + underseaVariants)
      << "nothing of other worlds";
}

} // namespace
