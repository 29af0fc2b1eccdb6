/*
 * Plays a sample through an engine sound while a timer set to the sample's length tracks whether
 * it still sounds; before load there is no sound, so play only sets the state and starts the
 * timer.
 */
#include "core/audio/SoundSample.h"

#include "core/audio/EngineSound.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/Utilities.h"

SoundSample::SoundSample(const std::string &fileName, float ownVolume)
    : m_ownVolume(ownVolume), m_fileName(fileName) {}

// Defined here because the header only forward-declares EngineSound, and unique_ptr needs the full
// type to delete it.
SoundSample::~SoundSample() = default;

void SoundSample::play(float volume, float pan) {
  if (m_playing)
    stop();
  m_volume = volume;
  m_pan = pan;
  clampFloat(m_pan, -1.0f, 1.0f);
  if (m_sound) {
    m_sound->setVolume(SoundEffectSystem::channelVolume(volume, m_ownVolume));
    m_sound->playSample();
  }
  m_playing = true;
  reset();
  start();
}

void SoundSample::stop() {
  if (m_sound)
    m_sound->stopSample();
  m_playing = false;
  // Qualified, since a bare stop() would call this method again without end.
  PGUI::EggTimer::stop();
}

void SoundSample::load() {
  if (m_loaded)
    return;
  m_sound = EngineSoundFactory::get()->create();
  m_sound->loadSample(SoundEffectSystem::sampleFile(m_fileName), false);
  m_playing = false;
  setDuration(m_sound->getDuration());
  reset();
  m_volume = 1.0f;
  m_pan = 0.0f;
  m_loaded = true;
}

void SoundSample::onTimerExpired() { m_playing = false; }
