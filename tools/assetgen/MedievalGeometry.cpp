/*
 * Looks a base name up in a table, takes the pixel size of its picture and derives a whole entity
 * definition from it: natural size, shadow and four shape lists. Shapes and shadow are in units of
 * the picture's width, so their heights are scaled by height over width, and one set of numbers
 * serves every kind. Skeletons differ from single pictures only in the coverage and in the form of
 * the body.
 */
#include "MedievalGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "KindGeometry.h"
#include "MedievalArt.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefs.h"

namespace {

using kindgeometry::addList;
using kindgeometry::circle;
using kindgeometry::ellipse;
using kindgeometry::polygon;

// Each medieval base and the picture that sets its size: its block picture,
// or the main cell of its skeleton.
struct Look {
  // The picture has to be a name that medievalPictureSize knows; otherwise its size is 0 by 0 and
  // the base gets no entry.
  const char *name, *picture;
  // True gives an eight-cornered oval body and coverage 0.55, false a rectangle and 0.7.
  bool skeleton;
};

// Bases may share a picture, as the white and the black sheep do. A skeleton row names a cell that
// the skeleton builder composes from its own names, such as "badger" and "_body", so a cell
// renamed there has to be renamed here too.
const Look kLooks[] = {
    {"barrel_base", "barrel", false},
    {"bean_base", "bean", false},
    {"bread_base", "bread", false},
    {"candle_base", "candle", false},
    {"coin_purse_base", "coin_purse", false},
    {"copper_coin_base", "copper_coin", false},
    {"crown_base", "crown", false},
    {"gem_base", "gem", false},
    {"gold_coin_base", "gold_coin", false},
    {"helm_base", "helm", false},
    {"mushroom_base", "mushroom", false},
    {"porridge_base", "porridge", false},
    {"silver_coin_base", "silver_coin", false},
    {"sword_base", "sword", false},
    {"wheat_grain_base", "wheat_grain", false},
    {"wheat_head_base", "wheat_head", false},
    {"leg_of_mutton_base", "leg_of_mutton", false},
    {"medieval_cup_base", "medieval_cup", false},
    {"medieval_knife_base", "medieval_knife", false},
    {"medieval_plate_base", "medieval_plate", false},
    {"medieval_spoon_base", "medieval_spoon", false},
    {"parsnip_base", "parsnip", false},
    {"quail_egg_base", "quail_egg", false},
    {"quail_egg_broken_1_base", "quail_egg_broken_1", false},
    {"table_rectangular_base", "table_rectangular", false},
    {"table_rectangular_shadblend_base", "table_rectangular", false},
    {"table_rect_var1_base", "table_rect_var1_top", true},
    {"table_rect_var2_base", "table_rect_var2_top", true},
    {"table_rect_var3_base", "table_rect_var3_top", true},
    {"breadcrumb_base", "breadcrumb", false},
    {"castle_door_base", "castle_door_panel", true},
    {"castle_keep_base", "castle_keep", false},
    {"castle_turret_base", "castle_turret", false},
    {"castle_turret_2_base", "castle_turret_2", false},
    {"castle_turret_roof_base", "castle_turret_roof", false},
    {"castle_turret_2_roof_base", "castle_turret_2_roof", false},
    {"medieval_wall_2_base", "medieval_wall_2", false},
    {"medieval_wall_long_base", "medieval_wall_long", false},
    {"peasant_house_base", "peasant_house", false},
    {"peasant_house_group_base", "peasant_house_group", false},
    {"hay_bale_base", "hay_bale", false},
    {"hay_stack_base", "hay_stack", false},
    {"pile_of_gold_base", "pile_of_gold", false},
    {"tree_group_base", "tree_group", false},
    {"me_tree_base", "me_tree", false},
    {"me_pinetree_base", "me_pinetree", false},
    {"me_bush_base", "me_bush", false},
    {"bedbug_base", "bedbug_body", true},
    {"lice_base", "lice_body", true},
    {"flea_base", "flea_body", true},
    {"badger_base", "badger_body", true},
    {"hedgehog_base", "hedgehog_body", true},
    {"me_sheep_base", "me_sheep_body", true},
    {"me_blacksheep_base", "me_sheep_body", true},
    {"quail_chick_base", "quail_chick_body", true},
    {"squirrel_base", "squirrel_body", true},
    {"dragon_npc_base", "dragon_npc_body", true},
    {"unicorn_base", "unicorn_body", true},
    {"jousting_knight_base", "jousting_knight_body", true},
    {"jousting_knight_lance_base", "jousting_knight_la_body", true},
    {"female_peasant_base", "female_peasant_body", true},
    {"male_peasant_base", "male_peasant_body", true},
    {"jester_base", "jester_body", true},
    {"knight_base", "knight_body", true},
    {"knight_sword_base", "knight_sword_body", true},
    {"princess_base", "princess_body", true},
    {"crossbow_man_base", "crossbow_man_body", true},
};

} // namespace

bool makeMedievalGeometryEntry(const std::string &name, XmlElement &entry) {
  const Look *look = nullptr;
  // Only a whole name matches: "unicorn_base" is found, a variant such as "unicorn_ranged1_1" is
  // not. The names in the table are distinct, so running on after a match changes nothing.
  for (const Look &l : kLooks)
    if (name == l.name)
      look = &l;
  if (!look)
    return false;
  int width = 0, height = 0;
  medievalPictureSize(look->picture, width, height);
  // This also keeps the division by the width below from meeting a zero.
  if (width <= 0 || height <= 0)
    return false;
  // The ratio a is height over width: a picture of 200 by 100 pixels gives 0.5.
  const double w = width, h = height, a = h / w;
  // The caller's entry is replaced only from here on; both failures above leave it as it was.
  entry = XmlElement("entitydef");
  entry.setString("name", name);
  entry.setDouble("coverage", look->skeleton ? 0.55 : 0.7);
  entry.setInt("natwidth", width);
  entry.setInt("natheight", height);
  entry.setDouble("ar", a);
  // The diagonal of the picture in pixels: 30 by 40 gives 50.
  entry.setDouble("natdiam", std::sqrt(w * w + h * h));
  entry.setInt("skelextcheck", 32);
  entry.setDouble("stomachx", 0.0);
  entry.setDouble("stomachy", 0.0);
  entry.setDouble("mouthentryx", 0.4);
  entry.setDouble("mouthentryy", 0.0);
  entry.setBool("overret", false);
  // Seen from above: a soft round shadow a little below the kind.
  entry.setString("shadowtype", "shape");
  entry.setString("shadowshape", "shadow_round");
  entry.setDouble("shadopacity", 0.3);
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", 0.0);
  entry.setDouble("shadoffx", 0.03);
  entry.setDouble("shadoffy", 0.06);
  entry.setDouble("shadwidth", 1.05);
  // Scaled by the ratio so that the shadow keeps the picture's proportions, 5 percent larger both
  // ways.
  entry.setDouble("shadheight", 1.05 * a);
  entry.setBool("shadowstretch", false);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.0);
  entry.setBool("rotshadwithent", true);

  // In units of the width; every side keeps at least a tenth of it.
  const double halfHeight = std::max(0.45 * a, 0.05);
  // For 200 by 100 pixels halfHeight is 0.225. For 200 by 20 it would be 0.045 and is raised to
  // 0.05, so that a very flat picture still has a body with some thickness.
  ShapeDefs collision, mouth, ground, helperArrow;
  if (look->skeleton)
    collision.addShape(polygon(ellipse(0.45, halfHeight, 8)));
  else
    collision.addShape(polygon({Point2D(-0.45, -halfHeight), Point2D(0.45, -halfHeight),
                                Point2D(0.45, halfHeight), Point2D(-0.45, halfHeight)}));
  // The single circle is held to the body's half height, so a long flat kind does not get a circle
  // that sticks out above and below it.
  collision.setSmallShape(circle(0, 0, std::min(0.4, halfHeight)));
  const double mouthRadius = std::min(0.15, halfHeight);
  // The mouth straddles the front edge of the body at 0.45. With the full radius of 0.15 its
  // centre is at 0.375 and it reaches 0.525, so it touches things just ahead of the body.
  mouth.addShape(circle(0.45 - mouthRadius * 0.5, 0, mouthRadius));
  mouth.setSmallShape(circle(0.4, 0, mouthRadius * 0.6));
  // A little smaller than the body and with its own floor of 0.05, so it cannot collapse to a line
  // either.
  ground.addShape(polygon(ellipse(0.4, std::max(0.4 * a, 0.05), 6)));
  // Reaches 0.55 to each side where the body reaches 0.45, and is at least 0.1 high each way from
  // the centre.
  helperArrow.addShape(polygon(ellipse(0.55, std::max(0.55 * a, 0.1), 8)));
  addList(entry, "collisionshapes", collision);
  addList(entry, "mouthshapes", mouth);
  addList(entry, "groundshapes", ground);
  addList(entry, "helperarrowshapes", helperArrow);
  return true;
}
