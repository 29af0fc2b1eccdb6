#pragma once

// The blinking of an entity's eyes. Its kinds and their state machine join
// it with the face animations; copies go through clone so the kind stays.
class BoneLinkBlink {
public:
  BoneLinkBlink();
  virtual ~BoneLinkBlink();
  virtual BoneLinkBlink *clone() const;
  // Starts the wait for the next blink again, with a new length; the kinds
  // with their timers override it.
  virtual void restart() {}

protected:
  BoneLinkBlink(const BoneLinkBlink &) = default;
  BoneLinkBlink &operator=(const BoneLinkBlink &) = default;
};
