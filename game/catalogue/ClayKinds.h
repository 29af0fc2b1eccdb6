#pragma once

#include <string>

#include "entity/ElementEntityDefs.h"

class ElementEntity;

// The clay world's base builder in two runs, in its order: the scenery and
// the pirate objects; the animals and the space kinds. Every kind shares
// the underwater behaviour class.
namespace clay {

const int CLAY_CLASS = 1;

void addSceneryAndPirateKinds(ElementEntityDefs &registry);
void addAnimalAndSpaceKinds(ElementEntityDefs &registry);

// The movement sets several kinds share, each in its fixed order.
void swim(ElementEntity &e);
void fly(ElementEntity &e);
void hover(ElementEntity &e);
// Never bumps into anything: the body answers 0 to every entity.
void neverBumps(ElementEntity &e);
// Bubbles from the skeleton's "airbubble" bone, sparse and in bursts.
void bubbles(ElementEntity &e);
// The skeleton of that name, then the two-cell blink when cells are named.
void skeletonLook(ElementEntity &e, const std::string &skeletonName,
                  const char *blinkClosed = nullptr, const char *blinkHalf = nullptr);
// A picture swaying on a columns x rows grid; the waves in setWave's order.
// A negative weight offset leaves the offset unset.
void wavyLook(ElementEntity &e, const std::string &picture, int columns, int rows,
              double xSpeed, double xAmplitude, double xFrequency, double ySpeed,
              double yAmplitude, double yFrequency, bool taper, double weightOffset,
              int quantSteps);

} // namespace clay
