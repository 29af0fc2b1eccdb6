#pragma once

#include <memory>
#include <string>

// One engine sound as the effect, loop and music players use it: KSound over
// SDL_mixer in the game. Tests install a factory of their own.
class EngineSound {
public:
  virtual ~EngineSound() = default;

  // Decodes a sample into memory; false (and silence) when it cannot.
  virtual bool loadSample(const std::string &path, bool loop) = 0;
  // Attaches a preloaded music stream; false when none was preloaded.
  virtual bool loadMusic(const std::string &path) = 0;
  virtual void setVolume(float volume) = 0;
  virtual void playSample() = 0;
  virtual void stopSample() = 0;
  virtual void playMusic(bool loop) = 0;
  virtual void stopMusic() = 0;
  // The mixer's own state: a channel or the stream still sounds.
  virtual bool isPlaying() = 0;
  // Seconds of the loaded sample.
  virtual double getDuration() = 0;
};

// Makes the engine sounds and preloads the music streams.
class EngineSoundFactory {
public:
  virtual ~EngineSoundFactory() = default;

  virtual std::unique_ptr<EngineSound> create() = 0;
  virtual void preloadMusic(const std::string &path) = 0;
  // Starts decoding a sample that is sure to be loaded soon; the load then
  // takes it over. Nothing by default.
  virtual void readAheadSample(const std::string &) {}
  // Drops the samples read ahead and not loaded.
  virtual void dropReadAheads() {}

  // The installed factory: KSound's unless another was installed.
  static EngineSoundFactory *get();
  // Installs a factory (not owned); null puts KSound's back.
  static void install(EngineSoundFactory *factory);
};
