/*
 * Defines the medieval world's base kinds from two constant tables, one of still objects and one
 * of creatures. Each row is turned into a registration by a define function, which passes the
 * catalogue a callback that applies the row's sounds, colours and picture or skeleton to the new
 * entity. Creatures also get a walking scheme and a motion set, with a few exceptions picked out
 * by name. The builder at the end selects the world, then walks the objects and after them the
 * creatures, so table position decides registration order.
 */
#include <string>

#include "catalogue/CatalogueSupport.h"
#include "catalogue/WalkSchemes.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/AttackAnim.h"
#include "maths/Colour.h"

// The medieval world's base kinds. Their order is their eatable-kind order,
// which the gallery and the saved totals rely on: keep every row where it
// stands.
namespace {

using catalogue::Settings;

const int kWorld = 4;
// Objects and creatures alike are registered with this class, whatever their form.
const int kBehaviourClass = 2;
// The rectangular table's kind, which its look-alikes join.
const char *const kTable = "table_rectangular_base";

// A volume of exactly 1 means that no volume is set, so the entity keeps the one it has.
struct Sound {
  const char *name; // null: none
  float volume;
};

// Its volume is never read, since a null name ends the work first.
const Sound kNone = {nullptr, 1.0f};

// OWN: a category and an eatable kind of its own. COUNTED: its own
// category, counted as the table. CATEGORY: the table's category, an
// eatable kind of its own.
enum Form { OWN, COUNTED, CATEGORY };

// The still things: static bodies with a picture or a skeleton.
struct ObjectKind {
  // The display key needn't be unique: the table's look-alikes share one, as do the castle turrets
  // and their roofs.
  const char *name, *displayKey;
  Sound eat, eat2;
  const char *body, *second; // second null: none
  const char *picture;       // an image, or a skeleton when isSkeleton
  bool isSkeleton;
  Form form;
};

// The table's own row has to stay ahead of the four look-alikes that refer to it by name, so that
// it is registered when they join it. As an example of a full row, the mushroom has one eating
// sound at normal volume, a red body colour, a pale second colour, an image and its own category
// and kind. New rows belong where they don't shift the ones already counted.
const ObjectKind kObjects[] = {
    {"barrel_base", "barrel_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "barrel", false, OWN},
    {"bean_base", "bean_disp", {"tinysquish", 1.0f}, kNone, "7e903b", nullptr, "bean", false, OWN},
    {"bread_base", "bread_disp", {"bread", 1.0f}, kNone, "7e5f35", nullptr, "bread", false, OWN},
    {"candle_base", "candle_disp", {"tinysquish", 1.0f}, kNone, "d8d4a9", nullptr, "candle", false, OWN},
    {"coin_purse_base", "coin_purse_disp", {"coins", 1.0f}, kNone, "5d598a", nullptr, "coin_purse", false, OWN},
    {"copper_coin_base", "copper_coin_disp", {"coin", 1.0f}, kNone, "c49275", nullptr, "copper_coin", false, OWN},
    {"crown_base", "crown_disp", {"smallmetal", 1.0f}, kNone, "b09631", nullptr, "crown", false, OWN},
    {"gem_base", "gem_disp", {"stonesmalla", 1.0f}, kNone, "dbdbdb", nullptr, "gem", false, OWN},
    {"gold_coin_base", "gold_coin_disp", {"coin", 1.0f}, kNone, "ebc32d", nullptr, "gold_coin", false, OWN},
    {"helm_base", "helm_disp", {"smallmetal", 0.8f}, kNone, "8d8d8d", nullptr, "helm", false, OWN},
    {"mushroom_base", "mushroom_disp", {"tinysquish", 1.0f}, kNone, "c5250d", "e1dcd3", "mushroom", false, OWN},
    {"porridge_base", "porridge_disp", {"largesquish", 1.0f}, kNone, "d8af4c", "bb7435", "porridge", false, OWN},
    {"silver_coin_base", "silver_coin_disp", {"coin", 1.0f}, kNone, "a1a1a1", nullptr, "silver_coin", false, OWN},
    {"sword_base", "sword_disp", {"sword", 1.0f}, kNone, "9a9a9a", nullptr, "sword", false, OWN},
    {"wheat_grain_base", "wheat_grain_disp", {"crunch", 1.0f}, kNone, "dec471", nullptr, "wheat_grain", false, OWN},
    {"wheat_head_base", "wheat_head_disp", {"bread", 1.0f}, kNone, "d7b356", nullptr, "wheat_head", false, OWN},
    {"leg_of_mutton_base", "leg_of_mutton_disp", {"crunchsquish", 1.0f}, kNone, "814928", nullptr, "leg_of_mutton", false, OWN},
    {"medieval_cup_base", "medieval_cup_disp", {"solidmetal", 1.0f}, kNone, "898989", nullptr, "medieval_cup", false, OWN},
    {"medieval_knife_base", "medieval_knife_disp", {"sword", 1.0f}, kNone, "7f7f7f", "aaa492", "medieval_knife", false, OWN},
    {"medieval_plate_base", "medieval_plate_disp", {"woodsmall", 1.0f}, kNone, "ac6b30", nullptr, "medieval_plate", false, OWN},
    {"medieval_spoon_base", "medieval_spoon_disp", {"woodsmall", 1.0f}, kNone, "ac6b30", nullptr, "medieval_spoon", false, OWN},
    {"parsnip_base", "parsnip_disp", {"crunch", 1.0f}, kNone, "bdab80", nullptr, "parsnip", false, OWN},
    {"quail_egg_base", "quail_egg_disp", {"crunch", 1.0f}, kNone, "c1a087", nullptr, "quail_egg", false, OWN},
    {"quail_egg_broken_1_base", "quail_egg_broken_disp", {"crunch", 1.0f}, kNone, "c1a087", nullptr, "quail_egg_broken_1", false, OWN},
    {"table_rectangular_base", "table_rectangular_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "table_rectangular", false, OWN},
    {"table_rectangular_shadblend_base", "table_rectangular_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "table_rectangular", false, COUNTED},
    {"table_rect_var1_base", "table_rectangular_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "table_rect_var1", true, CATEGORY},
    {"table_rect_var2_base", "table_rectangular_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "table_rect_var2", true, CATEGORY},
    {"table_rect_var3_base", "table_rectangular_disp", {"woodlarge", 1.0f}, kNone, "7b6558", nullptr, "table_rect_var3", true, CATEGORY},
    {"breadcrumb_base", "breadcrumb_disp", {"bread", 1.0f}, kNone, "a08560", nullptr, "breadcrumb", false, OWN},
    {"castle_door_base", "castle_door_disp", {"woodlarge", 1.0f}, kNone, "594330", nullptr, "castle_door", true, OWN},
    {"castle_keep_base", "castle_keep_disp", {"stonea", 1.0f}, {"metalcrunch", 0.7f}, "3b3e5c", nullptr, "castle_keep", false, OWN},
    {"castle_turret_base", "castle_turret_disp", {"stonea", 1.0f}, kNone, "bfb286", nullptr, "castle_turret", false, OWN},
    {"castle_turret_2_base", "castle_turret_disp", {"stonea", 1.0f}, kNone, "bfb286", nullptr, "castle_turret_2", false, OWN},
    {"castle_turret_roof_base", "castle_turret_disp", {"stonea", 1.0f}, kNone, "3b3e5c", nullptr, "castle_turret_roof", false, OWN},
    {"castle_turret_2_roof_base", "castle_turret_disp", {"stonea", 1.0f}, kNone, "3c3f5d", nullptr, "castle_turret_2_roof", false, OWN},
    {"medieval_wall_2_base", "medieval_wall_disp", {"stonea", 1.0f}, kNone, "b0a274", nullptr, "medieval_wall_2", false, OWN},
    {"medieval_wall_long_base", "medieval_wall_disp", {"stonea", 1.0f}, kNone, "b0a274", nullptr, "medieval_wall_long", false, OWN},
    {"peasant_house_base", "peasant_house_disp", {"woodlarge", 1.0f}, {"woodsmall", 1.0f}, "6f482a", nullptr, "peasant_house", false, OWN},
    {"peasant_house_group_base", "peasant_house_group_disp", {"woodlarge", 1.0f}, {"tree", 0.5f}, "6f482a", nullptr, "peasant_house_group", false, OWN},
    {"hay_bale_base", "med_hay_bale_disp", {"woodsmall", 1.0f}, kNone, "c3ae7a", nullptr, "hay_bale", false, OWN},
    {"hay_stack_base", "hay_stack_disp", {"woodsmall", 1.0f}, kNone, "c3ae7a", nullptr, "hay_stack", false, OWN},
    {"pile_of_gold_base", "pile_of_gold_disp", {"coins", 1.0f}, kNone, "ebc32d", nullptr, "pile_of_gold", false, OWN},
    {"tree_group_base", "tree_group_disp", {"tree", 0.8f}, kNone, "275c18", nullptr, "tree_group", false, OWN},
    {"me_tree_base", "deciduous_tree_disp", {"tree", 0.8f}, kNone, "4f7c23", nullptr, "me_tree", false, OWN},
    {"me_pinetree_base", "pine_tree_disp", {"tree", 0.8f}, kNone, "345422", nullptr, "me_pinetree", false, OWN},
    {"me_bush_base", "pc_bush_disp", {"bush", 1.0f}, kNone, "6b8c4c", nullptr, "me_bush", false, OWN},
};

// WALK reads the walk rate alone; RUN also reads the speed to run from and the run rate.
enum Scheme { WALK, RUN };
// Picks the motion set and nothing else. It isn't a statement about the figure: the crossbow man
// and the mounted knights use the animal set.
enum Motion { ANIMAL, PEOPLE };

// One row per creature. The pointers refer to string literals, so a row owns nothing and can be
// read by reference for as long as the program runs.
struct CreatureKind {
  const char *name, *displayKey, *skeleton;
  Sound eat, eat2, eaten, eaten2;
  // Becomes the entity's special sound, used by the kinds that shoot: the dragon, the unicorn and
  // the crossbow man.
  const char *fire; // null: none
  const char *body, *second;
  // Kinds may share a number, as the knight with a sword and the one without both have 15.
  int colourizeKind; // 0: none
  Scheme scheme;
  catalogue::WalkRate walk;
  double runFrom; // walk/run scheme only
  catalogue::WalkRate run;
  double spinRate;
  Motion motion;
};

// Rows with WALK fill the run fields with zeros, which are never read. The squirrel shows the
// other scheme: a walk rate starting with 3.2, then from 1.5 on a run rate starting with 0.6. The
// two sheep share a skeleton and a body colour and are told apart by name when they are defined.
// These rows follow the objects in the kind order, so a row added to the objects moves all of
// them.
const CreatureKind kCreatures[] = {
    {"bedbug_base", "bedbug_disp", "bedbug", {"crunchsquish", 0.8f}, kNone, kNone, kNone, nullptr, "725143", nullptr, 0, WALK, {2, 0.5, 5}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"lice_base", "lice_disp", "lice", {"crunchsquish", 1.0f}, kNone, kNone, kNone, nullptr, "d8a48f", nullptr, 0, WALK, {3.5, 0.5, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"flea_base", "flea_disp", "flea", {"crunchsquish", 1.0f}, kNone, kNone, kNone, nullptr, "667549", nullptr, 0, RUN, {2.1, 0.01, 20}, 2.5, {0.3, 0.01, 20}, 0.15, ANIMAL},
    {"badger_base", "badger_disp", "badger", {"badger", 1.0f}, kNone, {"badger", 1.0f}, kNone, nullptr, "7c7c7c", nullptr, 0, WALK, {1, 0.4, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"hedgehog_base", "hedgehog_disp", "hedgehog", {"squish", 1.0f}, kNone, {"squish", 1.0f}, kNone, nullptr, "524338", nullptr, 0, WALK, {2, 0.5, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"me_sheep_base", "sheep_disp", "me_sheep", {"sheep", 1.0f}, kNone, {"sheep", 1.0f}, kNone, nullptr, "ddcfb4", nullptr, 0, WALK, {1.1, 0.5, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"me_blacksheep_base", "blacksheep_disp", "me_sheep", {"sheep", 1.0f}, kNone, {"sheep", 1.0f}, kNone, nullptr, "ddcfb4", nullptr, 0, WALK, {1.1, 0.5, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"quail_chick_base", "quail_chick_disp", "quail_chick", {"chick", 0.9f}, kNone, {"chick", 0.9f}, kNone, nullptr, "c9b173", nullptr, 0, WALK, {0.5, 0.1, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"squirrel_base", "squirrel_disp", "squirrel", {"squirrel", 1.0f}, kNone, {"squirrel", 1.0f}, kNone, nullptr, "864828", nullptr, 0, RUN, {3.2, 0.01, 20}, 1.5, {0.6, 0.01, 20}, 0.15, ANIMAL},
    {"dragon_npc_base", "dragon_npc_disp", "dragon_npc", {"dinosmallcarna", 1.0f}, kNone, {"dinosmallcarna", 1.0f}, kNone, "dragonshoot", "ad1920", nullptr, 0, WALK, {0.6, 0.05, 10}, 0, {0, 0, 0}, 0.35, ANIMAL},
    {"unicorn_base", "unicorn_disp", "unicorn", {"horse", 1.0f}, kNone, {"horse", 1.0f}, kNone, "unicornvomit", "ffffff", nullptr, 0, RUN, {0.7, 0.01, 20}, 1.5, {0.7, 0.01, 20}, 0.35, ANIMAL},
    {"jousting_knight_base", "horseback_knight_disp", "jousting_knight", {"death", 1.0f}, {"horse", 1.0f}, kNone, kNone, nullptr, "b3afb5", nullptr, 0, RUN, {0.5, 0.01, 20}, 1.5, {0.5, 0.01, 20}, 0.35, ANIMAL},
    {"jousting_knight_lance_base", "jousting_knight_disp", "jousting_knight_la", {"death", 1.0f}, {"horse", 1.0f}, {"death", 1.0f}, {"smallmetal", 0.6f}, nullptr, "b3afb5", nullptr, 0, RUN, {1, 0.01, 20}, 1.5, {1, 0.01, 20}, 0.35, ANIMAL},
    {"female_peasant_base", "female_peasant_disp", "female_peasant", {"ladydeath", 1.0f}, kNone, {"ladydeath", 1.0f}, kNone, nullptr, "8d7462", nullptr, 12, WALK, {0.4, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"male_peasant_base", "male_peasant_disp", "male_peasant", {"death", 1.0f}, kNone, {"death", 1.0f}, kNone, nullptr, "6d8c64", nullptr, 13, WALK, {0.4, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"jester_base", "jester_disp", "jester", {"death", 1.0f}, kNone, {"death", 1.0f}, kNone, nullptr, "ffd94a", "5266f3", 14, WALK, {0.35, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"knight_base", "knight_disp", "knight", {"death", 1.0f}, {"smallmetal", 0.7f}, {"death", 1.0f}, {"smallmetal", 0.7f}, nullptr, "b3afb5", nullptr, 15, WALK, {0.4, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"knight_sword_base", "knight_disp", "knight_sword", {"death", 1.0f}, {"smallmetal", 0.7f}, {"death", 1.0f}, {"smallmetal", 0.7f}, nullptr, "b3afb5", nullptr, 15, WALK, {0.8, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"princess_base", "princess_disp", "princess", {"ladydeath", 1.0f}, kNone, {"ladydeath", 1.0f}, kNone, nullptr, "d92321", "ffffff", 0, WALK, {0.5, 0.1, 5}, 0, {0, 0, 0}, 0.35, PEOPLE},
    {"crossbow_man_base", "crossbow_man_disp", "crossbow_man", {"death", 1.0f}, kNone, {"death", 1.0f}, kNone, "boltshoot", "7d835d", nullptr, 0, WALK, {0.45, 0.1, 5}, 0, {0, 0, 0}, 0.45, ANIMAL},
};

// Fills one sound slot. The setters for name and volume come as member pointers, so one function
// serves the eating and eaten slots, first and second alike; the two pointers passed must belong
// to the same slot. The helm's 0.8 calls both setters, the barrel's 1.0 only the first.
void sound(ElementEntity &e, void (ElementEntity::*name)(const std::string &),
           void (ElementEntity::*volume)(float), const Sound &s) {
  // Nothing is touched for a null name, which also keeps a std::string from being built from a
  // null pointer.
  if (!s.name)
    return;
  (e.*name)(s.name);
  // An exact comparison works here because the tables hold the same literal, 1.0f, and nothing is
  // calculated on the way.
  if (s.volume != 1.0f)
    (e.*volume)(s.volume);
}

// Colours are six hex digits as text. A null second colour leaves the entity's second colour unset
// rather than copying the body's.
void colours(ElementEntity &e, const char *body, const char *second) {
  e.setBodyColour(catalogue::hex(body));
  if (second)
    e.setSecondColour(catalogue::hex(second));
}

void defineObject(ElementEntityDefs &registry, const ObjectKind &k) {
  // One callback is shared by the three forms, so a look-alike table differs in how it is counted
  // and not in how its settings are applied.
  const Settings settings = [&k](ElementEntity &e) {
    sound(e, &ElementEntity::setEatSound, &ElementEntity::setEatSoundVolume, k.eat);
    sound(e, &ElementEntity::setEatSound2, &ElementEntity::setEatSound2Volume, k.eat2);
    e.setStatic(true);
    colours(e, k.body, k.second);
    // The same field names either a skeleton or an image, so a wrong flag in a row would look the
    // name up as the wrong sort of thing.
    if (k.isSkeleton)
      e.setSkeleton(catalogue::skeleton(k.picture), false);
    else
      e.setBlockImageA(k.picture);
  };
  // There is no default case: a form added to the enum without a case here would register nothing,
  // and every later kind would move up one place.
  switch (k.form) {
  case OWN:
    catalogue::addBase(registry, k.name, k.displayKey, kBehaviourClass, settings);
    return;
  case COUNTED:
    // The look-alike keeps a category of its own, but eating it counts as eating the table.
    catalogue::addBaseCountedAs(registry, k.name, k.displayKey, kBehaviourClass, kTable, settings);
    return;
  case CATEGORY:
    // The reverse of the case above: the table's category, with a kind counted by itself, as for
    // the three table variants drawn from skeletons.
    catalogue::addSecondKind(registry, k.name, kTable, "", k.displayKey, kBehaviourClass,
                             settings);
    return;
  }
}

void defineCreature(ElementEntityDefs &registry, const CreatureKind &k) {
  // A std::string, so that the tests below compare text and not the addresses of literals. The
  // callback holds it by reference, so it has to run before addBase returns.
  const std::string name = k.name;
  catalogue::addBase(registry, k.name, k.displayKey, kBehaviourClass, [&k, &name](ElementEntity &e) {
    if (name == "lice_base")
      e.setGalleryFlag(true);
    sound(e, &ElementEntity::setEatSound, &ElementEntity::setEatSoundVolume, k.eat);
    sound(e, &ElementEntity::setEatSound2, &ElementEntity::setEatSound2Volume, k.eat2);
    sound(e, &ElementEntity::setEatenSound, &ElementEntity::setEatenSoundVolume, k.eaten);
    sound(e, &ElementEntity::setEatenSound2, &ElementEntity::setEatenSound2Volume, k.eaten2);
    if (k.fire)
      e.setSpecialSound(k.fire);
    // Zero skips the call, so kinds such as the princess and the animals aren't given a colourize
    // kind.
    if (k.colourizeKind)
      e.setColourizeKind(k.colourizeKind);
    if (k.scheme == WALK) {
      // An extra step handed to the walk scheme. It stays empty for everyone but the crossbow man,
      // so walkScheme has to cope with an empty one.
      Settings between;
      if (name == "crossbow_man_base")
        between = [](ElementEntity &bowman) {
          // The animation has to be created first, since the next line uses the pointer to it.
          bowman.createAttackAnim();
          bowman.getAttackAnim()->setDuration(1);
        };
      catalogue::walkScheme(e, k.walk, between);
    } else {
      // Of the kinds that run, only the flea and the squirrel get a block range, 0.3 and 0.1; the
      // unicorn and the mounted knights go straight to the scheme.
      if (name == "flea_base")
        e.setBlockRange(true, 0.3);
      else if (name == "squirrel_base")
        e.setBlockRange(true, 0.1);
      catalogue::walkRunScheme(e, k.walk, k.runFrom, k.run);
    }
    // Comes after either scheme, so walkers and runners alike get their spin rate and motion set
    // here.
    catalogue::creatureMotion(e, k.spinRate,
                              k.motion == ANIMAL ? catalogue::animalMotionSet()
                                                 : catalogue::peopleMotionSet());
    // The black sheep is the white one tinted grey.
    if (name == "me_blacksheep_base")
      e.setColour(Colour(0.298f, 0.298f, 0.298f, 1.0f));
    // Separate from the tint above: the black sheep's row has the same body colour as the white
    // one's, and only the tint differs.
    colours(e, k.body, k.second);
    e.setSkeleton(catalogue::skeleton(k.skeleton), false);
  });
}

} // namespace

void ElementEntityDefs::buildMedievalBases(ElementEntityDefs &registry) {
  // Has to come before the loops, because the world is state on a shared instance that other
  // worlds' builders change as well.
  EatenEntityDefs::getInstance()->setCurrentWorld(kWorld);
  // Swapping the two loops, or sorting either table, would renumber the eatable kinds.
  for (const ObjectKind &k : kObjects)
    defineObject(registry, k);
  for (const CreatureKind &k : kCreatures)
    defineCreature(registry, k);
}
