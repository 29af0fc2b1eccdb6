#pragma once

#include <map>
#include <memory>
#include <string>

class LoopVoiceHolder;
class LoopSound;
class SoundEffect;

// The named sound effects and looping sounds of "soundeffects.xml". Their
// files load when a level that uses them loads, or at once when the table
// says they are always needed, and stay until the program ends.
class SoundEffectSystem {
public:
  // Reads the table on first use; Options must exist.
  static SoundEffectSystem *getInstance();
  static bool hasInstance() { return s_instance != nullptr; }
  static void deleteInstance();

  // Null for a name the table lacks.
  SoundEffect *findSound(const std::string &name) const;
  LoopSound *findLoopSound(const std::string &name) const;
  // Takes ownership; a later entry of the same name replaces the earlier.
  void addSound(const std::string &name, SoundEffect *sound);
  void addLoopSound(const std::string &name, LoopSound *sound);

  // Loads every effect, then every loop, that is needed and not loaded.
  void loadNeededSounds();
  void stopAllLoopSounds();
  // Stops every loop voice that entity holds: it is going.
  void releaseEntity(const LoopVoiceHolder *entity);
  // Later starts take the setting's volume; sounding voices keep theirs.
  void updateVolume();
  double getEffectVolume() const { return m_effectVolume; }
  // Logs each file of the sounds folder that no voice plays.
  void printUnreferencedSounds() const;

  // The mixing level of a voice asked to play at `volume`.
  static float channelVolume(float volume, float ownVolume);
  // The sounds folder's file for a voice: ".wav", else ".ogg", else the
  // folder's silence (`found` then false).
  static std::string sampleFile(const std::string &fileName, bool *found = nullptr);

  // The most voices one entry may have: the mixer's channels.
  static const int MAX_VOICES = 16;

private:
  SoundEffectSystem();
  ~SoundEffectSystem();
  SoundEffectSystem(const SoundEffectSystem &) = delete;
  SoundEffectSystem &operator=(const SoundEffectSystem &) = delete;

  void readXML();
  void clear();

  double m_effectVolume = 1.0;
  std::map<std::string, std::unique_ptr<SoundEffect>> m_sounds;
  std::map<std::string, std::unique_ptr<LoopSound>> m_loopSounds;

  static SoundEffectSystem *s_instance;
};
