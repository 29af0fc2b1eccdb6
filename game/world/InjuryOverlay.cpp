/*
 * Turns each hit or change of points into an opacity over time and paints it as tinted quads over
 * the view. Callers record events through flash and the two add methods, update advances their
 * ages by one g_stepTime, and draw works the alphas out afresh from age and amount, so no alpha is
 * stored. Pulses pile up in two lists and add together, while a new flash overwrites the running
 * one.
 */
#include "world/InjuryOverlay.h"

#include <algorithm>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "shell/Timer.h"

namespace {

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// Rises over 0.06 s, holds until 0.12 s, then fades over fadeLength.
double envelope(double t, double fadeLength) {
  if (t < 0.06)
    return t / 0.06;
  if (t < 0.12)
    return 1.0;
  if (t < 0.12 + fadeLength)
    return 1.0 - (t - 0.12) / fadeLength;
  return 0.0;
}

void agePulses(std::vector<InjuryPulse> &pulses, double dt) {
  for (InjuryPulse &p : pulses)
    p.elapsed += dt;
  // The longest fade, 0.3 s for an amount of 100 or more, ends at 0.42 s, so what is dropped here
  // no longer adds any alpha.
  pulses.erase(std::remove_if(pulses.begin(), pulses.end(),
                              [](const InjuryPulse &p) {
                                return p.elapsed > InjuryOverlay::PULSE_LIFETIME;
                              }),
               pulses.end());
}

void drawTinted(NamedCell *picture, float r, float g, float b, double alpha, int left, int top,
                int right, int bottom) {
  if (alpha <= 0.0)
    return;
  picture->select();
  ImageMap *map = picture->map;
  map->setColour(r, g, b, (float)alpha);
  map->drawQuad((float)left, (float)top, (float)right, (float)top, (float)right, (float)bottom,
                (float)left, (float)bottom);
  map->resetColour();
}

} // namespace

void InjuryOverlay::flash(double strength) {
  m_strength = strength;
  m_elapsed = 0.0;
}

void InjuryOverlay::addLossPulse(double amount) { m_lossPulses.push_back({0.0, amount}); }

void InjuryOverlay::addGainPulse(double amount) { m_gainPulses.push_back({0.0, amount}); }

void InjuryOverlay::update() {
  const double dt = g_stepTime;
  agePulses(m_lossPulses, dt);
  agePulses(m_gainPulses, dt);
  m_elapsed += dt;
}

double InjuryOverlay::pulseAlpha(const std::vector<InjuryPulse> &pulses, double weight,
                                 double base) const {
  double sum = 0.0;
  for (const InjuryPulse &p : pulses) {
    // An amount of 60 gives s = 0.5: as a loss it peaks at 0.5 * 0.75 + 0.425 = 0.8 and fades over
    // 0.225 s. Amounts of 20 or less still show at the base strength.
    const double s = clamp01((p.amount - 20.0) / 80.0);
    sum += (s * weight + base) * envelope(p.elapsed, s * 0.15 + 0.15);
  }
  return clamp01(sum);
}

double InjuryOverlay::getLossAlpha() const { return pulseAlpha(m_lossPulses, 0.75, 0.425); }

double InjuryOverlay::getGainAlpha() const { return pulseAlpha(m_gainPulses, 0.5, 0.25); }

double InjuryOverlay::getFlashAlpha() const {
  // Strength 0.55 gives s1 = 0.5 and s2 = 0.6, so a peak of 1.1 and a fade of 0.3 s; this result
  // is not clamped.
  const double s1 = clamp01((m_strength - 0.1) / 0.9);
  const double s2 = clamp01((m_strength - 0.01) / 0.9);
  return (s2 + 0.5) * envelope(m_elapsed, s1 * 0.2 + 0.2);
}

void InjuryOverlay::draw(int left, int top, int right, int bottom) {
  const double loss = getLossAlpha(), gain = getGainAlpha(), flashAlpha = getFlashAlpha();
  if (loss <= 0.0 && gain <= 0.0 && flashAlpha <= 0.0)
    return;
  NamedCell *picture = ImageMaps::getInstance()->getNamedCell("injureclear");
  if (!picture || !picture->map)
    return;
  drawTinted(picture, 0.7f, 0.1f, 0.3f, loss, left, top, right, bottom);
  drawTinted(picture, 0.1f, 0.8f, 0.3f, gain, left, top, right, bottom);
  drawTinted(picture, 0.7f, 0.1f, 0.3f, flashAlpha, left, top, right, bottom);
}
