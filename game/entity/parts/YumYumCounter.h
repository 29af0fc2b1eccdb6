#pragma once

// Counts a player's recent meals for the yum-yum sound.
class ElementEntity;

class YumYumCounter {
public:
  YumYumCounter();
  // A meal of the owner; the sound joins with the player's parts.
  void add(ElementEntity &, ElementEntity &) {}
  void update(ElementEntity &) {}
};
