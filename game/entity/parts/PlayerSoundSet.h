#pragma once

// The damage, eaten and yum-yum samples of a player creature.
class PlayerSoundSet {
public:
  PlayerSoundSet();
};
