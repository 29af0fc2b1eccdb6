#pragma once

#include <string>

#include "entity/ElementEntityDefs.h"

class ElementEntity;

// The undersea world's base builder in three runs, in its order: the
// swimmers, drifters, submarines and the diver; the corals, ruins, wrecks
// and buildings; the fliers, ships and walkers. Every kind shares the
// underwater behaviour class.
namespace atlantis {

const int UNDERSEA_CLASS = 1;

void addSwimmers(ElementEntityDefs &registry);
void addRuins(ElementEntityDefs &registry);
void addFliersShipsAndWalkers(ElementEntityDefs &registry);

// The movement sets several kinds share, each in its fixed order.
void swimmer(ElementEntity &e);
void drifter(ElementEntity &e);
void flier(ElementEntity &e);
void walker(ElementEntity &e);
// Bubbles from the skeleton's "airbubble" bone, sparse and in bursts.
void bubbles(ElementEntity &e);
// The skeleton of that name, then a one-cell blink when a cell is named.
void skeletonAndBlink(ElementEntity &e, const std::string &skeletonName,
                      const char *blinkCell = nullptr);
// A picture swaying on a columns x rows grid; the waves in setWave's order.
void wavyLook(ElementEntity &e, const std::string &picture, int columns, int rows,
              double xSpeed, double xAmplitude, double xFrequency, double ySpeed,
              double yAmplitude, double yFrequency, bool taper, double weightOffset);

} // namespace atlantis
