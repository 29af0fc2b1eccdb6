/*
 * Registers the kinds of one world from two constant tables, one for still kinds and one for kinds
 * that move by themselves. Each row becomes a step, the steps are sorted by the rows' order
 * numbers, and each step then turns its row into a settings function that is registered under the
 * form the row names. Null, zero or -1 in a column mostly means that the setter is skipped or a
 * family default is used. The settings functions hold references to their rows, which works
 * because the tables last as long as the program. The world number is set on a shared singleton
 * before the first step runs.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/AttackAnim.h"
#include "maths/Colour.h"

// The snowy world's kinds. Their order is their eatable-kind order, which
// the gallery and the saved totals rely on: keep every row where it stands.
namespace {

using catalogue::Settings;

// Given once to the EatenEntityDefs singleton, before any kind is built.
const int kWorld = 2;
// Passed with every registration below. It equals kWorld in value only: the two go to different
// calls, so changing one must not change the other.
const int kBehaviourClass = 2;

// How a definition joins the kinds: a base kind has a category and an
// eatable kind of its own; a counted kind has its own category but is
// counted as another kind; a category kind takes another kind's category
// and is counted as that kind.
enum Form { BASE, COUNTED, CATEGORY };

// The naming part of a row, shared by both tables so that define can register a still kind and a
// moving kind in the same way.
struct Identity {
  const char *name;
  // A name that does not end in "_base" keeps its whole text as the stem, so "hockey_net_scorable"
  // would give "hockey_net_scorable_disp". Such rows spell the key out, as do rows that share one,
  // like the four hockey players.
  const char *displayKey; // null: the stem before "_base" and "_disp"
  Form form;
  // Null in base rows, where it is not read. In the other two forms it must name a kind with a
  // lower order number, so that the kind joined is already registered: "house_group_2_base" is 38
  // and joins 37.
  const char *other; // counted and category kinds: the kind they join
};

// A sound name with its volume. Rows use volumes below 1 to soften a sound, such as 0.8 for "tree"
// on the stump.
struct Sound {
  const char *name; // null: none
  float volume;
};

// Fills the unused sound columns. Its volume of 1 is never applied, because sound() returns as
// soon as it sees the null name.
const Sound kNone = {nullptr, 1};

// A colour with a flag of its own, since no colour value could stand for "no tint": opaque white
// is as valid as any other.
struct Tint {
  bool set;
  float r, g, b, a;
};

// The four ones are placeholders; with set false, defineObject does not read them.
const Tint kNoTint = {false, 1, 1, 1, 1};

// The still kinds: static bodies drawn with one or two pictures.
struct ObjectKind {
  // Position in the one sequence that both tables share. It runs from 1 to 79 with no gap or
  // repeat, and 32 is missing here because a moving kind holds it.
  int order;
  Identity id;
  // The first and second eat sounds, each set through its own pair of setters. Use kNone for a
  // kind with a single sound.
  Sound eat, eat2;
  // Six hex digits per colour, without a leading sign.
  const char *body, *second; // null: none
  Tint tint;
  double coverage; // 0: the geometry file's
  // The picture is passed on without a null check, so every row needs one; the overlay is
  // optional, as with the bed's "bed_top" over "bed_base".
  const char *picture, *overlay;
  // Works through the settings that run after closing, which define passes on for base and
  // category rows but not for counted ones. A passive row must therefore have one of those two
  // forms, as the rug and the yellow snow do.
  bool passive; // every entity passes over it
};

// The rows are positional, so a new field in ObjectKind, Identity, Sound or Tint shifts the values
// after it and has to be added to every row at the same place. The order number decides when a row
// is built, not its place in the table.
const ObjectKind kObjects[] = {
    {1, {"aaa_battery_base", nullptr, BASE, nullptr}, {"electric", 1}, kNone, "bababa", "6576c3", kNoTint, 0, "aaa_battery", nullptr, false},
    {2, {"armchair_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "e2807d", nullptr, kNoTint, 0, "armchair", nullptr, false},
    {3, {"bathroom_vanity_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, {"clay", 1}, "cdcdcd", nullptr, kNoTint, 0, "bathroom_vanity", nullptr, false},
    {4, {"bathtub_base", nullptr, BASE, nullptr}, {"bucket", 1}, kNone, "aaaaaa", nullptr, kNoTint, 0, "bathtub", nullptr, false},
    {5, {"bed_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, {"rip", 1}, "ffffff", nullptr, {true, 0.69f, 0.69f, 0.9f, 1}, 0, "bed_base", "bed_top", false},
    {6, {"single_bed_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, {"rip", 1}, "ffffff", nullptr, {true, 0.47f, 0.49f, 0.93f, 1}, 0, "single_bed_base", "single_bed_top", false},
    {7, {"button_base", nullptr, BASE, nullptr}, {"plasticsmall", 1}, kNone, "c9413a", nullptr, kNoTint, 0, "button", nullptr, false},
    {8, {"dresser_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "7e5739", nullptr, kNoTint, 0, "dresser", nullptr, false},
    {9, {"garage_door_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "908981", nullptr, kNoTint, 0, "garage_door", nullptr, false},
    {10, {"kitchen_chair_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "a18f7c", nullptr, kNoTint, 0, "kitchen_chair", nullptr, false},
    {11, {"kitchen_counter_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, {"stonea", 1}, "d7dcc9", nullptr, kNoTint, 0, "kitchen_counter_counter", nullptr, false},
    {12, {"kitchen_sink_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, {"mediummetal", 1}, "848483", nullptr, kNoTint, 0, "kitchen_counter_counter", "kitchen_counter_sink", false},
    {13, {"kitchen_table_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "a18f7c", nullptr, kNoTint, 0, "kitchen_table", nullptr, false},
    {14, {"oven_base", nullptr, BASE, nullptr}, {"mediummetal", 1}, kNone, "ababab", nullptr, kNoTint, 0, "oven", nullptr, false},
    {15, {"refrigerator_base", nullptr, BASE, nullptr}, {"mediummetal", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "refrigerator", nullptr, false},
    {16, {"floor_lamp_base", nullptr, BASE, nullptr}, {"glass", 1}, {"smallmetal", 1}, "cd7878", nullptr, kNoTint, 0, "floor_lamp", nullptr, false},
    {17, {"key_base", nullptr, BASE, nullptr}, {"tinymetal", 1}, kNone, "b28a38", nullptr, kNoTint, 0, "key", nullptr, false},
    {18, {"matchstick_base", nullptr, BASE, nullptr}, {"woodsmall", 1}, kNone, "b19467", "b63314", kNoTint, 0, "matchstick", nullptr, false},
    {19, {"nail_clippers_base", nullptr, BASE, nullptr}, {"popcan", 1}, kNone, "bebebe", nullptr, kNoTint, 0, "nail_clippers", nullptr, false},
    {20, {"nail_clippers_pointy", "nail_clippers_disp", CATEGORY, "nail_clippers_base"}, {"popcan", 1}, kNone, "bebebe", nullptr, kNoTint, 0, "nail_clippers", nullptr, false},
    {21, {"nail_clipping_base", nullptr, BASE, nullptr}, {"crunch", 1}, kNone, "cabe9e", nullptr, kNoTint, 0, "nail_clipping", nullptr, false},
    {22, {"pet_kibble_base", nullptr, BASE, nullptr}, {"crunch", 1}, kNone, "a07e40", nullptr, kNoTint, 0, "pet_kibble", nullptr, false},
    {23, {"side_table_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "98814e", nullptr, kNoTint, 0, "side_table", nullptr, false},
    {24, {"tv_stand_base", nullptr, BASE, nullptr}, {"metalglass", 1}, kNone, "97714a", nullptr, kNoTint, 0, "tv_stand", nullptr, false},
    {25, {"toilet_base", nullptr, BASE, nullptr}, {"clay", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "toilet", nullptr, false},
    {26, {"curling_stone_base", "curling_stone_red_disp", BASE, nullptr}, {"stonesmalla", 1}, kNone, "a62514", nullptr, kNoTint, 0, "curling_stone", nullptr, false},
    {27, {"curling_stone_yellow_base", nullptr, BASE, nullptr}, {"stonesmalla", 1}, kNone, "edc030", nullptr, kNoTint, 0, "curling_stone_yellow", nullptr, false},
    {28, {"light_bulb_base", nullptr, BASE, nullptr}, {"glass", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "light_bulb", nullptr, false},
    {29, {"loonie_base", nullptr, BASE, nullptr}, {"loon", 1}, {"coin", 1}, "a58829", nullptr, kNoTint, 0, "loonie", nullptr, false},
    {30, {"snowball_base", nullptr, BASE, nullptr}, {"snowball", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "snowball", nullptr, false},
    {31, {"snowman_base", nullptr, BASE, nullptr}, {"snowball", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "snowman", nullptr, false},
    {33, {"toilet_paper_base", nullptr, BASE, nullptr}, {"pillowdestroy", 1}, kNone, "ffffff", nullptr, kNoTint, 0, "toilet_paper", nullptr, false},
    {34, {"toilet_paper_pack_base", nullptr, BASE, nullptr}, {"pillowdestroy", 1}, {"wrapper", 1}, "ffffff", nullptr, kNoTint, 0, "toilet_paper_pack", nullptr, false},
    {35, {"toonie_base", nullptr, BASE, nullptr}, {"coin", 1}, kNone, "777777", "a58829", kNoTint, 0, "toonie", nullptr, false},
    {36, {"house_base", nullptr, BASE, nullptr}, {"woodlarge", 1}, kNone, "dddddd", nullptr, {true, 0.36f, 0.36f, 0.4f, 1}, 0, "house", nullptr, false},
    {37, {"house_group_1_base", "house_group_disp", BASE, nullptr}, {"woodlarge", 1}, kNone, "61616a", nullptr, kNoTint, 0, "house_group_1", nullptr, false},
    {38, {"house_group_2_base", "house_group_disp", COUNTED, "house_group_1_base"}, {"woodlarge", 1}, kNone, "61616a", nullptr, kNoTint, 0, "house_group_2", nullptr, false},
    {39, {"hockey_net_base", "net_disp", BASE, nullptr}, {"mediummetal", 1}, kNone, "d43511", nullptr, kNoTint, 0, "hockey_net", nullptr, false},
    {40, {"hockey_net_scorable", "net_disp", CATEGORY, "hockey_net_base"}, {"mediummetal", 1}, kNone, "d43511", nullptr, kNoTint, 0, "hockey_net", nullptr, false},
    {41, {"hockey_stick_base", nullptr, BASE, nullptr}, {"woodsmall", 1}, kNone, "7c653e", nullptr, kNoTint, 0, "hockey_stick", nullptr, false},
    {42, {"lacrosse_stick_base", nullptr, BASE, nullptr}, {"verysmallmetal", 1}, kNone, "e5e2e2", nullptr, kNoTint, 0, "lacrosse_stick", nullptr, false},
    {43, {"axe_base", nullptr, BASE, nullptr}, {"woodsmall", 1}, {"solidmetal", 1}, "a17b3a", nullptr, kNoTint, 0, "lumberjack_axe_1", nullptr, false},
    {44, {"maple_syrup_drop_base", nullptr, BASE, nullptr}, {"squish", 1}, kNone, "a06d54", nullptr, kNoTint, 0, "maple_syrup_drop", nullptr, false},
    {45, {"puck_base", nullptr, BASE, nullptr}, {"rubberthump", 1}, kNone, "3c3c3c", nullptr, kNoTint, 0, "puck", nullptr, false},
    {46, {"stump_base", nullptr, BASE, nullptr}, {"tree", 0.8f}, kNone, "9c7351", nullptr, kNoTint, 0, "stump", nullptr, false},
    {47, {"maple_syrup_base", nullptr, BASE, nullptr}, {"glass", 1}, kNone, "ae905c", nullptr, kNoTint, 0, "maple_syrup", nullptr, false},
    {48, {"snow_bush_base", nullptr, BASE, nullptr}, {"bush", 1}, kNone, "e5f1fe", nullptr, kNoTint, 0, "snow_bush", nullptr, false},
    {49, {"snow_pine_tree_base", nullptr, BASE, nullptr}, {"tree", 0.8f}, kNone, "316921", nullptr, kNoTint, 0, "snow_pine_tree", nullptr, false},
    {50, {"snow_pine_group_base", nullptr, BASE, nullptr}, {"tree", 0.8f}, kNone, "316921", nullptr, kNoTint, 0, "snow_pine_group", nullptr, false},
    {51, {"snow_pine_group_a_base", "snow_pine_group_disp", BASE, nullptr}, {"tree", 0.8f}, kNone, "316921", nullptr, kNoTint, 0, "snow_pine_group_a", nullptr, false},
    {52, {"snow_pine_group_b_base", "snow_pine_forest_disp", BASE, nullptr}, {"tree", 0.8f}, kNone, "316921", nullptr, kNoTint, 0, "snow_pine_group_b", nullptr, false},
    {53, {"floor_rug_base", nullptr, BASE, nullptr}, {"rip", 1}, kNone, "ffffff", nullptr, {true, 0.44f, 0.47f, 0.69f, 1}, 0, "floor_rug", nullptr, true},
    // No body colour: the yellow is the tint's alone.
    {54, {"yellow_snow_base", nullptr, BASE, nullptr}, {"snowball", 1}, kNone, nullptr, nullptr, {true, 1, 0.98f, 0.6f, 1}, 0.33, "yellow_snow", nullptr, true},
    {55, {"maple_syrup_factory_base", nullptr, BASE, nullptr}, {"stonea", 0.7f}, {"hugemetal", 0.6f}, "a6613d", nullptr, kNoTint, 0, "maple_syrup_factory", nullptr, false},
    {56, {"maple_syrup_hq_base", nullptr, BASE, nullptr}, {"stonea", 0.7f}, {"hugemetal", 0.6f}, "a6613d", nullptr, kNoTint, 0, "maple_syrup_hq", nullptr, false},
    {57, {"ice_rink_base", nullptr, BASE, nullptr}, {"snowball", 0.8f}, {"hugemetal", 0.6f}, "dee3e6", nullptr, kNoTint, 0, "ice_rink", nullptr, false},
};

// The three families of the kinds that move by themselves.
enum Family { CREATURE, PERSON, VEHICLE };

// A row for a kind with a skeleton and its own motion. The family supplies grip, damping and
// turning defaults, and the columns below hold what differs from kind to kind.
struct MovingKind {
  // Counts in the same sequence as ObjectKind's order, so a number used in one table must not
  // appear in the other.
  int order;
  Identity id;
  Family family;
  // The first two play the same part as in ObjectKind; the third goes to the separate eaten-sound
  // setters, and most rows leave it empty.
  Sound eat, eat2, eaten;
  // Special sound, or null for none. It is independent of attackAnim, so a thrower needs both
  // columns: "throw" here and true there.
  const char *attack;
  Sound loop;
  // Passed together to setAnimationRateRange as the rate, its lower bound and its upper bound, so
  // keep the three in that order.
  double animRate, animMin, animMax;
  // Hex colours. The body colour is required, while a null tint leaves the entity's colour alone.
  // The grizzly shares the polar bear's "f0ead7" body and differs by its "846709" tint.
  const char *body, *tint;
  const char *skeleton;
  // The marker is -1 and not 0 because 0 is a real value here, the one the skaters use.
  int printKind;       // -1: the family's
  // Read for creatures and persons only; a vehicle gets no spin rate whatever stands here. The
  // small dog's 0.45 replaces the creatures' 0.35.
  double rolling;      // 0: the family's
  // Read for vehicles only, as is turnAccel. Creatures and persons take fixed numbers in
  // defineMover, so a value in their rows has no effect.
  double turnRate;     // 0: the family's (the trucks keep the entity's)
  double turnAccel;
  bool attackAnim;     // the throwers' one-shot throw
  bool biteAchievement;
  bool shadowBounce;
  // 0 leaves the entity's own setting; the four truck rows use 3.
  int colourizeKind;
};

// Positional rows, like kObjects. The first one is 32, which places the hopping snowman right
// after "snowman_base" at 31, the kind it is counted as.
const MovingKind kMovers[] = {
    {32, {"snowman_hop_base", "snowman_disp", COUNTED, "snowman_base"}, CREATURE, {"snowball", 1}, kNone, {"snowball", 1}, nullptr, kNone, 1.5, 0.1, 10, "ffffff", nullptr, "snowman", -1, 0, 0, 0, false, false, true, 0},
    {58, {"small_dog_base", nullptr, BASE, nullptr}, CREATURE, {"dog", 1}, kNone, kNone, nullptr, kNone, 1.1, 0.5, 10, "ddcfb4", nullptr, "small_dog", -1, 0.45, 0, 0, false, false, false, 0},
    {59, {"painted_turtle_base", nullptr, BASE, nullptr}, CREATURE, {"crunchsquish", 1}, kNone, kNone, nullptr, kNone, 1.5, 0.1, 10, "466344", nullptr, "painted_turtle", -1, 0, 0, 0, false, false, false, 0},
    {60, {"moose_base", nullptr, BASE, nullptr}, CREATURE, {"moose", 0.9f}, kNone, kNone, nullptr, kNone, 0.8, 0.1, 10, "66472a", nullptr, "moose", -1, 0, 0, 0, false, false, false, 0},
    {61, {"moose_female_base", nullptr, BASE, nullptr}, CREATURE, {"moose", 0.9f}, kNone, kNone, nullptr, kNone, 0.8, 0.1, 10, "66472a", nullptr, "moose_female", -1, 0, 0, 0, false, false, false, 0},
    {62, {"black_bear_base", nullptr, BASE, nullptr}, CREATURE, {"bear", 1}, kNone, kNone, nullptr, kNone, 0.6, 0.3, 10, "26231f", nullptr, "black_bear", -1, 0, 0, 0, false, false, false, 0},
    {63, {"polar_bear_base", nullptr, BASE, nullptr}, CREATURE, {"bear", 1}, kNone, kNone, nullptr, kNone, 0.7, 0.2, 5, "f0ead7", nullptr, "polar_bear", -1, 0, 0, 0, false, false, false, 0},
    // The grizzly is the polar bear tinted brown.
    {64, {"grizzly_bear_base", nullptr, BASE, nullptr}, CREATURE, {"bear", 1}, kNone, kNone, nullptr, kNone, 0.7, 0.2, 5, "f0ead7", "846709", "polar_bear", -1, 0, 0, 0, false, false, false, 0},
    {65, {"beaver_base", nullptr, BASE, nullptr}, CREATURE, {"beaver", 0.8f}, kNone, {"beaver", 0.8f}, nullptr, kNone, 1, 0.3, 5, "6c3f27", nullptr, "beaver", -1, 0, 0, 0, false, true, false, 0},
    {66, {"pill_bug_base", nullptr, BASE, nullptr}, CREATURE, {"crunchsquish", 1}, kNone, kNone, nullptr, kNone, 3.5, 0.2, 30, "58463a", nullptr, "pill_bug", -1, 0, 0, 0, false, false, false, 0},
    {67, {"lumberjack_base", nullptr, BASE, nullptr}, PERSON, {"death", 1}, kNone, {"death", 1}, nullptr, kNone, 0.35, 0.05, 5, "7b1405", nullptr, "lumberjack", -1, 0, 0, 0, false, false, false, 0},
    {68, {"lumberjack_axe_base", nullptr, BASE, nullptr}, PERSON, {"death", 1}, kNone, {"death", 1}, "throw", kNone, 0.33, 0.1, 5, "7b1405", nullptr, "lumberjack_axe", -1, 0.35, 0, 0, true, false, false, 0},
    {69, {"lumberjack_sb_base", nullptr, BASE, nullptr}, PERSON, {"death", 1}, kNone, {"death", 1}, "throw", kNone, 0.33, 0.1, 5, "7b1405", nullptr, "lumberjack_sb", -1, 0.35, 0, 0, true, false, false, 0},
    {70, {"hockey_player_base", "hockey_player_disp", BASE, nullptr}, PERSON, {"death", 1}, kNone, kNone, nullptr, kNone, 0.35, 0.05, 5, "b12000", nullptr, "hockey_player", -1, 0, 0, 0, false, false, false, 0},
    {71, {"hockey_player_o_base", "hockey_player_disp", BASE, nullptr}, PERSON, {"death", 1}, kNone, kNone, nullptr, kNone, 0.35, 0.05, 5, "ffffff", nullptr, "hockey_player_o", -1, 0, 0, 0, false, false, false, 0},
    // Skaters: they leave no prints.
    {72, {"hockey_player_s_base", "hockey_player_disp", COUNTED, "hockey_player_base"}, PERSON, {"death", 1}, kNone, kNone, nullptr, kNone, 0.35, 0.05, 5, "b12000", nullptr, "hockey_player_s", 0, 0, 0, 0, false, false, false, 0},
    {73, {"hockey_player_so_base", "hockey_player_disp", COUNTED, "hockey_player_o_base"}, PERSON, {"death", 1}, kNone, kNone, nullptr, kNone, 0.35, 0.05, 5, "ffffff", nullptr, "hockey_player_so", 0, 0, 0, 0, false, false, false, 0},
    {74, {"snowmobile_base", nullptr, BASE, nullptr}, VEHICLE, {"metalcrunch", 1}, kNone, kNone, nullptr, {"snowmobileloop", 1}, 1, 0.001, 100, "a21f0a", nullptr, "snowmobile", 4, 0, 200, 1200, false, false, false, 0},
    {75, {"ice_resurfacer_base", nullptr, BASE, nullptr}, VEHICLE, {"metalcrunch", 1}, kNone, kNone, nullptr, {"carloop1", 1}, 1.5, 0.001, 100, "6a9aca", nullptr, "ice_resurfacer", 3, 0, 200, 1200, false, false, false, 0},
    {76, {"logging_truck_base", nullptr, BASE, nullptr}, VEHICLE, {"metalcrunch", 0.9f}, {"tree", 0.7f}, kNone, nullptr, {"mediumboat", 0.4f}, 4, 0.001, 100, "694e3e", nullptr, "logging_truck", 3, 0, 0, 0, false, false, false, 3},
    {77, {"logging_truck_pointy", "logging_truck_disp", CATEGORY, "logging_truck_base"}, VEHICLE, {"metalcrunch", 0.9f}, {"tree", 0.7f}, kNone, nullptr, {"mediumboat", 0.4f}, 4, 0.001, 100, "694e3e", nullptr, "logging_truck", 3, 0, 0, 0, false, false, false, 3},
    {78, {"maple_syrup_truck_base", nullptr, BASE, nullptr}, VEHICLE, {"metalcrunch", 0.9f}, kNone, kNone, nullptr, {"mediumboat", 0.4f}, 3, 0.001, 100, "b1b1b1", nullptr, "maple_truck", 3, 0, 0, 0, false, false, false, 3},
    {79, {"maple_syrup_truck_pointy", "maple_syrup_truck_disp", CATEGORY, "maple_syrup_truck_base"}, VEHICLE, {"metalcrunch", 0.9f}, kNone, kNone, nullptr, {"mediumboat", 0.4f}, 3, 0.001, 100, "b1b1b1", nullptr, "maple_truck", 3, 0, 0, 0, false, false, false, 3},
};

// Gives the row's explicit key when there is one, and otherwise swaps the "_base" ending for
// "_disp": "armchair_base" loses its last five characters and becomes "armchair_disp".
std::string displayKeyOf(const Identity &id) {
  if (id.displayKey)
    return id.displayKey;
  std::string stem = id.name;
  const std::string suffix = "_base";
  // The size test comes first so that the subtraction in compare cannot wrap round on a name
  // shorter than the suffix. Being strict, it also leaves a name that is only "_base" whole
  // instead of reducing it to an empty stem.
  if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
    stem.erase(stem.size() - suffix.size());
  return stem + "_disp";
}

// Picks the registration call for the row's form. Both settings arguments may be empty functions
// when a row has nothing to add at that stage.
void define(ElementEntityDefs &registry, const Identity &id, const Settings &settings,
            const Settings &afterClosing) {
  const std::string key = displayKeyOf(id);
  switch (id.form) {
  case BASE:
    catalogue::addBase(registry, id.name, key, kBehaviourClass, settings, afterClosing);
    return;
  case CATEGORY:
    // The joined kind is passed twice, once for the category and once for the kind counted as,
    // because a category row takes both from the same place.
    catalogue::addSecondKind(registry, id.name, id.other, id.other, key, kBehaviourClass, settings,
                             afterClosing);
    return;
  case COUNTED:
    // This call takes no afterClosing, so whatever a counted row puts there is not applied.
    // Counted rows must carry all their settings in the main function.
    catalogue::addBaseCountedAs(registry, id.name, key, kBehaviourClass, id.other, settings);
    return;
  }
}

// Takes the two setters as member pointers so that one null check serves the eat, second eat,
// eaten and loop sounds. With a null name neither setter runs, and the entity keeps both its name
// and its volume.
void sound(ElementEntity &e, void (ElementEntity::*name)(const std::string &),
           void (ElementEntity::*volume)(float), const Sound &s) {
  if (!s.name)
    return;
  (e.*name)(s.name);
  (e.*volume)(s.volume);
}

// Builds a still kind in two parts: its looks and sounds in the main settings, and for a passive
// row a body rule in the settings that run after closing.
void defineObject(ElementEntityDefs &registry, const ObjectKind &k) {
  // For other rows this is an empty Settings. The rule itself captures nothing, so it does not
  // depend on the row.
  const Settings passOver = k.passive ? Settings([](ElementEntity &e) {
    e.addEatRuleSimple(catalogue::ALL, catalogue::PASS_THROUGH, catalogue::BODY);
  })
                                      : Settings();
  // k is captured by reference, so the row must outlive every use of the function. Rows of
  // kObjects do; a temporary ObjectKind might not.
  define(registry, k.id,
         [&k](ElementEntity &e) {
           sound(e, &ElementEntity::setEatSound, &ElementEntity::setEatSoundVolume, k.eat);
           sound(e, &ElementEntity::setEatSound2, &ElementEntity::setEatSound2Volume, k.eat2);
           e.setStatic(true);
           // Only the yellow snow has no body colour, so its entity keeps the colour it already
           // had and the tint below gives the yellow.
           if (k.body)
             e.setBodyColour(Colour(std::string(k.body)));
           if (k.second)
             e.setSecondColour(Colour(std::string(k.second)));
           // Applies to the yellow snow alone, with 0.33; a 0 must not reach the setter, as it
           // stands for the geometry file's value.
           if (k.coverage > 0)
             e.setCoverageFixed(k.coverage);
           // Tests the flag and not the components, so a row could ask for an explicit white.
           if (k.tint.set)
             e.setColour(Colour(k.tint.r, k.tint.g, k.tint.b, k.tint.a));
           e.setBlockImageA(k.picture);
           if (k.overlay)
             e.setBlockImageB(k.overlay);
         },
         passOver);
}

// Builds a moving kind from its row and its family. The order of work is prints, sounds,
// animation, motion, then colours and skeleton. There are no settings for after closing, so no eat
// rule is added here.
void defineMover(ElementEntityDefs &registry, const MovingKind &k) {
  define(registry, k.id,
         [&k](ElementEntity &e) {
           // A row's own value wins from 0 upwards. The snowmobile gets its 4, a skater gets 0,
           // and a row with -1 gets 3 if it is a vehicle and 2 otherwise, so the moose gets 2.
           e.setPrintKind(k.printKind >= 0 ? k.printKind : k.family == VEHICLE ? 3 : 2);
           if (k.biteAchievement)
             e.setHitAchievement(true);
           sound(e, &ElementEntity::setEatSound, &ElementEntity::setEatSoundVolume, k.eat);
           sound(e, &ElementEntity::setEatSound2, &ElementEntity::setEatSound2Volume, k.eat2);
           sound(e, &ElementEntity::setEatenSound, &ElementEntity::setEatenSoundVolume, k.eaten);
           if (k.attack)
             e.setSpecialSound(k.attack);
           sound(e, &ElementEntity::setLoopSound, &ElementEntity::setLoopSoundVolume, k.loop);
           if (k.shadowBounce)
             e.setBlockRange(true, 0.1);
           e.setWalkStyle(true, false);
           // Without this block the entity has no attack animation from here. Half a second and no
           // looping make each throw play once and stop.
           if (k.attackAnim) {
             AttackAnim *throwing = e.createAttackAnim();
             throwing->setDuration(0.5);
             throwing->setLoop(false);
           }
           e.setAnimationRateRange(k.animRate, k.animMin, k.animMax);
           // A positive row value comes first, then 0.5 for persons and 0.35 for creatures. The
           // lumberjack has 0 and gets 0.5, while the axe thrower's row asks for 0.35.
           if (k.family != VEHICLE)
             e.setSpinRate(k.rolling > 0 ? k.rolling : k.family == PERSON ? 0.5 : 0.35);
           if (k.colourizeKind)
             e.setColourizeKind(k.colourizeKind);
           // Side grip, steering by turning, and only vehicles turn faster
           // the faster they go.
           e.setGripNeedsFlag(true);
           e.setGripEnabled(true);
           // True for vehicles and false for the two walking families.
           e.setSteerFlag(k.family == VEHICLE);
           e.setFriction(0.0f);
           e.setDampingPairA(4);
           // Persons get twice the second damping value of creatures and vehicles; the first is 4
           // for all three families.
           e.setDampingPairB(k.family == PERSON ? 8 : 4);
           // The chosen pairs are 200 and 1200 for creatures and 300 and 6000 for persons.
           // Vehicles use their columns, so the snowmobile gets 200 and 1200 and a truck gets 0
           // for both.
           const double turnRate = k.family == CREATURE ? 200 : k.family == PERSON ? 300 : k.turnRate;
           const double turnAccel = k.family == CREATURE ? 1200 : k.family == PERSON ? 6000 : k.turnAccel;
           // For a truck's 0 both setters are skipped, which leaves the entity's own rate and
           // acceleration in place. Passing the 0 on would instead set a maximum turn rate of
           // nothing.
           if (turnRate > 0) {
             e.setMaxTurnRate(turnRate);
             e.setTurnAcceleration(turnAccel);
           }
           e.setBodyColour(Colour(std::string(k.body)));
           if (k.tint)
             e.setColour(Colour(std::string(k.tint)));
           // Looks the skeleton up by the row's name, which need not match the kind: the grizzly
           // uses "polar_bear" and both maple syrup trucks use "maple_truck".
           e.setSkeleton(catalogue::skeleton(k.skeleton), false);
         },
         Settings());
}

} // namespace

// Collects one step per row, sorts the steps and runs them, so nothing is registered until both
// tables have been read.
void ElementEntityDefs::buildHouseBases(ElementEntityDefs &registry) {
  // This changes state shared through the singleton, and the function does not put the earlier
  // world back. Code that runs afterwards and needs another world has to set it itself.
  EatenEntityDefs::getInstance()->setCurrentWorld(kWorld);
  // The two tables interleave: build by the kinds' own order.
  std::vector<std::pair<int, std::function<void()>>> steps;
  // Each step refers to the table row itself and not to a copy, and to the registry passed in. The
  // steps are run before this function returns, so both are still there.
  for (const ObjectKind &k : kObjects)
    steps.emplace_back(k.order, [&registry, &k] { defineObject(registry, k); });
  // These steps land behind all the object steps for now; the sort moves the hopping snowman from
  // here to between 31 and 33.
  for (const MovingKind &k : kMovers)
    steps.emplace_back(k.order, [&registry, &k] { defineMover(registry, k); });
  // Compares the order numbers alone, since the functions cannot be compared. They are all
  // distinct at present; if two were equal, the stable sort would keep the object row ahead of the
  // moving one, so the result would still be the same on every run.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const std::pair<int, std::function<void()>> &a,
                      const std::pair<int, std::function<void()>> &b) { return a.first < b.first; });
  // Running in ascending order also means that each counted or category row finds the kind it
  // joins already registered.
  for (const auto &step : steps)
    step.second();
}
