#pragma once

#include <vector>

#include "entity/looks/VisualRep.h"
#include "maths/Point2D.h"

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
  // Where the eyes sit, in units of the ball's drawing about its centre:
  // the pair moves off the centre line to make room for the third.
  std::vector<Point2D> getEyeOffsets() const;

protected:
  VisualRepPaperclipBall(const VisualRepPaperclipBall &) = default;

private:
  bool m_threeEyes = false;
  bool m_oneEye = false;
};
