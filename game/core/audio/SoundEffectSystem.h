#pragma once

#include <map>
#include <memory>
#include <string>

class LoopSound;
class SoundEffect;

// The named sound effects and looping sounds. The effect table, the voices
// and the volume setting join with the sound files; until then the tables
// hold what is added to them.
class SoundEffectSystem {
public:
  static SoundEffectSystem *getInstance();
  static bool hasInstance() { return s_instance != nullptr; }
  static void deleteInstance();

  // Null for a name the table lacks.
  SoundEffect *findSound(const std::string &name) const;
  LoopSound *findLoopSound(const std::string &name) const;
  // Takes ownership; a later entry of the same name replaces the earlier.
  void addSound(const std::string &name, SoundEffect *sound);
  void addLoopSound(const std::string &name, LoopSound *sound);

private:
  SoundEffectSystem();
  ~SoundEffectSystem();
  SoundEffectSystem(const SoundEffectSystem &) = delete;
  SoundEffectSystem &operator=(const SoundEffectSystem &) = delete;

  std::map<std::string, std::unique_ptr<SoundEffect>> m_sounds;
  std::map<std::string, std::unique_ptr<LoopSound>> m_loopSounds;

  static SoundEffectSystem *s_instance;
};
