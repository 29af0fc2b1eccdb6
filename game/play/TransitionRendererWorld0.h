#pragma once

#include "play/TransitionRenderer.h"

// World type 0: the standard pair everywhere but the ground prints' pass,
// whole from the start; its later sub-levels cover groups of far passes
// with the outgoing ones.
class TransitionRendererWorld0 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
