#pragma once

// The blinking of an entity's eyes. Its kinds and their state machine join
// it with the face animations; copies go through clone so the kind stays.
class BoneLinkBlink {
public:
  BoneLinkBlink();
  virtual ~BoneLinkBlink();
  virtual BoneLinkBlink *clone() const;

protected:
  BoneLinkBlink(const BoneLinkBlink &) = default;
  BoneLinkBlink &operator=(const BoneLinkBlink &) = default;
};
