#include "core/audio/SoundEffect.h"

SoundSample *SoundEffect::play(float, float) { return nullptr; }

void SoundEffect::stop() {}

bool SoundEffect::isPlaying() const { return false; }

bool SoundEffect::setNeeded(bool value) {
  const bool changed = m_needed != value;
  m_needed = value;
  return changed;
}
