/*
 * Registers the playable creatures. Each addPlayer call hands over a record holding names,
 * numbers, an eating style, the projectile bases tied to that player and two callbacks. The first
 * callback gives the entity its look, movement mode, sounds and eyes; the second adjusts it once
 * the common settings are in place. The three saucers send both steps through shared helpers,
 * which keeps them alike. Projectiles are referred to by string, so a name listed here has to
 * match the one the projectile table registers.
 */
#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/VisualRepClayGoo.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/parts/MoveBiteAnim.h"

using namespace catalogue;

namespace {

// What the three saucers share before the common settings; the caller has
// set the look and the movement mode.
void saucer(ElementEntity &e, bool biteWide, bool eatenMode2) {
  // Only ufo_top_down passes false here; its flag is then left as it was, not cleared.
  if (biteWide)
    e.setBiteChoiceFlag(true);
  e.createColourModifier();
  // clay_ufo passes false and keeps whatever eaten effect and particle scale the entity already
  // has, while ufo and ufo_top_down get mode 2 with a scale of 0.4.
  if (eatenMode2) {
    e.setEatenEffectMode2();
    e.setEatenParticleScaleC(0.4);
  }
  e.setNoTurnToFace(true);
  e.setTurnBlock(true);
  e.setMoveForceMode(2);
  e.setEatSound("metalcrunch");
  e.setEatenSound("explosion");
  e.setSkipWaterTest(true);
  e.setCoverageAlphaThreshold(200);
  e.setBodyColour(hex("96887b"));
  e.setSecondColour(hex("7ad5a9"));
}

// Second callback of all three saucers. It runs after the common settings, so its values win
// wherever both touch the same property; moved into saucer(), they could be overwritten.
void saucerAfter(ElementEntity &e) {
  // The pointer is used unchecked, so the entity must have its bite animation by the time this
  // runs.
  e.getMoveBiteAnim()->setMode(1);
  e.setGripEnabled(false);
  e.setAirLinearDamping(1.5f);
}

} // namespace

void ElementEntityDefs::buildPlayers(ElementEntityDefs &registry) {
  // This is state on a shared singleton, set before the first entry is added and not restored at
  // the end. The value -1 lies outside the world numbers 0 to 6 that the entries carry.
  EatenEntityDefs::getInstance()->setCurrentWorld(-1);

  // The 0 and 2 equal the world and behaviour class of spit_ball_base in the projectile table.
  // Every player with projectiles agrees with its own in this way, for example cetus with 1 and 1,
  // so change both sides together.
  addPlayer(registry, {"paperclipball", "paperclipball_disp", 0, 2, EATS_WITH_BODY,
                       {"spit_ball_base"},
                       [](ElementEntity &e) {
                         // No skeleton is set for this player, so this object is the only look it
                         // gets here.
                         e.addVisualRep(new VisualRepPaperclipBall());
                         e.setSwallowThroughMouth(0);
                         e.setMoveModePaperclipBall();
                         e.setEatSound("papercliphurt");
                         e.setEatenSound("papercliphurt");
                         e.setBodyColour(hex("ffffff"));
                       },
                       Settings()});

  addPlayer(registry, {"dragon", "dragonplayer_disp", 4, 2, EATS_WITH_MOUTH,
                       {"crossbow_bolt_proj_base", "fireball_proj_base", "rainbowball_proj_base"},
                       [](ElementEntity &e) {
                         e.setSkeleton(skeleton("dragon"), false);
                         e.addTentacle("tail", "dragon_tail", 3, 20, 1, 200, 0.4, 1, 0.25, 0.3,
                                       false);
                         e.setEatSound("dragonhurt");
                         e.setEatenSound("dragonhurt");
                         e.setupEyes(20);
                         e.setupEyes(21);
                         e.setBodyColour(hex("98a266"));
                       },
                       [](ElementEntity &e) { e.setBiteChoiceFlag(true); }});

  addPlayer(registry, {"hippo", "hippo_disp", 2, 2, EATS_WITH_MOUTH,
                       {"snowball_proj_base", "axe_proj_base"},
                       [](ElementEntity &e) {
                         e.setSkeleton(skeleton("hippo"), false);
                         e.setPrintKind(1);
                         e.setEatSound("hippohurt");
                         e.setEatenSound("hippohurt");
                         // The upper bound is inclusive: eyes 22, 23, 24 and 25 are set up. The
                         // other players use 18 to 21 and 26, so no eye number is shared between
                         // two of them.
                         for (int eye = 22; eye <= 25; ++eye)
                           e.setupEyes(eye);
                         e.setBodyColour(hex("75575e"));
                       },
                       [](ElementEntity &e) {
                         e.setAnimationRateRange(1, 0.25, 4);
                         e.setIdleRate(0.2);
                         e.setBiteChoiceFlag(true);
                       }});

  // The empty list ties no projectile base to this player. The display key is the same for all
  // three saucers, so only the name tells their entries apart.
  addPlayer(registry, {"clay_ufo", "ufoplayer_disp", 6, 0, EATS_WITH_MOUTH, {},
                       [](ElementEntity &e) {
                         e.addVisualRep(new VisualRepUFOSide());
                         e.setSkeleton(skeleton("clay_ufo"), false);
                         e.setSwallowThroughMouth(3);
                         e.setMoveModeUfoPlayer();
                         saucer(e, true, false);
                       },
                       saucerAfter});

  addPlayer(registry, {"ufo", "ufoplayer_disp", 3, 0, EATS_WITH_MOUTH,
                       {"uf_bullet_air_base", "uf_laser_air_base"},
                       [](ElementEntity &e) {
                         e.addVisualRep(new VisualRepUFOSide());
                         e.setSkeleton(skeleton("ufo"), false);
                         e.setSwallowThroughMouth(3);
                         e.setMoveModeUfo();
                         saucer(e, true, true);
                       },
                       saucerAfter});

  addPlayer(registry, {"ufo_top_down", "ufoplayer_disp", 3, 0, EATS_WITH_MOUTH,
                       {"uf_bullet_air_base", "uf_laser_air_base"},
                       [](ElementEntity &e) {
                         e.addVisualRep(new VisualRepUFOTopDown());
                         // The skeleton is spelled ufo_topdown, with one underscore fewer than the
                         // entry name, so neither string can be derived from the other.
                         e.setSkeleton(skeleton("ufo_topdown"), false);
                         e.setSwallowThroughMouth(0);
                         e.setMoveModeUfoTopDown();
                         saucer(e, false, true);
                       },
                       saucerAfter});

  addPlayer(registry, {"clay_goo", "goo_disp", 5, 1, EATS_WITH_BODY, {"clay_space_laser_base"},
                       [](ElementEntity &e) {
                         e.addVisualRep(new VisualRepClayGoo());
                         e.setSkeleton(skeleton("clay_goo"), false);
                         e.createBlinkTwoH("clay_goo_blink_4", "clay_goo_blink_4h",
                                           "clay_goo_blink_2", "clay_goo_blink_2h");
                         e.setSwallowThroughMouth(0);
                         e.setMoveModeClayGoo();
                         // This and the next three settings match what saucer() gives the ufo, but
                         // are written out because saucer() would also bring its sounds, colours,
                         // water test and alpha threshold.
                         e.setEatenEffectMode2();
                         e.setNoTurnToFace(true);
                         e.setTurnBlock(true);
                         e.setMoveForceMode(2);
                         e.setEatSound("goohurt1");
                         e.setEatenSound("goohurt1");
                         e.setupEyes(18);
                         e.setupEyes(19);
                         e.setBodyColour(hex("ffffff"));
                       },
                       [](ElementEntity &e) {
                         // The saucers create their colour modifier in the first callback; here it
                         // comes after the common settings. saucerAfter is not reused because it
                         // would also set the air damping, which the goo leaves alone.
                         e.createColourModifier();
                         e.setGripEnabled(false);
                         e.getMoveBiteAnim()->setMode(1);
                         e.setIdleRate(1.5);
                       }});

  // Neither an eat sound nor an eaten sound is set in this entry, so cetus keeps what it has from
  // elsewhere.
  addPlayer(registry, {"cetus", "cetus_disp", 1, 1, EATS_WITH_MOUTH, {"lightning_bolt_base"},
                       [](ElementEntity &e) {
                         e.setSkeleton(skeleton("cetus"), false);
                         e.setBiteThreshold(0.35);
                         e.setSwimStyle(true);
                         e.setupEyes(26);
                         e.setBodyColour(hex("98a266"));
                       },
                       Settings()});
}
