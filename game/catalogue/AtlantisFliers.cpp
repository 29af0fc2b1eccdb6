/*
 * Adds the nine kinds that end the undersea world's order: five fliers, two ships and two walkers.
 * Each addBase call pairs a kind's names with a lambda that fills in an entity: sounds first, then
 * a shared movement set, then animation rates, colours and the skeleton. The order of the calls is
 * the order in which the kinds reach the registry.
 */
#include "catalogue/AtlantisKinds.h"
#include "catalogue/CatalogueSupport.h"
#include "entity/ElementEntity.h"
#include "entity/looks/AttackAnim.h"
#include "entity/parts/MoveBiteAnim.h"
#include "maths/Colour.h"

using catalogue::addBase;
using catalogue::addBaseCountedAs;
using catalogue::hex;

namespace atlantis {

// The fliers, the two ships, the soldier and the centaur.
void addFliersShipsAndWalkers(ElementEntityDefs &registry) {
  addBase(registry, "griffin_base", "griffin_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("eagle");
    e.setEatenSound("eagle");
    flier(e);
    e.setAnimationRateRange(0.5, 0.2, 4);
    e.setBodyColour(hex("805235"));
    skeletonAndBlink(e, "griffin", "griffin_eye_blink");
  });
  addBase(registry, "siren_base", "siren_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("ladydeath");
    e.setEatenSound("ladydeath");
    flier(e);
    e.setAnimationRateRange(0.75, 0.2, 4);
    e.setBodyColour(hex("936030"));
    e.setSecondColour(hex("615c59"));
    skeletonAndBlink(e, "siren", "siren_eye_blink");
  });
  // Sets an eat sound but no eaten sound, and its skeleton comes without a blink.
  addBase(registry, "mech_gull_base", "mech_gull_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("seagull_robot");
    flier(e);
    e.setAnimationRateRange(0.5, 0.2, 4);
    e.setBodyColour(hex("f8c937"));
    e.setSecondColour(hex("c89e19"));
    skeletonAndBlink(e, "mech_gull");
  });
  // The second name is airship_disp, without the at_ that the base and the skeleton carry, so it
  // can't be derived from the base name.
  addBase(registry, "at_airship_base", "airship_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("metalcrunch");
    e.setEatSound2("woodlarge");
    e.setEatenSound("metalcrunch");
    e.setEatenSound2("woodlarge");
    flier(e);
    // Of the kinds in this run, this one alone has its coverage fixed by hand.
    e.setCoverageFixed(0.18);
    e.setAnimationRateRange(0.5, 0.2, 4);
    e.setBodyColour(hex("f8c937"));
    e.setSecondColour(hex("7d624c"));
    skeletonAndBlink(e, "at_airship");
  });
  addBase(registry, "flying_fish_base", "flying_fish_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    flier(e);
    e.setAnimationRateRange(0.5, 0.2, 4);
    e.setBodyColour(hex("6880a3"));
    e.setSecondColour(hex("4c596a"));
    skeletonAndBlink(e, "flying_fish");
  });
  // Both ships share one set of settings and differ in name and skeleton. The lambda copies the
  // pointer, not the loop variable, and the pointer is to a string literal, so it stays valid
  // however late the lambda runs.
  for (const char *ship : {"ship", "warship"})
    addBase(registry, std::string(ship) + "_base", std::string(ship) + "_disp", UNDERSEA_CLASS,
            [ship](ElementEntity &e) {
              e.setEatSound("tallship");
              e.setEatenSound("tallship");
              // The ships take setupFloating and their own point forces in place of the flier or
              // walker set, so changes to those sets do not touch them.
              e.setupFloating();
              e.addPointForces(0.4, 0.04, 0.25);
              e.setAnimationRateRange(1.5, 0.25, 3);
              e.setBodyColour(hex("7d624c"));
              e.setSecondColour(hex("800607"));
              skeletonAndBlink(e, ship);
            });
  // Like the mechanical gull, the soldier has an eat sound and no eaten sound; the centaur below
  // sets both.
  addBase(registry, "soldier_base", "soldier_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("death");
    walker(e);
    e.setAnimationRateRange(1.5, 0.2, 3);
    e.setBodyColour(hex("f8c937"));
    e.setSecondColour(hex("8a0608"));
    skeletonAndBlink(e, "soldier");
  });
  addBase(registry, "centaur_base", "centaur_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("centaur");
    e.setEatenSound("centaur");
    walker(e);
    e.setAnimationRateRange(2, 0.5, 5);
    e.setBodyColour(hex("664c37"));
    e.setSecondColour(hex("f8c937"));
    skeletonAndBlink(e, "centaur");
  });
}

} // namespace atlantis
