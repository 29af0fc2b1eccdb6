#pragma once

#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueSupport.h"

class ControllerAttack;
class ControllerAvoid;
class ControllerEvade;
class ElementEntity;
class ElementEntityDefs;

// The steps the clay levels' variants are written in, and the runs of the
// variant builder in its order (their numbers are the rows' places).
namespace clay {

// Affect rules of a controller in their order: a kind and a size condition.
typedef std::vector<std::pair<std::string, int>> Affects;

// How a controller moves: a negative value keeps the class default.
struct Motion {
  double speed, accel;
  double distance = -1.0;
  double altDistance = -1.0;
  double priority = -1.0;
};

// A copy of `copies`, counted as that kind.
void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const catalogue::Settings &settings);
// A copy counted as another kind; an empty `countedAs` counts it as none.
void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *copies,
                      const char *countedAs, const catalogue::Settings &settings);

// An eat rule: target, size condition, code, very-hard flag, list.
void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list);
void anyRule(ElementEntity &e, int condition, int code, int list);
// Its body lets that kind pass through.
void passes(ElementEntity &e, const char *kind);
// Nothing bumps into it; a moving kind is held where the level put it.
void through(ElementEntity &e, bool makeStatic);
// Bites a smaller player with its mouth, a meal at difficulty 4.
void bitesSmallerPlayer(ElementEntity &e);
// Eats that kind, at any size, with its mouth.
void eats(ElementEntity &e, const char *kind);

ControllerEvade *evade(const Motion &motion, const Affects &affects);
ControllerAttack *attack(const Motion &motion, const Affects &affects);
ControllerAvoid *avoid(const Motion &motion, const Affects &affects);

// 1-25, 50-56, 72-85, 110-118: scenery, props and vessels.
void addSeaSceneryVariants(ElementEntityDefs &registry);
void addFloatingPropVariants(ElementEntityDefs &registry);
void addPirateAndShipVariants(ElementEntityDefs &registry);
void addHookToCloudVariants(ElementEntityDefs &registry);
// 26-49, 57-71, 86-90, 121-128: sea creatures.
void addDolphinToHammerheadVariants(ElementEntityDefs &registry);
void addPelicanToBoxfishVariants(ElementEntityDefs &registry);
void addKrakenVariants(ElementEntityDefs &registry);
void addPrawnToSeagullVariants(ElementEntityDefs &registry);
// 91-109, 119-120, 129-134: space.
void addAstronautToAsteroidVariants(ElementEntityDefs &registry);
void addLaserVariants(ElementEntityDefs &registry);
void addSunAndStarVariants(ElementEntityDefs &registry);

} // namespace clay
