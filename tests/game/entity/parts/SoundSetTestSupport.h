#pragma once

// Sound effects that know when they are sounding, for the players' voices:
// a play starts a voice (one per effect) and keeps sounding until stopped
// or finished; every play and stop goes to a shared log as "play NAME" and
// "stop NAME", in order.

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/audio/SoundSample.h"

struct VoiceLog {
  std::vector<std::string> events;
  float lastVolume = -1.0f;
  float lastPan = -1.0f;
};

class SoundingEffect : public SoundEffect {
public:
  SoundingEffect(const std::string &name, VoiceLog *log)
      : m_name(name), m_voice(new SoundSample(name + "_sample")), m_log(log) {}

  SoundSample *play(float volume, float pan) override {
    m_log->events.push_back("play " + m_name);
    m_log->lastVolume = volume;
    m_log->lastPan = pan;
    if (silent)
      return nullptr;
    m_playing = true;
    return m_voice.get();
  }
  void stop() override {
    m_log->events.push_back("stop " + m_name);
    m_playing = false;
  }
  bool isPlaying() const override { return m_playing; }

  // The voice ran to its end.
  void finish() { m_playing = false; }
  // Sounding without a play, as when an earlier call left it running.
  void setPlaying() { m_playing = true; }
  // A play that finds no voice.
  bool silent = false;

private:
  std::string m_name;
  std::unique_ptr<SoundSample> m_voice;
  VoiceLog *m_log;
  bool m_playing = false;
};

// Owned by the sound table.
inline SoundingEffect *addSoundingEffect(const std::string &name, VoiceLog *log) {
  SoundingEffect *effect = new SoundingEffect(name, log);
  SoundEffectSystem::getInstance()->addSound(name, effect);
  return effect;
}

// Every name a player's sound set asks for.
inline const std::vector<std::string> &playerSoundNames() {
  static const std::vector<std::string> names = {
      "cetushurt",     "cetusvictory",  "cetusyumyum",      "dragonhurt",      "dragonvictory",
      "dragonyumyum",  "goodie1",       "goohurt1",         "goovictory1",     "gooyumyum1",
      "hippohurt",     "hippovictory",  "hippoyumyum",      "papercliphurt",   "paperclipvictory",
      "paperclipyumyum", "ufohurt",     "ufovictory",       "ufoyumyum"};
  return names;
}
