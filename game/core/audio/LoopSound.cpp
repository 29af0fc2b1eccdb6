#include "core/audio/LoopSound.h"

int LoopSound::play(float, float, int, ElementEntity *) { return -1; }

void LoopSound::stopVoice(int) {}

bool LoopSound::setNeeded(bool value) {
  const bool changed = m_needed != value;
  m_needed = value;
  return changed;
}
