/*
 * Stands in for the sound engine: the factory hands out sounds whose calls only change a small
 * state record. Sound and factory share that record, so a test can still read it after a player
 * has freed the sound. Time ends nothing here; a sound plays until it is stopped or the test
 * clears its flag.
 */
#pragma once

// Engine sounds that record what the players ask of them, with a "playing"
// state the test controls.

#include <memory>
#include <string>
#include <vector>

#include "core/audio/EngineSound.h"

struct FakeSoundState {
  std::string path;
  bool loop = false;
  bool music = false;
  bool playing = false;
  // Negative until the first setVolume, so a volume that was never set cannot pass for silence.
  float volume = -1.0f;
  int starts = 0;
  int stops = 0;
  double duration = 0.5;
};

class FakeEngineSound : public EngineSound {
public:
  FakeEngineSound(std::shared_ptr<FakeSoundState> state, const std::vector<std::string> *badMusic)
      : m_state(state), m_badMusic(badMusic) {}
  bool loadSample(const std::string &path, bool loop) override {
    m_state->path = path;
    m_state->loop = loop;
    return true;
  }
  bool loadMusic(const std::string &path) override {
    m_state->path = path;
    m_state->music = true;
    // Compares the end of the path, so "p.ogg" matches that file in whatever folder. The size
    // check comes first to keep the subtraction from wrapping. The path is recorded even when
    // loading fails.
    for (const std::string &bad : *m_badMusic)
      if (path.size() >= bad.size() && path.compare(path.size() - bad.size(), bad.size(), bad) == 0)
        return false;
    return true;
  }
  void setVolume(float volume) override { m_state->volume = volume; }
  void playSample() override { start(); }
  void stopSample() override { halt(); }
  void playMusic(bool loop) override {
    m_state->loop = loop;
    start();
  }
  void stopMusic() override { halt(); }
  bool isPlaying() override { return m_state->playing; }
  double getDuration() override { return m_state->duration; }

private:
  void start() {
    m_state->playing = true;
    ++m_state->starts;
  }
  void halt() {
    m_state->playing = false;
    ++m_state->stops;
  }
  std::shared_ptr<FakeSoundState> m_state;
  // Not owned: the factory must outlive its sounds. Through the pointer, names added after a sound
  // was made still count.
  const std::vector<std::string> *m_badMusic;
};

// Installed for its lifetime; keeps the state of every sound it made.
class FakeSoundFactory : public EngineSoundFactory {
public:
  FakeSoundFactory() { EngineSoundFactory::install(this); }
  ~FakeSoundFactory() override { EngineSoundFactory::install(nullptr); }
  std::unique_ptr<EngineSound> create() override {
    // The newest record is always last, which lets tests reach the latest sound through
    // made.back().
    made.push_back(std::make_shared<FakeSoundState>());
    return std::unique_ptr<EngineSound>(new FakeEngineSound(made.back(), &badMusic));
  }
  void preloadMusic(const std::string &path) override { preloaded.push_back(path); }

  std::vector<std::shared_ptr<FakeSoundState>> made;
  std::vector<std::string> preloaded;
  // Music paths ending so fail to load.
  std::vector<std::string> badMusic;
};
