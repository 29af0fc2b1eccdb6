#pragma once

#include <vector>

class BoneCell;

// The blinking of an entity's eyes: a small state machine whose states show
// half- or fully-closed eye cells of the skeleton (the links) over the open
// eyes. State 0 is eyes open; the kinds say how the other states run. Copies
// go through clone so the kind stays.
class BoneLinkBlink {
public:
  BoneLinkBlink();
  // How long to stay in the current state, in seconds.
  virtual float nextDuration() const;
  // On to the next state of the kind's cycle.
  virtual void advanceState();
  virtual ~BoneLinkBlink();
  // Draws the time in the current state anew.
  virtual void start();
  virtual BoneLinkBlink *clone() const;
  // Whether a cell marked as a blink link is drawn now.
  virtual bool isLinkShown(const BoneCell *cell) const;
  // One simulation step; past the state's time, the next state.
  virtual void update();

  // Adds a cell to link index; several cells may share a link. Indices
  // outside the kind's links are ignored.
  void addLink(int index, const BoneCell *cell);
  int getLinkCount() const { return static_cast<int>(m_links.size()); }
  const std::vector<const BoneCell *> &getLink(int index) const { return m_links.at(index); }
  int getState() const { return m_state; }
  float getElapsed() const { return m_elapsed; }
  float getDuration() const { return m_duration; }

protected:
  explicit BoneLinkBlink(int linkCount);
  BoneLinkBlink(const BoneLinkBlink &) = default;
  BoneLinkBlink &operator=(const BoneLinkBlink &) = default;

  // The open-eye wait shared by every kind, in seconds.
  static float openDuration();
  bool linkHas(int index, const BoneCell *cell) const;

  int m_state = 0;
  float m_elapsed = 0.0f;
  float m_duration = 0.0f;

private:
  // The skeleton's cells, not owned.
  std::vector<std::vector<const BoneCell *>> m_links;
};
