#pragma once

// The damage, eaten and yum-yum samples of a player creature.
class PlayerSoundSet {
public:
  PlayerSoundSet();
  // The player's own samples; they join with the player's sounds.
  virtual ~PlayerSoundSet() = default;
  virtual void playDamage() {}
  virtual void playEaten() {}
};
