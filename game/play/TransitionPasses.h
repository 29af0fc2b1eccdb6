#pragma once

// What a sub-level transition renderer draws with. The incoming side is the
// sub-level now current, seen through the pass camera; the outgoing side is
// the previous sub-level, seen through the play screen's transition camera.
// Each side's camera visibility is what its pass routines scale by (and
// skip at, at 0.0001 or below).
class TransitionPasses {
public:
  enum Side { INCOMING, OUTGOING };

  virtual ~TransitionPasses() = default;
  // Sets the visibility of that side's camera.
  virtual void setVisibility(Side side, double visibility) = 0;
  // Pass routine 0 to 13 of that side's sub-level.
  virtual void drawPass(Side side, int pass) = 0;
  // Pass 14: the darkening outside that side's level edges.
  virtual void drawOutsideEdges(Side side, bool repeat, double fade) = 0;
};
