#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "CampaignLayout.h"

class Element;
class ElementEntity;

// How the creatures of a generated level get about before the player acts.
// Each placed creature gets the controller parameter record its kind's way
// of moving calls for, and the named element the record follows: swimmers
// wander an area around their spot, fliers circle it on a looped path,
// walkers patrol a few points, loose floating things drift in a heading that
// changes now and then, and hunters walk a round that passes near the
// start, so a player who stays put is found. Still kinds (static bodies, spawners) get nothing. The
// records sit below the catalogue's own controllers in priority: a creature
// flees, hunts or steers round walls as its kind says, and wanders between.
namespace CampaignMotion {

enum Style {
  STILL,  // a static body or a spawner: nothing moves it
  WANDER, // swims or moves about an area
  FLY,    // flies round a loop
  WALK,   // walks or runs between points
  DRIFT,  // floats without steering grip: drifts in a heading
  HUNT    // hunts: a round past the start
};

// The style of a kind, read from its prototype; hunting comes from the cast.
Style styleOf(const ElementEntity &prototype, bool hunts);

// Gives the entity, already at its spot and size, the record of its style.
// The elements the record names are appended to `named`; `tag` makes their
// names unique in the level.
void give(ElementEntity &entity, Style style, CampaignLayout &layout, const std::string &tag,
          std::vector<boost::shared_ptr<Element>> &named);

// The names of the elements a creature's records follow: "<tag>_area",
// "<tag>_round", "<tag>_loop".
std::string areaName(const std::string &tag);
std::string roundName(const std::string &tag);
std::string loopName(const std::string &tag);

} // namespace CampaignMotion
