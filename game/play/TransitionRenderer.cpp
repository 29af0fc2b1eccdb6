/*
 * Turns a transition's progress into camera visibilities and plays back the steps a world's
 * renderer lists for a pass. draw() fetches the steps, sets each one's visibility through
 * blendValue() and calls the pass routines; pass 14 goes to drawEdges() instead.
 */
#include "play/TransitionRenderer.h"

#include <algorithm>

#include "play/TransitionRendererDefault.h"
#include "play/TransitionRendererWorld0.h"
#include "play/TransitionRendererWorld1.h"
#include "play/TransitionRendererWorld2.h"
#include "play/TransitionRendererWorld3.h"
#include "play/TransitionRendererWorld4.h"
#include "play/TransitionRendererWorld5.h"
#include "play/TransitionRendererWorld6.h"

namespace {

double clamp01(double k) { return std::min(1.0, std::max(0.0, k)); }

} // namespace

const TransitionRenderer &TransitionRenderer::forWorldType(int worldType) {
  static const TransitionRendererWorld0 world0;
  static const TransitionRendererWorld1 world1;
  static const TransitionRendererWorld2 world2;
  static const TransitionRendererWorld3 world3;
  static const TransitionRendererWorld4 world4;
  static const TransitionRendererWorld5 world5;
  static const TransitionRendererWorld6 world6;
  static const TransitionRendererDefault other;
  // The position in this array is the world type, so the order must stay. The renderers are
  // static, so the returned reference stays valid after the call.
  static const TransitionRenderer *const worlds[] = {&world0, &world1, &world2, &world3,
                                                     &world4, &world5, &world6};
  if (worldType >= 0 && worldType <= 6)
    return *worlds[worldType];
  return other;
}

double TransitionRenderer::blendValue(Blend blend, double x) {
  switch (blend) {
  case ONE:
    return 1.0;
  case Q:
    // At x = 0.05 this gives 0.5. It reaches 1 at 0.1, just where E starts to fall, so a
    // standard() pair has no dip between the sides.
    return x < 0.1 ? x / 0.1 : 1.0;
  case E:
    return x < 0.1 ? 1.0 : 1.0 - (x - 0.1) / 0.9;
  case FI:
    return clamp01((x - 0.4) / 0.6);
  case FO:
    return clamp01(1.0 - (x - 0.6) / 0.4);
  case L8:
    return std::max(0.0, 1.0 - x / 0.8);
  case L2:
    return std::max(0.0, 1.0 - 2.0 * x);
  case X:
    // X and R are not clamped, so progress has to stay within 0 to 1.
    return x;
  case R:
    return 1.0 - x;
  case D:
    return std::min(1.0, 2.0 * x);
  case H:
    return std::max(0.0, 2.0 * x - 1.0);
  case T:
    return std::min(1.0, (1.0 - x) / 0.1);
  }
  return 1.0;
}

TransitionRenderer::Steps &TransitionRenderer::Steps::add(TransitionPasses::Side side,
                                                          std::initializer_list<int> passes,
                                                          Blend blend) {
  // A full list drops further steps silently.
  if (m_count >= CAPACITY)
    return *this;
  // The mask loses order and duplicates: {3, 0, 3} sets bits 0 and 3 and draws 0 before 3. Another
  // order needs separate steps.
  unsigned mask = 0;
  for (int pass : passes)
    if (pass >= 0 && pass <= 13)
      mask |= 1u << pass;
  m_steps[m_count++] = Step{side, mask, blend};
  return *this;
}

void TransitionRenderer::draw(double progress, int pass, int specialLevel,
                              TransitionPasses &passes) const {
  if (pass == 14) {
    drawEdges(progress, passes);
  } else if (pass >= 0 && pass < 14) {
    const Steps steps = getSteps(pass, specialLevel);
    for (int i = 0; i < steps.count(); ++i) {
      const Step &step = steps[i];
      passes.setVisibility(step.side, blendValue(step.blend, progress));
      for (int n = 0; n <= 13; ++n)
        if (step.passes & (1u << n))
          passes.drawPass(step.side, n);
    }
  }
  passes.setVisibility(TransitionPasses::INCOMING, 1.0);
}

void TransitionRenderer::drawEdges(double progress, TransitionPasses &passes) const {
  passes.setVisibility(TransitionPasses::INCOMING, 1.0);
  passes.drawOutsideEdges(TransitionPasses::INCOMING, false, 1.0);
  // At progress 0.25 the outgoing edges are drawn at 0.75, over the incoming ones.
  const double fade = blendValue(R, progress);
  passes.setVisibility(TransitionPasses::OUTGOING, fade);
  passes.drawOutsideEdges(TransitionPasses::OUTGOING, true, fade);
}
