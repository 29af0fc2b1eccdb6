#pragma once

#include <vector>

// One loss or gain of points shown as a short colour pulse.
struct InjuryPulse {
  double elapsed = 0.0;
  double amount = 0.0;
};

// A camera's full-view colour flash: a red flash when its player is hurt,
// and red or green pulses when points are lost or gained.
class InjuryOverlay {
public:
  // Pulses are dropped once older than this, even mid-fade.
  static constexpr double PULSE_LIFETIME = 0.52;

  void flash(double strength);
  void addLossPulse(double amount);
  void addGainPulse(double amount);
  // Ages the pulses and the flash by the simulation step.
  void update();
  // Tinted "injureclear" quads over the pixel rectangle: losses, gains,
  // then the flash; nothing when the picture is missing.
  void draw(int left, int top, int right, int bottom);

  // The alphas draw uses now, each summed and clamped to 0..1 for the
  // pulses.
  double getLossAlpha() const;
  double getGainAlpha() const;
  double getFlashAlpha() const;
  int getLossPulseCount() const { return (int)m_lossPulses.size(); }
  int getGainPulseCount() const { return (int)m_gainPulses.size(); }

private:
  double pulseAlpha(const std::vector<InjuryPulse> &pulses, double weight, double base) const;

  // 1000 means no flash is showing.
  double m_elapsed = 1000.0;
  double m_strength = 0.1;
  std::vector<InjuryPulse> m_lossPulses;
  std::vector<InjuryPulse> m_gainPulses;
};
