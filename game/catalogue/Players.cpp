#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/looks/VisualRepClayGoo.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"

using namespace catalogue;

namespace {

// Every creature a player start can name. The seven world creatures live in
// their worlds; the others belong to none.
struct PlayerKind {
  const char *name;
  int world;
  int behaviourClass;
  int moveMode;
  double coverage;
};

const PlayerKind kPlayers[] = {
    {"goo", -1, 1, 0, 0.7},          {"bee", -1, 0, 0, 0.45},
    {"cat", -1, 0, 0, 0.55},         {"octopusplayer", -1, 1, 0, 0.5},
    {"rat", -1, 0, 0, 0.5},          {"baskingshark", -1, 1, 0, 0.45},
    {"pellam", -1, 0, 0, 0.6},       {"penguin", -1, 0, 0, 0.6},
    {"paperclipball", 0, 2, 1, 0.5}, {"cetus", 1, 1, 0, 0.5},
    {"hippo", 2, 2, 0, 0.65},        {"ufo", 3, 0, 4, 0.55},
    {"ufo_top_down", 3, 0, 3, 0.6},  {"dragon", 4, 2, 0, 0.45},
    {"clay_goo", 5, 1, 5, 0.7},      {"clay_ufo", 6, 0, 2, 0.55},
};

// The drawing plug-in of the creatures that have one, and the colour
// modifier the goo's tint and the saucers' dim lamps take their colour from.
void addLook(ElementEntity &e, const std::string &name) {
  if (name == "paperclipball") {
    e.addVisualRep(new VisualRepPaperclipBall());
  } else if (name == "clay_goo") {
    // Meals tint the goo through cell colour 0.
    e.createColourModifier();
    e.addVisualRep(new VisualRepClayGoo());
  } else if (name == "ufo" || name == "clay_ufo") {
    e.createColourModifier();
    e.addVisualRep(new VisualRepUFOSide());
  } else if (name == "ufo_top_down") {
    e.createColourModifier();
    e.addVisualRep(new VisualRepUFOTopDown());
  }
}

} // namespace

void ElementEntityDefs::buildPlayers(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(-1);
  for (const PlayerKind &kind : kPlayers)
    addPlayer(registry, kind.name, kind.world, kind.behaviourClass, [&](ElementEntity &e) {
      // The play screen finds the player controller first. It reacts to
      // every kind but other players.
      ControllerGreyGoo *control = new ControllerGreyGoo();
      control->addAffectAll(1);
      control->addDontAffectName("player");
      e.addController(control);
      e.setMoveMode(kind.moveMode);
      e.setCoverage(kind.coverage);
      e.setGrowsByEating(true);
      e.setAlwaysUpdated(true);
      e.setDensity(1.0f);
      e.setFriction(0.2f);
      e.setWaterLinearDamping(2.0f);
      e.setMaxTurnRate(540.0);
      // A player's mouth eats whatever is smaller than it.
      e.addEatRuleSimple(SMALLER, EAT, MOUTH);
      // Squeezes through gaps, and speaks; the play screen picks the voice.
      e.createTrail();
      e.createYumYumCounter();
      e.createPlayerSounds();
      addLook(e, kind.name);
    });
}
