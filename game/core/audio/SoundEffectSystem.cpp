#include "core/audio/SoundEffectSystem.h"

#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffect.h"

SoundEffectSystem *SoundEffectSystem::s_instance = nullptr;

SoundEffectSystem::SoundEffectSystem() = default;
SoundEffectSystem::~SoundEffectSystem() = default;

SoundEffectSystem *SoundEffectSystem::getInstance() {
  if (!s_instance)
    s_instance = new SoundEffectSystem();
  return s_instance;
}

void SoundEffectSystem::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SoundEffect *SoundEffectSystem::findSound(const std::string &name) const {
  const auto it = m_sounds.find(name);
  return it == m_sounds.end() ? nullptr : it->second.get();
}

LoopSound *SoundEffectSystem::findLoopSound(const std::string &name) const {
  const auto it = m_loopSounds.find(name);
  return it == m_loopSounds.end() ? nullptr : it->second.get();
}

void SoundEffectSystem::addSound(const std::string &name, SoundEffect *sound) {
  m_sounds[name].reset(sound);
}

void SoundEffectSystem::addLoopSound(const std::string &name, LoopSound *sound) {
  m_loopSounds[name].reset(sound);
}
