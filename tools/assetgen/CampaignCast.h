#pragma once

#include <string>
#include <vector>

// Which kinds of the entity catalogue a generated level places. A level's
// own variants carry its name without the world prefix, then a tier:
// "hamster_paperclip3_2" belongs to "pc_paperclip3". A level without enough
// of its own takes its world's eatable bases, and a world the catalogue
// does not fill yet borrows the office's.
namespace CampaignCast {

struct Member {
  std::string definition;
  // From the variant's tier (1 the smallest); 0 for a base.
  int tier;
  bool hunts; // has a controller that attacks
  bool edible; // the world's player eats it when a little bigger
  bool flees;  // runs from the player
  double reach; // how far its attack looks; 0 when it does not hunt
};

// The level's name without the world prefix: "pc_paperclip3" → "paperclip3".
std::string levelToken(const std::string &levelName);
// The tier of a variant name of that token, or -1 when it is not one.
int variantTier(const std::string &definition, const std::string &token);

// A part of a level in several parts: "at_atlantis1part2" is part 2 of
// "at_atlantis1". False for any other name.
bool splitPart(const std::string &levelName, std::string &whole, int &part);

// The cast from the registry as it stands; empty only for an empty registry.
// Prey the world's player cannot eat is left out. A part of a level takes
// its share of the whole level's variants, the smaller tiers in the first.
std::vector<Member> choose(const std::string &levelName, int world);

// Whether the player creature of that start type, at the area, eats the
// kind at the meal's area.
bool playerEats(int startType, double playerArea, const std::string &definition, double mealArea);

} // namespace CampaignCast
