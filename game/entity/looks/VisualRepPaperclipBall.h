#pragma once

#include "entity/looks/VisualRep.h"

// The paperclip ball's look: a ball of paperclips, the enemy ball with three
// eyes.
class VisualRepPaperclipBall : public VisualRep {
public:
  VisualRepPaperclipBall();
  ~VisualRepPaperclipBall() override;
  VisualRep *clone() const override;
  bool isPaperclipBall() const override { return true; }
  // Three eyes instead of the pair.
  void setThreeEyes(bool on) { m_threeEyes = on; }
  bool hasThreeEyes() const { return m_threeEyes; }
  // The second player's ball shows one eye.
  void setOneEye(bool on) override { m_oneEye = on; }
  bool hasOneEye() const { return m_oneEye; }

protected:
  VisualRepPaperclipBall(const VisualRepPaperclipBall &) = default;

private:
  bool m_threeEyes = false;
  bool m_oneEye = false;
};
