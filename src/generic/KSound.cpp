#include "KSound.h"

#include <SDL_mixer.h>

#include "KEngine.h"
#include "KSampleReadAhead.h"

std::mutex KSound::s_channelLock;
KSound *KSound::s_channelTable[KSound::CHANNEL_COUNT];
KSound::PreloadedMusic *KSound::s_preloadedMusic[KSound::PRELOADED_MUSIC_SLOTS];
Mix_Music *KSound::s_currentMusic = nullptr;
bool KSound::s_setUp = false;

namespace {
int mixVolume(float volume) { return (int)(volume * MIX_MAX_VOLUME); }
} // namespace

KSound::KSound() {
  if (s_setUp)
    return;
  // The preloaded-music table starts empty; music preloaded before the first sound must survive.
  Mix_AllocateChannels(CHANNEL_COUNT);
  {
    std::lock_guard<std::mutex> lock(s_channelLock);
    for (KSound *&entry : s_channelTable)
      entry = nullptr;
  }
  Mix_ChannelFinished(&KSound::onChannelFinished);
  s_setUp = true;
}

KSound::~KSound() {
  // Leave the table first so that a channel ending from now on cannot reach this object.
  releaseChannel();
  if (m_chunk)
    Mix_FreeChunk(m_chunk);
  m_chunk = nullptr;
  m_music = nullptr;
}

void KSound::onChannelFinished(int channel) {
  if (channel < 0 || channel >= CHANNEL_COUNT)
    return;
  std::lock_guard<std::mutex> lock(s_channelLock);
  KSound *sound = s_channelTable[channel];
  if (sound) {
    sound->m_channel = -1;
    s_channelTable[channel] = nullptr;
  }
}

int KSound::getChannel() const {
  std::lock_guard<std::mutex> lock(s_channelLock);
  return m_channel;
}

int KSound::ownedChannel() const {
  std::lock_guard<std::mutex> lock(s_channelLock);
  if (m_channel >= 0 && m_channel < CHANNEL_COUNT && s_channelTable[m_channel] == this)
    return m_channel;
  return -1;
}

void KSound::releaseChannel() {
  std::lock_guard<std::mutex> lock(s_channelLock);
  if (m_channel >= 0 && m_channel < CHANNEL_COUNT && s_channelTable[m_channel] == this)
    s_channelTable[m_channel] = nullptr;
  m_channel = -1;
}

void KSound::halt() {
  int channel = ownedChannel();
  // Not under our lock: Mix_HaltChannel runs onChannelFinished synchronously.
  if (channel >= 0)
    Mix_HaltChannel(channel);
  releaseChannel();
}

void KSound::preloadMusic(const char *path) {
  if (!path)
    return;
  for (PreloadedMusic *slot : s_preloadedMusic) {
    if (slot && slot->path == path) {
      logMessage("Already have %s", path);
      return;
    }
  }
  for (PreloadedMusic *&slot : s_preloadedMusic) {
    if (!slot) {
      slot = new PreloadedMusic{path, Mix_LoadMUS(path)};
      if (!slot->music)
        logMessage("Failed to load file %s", path);
      return;
    }
  }
  logMessage("%s", "Out of preloadedMusic slots");
}

void KSound::freePreloadedMusic() {
  for (PreloadedMusic *&slot : s_preloadedMusic) {
    if (!slot)
      continue;
    if (slot->music) {
      if (s_currentMusic == slot->music)
        s_currentMusic = nullptr;
      Mix_FreeMusic(slot->music);
    }
    delete slot;
    slot = nullptr;
  }
}

bool KSound::loadMusic(const char *path) {
  if (!path)
    return false;
  bool found = false;
  for (PreloadedMusic *slot : s_preloadedMusic) {
    if (slot && slot->path == path) {
      m_name = path;
      m_music = slot->music;
      found = true;
    }
  }
  if (!found)
    logMessage("Music needs to be preloaded %s", path);
  return found;
}

bool KSound::loadSample(const char *path, long, bool loop) {
  // Reloading replaces the sample; the old one must not keep playing or leak.
  if (m_chunk) {
    halt();
    Mix_FreeChunk(m_chunk);
    m_chunk = nullptr;
  }
  m_name = path ? path : "";
  m_loop = loop;
  m_chunk = path ? KSampleReadAhead::take(path) : nullptr;
  if (path && !m_chunk)
    m_chunk = Mix_LoadWAV(path);
  if (!m_chunk) {
    logMessage("Fialed to load file %s", m_name.c_str());
    return false;
  }
  return true;
}

void KSound::setVolume(float volume) {
  if (!(volume >= 0.0f)) // also catches NaN
    volume = 0.0f;
  if (volume > 1.0f)
    volume = 1.0f;
  m_volume = volume;
  int channel = ownedChannel();
  if (m_chunk && channel >= 0)
    Mix_Volume(channel, mixVolume(m_volume));
  if (m_music)
    Mix_VolumeMusic(mixVolume(m_volume));
}

namespace {

// A loop with no channel asks again every frame; the mixer would format an
// error each time to say none is free.
bool freeChannelLeft() { return Mix_GroupAvailable(-1) >= 0; }

} // namespace

void KSound::playSample() {
  if (!m_chunk)
    return;
  int channel;
  if (m_loop) {
    channel = ownedChannel();
    if (channel >= 0) {
      Mix_Volume(channel, mixVolume(m_volume));
      return;
    }
    channel = freeChannelLeft() ? Mix_PlayChannel(-1, m_chunk, -1) : -1;
  } else {
    // Replaying a one-shot restarts it.
    halt();
    channel = freeChannelLeft() ? Mix_PlayChannel(-1, m_chunk, 0) : -1;
  }

  if (channel < 0 || channel >= CHANNEL_COUNT) {
    // No free channel: the sample is dropped. A channel outside the table cannot be tracked.
    if (channel >= CHANNEL_COUNT)
      Mix_HaltChannel(channel);
    releaseChannel();
    return;
  }

  {
    std::lock_guard<std::mutex> lock(s_channelLock);
    KSound *previous = s_channelTable[channel];
    if (previous && previous != this)
      previous->m_channel = -1;
    s_channelTable[channel] = this;
    m_channel = channel;
  }
  Mix_Volume(channel, mixVolume(m_volume));
  // A short sample may have ended before it was entered in the table, and its
  // callback then found nothing to clear.
  if (!Mix_Playing(channel))
    releaseChannel();
}

void KSound::stopSample() {
  if (!m_chunk)
    return;
  halt();
}

bool KSound::isPlaying() {
  int channel = ownedChannel();
  if (m_chunk && channel >= 0)
    return Mix_Playing(channel) != 0;
  return m_music && Mix_PlayingMusic() && s_currentMusic == m_music;
}

double KSound::getDuration() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!m_chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
    return m_defaultDuration;
  Uint32 bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  if (bytesPerSample == 0)
    return m_defaultDuration;
  Uint32 samples = m_chunk->alen / bytesPerSample;
  return (float)samples / (float)channels / (float)frequency;
}

void KSound::playMusic(bool loop) {
  if (!m_music)
    return;
  Mix_PlayMusic(m_music, loop ? -1 : 1);
  s_currentMusic = m_music;
  Mix_VolumeMusic(mixVolume(m_volume));
}

void KSound::stopMusic() {
  if (Mix_PlayingMusic()) {
    Mix_HaltMusic();
    Mix_PauseMusic();
    Mix_RewindMusic();
  }
}

void KSound::initStream() { logMessage("%s", "!!!KSound::initStream stub."); }

void KSound::pause() { logMessage("%s", "!!!KSound::pause stub."); }
