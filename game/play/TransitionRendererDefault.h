#pragma once

#include "play/TransitionRenderer.h"

// Any other world type: the outgoing sub-level stays whole and the
// incoming one is laid over it with the progress as opacity.
class TransitionRendererDefault : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;

protected:
  // The outgoing edges fading out first, then the incoming ones whole.
  void drawEdges(double progress, TransitionPasses &passes) const override;
};
