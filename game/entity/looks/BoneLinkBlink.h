#pragma once

class BoneCell;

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
  // Whether a cell marked as a blink link is drawn now.
  virtual bool isLinkShown(const BoneCell *cell) const;

protected:
  BoneLinkBlink(const BoneLinkBlink &) = default;
  BoneLinkBlink &operator=(const BoneLinkBlink &) = default;
};
