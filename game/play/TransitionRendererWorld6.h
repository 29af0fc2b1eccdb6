#pragma once

#include "play/TransitionRenderer.h"

// World type 6, for every sub-level alike.
class TransitionRendererWorld6 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
