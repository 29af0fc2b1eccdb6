/*
 * The step list depends on the pass alone, as the sub-level argument is unnamed and unused. Each
 * list puts the outgoing step before the incoming one.
 */
#include "play/TransitionRendererDefault.h"

TransitionRenderer::Steps TransitionRendererDefault::getSteps(int pass, int) const {
  Steps s;
  return s.out({pass}, ONE).in({pass}, X);
}

void TransitionRendererDefault::drawEdges(double progress, TransitionPasses &passes) const {
  passes.setVisibility(TransitionPasses::OUTGOING, blendValue(R, progress));
  passes.drawOutsideEdges(TransitionPasses::OUTGOING, true, 1.0);
  passes.setVisibility(TransitionPasses::INCOMING, 1.0);
  passes.drawOutsideEdges(TransitionPasses::INCOMING, false, 1.0);
}
