#pragma once

#include "play/TransitionRenderer.h"

// World type 2: far layer 1 and the far layers after layer 2 cross-fade
// late and the ground prints' pass is whole from the start; several of its
// sub-levels group their far passes.
class TransitionRendererWorld2 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
