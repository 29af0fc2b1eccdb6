/*
 * Describes the office world's objects, vehicles and creatures as table rows and registers each
 * row as a definition. Three tables hold what stands, what drives and what walks or glides; a
 * builder for each turns a row into a settings callback, and define picks the registration call
 * from the row's Identity. The rival ball has no table and is written out by itself.
 * buildPaperclipBases gathers one step for each row, sorts the steps by order number and runs
 * them, so the registration sequence follows those numbers across all the tables.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "maths/Colour.h"

// The office world's kinds. Their order is their eatable-kind order, so the
// gallery and the saved totals rely on it: keep every row where it stands.
namespace {

// buildPaperclipVariants passes the same number as a literal, so a change here has to be made
// there too.
const int kWorld = 0;

// How a definition joins the kinds: a base kind has a category and an
// eatable kind of its own; a look variant takes its base's category and is
// an eatable kind of its own; a pointy kind is counted as its base kind.
enum Registration { BASE, LOOK, POINTY };

// A null name stands for no sound, written {nullptr, 1} in the rows, and its volume is then not
// read. That holds for a second bite and for a mover's fire sound; the first bite and a vehicle's
// loop are passed on unchecked, so a row must name them.
struct Sound {
  const char *name;
  float volume;
};

// Which of the last two fields matter depends on the registration: BASE rows leave both null, LOOK
// rows give a category and POINTY rows give both. define does not check them, so a row must fill
// what its registration needs.
struct Identity {
  const char *name;
  const char *displayKey;
  Registration registration;
  const char *category; // look and pointy kinds: the category they take
  const char *countedAs; // pointy kinds: the eatable kind they count as
};

// Channels run from 0 to 1. When set is false they are ignored and the entity's colour is left
// alone.
struct Tint {
  bool set;
  float r, g, b;
};

// The ones are not read, since set is false.
const Tint kNoTint = {false, 1, 1, 1};

// Every definition that never moves.
struct StillKind {
  // Place in the one sequence shared by all the tables and the rival ball. Numbers run from 1 to
  // 76 without a repeat; two equal ones would be built in an unspecified order, since the sort is
  // not stable.
  int order;
  Identity id;
  // A row gives either a picture, perhaps with an overlay, or a skeleton. look skips whatever is
  // null.
  const char *picture, *overlay, *skeleton;
  Sound bite, bite2;
  // Colours as six hex digits. body is required, because colours hands it on without a check;
  // second may be null.
  const char *body, *second;
  Tint tint;
  // One special setting at most for a row, since this is an enum and not a set of flags. The two
  // thresholds are applied inside the settings callback, while PASSIVE travels to define and
  // becomes a rule of its own there.
  enum Extra { NONE, PASSIVE, AREA_THRESHOLD, ALPHA_THRESHOLD } extra;
};

// Rows fill StillKind by position, so a new field goes at the end unless every row is changed with
// it. The numbers skipped here are used elsewhere: 52 to 55, 61 to 66, 68 and 69 by the vehicles,
// 70 to 75 by the movers and 76 by the rival ball.
const StillKind kStillKinds[] = {
    {1, {"paperclip_base", "paperclip_disp", BASE, nullptr, nullptr}, "paperclip", nullptr, nullptr, {"paperclip", 1}, {nullptr, 1}, "ffffff", nullptr, {true, 0.12f, 0.53f, 0.92f}, StillKind::NONE},
    {2, {"thumb_tack_base", "pushpin_disp", BASE, nullptr, nullptr}, "thumb_tack_base", "thumb_tack_highlight", nullptr, {"plasticsmall", 1}, {"verysmallmetal", 1}, "ffffff", "d9d9d9", {true, 1, 0.89f, 0.31f}, StillKind::NONE},
    {3, {"thumb_tack_pointy", "pushpin_disp", POINTY, "thumb_tack_base", "thumb_tack_base"}, "thumb_tack_base", "thumb_tack_highlight", nullptr, {"plasticsmall", 1}, {"verysmallmetal", 1}, "ffffff", "d9d9d9", kNoTint, StillKind::NONE},
    {4, {"paper_clamp_base", "binderclip_disp", BASE, nullptr, nullptr}, "paper_clamp", nullptr, nullptr, {"plasticcup", 0.5f}, {nullptr, 1}, "2b2b2b", "787878", kNoTint, StillKind::NONE},
    {5, {"calculator_base", "calculator_disp", BASE, nullptr, nullptr}, "calculator", nullptr, nullptr, {"plasticmedium", 1}, {nullptr, 1}, "2f6f9b", nullptr, kNoTint, StillKind::NONE},
    {6, {"pencil_base", "pencil_disp", BASE, nullptr, nullptr}, "pencil", nullptr, nullptr, {"woodsmall", 1}, {nullptr, 1}, "edaf1e", "c49952", kNoTint, StillKind::NONE},
    {7, {"staple_base", "staple_disp", BASE, nullptr, nullptr}, "staple", nullptr, nullptr, {"tinymetal", 1}, {nullptr, 1}, "555555", nullptr, kNoTint, StillKind::NONE},
    {8, {"staple_bent_base", "staple_bent_disp", BASE, nullptr, nullptr}, "staple_bent", nullptr, nullptr, {"tinymetal", 1}, {nullptr, 1}, "555555", nullptr, kNoTint, StillKind::NONE},
    {9, {"staple_strip_base", "staple_strip_disp", BASE, nullptr, nullptr}, "staple_strip", nullptr, nullptr, {"verysmallmetal", 1}, {nullptr, 1}, "555555", nullptr, kNoTint, StillKind::NONE},
    {10, {"stapler_base", "stapler_disp", BASE, nullptr, nullptr}, "stapler", nullptr, nullptr, {"stapler", 1}, {nullptr, 1}, "191919", "9ca4a7", kNoTint, StillKind::NONE},
    {11, {"scissors_base", "scissors_disp", BASE, nullptr, nullptr}, "scissors", nullptr, nullptr, {"scissors", 1}, {nullptr, 1}, "793e3e", "cacaca", kNoTint, StillKind::NONE},
    {12, {"scissors_pointy", "scissors_disp", POINTY, "scissors_base", "scissors_base"}, "scissors", nullptr, nullptr, {"scissors", 1}, {nullptr, 1}, "793e3e", "cacaca", kNoTint, StillKind::NONE},
    {13, {"crayon_base", "crayon_disp", BASE, nullptr, nullptr}, "crayon", nullptr, nullptr, {"tinysquish", 1}, {nullptr, 1}, "ffffff", nullptr, {true, 0.24f, 0.78f, 0.22f}, StillKind::NONE},
    {14, {"smartphone_base", "smartphone_disp", BASE, nullptr, nullptr}, "smartphone", nullptr, nullptr, {"metalglass", 0.9f}, {nullptr, 1}, "ad1719", "313131", kNoTint, StillKind::NONE},
    {15, {"eraser_base", "eraser_disp", BASE, nullptr, nullptr}, "eraser", nullptr, nullptr, {"tinysquish", 1}, {nullptr, 1}, "ffa4ac", nullptr, kNoTint, StillKind::NONE},
    {16, {"table_base", "table_disp", BASE, nullptr, nullptr}, "table", nullptr, nullptr, {"woodlarge", 1}, {nullptr, 1}, "b0927a", nullptr, kNoTint, StillKind::NONE},
    {17, {"table_var1_base", "table_disp", LOOK, "table_base", nullptr}, nullptr, nullptr, "table_var1", {"woodlarge", 1}, {nullptr, 1}, "b0927a", nullptr, kNoTint, StillKind::NONE},
    {18, {"table_var2_base", "table_disp", LOOK, "table_base", nullptr}, nullptr, nullptr, "table_var2", {"woodlarge", 1}, {nullptr, 1}, "b0927a", nullptr, kNoTint, StillKind::NONE},
    {19, {"table_var3_base", "table_disp", LOOK, "table_base", nullptr}, nullptr, nullptr, "table_var3", {"woodlarge", 1}, {nullptr, 1}, "b0927a", nullptr, kNoTint, StillKind::NONE},
    {20, {"lined_paper_base", "lined_paper_disp", BASE, nullptr, nullptr}, "lined_paper", nullptr, nullptr, {"paper", 1}, {nullptr, 1}, "effafe", nullptr, kNoTint, StillKind::PASSIVE},
    {21, {"graph_paper_base", "graph_paper_disp", BASE, nullptr, nullptr}, "graph_paper", nullptr, nullptr, {"paper", 1}, {nullptr, 1}, "effafe", nullptr, kNoTint, StillKind::PASSIVE},
    {22, {"office_chair_base", "office_chair_disp", BASE, nullptr, nullptr}, "office_chair", nullptr, nullptr, {"plasticimpactlarge", 1}, {nullptr, 1}, "6396b5", nullptr, kNoTint, StillKind::NONE},
    {23, {"staple_remover_base", "staple_remover_disp", BASE, nullptr, nullptr}, "staple_remover", nullptr, nullptr, {"popcan", 1}, {nullptr, 1}, "aeaeae", "464646", kNoTint, StillKind::NONE},
    // Steered round like the scissors, counted as a staple remover.
    {24, {"staple_remover_pointy", "staple_remover_disp", POINTY, "scissors_base", "staple_remover_base"}, "staple_remover", nullptr, nullptr, {"popcan", 1}, {nullptr, 1}, "aeaeae", "464646", kNoTint, StillKind::NONE},
    {25, {"computer_mouse_base", "computer_mouse_disp", BASE, nullptr, nullptr}, "computer_mouse", nullptr, nullptr, {"computermouse", 0.7f}, {nullptr, 1}, "7982a1", "3d435b", kNoTint, StillKind::NONE},
    {26, {"computer_keyboard_base", "computer_keyboard_disp", BASE, nullptr, nullptr}, "computer_keyboard", nullptr, nullptr, {"computerkeyboard", 1}, {nullptr, 1}, "6f6f6f", nullptr, kNoTint, StillKind::NONE},
    {27, {"paper_package_base", "paper_package_disp", BASE, nullptr, nullptr}, "paper_package", nullptr, nullptr, {"paper", 1}, {nullptr, 1}, "cb1b1e", "feffff", kNoTint, StillKind::NONE},
    {28, {"filing_box_base", "filing_box_disp", BASE, nullptr, nullptr}, "filing_box", nullptr, nullptr, {"cardboardbox", 1}, {nullptr, 1}, "e2dbb1", nullptr, kNoTint, StillKind::NONE},
    {29, {"filing_box_top_base", "filing_box_disp", BASE, nullptr, nullptr}, "filing_box_top", nullptr, nullptr, {"cardboardbox", 1}, {nullptr, 1}, "e2dbb1", nullptr, kNoTint, StillKind::NONE},
    {30, {"lcd_monitor_base", "lcd_monitor_disp", BASE, nullptr, nullptr}, "lcd_monitor", nullptr, nullptr, {"metalglass", 0.9f}, {nullptr, 1}, "898989", nullptr, kNoTint, StillKind::NONE},
    {31, {"dumpster_base", "dumpster_disp", BASE, nullptr, nullptr}, "dumpster", nullptr, nullptr, {"mediummetal", 1}, {nullptr, 1}, "3b5925", "545250", kNoTint, StillKind::NONE},
    {32, {"file_folder_base", "file_folder_disp", BASE, nullptr, nullptr}, "file_folder", nullptr, nullptr, {"paper", 1}, {nullptr, 1}, "dbbc79", nullptr, kNoTint, StillKind::PASSIVE},
    {33, {"photocopier_base", "photocopier_disp", BASE, nullptr, nullptr}, "photocopier", nullptr, nullptr, {"mediummetal", 1}, {"paper", 1}, "ababab", nullptr, kNoTint, StillKind::NONE},
    {34, {"printer_base", "printer_disp", BASE, nullptr, nullptr}, "printer", nullptr, nullptr, {"plasticlarge", 1}, {"paper", 1}, "383432", "9c9c9c", kNoTint, StillKind::NONE},
    {35, {"cubicle_wall_base", "cubicle_wall_disp", BASE, nullptr, nullptr}, "cubicle_wall", nullptr, nullptr, {"smallmetal", 0.6f}, {"rip", 1}, "d9c6b7", "8e8578", kNoTint, StillKind::AREA_THRESHOLD},
    {36, {"edible_wall2_base", "edible_wall_disp", BASE, nullptr, nullptr}, "edible_wall", nullptr, nullptr, {"tree", 1}, {nullptr, 1}, "69583f", "8f8d88", kNoTint, StillKind::NONE},
    {37, {"laptop_base", "laptop_disp", BASE, nullptr, nullptr}, "laptop", nullptr, nullptr, {"metalglass", 0.9f}, {nullptr, 1}, "b0b0b0", "232323", kNoTint, StillKind::NONE},
    {38, {"pen_base", "pen_disp", BASE, nullptr, nullptr}, "pen", nullptr, nullptr, {"plasticmedium", 1}, {nullptr, 1}, "3f5492", nullptr, kNoTint, StillKind::NONE},
    {39, {"paperclip_container_base", "paperclip_container_disp", BASE, nullptr, nullptr}, "paperclip_container", nullptr, nullptr, {"plasticcup", 0.8f}, {nullptr, 1}, "ece9e1", "404040", kNoTint, StillKind::ALPHA_THRESHOLD},
    {40, {"marker_base", "marker_disp", BASE, nullptr, nullptr}, "marker", nullptr, nullptr, {"plasticmedium", 1}, {nullptr, 1}, "ffffff", nullptr, {true, 0.58f, 0.54f, 1}, StillKind::NONE},
    {41, {"highlighter_base", "highlighter_disp", BASE, nullptr, nullptr}, "highlighter", nullptr, nullptr, {"plasticsmall", 1}, {nullptr, 1}, "ffff64", nullptr, kNoTint, StillKind::NONE},
    {42, {"fountain_pen_base", "fountain_pen_disp", BASE, nullptr, nullptr}, "fountain_pen", nullptr, nullptr, {"verysmallmetal", 1}, {nullptr, 1}, "282e71", nullptr, kNoTint, StillKind::NONE},
    {43, {"bike_rack_base", "bike_rack_disp", BASE, nullptr, nullptr}, "bike_rack", nullptr, nullptr, {"mediummetal", 1}, {nullptr, 1}, "959595", nullptr, kNoTint, StillKind::NONE},
    {44, {"cardboard_box_base", "cardboard_box_disp", BASE, nullptr, nullptr}, "cardboard_box", nullptr, nullptr, {"cardboardbox", 1}, {nullptr, 1}, "876e58", nullptr, kNoTint, StillKind::NONE},
    {45, {"shipping_palette_base", "shipping_pallet_disp", BASE, nullptr, nullptr}, "shipping_palette", nullptr, nullptr, {"woodlarge", 1}, {nullptr, 1}, "a2967b", nullptr, kNoTint, StillKind::NONE},
    {46, {"shipping_pa_box1", "shipping_pallet_disp", LOOK, "shipping_palette_base", nullptr}, nullptr, nullptr, "shipping_pa_box1", {"woodlarge", 1}, {"cardboardbox", 1}, "a2967b", nullptr, kNoTint, StillKind::NONE},
    {47, {"warehouse_shelves_base", "warehouse_shelves_disp", BASE, nullptr, nullptr}, "warehouse_shelves", nullptr, nullptr, {"mediummetal", 1}, {nullptr, 1}, "b02722", "596a83", kNoTint, StillKind::NONE},
    {48, {"warehouse_shel1_base", "warehouse_shelves_disp", LOOK, "warehouse_shelves_base", nullptr}, nullptr, nullptr, "warehouse_shel1", {"mediummetal", 1}, {"cardboardbox", 1}, "b02722", "596a83", kNoTint, StillKind::NONE},
    {49, {"pc_tree_base", "deciduous_tree_disp", BASE, nullptr, nullptr}, "pc_tree", nullptr, nullptr, {"tree", 0.8f}, {nullptr, 1}, "5e771d", nullptr, kNoTint, StillKind::NONE},
    {50, {"pinetree_base", "pine_tree_disp", BASE, nullptr, nullptr}, "pinetree", nullptr, nullptr, {"tree", 0.8f}, {nullptr, 1}, "275c18", nullptr, kNoTint, StillKind::NONE},
    {51, {"pc_bush_base", "pc_bush_disp", BASE, nullptr, nullptr}, "pc_bush", nullptr, nullptr, {"bush", 1}, {nullptr, 1}, "718e21", nullptr, kNoTint, StillKind::NONE},
    {56, {"warehouse_base", "warehouse_disp", BASE, nullptr, nullptr}, "warehouse", nullptr, nullptr, {"stonea", 0.7f}, {"hugemetal", 0.6f}, "939393", nullptr, kNoTint, StillKind::NONE},
    {57, {"factory_base", "factory_disp", BASE, nullptr, nullptr}, "factory", nullptr, nullptr, {"stonea", 0.7f}, {"hugemetal", 0.6f}, "808080", nullptr, kNoTint, StillKind::NONE},
    {58, {"parking_bumper_base", "parking_bumper_disp", BASE, nullptr, nullptr}, "parking_bumper", nullptr, nullptr, {"stonesmalla", 1}, {nullptr, 1}, "3d3d3d", "e7b024", kNoTint, StillKind::NONE},
    {59, {"waste_basket_base", "waste_basket_disp", BASE, nullptr, nullptr}, "waste_basket", nullptr, nullptr, {"bucket", 0.9f}, {nullptr, 1}, "646464", nullptr, kNoTint, StillKind::NONE},
    {60, {"potted_plant_base", "potted_plant_disp", BASE, nullptr, nullptr}, "potted_plant", nullptr, nullptr, {"bush", 0.8f}, {"clay", 0.8f}, "73911b", "56471c", kNoTint, StillKind::NONE},
    // A trailer stands: only the cab drives.
    {67, {"semi_trailer_base", "semi_trailer_disp", BASE, nullptr, nullptr}, "semi_trailer", nullptr, nullptr, {"metalcrunch", 0.9f}, {nullptr, 1}, "ffffff", nullptr, kNoTint, StillKind::NONE},
};

// The road vehicles: heading steering, and a loop sound while they run.
struct Vehicle {
  // Drawn from the same numbering as the still kinds, so a new vehicle needs a number that no
  // other table uses.
  int order;
  Identity id;
  const char *picture, *overlay, *skeleton;
  Sound loop;
  // False in the two forklift rows and true in the rest; steering passes it to setSteerFlag.
  bool carSteering;
  const char *body;
  Tint tint;
  bool walks; // the semi truck's wheels turn with the walk animation
};

// A pointy row repeats its base's pictures, skeleton and loop sound, because defineVehicle reads
// one row and looks at no other. A change to a vehicle's looks or sound has to be made in both
// rows.
const Vehicle kVehicles[] = {
    {52, {"cube_truck_base", "cube_truck_disp", BASE, nullptr, nullptr}, "cube_truck", nullptr, nullptr, {"smallboat", 0.4f}, true, "ffffff", kNoTint, false},
    {53, {"cube_truck_pointy", "cube_truck_disp", POINTY, "cube_truck_base", "cube_truck_base"}, "cube_truck", nullptr, nullptr, {"smallboat", 0.4f}, true, "ffffff", kNoTint, false},
    {54, {"forklift_base", "forklift_disp", BASE, nullptr, nullptr}, "forklift", nullptr, nullptr, {"forkliftloop", 0.8f}, false, "3f506e", kNoTint, false},
    {55, {"forklift_stacked1_base", "forklift_disp", LOOK, "forklift_base", nullptr}, nullptr, nullptr, "forklift_stacked_1", {"forkliftloop", 0.8f}, false, "3f506e", kNoTint, false},
    {61, {"pc_car_base", "pc_car_disp", BASE, nullptr, nullptr}, "pc_car_base", "pc_car_top", nullptr, {"carloop1", 0.6f}, true, "ffffff", {true, 0.811f, 0.06f, 0.06f}, false},
    {62, {"pc_car_pointy", "pc_car_disp", POINTY, "pc_car_base", "pc_car_base"}, "pc_car_base", "pc_car_top", nullptr, {"carloop1", 0.6f}, true, "ffffff", kNoTint, false},
    // The pickup shows the car's display name.
    {63, {"pickup_truck_base", "pc_car_disp", BASE, nullptr, nullptr}, "pickup_truck_base", "pickup_truck_top", nullptr, {"carloop1", 0.6f}, true, "ffffff", kNoTint, false},
    {64, {"pickup_truck_pointy", "pc_car_disp", POINTY, "pickup_truck_base", "pickup_truck_base"}, "pickup_truck_base", "pickup_truck_top", nullptr, {"carloop1", 0.6f}, true, "ffffff", kNoTint, false},
    {65, {"semi_cab_base", "semi_cab_disp", BASE, nullptr, nullptr}, "semi_cab_base", "semi_cab_top", nullptr, {"mediumboat", 0.4f}, true, "ffffff", kNoTint, false},
    {66, {"semi_cab_pointy", "semi_cab_disp", POINTY, "semi_cab_base", "semi_cab_base"}, "semi_cab_base", "semi_cab_top", nullptr, {"mediumboat", 0.4f}, true, "ffffff", kNoTint, false},
    {68, {"semi_truck_base", "semi_truck_disp", BASE, nullptr, nullptr}, nullptr, nullptr, "semi_truck", {"mediumboat", 0.4f}, true, "ffffff", kNoTint, true},
    {69, {"semi_truck_pointy", "semi_truck_disp", POINTY, "semi_truck_base", "semi_truck_base"}, nullptr, nullptr, "semi_truck", {"mediumboat", 0.4f}, true, "ffffff", kNoTint, true},
};

// The creatures walk on their skeletons; the paper airplane glides.
struct Mover {
  // Continues the shared numbering after the last vehicle, from 70 to 75.
  int order;
  Identity id;
  const char *picture, *skeleton;
  Sound bite;
  // Null leaves the eaten sound unset. The hamster and the paper airplane are the two rows that
  // give one.
  const char *eaten;
  // Given for the airplane alone; the creatures have a null name, which skips both of its setters.
  Sound fire;
  // Damping goes to setDampingPairA and setDampingPairB in this order. The turn pair is a starting
  // point that many level variants replace: a hamster's 200 and 1200 become 400 and 2000 in
  // several of them.
  double linearDamping, angularDamping, turnSpeed, turnAcceleration;
  bool walks;
  // Read when walks is true, so the zeros in the airplane's row have no effect.
  double walkRate, walkMin, walkMax;
  const char *body, *second;
  // Passed on for every mover, 0 included, whereas a vehicle is given one just when it walks.
  int colourizeKind;
};

// Positional like the tables above. Creatures have a skeleton and no picture, the airplane a
// picture and no skeleton.
const Mover kMovers[] = {
    {70, {"office_worker_base", "office_worker_disp", BASE, nullptr, nullptr}, nullptr, "office_worker", {"death", 1}, nullptr, {nullptr, 1}, 4, 8, 300, 6000, true, 0.5, 0.1, 5, "ffffff", "4c4c4c", 1},
    {71, {"security_guard_base", "security_guard_disp", BASE, nullptr, nullptr}, nullptr, "security_guard", {"death", 1}, nullptr, {nullptr, 1}, 4, 8, 300, 6000, true, 0.4, 0.1, 5, "3e57a1", "2b3155", 2},
    {72, {"hamster_base", "hamster_disp", BASE, nullptr, nullptr}, nullptr, "hamster", {"mouse", 1}, "mouse", {nullptr, 1}, 4, 4, 200, 1200, true, 1.3, 0.1, 5, "b27f48", nullptr, 0},
    {73, {"guinea_pig_base", "guinea_pig_disp", BASE, nullptr, nullptr}, nullptr, "guinea_pig", {"guineapig", 1}, nullptr, {nullptr, 1}, 4, 4, 200, 1200, true, 1.8, 0.1, 5, "614424", "fff5ec", 0},
    {74, {"pc_ant_base", "pc_ant_disp", BASE, nullptr, nullptr}, nullptr, "pc_ant", {"crunchsquish", 0.8f}, nullptr, {nullptr, 1}, 4, 4, 200, 1200, true, 3, 0.5, 10, "4B4032", nullptr, 0},
    {75, {"paper_airplane_base", "paper_airplane_disp", BASE, nullptr, nullptr}, "paper_airplane", nullptr, {"paper", 1}, "paper", {"paperairplanebullet", 0.7f}, 4, 4, 200, 1200, false, 0, 0, 0, "eeeeee", nullptr, 0},
};

using catalogue::Settings;

// Sets the sounds of being eaten for all three table builders. With no second name neither of the
// second setters is called, so the entity keeps its defaults for them.
void bite(ElementEntity &e, const Sound &first, const Sound &second) {
  e.setEatSound(first.name);
  e.setEatSoundVolume(first.volume);
  if (second.name) {
    e.setEatSound2(second.name);
    e.setEatSound2Volume(second.volume);
  }
}

// body must not be null, for it goes straight into Colour. A null second leaves the entity's
// second colour as it was.
void colours(ElementEntity &e, const char *body, const char *second) {
  e.setBodyColour(Colour(body));
  if (second)
    e.setSecondColour(Colour(second));
}

// Alpha is fixed at 1, so a row can change the colour but not the opacity.
void tint(ElementEntity &e, const Tint &t) {
  if (t.set)
    e.setColour(Colour(t.r, t.g, t.b, 1.0f));
}

// A picture (with an untinted overlay) or a skeleton; a name the assets lack
// gives none, and the kind is built all the same.
void look(ElementEntity &e, const char *picture, const char *overlay, const char *skeleton) {
  if (picture)
    e.setBlockImageA(picture);
  if (overlay)
    e.setBlockImageB(overlay);
  // The parameter hides the catalogue function of the same name, so the call needs its prefix.
  if (skeleton)
    e.setSkeleton(catalogue::skeleton(skeleton), false);
}

// Heading steering of everything that moves by itself.
void steering(ElementEntity &e, bool carSteering) {
  e.setGripEnabled(true);
  // The one setting that differs between callers: true for the airplane and for the vehicles apart
  // from the forklifts, false for the forklifts and the creatures.
  e.setSteerFlag(carSteering);
  e.setGripNeedsFlag(true);
  e.setFriction(0.0f);
}

// Movers bring their rates from the row, such as 1.3 between 0.1 and 5 for the hamster; the semi
// trucks pass fixed ones.
void walking(ElementEntity &e, double rate, double minimum, double maximum) {
  e.setWalkStyle(true);
  e.setWalkInWater(false);
  e.setAnimationRateRange(rate, minimum, maximum);
}

// Base kinds have a category of their own; look variants and pointy kinds
// take another kind's.
void define(ElementEntityDefs &registry, const Identity &id, const Settings &settings,
            bool passive = false) {
  // The papers' rule comes after the definition is closed.
  const Settings rule = passive ? Settings([](ElementEntity &e) {
    // Applies to any kind of any size, on the body list. This is why level variants can leave the
    // papers out of what they steer round.
    e.addEatRuleSimple(catalogue::ALL, catalogue::PASS_THROUGH, catalogue::BODY);
  })
                                : Settings();
  // A BASE identity's category and countedAs are not used. For the others the two may differ:
  // staple_remover_pointy passes scissors_base as its category and staple_remover_base as the kind
  // it counts as.
  if (id.registration == BASE)
    catalogue::addBase(registry, id.name, id.displayKey, 2, settings, rule);
  else
    catalogue::addSecondKind(registry, id.name, id.category, id.registration == POINTY ? id.countedAs : "",
                             id.displayKey, 2, settings, rule);
}

// The callback holds the row by reference. The rows are constants with static lifetime, so the
// reference stays good however long the callback is kept; defineVehicle and defineMover rely on
// the same thing, and a row built on the stack would break it.
void defineStill(ElementEntityDefs &registry, const StillKind &k) {
  define(
      registry, k.id,
      [&k](ElementEntity &e) {
        bite(e, k.bite, k.bite2);
        colours(e, k.body, k.second);
        tint(e, k.tint);
        // Set for the whole table, so a kind that has to move belongs in one of the other two
        // tables.
        e.setStatic(true);
        // Used by cubicle_wall_base alone; the alpha threshold below is used by
        // paperclip_container_base alone.
        if (k.extra == StillKind::AREA_THRESHOLD)
          e.setAreaThreshold(3000);
        if (k.extra == StillKind::ALPHA_THRESHOLD)
          e.setCoverageAlphaThreshold(40);
        look(e, k.picture, k.overlay, k.skeleton);
      },
      k.extra == StillKind::PASSIVE);
}

// The bite sound, damping and turn values are fixed here for every vehicle, so a row holds just
// what differs from one vehicle to the next.
void defineVehicle(ElementEntityDefs &registry, const Vehicle &k) {
  define(registry, k.id, [&k](ElementEntity &e) {
    bite(e, {"metalcrunch", 0.9f}, {nullptr, 1});
    e.setLoopSound(k.loop.name);
    e.setLoopSoundVolume(k.loop.volume);
    // Vehicles have no second colour field, hence the null.
    colours(e, k.body, nullptr);
    tint(e, k.tint);
    steering(e, k.carSteering);
    // The damping of 4 and the turn values of 200 and 1200 match what the hamster, guinea pig, ant
    // and airplane rows hold. The parked vehicles of the chase level raise this damping to 6.
    e.setDampingPairA(4);
    e.setDampingPairB(4);
    e.setMaxTurnRate(200);
    e.setTurnAcceleration(1200);
    // walks decides two things: the animation, at rate 1 between 0.5 and 2, and colourize kind 3.
    // A level variant of the semi truck starts from that kind unless it sets another.
    if (k.walks) {
      walking(e, 1, 0.5, 2);
      e.setColourizeKind(3);
    }
    look(e, k.picture, k.overlay, k.skeleton);
  });
}

// Works as defineVehicle does, but takes damping, turning and walk rates from the row, since they
// differ between the people and the small animals.
void defineMover(ElementEntityDefs &registry, const Mover &k) {
  define(registry, k.id, [&k](ElementEntity &e) {
    // Movers have one bite sound, so the second is passed as a null name and skipped.
    bite(e, k.bite, {nullptr, 1});
    if (k.eaten)
      e.setEatenSound(k.eaten);
    // One check covers both calls, so the volume is not set without a name.
    if (k.fire.name) {
      e.setSpecialSound(k.fire.name);
      e.setBlockSoundValue(k.fire.volume);
    }
    colours(e, k.body, k.second);
    e.setColourizeKind(k.colourizeKind);
    // Creatures turn on the spot; the airplane flies round a circle.
    steering(e, !k.walks);
    e.setDampingPairA(k.linearDamping);
    e.setDampingPairB(k.angularDamping);
    e.setMaxTurnRate(k.turnSpeed);
    e.setTurnAcceleration(k.turnAcceleration);
    // The walk settings and the spin rate go together; the airplane gets neither.
    if (k.walks) {
      walking(e, k.walkRate, k.walkMin, k.walkMax);
      e.setSpinRate(0.35);
    }
    // No mover has an overlay, so null is passed and look skips it.
    look(e, k.picture, nullptr, k.skeleton);
  });
}

// The rival ball: grows like the player's and draws a third eye.
void defineEnemyBall(ElementEntityDefs &registry) {
  // The Identity is a temporary that lives until define returns. The callback captures nothing, so
  // it does not depend on it.
  define(registry, {"paperclipball_enemy_base", "paperclipball_disp", BASE, nullptr, nullptr},
         [](ElementEntity &e) {
           e.setSwallowThroughMouth(0);
           e.setMoveModePaperclipBall();
           // Set directly and not through bite, so no volume is given for either sound and the
           // entity's own defaults stand.
           e.setEatSound("papercliphurt");
           e.setEatenSound("papercliphurt");
           colours(e, "ffffff", nullptr);
           VisualRepPaperclipBall *ball = new VisualRepPaperclipBall();
           // The entity is handed the new ball before the eyes are set through the same pointer,
           // so the ball has to stay alive across this call. Nothing here deletes it.
           e.addVisualRep(ball);
           ball->setThreeEyes(true);
         });
}

} // namespace

// Works in two passes: the loops just collect closures, and no definition is registered until the
// sorted steps run at the end.
void ElementEntityDefs::buildPaperclipBases(ElementEntityDefs &registry) {
  // This is shared state on a singleton, so it is set before the first definition is registered,
  // as the medieval builder also does.
  EatenEntityDefs::getInstance()->setCurrentWorld(kWorld);
  // The groups interleave: build by the kinds' own order.
  std::vector<std::pair<int, std::function<void()>>> steps;
  // k refers to the array element itself, so capturing it by reference stays valid after the loop
  // moves on. Looping over copies would leave the closures pointing at a dead variable.
  for (const StillKind &k : kStillKinds)
    steps.emplace_back(k.order, [&registry, &k] { defineStill(registry, k); });
  for (const Vehicle &k : kVehicles)
    steps.emplace_back(k.order, [&registry, &k] { defineVehicle(registry, k); });
  for (const Mover &k : kMovers)
    steps.emplace_back(k.order, [&registry, &k] { defineMover(registry, k); });
  // One past the last mover, 75, so the rival ball is registered last.
  steps.emplace_back(76, [&registry] { defineEnemyBall(registry); });
  // The comparison looks at the numbers alone, because std::function has no ordering and the
  // default comparison of pairs would not compile. After sorting, forklift_stacked1_base with 55
  // runs right before warehouse_base with 56, though they come from different tables.
  std::sort(steps.begin(), steps.end(),
            [](const std::pair<int, std::function<void()>> &a,
               const std::pair<int, std::function<void()>> &b) { return a.first < b.first; });
  // The closures refer to registry and the rows, and they are all run and dropped before this
  // function returns.
  for (const auto &step : steps)
    step.second();
}
