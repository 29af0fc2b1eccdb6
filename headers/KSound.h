#pragma once

#include <mutex>
#include <string>

#include "KSoundBase.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// A sample decoded into memory and played on one of the 16 mixing channels,
// or a reference to a preloaded music stream.
class KSound : public KSoundBase {
public:
  static const int CHANNEL_COUNT = 16;
  static const int PRELOADED_MUSIC_SLOTS = 20;

  KSound();
  ~KSound() override;

  void playMusic(bool loop) override;
  void stopMusic() override;
  void initStream() override;
  void pause() override;

  // Loads a music stream into the first free slot; sounds then refer to it by path.
  static void preloadMusic(const char *path);
  // Frees every preloaded music stream (engine shutdown).
  static void freePreloadedMusic();
  bool loadMusic(const char *path);
  // A stream is attached and decodable: a preloaded file that failed has none.
  bool hasMusicStream() const { return m_music != nullptr; }
  bool loadSample(const char *path, long unused = 0, bool loop = false);
  void setVolume(float volume);
  void playSample();
  void stopSample();
  bool isPlaying();
  double getDuration();

  // Installed with Mix_ChannelFinished; runs on the audio thread or inside Mix_HaltChannel.
  static void onChannelFinished(int channel);

  const std::string &getName() const { return m_name; }
  float getVolume() const { return m_volume; }
  bool isLooping() const { return m_loop; }
  int getChannel() const;

private:
  KSound(const KSound &) = delete;
  KSound &operator=(const KSound &) = delete;

  // Channel of this sound when the table says it owns it, else -1.
  int ownedChannel() const;
  void releaseChannel();
  void halt();

  double m_defaultDuration = 0.3;
  std::string m_name = "no name";
  bool m_loop = false;
  float m_volume = 1.0f;
  Mix_Music *m_music = nullptr;
  Mix_Chunk *m_chunk = nullptr;
  // Written by the channel-finished callback too: only touched under s_channelLock.
  int m_channel = -1;

  struct PreloadedMusic {
    std::string path;
    Mix_Music *music;
  };

  // Shared with the audio thread. The lock is never held across a Mix_ call:
  // SDL_mixer calls onChannelFinished with its own audio lock held, so holding
  // ours while waiting for theirs could deadlock.
  static std::mutex s_channelLock;
  static KSound *s_channelTable[CHANNEL_COUNT];

  static PreloadedMusic *s_preloadedMusic[PRELOADED_MUSIC_SLOTS];
  static Mix_Music *s_currentMusic;
  static bool s_setUp;
};
