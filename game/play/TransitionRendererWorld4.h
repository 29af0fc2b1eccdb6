#pragma once

#include "play/TransitionRenderer.h"

// World type 4: the standard pair everywhere but the ground prints' pass,
// whole from the start.
class TransitionRendererWorld4 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
