#pragma once

// Recording stand-ins for the play screen and the sound tables. The play
// screen keeps every hand-over of an entity in the order it came; the sounds
// keep every play and stop. Register sounds with addRecordingSound and
// addRecordingLoop, and let a SoundTableScope delete the table afterwards.

#include <string>
#include <vector>

#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "maths/Point2D.h"
#include "world/Camera.h"
#include "play/GameWindow.h"

class ElementEntity;
class Level;

// One hand-over to the play screen; fields a call does not have stay at
// their defaults.
struct HandOver {
  std::string name;
  int player = -1;
  double amount = 0.0;
  Point2D position;
  bool forced = false;
  ElementEntity *entity = nullptr;
};

class RecordingGameWindow : public GameWindow {
public:
  void setCurrentLevel(Level *level) { m_currentLevel = level; }
  // Cameras at the origin until there are count of them.
  void setCameraCount(int count) {
    while ((int)m_cameras.size() < count)
      m_cameras.push_back(new Camera());
  }
  void setNumPlayers(int count) { m_numPlayers = count; }

  void addPoints(int points, const Point2D &position, bool forced) override {
    record("addPoints", -1, points, position, forced, nullptr);
  }
  void removePoints(int points, const Point2D &position, bool forced) override {
    record("removePoints", -1, points, position, forced, nullptr);
  }
  void addPointsForEating(int playerIndex, ElementEntity *eaten, double amount) override {
    record("addPointsForEating", playerIndex, amount, Point2D(), false, eaten);
  }
  void deductDamagePoints(int playerIndex, ElementEntity *attacker) override {
    record("deductDamagePoints", playerIndex, 0.0, Point2D(), false, attacker);
  }
  void flashPlayerInjury(double strength, ElementEntity *player) override {
    record("flashPlayerInjury", -1, strength, Point2D(), false, player);
  }
  void recordEaten(int playerIndex, ElementEntity *eaten) override {
    record("recordEaten", playerIndex, 0.0, Point2D(), false, eaten);
  }
  void addSpecialEaten() override {
    GameWindow::addSpecialEaten();
    record("addSpecialEaten", -1, 0.0, Point2D(), false, nullptr);
  }

  // The names of the hand-overs so far, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const HandOver &call : calls)
      out.push_back(call.name);
    return out;
  }
  // The first hand-over of that name; null when none came.
  const HandOver *find(const std::string &name) const {
    for (const HandOver &call : calls)
      if (call.name == name)
        return &call;
    return nullptr;
  }

  std::vector<HandOver> calls;

private:
  void record(const char *name, int player, double amount, const Point2D &position, bool forced,
              ElementEntity *entity) {
    HandOver call;
    call.name = name;
    call.player = player;
    call.amount = amount;
    call.position = position;
    call.forced = forced;
    call.entity = entity;
    calls.push_back(call);
  }
};

// What every recording sound writes to: "name volume pan" plays in order.
struct SoundPlay {
  std::string name;
  float volume = 0.0f;
  float pan = 0.0f;
};

class RecordingSoundEffect : public SoundEffect {
public:
  RecordingSoundEffect(const std::string &name, std::vector<SoundPlay> *log)
      : m_name(name), m_log(log) {}
  SoundSample *play(float volume, float pan) override {
    SoundPlay entry;
    entry.name = m_name;
    entry.volume = volume;
    entry.pan = pan;
    if (m_log)
      m_log->push_back(entry);
    return nullptr;
  }

private:
  std::string m_name;
  std::vector<SoundPlay> *m_log;
};

class RecordingLoopSound : public LoopSound {
public:
  // Each play answers with nextVoice.
  int play(float volume, float pan, int voiceIndex, LoopVoiceHolder *) override {
    plays.push_back({volume, pan, voiceIndex});
    return nextVoice;
  }
  void stopVoice(int voiceIndex) override { stopped.push_back(voiceIndex); }

  struct Play {
    float volume;
    float pan;
    int voiceIndex;
  };
  std::vector<Play> plays;
  std::vector<int> stopped;
  int nextVoice = 0;
};

// Owned by the sound table.
inline RecordingSoundEffect *addRecordingSound(const std::string &name,
                                               std::vector<SoundPlay> *log) {
  RecordingSoundEffect *sound = new RecordingSoundEffect(name, log);
  SoundEffectSystem::getInstance()->addSound(name, sound);
  return sound;
}

inline RecordingLoopSound *addRecordingLoop(const std::string &name) {
  RecordingLoopSound *loop = new RecordingLoopSound();
  SoundEffectSystem::getInstance()->addLoopSound(name, loop);
  return loop;
}

// Deletes the sound table, and every recording sound in it, on leaving.
struct SoundTableScope {
  SoundTableScope() = default;
  SoundTableScope(const SoundTableScope &) = delete;
  SoundTableScope &operator=(const SoundTableScope &) = delete;
  ~SoundTableScope() { SoundEffectSystem::deleteInstance(); }
};
