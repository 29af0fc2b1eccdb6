#pragma once

#include <memory>
#include <string>

class LoopVoiceHolder;
class EngineSound;
class LoopSound;

// One voice of a looping sound, held by at most one entity at a time.
class LoopVoice {
public:
  // `ownVolume` is the table's volume, already through the loudness curve.
  LoopVoice(LoopSound *owner, const std::string &fileName, float ownVolume);
  ~LoopVoice();
  LoopVoice(const LoopVoice &) = delete;
  LoopVoice &operator=(const LoopVoice &) = delete;

  void start(float volume, float pan, LoopVoiceHolder *entity);
  void setVolume(float volume);
  void setPan(float pan);
  // Frees the voice: its entity forgets it, its channel halts.
  void stop();
  void load();
  // The mixer still sounds the voice.
  bool isSounding() const;

  const std::string &getFileName() const { return m_fileName; }
  LoopVoiceHolder *getEntity() const { return m_entity; }
  float getVolume() const { return m_volume; }
  float getPan() const { return m_pan; }
  bool isLoaded() const { return m_loaded; }

private:
  std::unique_ptr<EngineSound> m_sound;
  LoopSound *m_owner;
  float m_volume = 1.0f;
  float m_pan = 0.0f;
  float m_ownVolume = 1.0f;
  LoopVoiceHolder *m_entity = nullptr;
  bool m_loaded = false;
  std::string m_fileName;
};
