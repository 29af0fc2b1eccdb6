#include "core/audio/LoopVoice.h"

#include "core/audio/EngineSound.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/Utilities.h"
#include "core/audio/LoopVoiceHolder.h"

LoopVoice::LoopVoice(LoopSound *owner, const std::string &fileName, float ownVolume)
    : m_owner(owner), m_ownVolume(ownVolume), m_fileName(fileName) {}

LoopVoice::~LoopVoice() = default;

void LoopVoice::start(float volume, float pan, LoopVoiceHolder *entity) {
  m_volume = volume;
  m_entity = entity;
  if (m_sound)
    m_sound->setVolume(SoundEffectSystem::channelVolume(volume, m_ownVolume));
  setPan(pan);
  // A loop that still has its channel only takes the new volume.
  if (m_sound)
    m_sound->playSample();
}

void LoopVoice::setVolume(float volume) {
  m_volume = volume;
  if (m_sound)
    m_sound->setVolume(SoundEffectSystem::channelVolume(volume, m_ownVolume));
}

void LoopVoice::setPan(float pan) {
  m_pan = pan;
  clampFloat(m_pan, -1.0f, 1.0f);
}

void LoopVoice::stop() {
  // An unloaded voice has no channel, but it must not keep naming an entity
  // that may go.
  if (!m_loaded) {
    m_entity = nullptr;
    return;
  }
  if (m_entity) {
    m_entity->clearLoopChannels(m_owner);
    m_entity = nullptr;
  }
  m_sound->stopSample();
}

void LoopVoice::load() {
  if (m_loaded)
    return;
  m_sound = EngineSoundFactory::get()->create();
  bool found = false;
  const std::string path = SoundEffectSystem::sampleFile(m_fileName, &found);
  // The silence stand-in plays once, not round and round.
  m_sound->loadSample(path, found);
  m_volume = 1.0f;
  m_pan = 0.0f;
  m_entity = nullptr;
  m_loaded = true;
}

bool LoopVoice::isSounding() const { return m_sound && m_sound->isPlaying(); }
