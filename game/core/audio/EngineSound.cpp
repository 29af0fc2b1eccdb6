/*
 * Wraps KSound behind the EngineSound interface and picks the factory the audio players use: they
 * call EngineSoundFactory::get(), and its create() hands them a sound they own.
 */
#include "core/audio/EngineSound.h"

#include "KSampleReadAhead.h"
#include "KSound.h"

namespace {

class KSoundEngineSound : public EngineSound {
public:
  bool loadSample(const std::string &path, bool loop) override { return m_sound.loadSample(path.c_str(), 0, loop); }
  bool loadMusic(const std::string &path) override {
    // Both tests must pass: a load that succeeds but leaves no stream attached is reported as
    // false, and MusicSystem then does not call playMusic().
    return m_sound.loadMusic(path.c_str()) && m_sound.hasMusicStream();
  }
  void setVolume(float volume) override { m_sound.setVolume(volume); }
  void playSample() override { m_sound.playSample(); }
  void stopSample() override { m_sound.stopSample(); }
  void playMusic(bool loop) override { m_sound.playMusic(loop); }
  void stopMusic() override { m_sound.stopMusic(); }
  bool isPlaying() override { return m_sound.isPlaying(); }
  double getDuration() override { return m_sound.getDuration(); }

private:
  KSound m_sound;
};

class KSoundFactory : public EngineSoundFactory {
public:
  std::unique_ptr<EngineSound> create() override { return std::unique_ptr<EngineSound>(new KSoundEngineSound()); }
  void preloadMusic(const std::string &path) override { KSound::preloadMusic(path.c_str()); }
  void readAheadSample(const std::string &path) override { KSampleReadAhead::start(path); }
  void dropReadAheads() override { KSampleReadAhead::dropAll(); }
};

KSoundFactory g_kSoundFactory;
EngineSoundFactory *g_installed = nullptr;

} // namespace

// Never null, since the static KSound factory stands in while nothing is installed. Sounds created
// earlier keep the engine they were made with.
EngineSoundFactory *EngineSoundFactory::get() { return g_installed ? g_installed : &g_kSoundFactory; }

void EngineSoundFactory::install(EngineSoundFactory *factory) { g_installed = factory; }
