#pragma once

// Counts a player's recent meals for the yum-yum sound.
class YumYumCounter {
public:
  YumYumCounter();
};
