#pragma once

#include <string>

#include "catalogue/CatalogueSupport.h"
#include "entity/ElementEntityDefs.h"

class ElementEntity;

// The farm-and-aliens world's base builder in two runs, in its order: the
// animals, people, birds, aircraft, alien craft and jetpack animals; then
// the buildings, crops, cells, the tractor, the hay and the crawlers. Every
// kind of the world has behaviour class 0.
namespace farm {

const int WORLD = 3;
const int BEHAVIOUR_CLASS = 0;

// How a kind is counted among the eatable kinds.
enum Count {
  OWN,  // a kind of its own
  AS,   // counted as the kind `other`
  KIND, // a kind of its own registered under the name `other`
  NONE  // never counted: it takes the world itself
};

struct Identity {
  const char *name;
  const char *displayKey;
  Count count;
  const char *other;    // AS and KIND: the kind name
  const char *category; // null: a category of its own
};

// One base kind by the scheme every base builder follows: settings run
// after the behaviour class, afterFinish after finishDefinition and before
// the registration.
ElementEntity *addKind(ElementEntityDefs &registry, const Identity &id,
                       const catalogue::Settings &settings,
                       const catalogue::Settings &afterFinish = catalogue::Settings());

void addCreatures(ElementEntityDefs &registry);
void addThings(ElementEntityDefs &registry);

// The movement sets, each in its fixed order.
// The walker set runs its animation step between the fixed rotation and the
// splash setting; the tractor leaves the splash setting out.
void walker(ElementEntity &e, const catalogue::Settings &animation, bool splashSetting = true);
// walk: the walk style and its rate range.
void walk(ElementEntity &e, double rate, double minimum, double maximum);
// walk/run: the gait with its two rate factors.
void walkRun(ElementEntity &e, double walkFactor, double runFactor);
void bird(ElementEntity &e);
void plane(ElementEntity &e, bool withPointForce);
void hover(ElementEntity &e, bool jetpack);
void turning(ElementEntity &e, double rate, double acceleration);
// A skeleton, and the one-link blink where a link is named.
void skeletonLook(ElementEntity &e, const std::string &skeleton, const char *blink = nullptr);

// The variant builder in its order: the hay and farm animals; the people
// and birds; the aircraft; the balloons and alien craft; the jetpack
// animals; the parachutes, machines, insects, crops, props and shots.
void buildAnimalVariants(ElementEntityDefs &registry);
void buildPeopleAndBirdVariants(ElementEntityDefs &registry);
void buildAircraftVariants(ElementEntityDefs &registry);
void buildCraftVariants(ElementEntityDefs &registry);
void buildJetpackVariants(ElementEntityDefs &registry);
void buildThingVariants(ElementEntityDefs &registry);

} // namespace farm
