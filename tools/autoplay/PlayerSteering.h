#pragma once

// A player that steers the first player of a play screen, one frame at a
// time. What it wants is given in the units the player's controller reads
// its devices in: length 1 is a stick pushed all the way, and a device
// adapter turns it into mouse motion or a stick deflection.
struct Steer {
  double x = 0.0, y = 0.0;
};

class PlayerSteering {
public:
  virtual ~PlayerSteering() = default;
  // What the player does this frame.
  virtual Steer steer() = 0;
};
