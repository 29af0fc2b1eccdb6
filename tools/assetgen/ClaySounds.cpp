/*
 * Supplies the clay world's generated sound effects and the texts for its display keys. The sounds
 * are built in memory by makeSounds() and reach the disk and the XML entries only through
 * writeSounds(); strings() is independent of both and just returns a fixed list for the caller to
 * store.
 */
#include "ClayArt.h"
#include "SoundSet.h"

namespace clayart {

using soundset::effect;
using soundset::kRate;

// Generates the samples anew on each call, all at the shared rate kRate and with the same closing
// value of 0.8, so the sounds differ only in their name and their effect() arguments. A sound that
// another set already provides, like those named below, should stay out of this list.
std::vector<SoundArt> makeSounds() {
  // "bread", "balloonpop", "laser" and the "ufoloop" loop are the medieval
  // and farm sets'.
  return {
      {"pirate", kRate, effect(0.5f, 0.15f, 0.2f, 260, 180, 5, 0.5f, 223u), 0.8f},
      {"dolphinhurt", kRate, effect(0.4f, 0.1f, 0.1f, 2200, 1500, 6, 0.2f, 227u), 0.8f},
      {"humpback", kRate, effect(0.9f, 0.05f, 0.1f, 180, 320, 2, 0.1f, 229u), 0.8f},
      {"seagull", kRate, effect(0.35f, 0.2f, 0.15f, 1600, 1100, 7, 0.4f, 233u), 0.8f},
      {"pelican", kRate, effect(0.4f, 0.3f, 0.3f, 500, 350, 6, 0.6f, 239u), 0.8f},
      {"persondeath", kRate, effect(0.5f, 0.1f, 0.2f, 400, 200, 5, 0.3f, 241u), 0.8f},
  };
}

// Writes exactly what makeSounds() returns, so a new effect needs only a row there. The result and
// any messages in errors come straight from soundset::write().
bool writeSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeSounds(), {}, root, errors);
}

// Pairs of key and text in the order written. A vector does not reject repeats, so a new key has
// to be checked against the list by hand. The text cannot be worked out from the key: "coin_disp"
// reads "Gold Coin" and "clay_space_background_disp" reads "Outer Space". Most keys carry no world
// prefix, so plain ones such as "rock_disp" or "star_disp" must not already be in use with another
// meaning.
std::vector<std::pair<std::string, std::string>> strings() {
  return {
      {"palm_tree_disp", "Palm Tree"},         {"palm_bush_disp", "Palm Bush"},
      {"sea_star_disp", "Sea Star"},           {"tricorn_disp", "Tricorn Hat"},
      {"crate_disp", "Crate"},                 {"coral_disp", "Coral"},
      {"rock_disp", "Rock"},                   {"hook_hand_disp", "Hook Hand"},
      {"flintlock_pistol_disp", "Flintlock Pistol"}, {"mountain_disp", "Mountain"},
      {"volcano_disp", "Volcano"},             {"cloud_disp", "Cloud"},
      {"pirate_flag_disp", "Pirate Flag"},     {"treasure_map_disp", "Treasure Map"},
      {"bamboo_hut_disp", "Bamboo Hut"},       {"cannonball_disp", "Cannonball"},
      {"coin_disp", "Gold Coin"},              {"cannon_disp", "Cannon"},
      {"rum_bottle_disp", "Rum Bottle"},       {"tall_ship_disp", "Tall Ship"},
      {"big_tall_ship_disp", "Big Tall Ship"}, {"wood_barrel_disp", "Wooden Barrel"},
      {"pirate_raft_disp", "Pirate Raft"},     {"pirate_row_boat_disp", "Pirate Row Boat"},
      {"sea_grass_disp", "Sea Grass"},         {"yellow_boxfish_disp", "Yellow Boxfish"},
      {"dolphin_disp", "Dolphin"},             {"hammerhead_disp", "Hammerhead Shark"},
      {"humpback_whale_disp", "Humpback Whale"}, {"kraken_disp", "Kraken"},
      {"manta_ray_disp", "Manta Ray"},         {"piratey_manta_disp", "Piratey Manta Ray"},
      {"lil_octopus_disp", "Lil' Octopus"},    {"fish_disp", "Fish"},
      {"prawn_disp", "Prawn"},                 {"seagull_disp", "Seagull"},
      {"pelican_disp", "Pelican"},             {"angelfish_disp", "Angelfish"},
      {"turtle_disp", "Turtle"},               {"piratey_turtle_disp", "Piratey Turtle"},
      {"pirate_disp", "Pirate"},               {"earth_disp", "Earth"},
      {"saturn_disp", "Saturn"},               {"mars_disp", "Mars"},
      {"asteroid_disp", "Asteroid"},           {"asteroids_disp", "Asteroids"},
      {"moon_disp", "Moon"},                   {"uranus_disp", "Uranus"},
      {"venus_disp", "Venus"},                 {"neptune_disp", "Neptune"},
      {"jupiter_disp", "Jupiter"},             {"mercury_disp", "Mercury"},
      {"star_disp", "Star"},                   {"clay_space_background_disp", "Outer Space"},
      {"astronaut_disp", "Astronaut"},         {"space_ship_disp", "Space Ship"},
      {"solar_flare_disp", "Solar Flare"},     {"smoosh_clap_disp", "Smoosh Clap"},
      {"pebble_disp", "Pebble"},               {"cobble_disp", "Cobble"},
      {"boulder_disp", "Boulder"},             {"piratey_pirate_disp", "Piratey Pirate"},
      {"shrimp_disp", "Shrimp"},
  };
}

} // namespace clayart
