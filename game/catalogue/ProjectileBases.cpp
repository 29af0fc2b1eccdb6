/*
 * Registers the projectile bases from one constant table, a row per shot kind. The builder walks
 * the table and gives addProjectile a callback that turns the row into entity settings, so a new
 * kind usually needs just a new row. Values common to all shots are written directly in the
 * callback, while the row's flags and null pointers decide the rest.
 */
#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

namespace {

// One shot kind. The turning kinds steer by turning toward their target and
// flap by speed; the others fly straight at it.
struct ProjectileKind {
  // Registry key, and the string by which a player's entry lists this shot; a rename has to be
  // made in both places.
  const char *name;
  const char *displayKey;
  int world;
  int behaviourClass;
  const char *eatenSound; // null: none
  bool turning;
  bool pointForce;
  const char *colour;
  // Each row fills exactly one of picture and skeleton. Rainbowball is the only row that uses a
  // skeleton.
  const char *picture;  // null: the skeleton instead
  const char *skeleton; // null: the picture
};

const ProjectileKind kProjectiles[] = {
    {"clay_space_laser_base", "laser_bolt_disp", 5, 1, nullptr, true, true, "ea6d58", "clay_laser",
     nullptr},
    {"spit_ball_base", "spit_ball_disp", 0, 2, "tinysquish", true, true, "ffffff", "spit_ball",
     nullptr},
    {"crossbow_bolt_proj_base", "crossbow_bolt_disp", 4, 2, "woodsmall", false, true, "a3723a",
     "crossbow_bolt", nullptr},
    {"fireball_proj_base", "fireball_disp", 4, 2, "sizzle", false, true, "d89116", "fireball",
     nullptr},
    {"rainbowball_proj_base", "rainbowball_disp", 4, 2, "tinysquish", false, true, "ff00dc",
     nullptr, "rainbowball"},
    {"snowball_proj_base", "snowball_disp", 2, 2, "snowball", false, false, "ffffff", "snowball",
     nullptr},
    {"axe_proj_base", "axe_disp", 2, 2, "snowball", false, false, "a17b3a", "lumberjack_axe_1",
     nullptr},
    {"uf_bullet_air_base", "uf_bullet_disp", 3, 0, nullptr, true, true, "bdbdbd", "uf_bullet",
     nullptr},
    {"uf_laser_air_base", "uf_laser_disp", 3, 0, nullptr, true, true, "ff2e18", "uf_laser",
     nullptr},
    {"lightning_bolt_base", "lightning_bolt_disp", 1, 1, "sizzle", true, true, "f8c937",
     "lightning_bolt", nullptr},
};

} // namespace

// The shots enemies fire; the variants that fire them give their rules.
void ElementEntityDefs::buildProjectileBases(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(-1);
  for (const ProjectileKind &kind : kProjectiles) {
    const std::string name = kind.name;
    // The bolt's extras hang on this exact string, not on a table field. Renaming the row alone
    // would silently drop its 0.7 volume and its second marker flag.
    const bool bolt = name == "crossbow_bolt_proj_base";
    // The callback holds a reference to the row, which stays valid after the loop because the
    // table has static storage; bolt is a loop local and is therefore copied.
    addProjectile(registry, name, kind.displayKey, kind.world, kind.behaviourClass,
                  [&kind, bolt](ElementEntity &e) {
                    if (kind.eatenSound)
                      e.setEatenSound(kind.eatenSound);
                    if (bolt)
                      e.setEatenSoundVolume(0.7f);
                    e.setFullDamage(true);
                    e.setTransitionLevels(0);
                    e.setMarkerFlagA(true);
                    if (bolt)
                      e.setMarkerFlagB(true);
                    // One flag drives five settings, here and below, so they cannot be varied
                    // separately per row. For spit_ball_base all are on; for fireball_proj_base
                    // all are off, though the 30 is still passed.
                    e.setFloating(kind.turning);
                    e.setGripEnabled(kind.turning);
                    e.setSteerFlag(false);
                    e.setFlyStyle(kind.turning);
                    e.setSkipWaterTest(kind.turning);
                    e.setSideFacing(kind.turning, 30);
                    e.setLifetime(5);
                    e.setDestroyedOnWallContact();
                    e.setDampingPairB(0);
                    e.setDampingPairA(0);
                    // Snowball and axe are the two rows that skip this force.
                    if (kind.pointForce)
                      e.addPointForce(3500, 0);
                    e.setMaxTurnRate(300);
                    e.setTurnAcceleration(1200);
                    e.setBodyColour(hex(kind.colour));
                    // The picture wins if a row sets both. With neither set, the else branch would
                    // pass a null name to skeleton().
                    if (kind.picture)
                      e.setBlockImageA(kind.picture);
                    else
                      e.setSkeleton(skeleton(kind.skeleton), false);
                  });
  }
}
