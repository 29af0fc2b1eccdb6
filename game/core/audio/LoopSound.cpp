/*
 * Shares a fixed pool of voices among entities that ask again every frame. play() refreshes the
 * voice an entity still holds, else takes a silent one, else takes over the quietest if the
 * request is louder. Callers pass back the index they last got, and the entity stored in the voice
 * decides whether it is still theirs.
 */
#include "core/audio/LoopSound.h"

#include "core/Options.h"
#include "core/audio/LoopVoice.h"

LoopSound::LoopSound(const std::string &fileName, int voices, float volume) {
  for (int i = 0; i < voices; ++i)
    m_voices.emplace_back(new LoopVoice(this, fileName, volumeCurveF(volume)));
}

LoopSound::~LoopSound() = default;

int LoopSound::play(float volume, float pan, int voiceIndex, LoopVoiceHolder *entity) {
  const int count = (int)m_voices.size();
  if (voiceIndex >= count)
    voiceIndex = -1;
  if (volume < 0.1f) {
    if (voiceIndex >= 0)
      m_voices[voiceIndex]->stop();
    return -1;
  }
  // LoopVoice::load() clears the entity, so a holder from before the loading fails this test and
  // has a voice started for it.
  if (voiceIndex >= 0 && m_voices[voiceIndex]->getEntity() == entity) {
    m_voices[voiceIndex]->setVolume(volume);
    m_voices[voiceIndex]->setPan(pan);
    return voiceIndex;
  }
  if (count == 0)
    return -1;
  for (int i = 0; i < count; ++i)
    if (!m_voices[i]->isSounding()) {
      m_voices[i]->start(volume, pan, entity);
      return i;
    }
  // With the quietest at 0.5 a request needs more than 0.505, so equal volumes do not keep taking
  // the voice from each other.
  int quietest = 0;
  for (int i = 1; i < count; ++i)
    if (m_voices[i]->getVolume() < m_voices[quietest]->getVolume())
      quietest = i;
  // The voice's last holder is not told: at its next call the voice no
  // longer names it.
  if (volume > 1.01f * m_voices[quietest]->getVolume()) {
    m_voices[quietest]->start(volume, pan, entity);
    return quietest;
  }
  return -1;
}

void LoopSound::stopVoice(int voiceIndex) {
  if (voiceIndex >= 0 && voiceIndex < (int)m_voices.size())
    m_voices[voiceIndex]->stop();
}

void LoopSound::stopAll() {
  for (const std::unique_ptr<LoopVoice> &voice : m_voices)
    voice->stop();
}

void LoopSound::releaseEntity(const LoopVoiceHolder *entity) {
  // A free voice has a null entity, so a null argument would match them all.
  if (!entity)
    return;
  for (const std::unique_ptr<LoopVoice> &voice : m_voices)
    if (voice->getEntity() == entity)
      voice->stop();
}

bool LoopSound::setNeeded(bool value) {
  const bool changed = m_needed != value;
  m_needed = value;
  return changed;
}

void LoopSound::loadIfNeeded() {
  if (m_needed && !m_loaded)
    load();
}

void LoopSound::load() {
  for (const std::unique_ptr<LoopVoice> &voice : m_voices)
    voice->load();
  m_loaded = true;
}
