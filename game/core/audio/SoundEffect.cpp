#include "core/audio/SoundEffect.h"

SoundSample *SoundEffect::play(float, float) { return nullptr; }

bool SoundEffect::setNeeded(bool value) {
  const bool changed = m_needed != value;
  m_needed = value;
  return changed;
}
