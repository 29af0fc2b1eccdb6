#pragma once

#include <memory>

class EngineSound;

// The menu music: "loop.ogg" looping on a mixing channel behind the menus,
// comics, level-end screens and credits, faded in and out around levels.
class IntroLoop {
public:
  static IntroLoop *getInstance();
  static void deleteInstance();
  // Starts decoding the loop while the start-up goes on; the instance made
  // later takes it over.
  static void readAhead();

  // Ends any fade at full volume; starts the loop unless it sounds.
  void play();
  // From silence to full over that many seconds.
  void playFadeIn(double seconds);
  // To silence over that many seconds, then the loop halts.
  void fadeOut(double seconds);
  void updateVolume();
  void setFadeLevel(double level);
  // Advances a running fade by the simulation step.
  void update(double step);

  bool isPlaying() const;
  bool isFadingIn() const { return m_fadeInRunning; }
  bool isFadingOut() const { return m_fadeOutRunning; }

private:
  IntroLoop();
  ~IntroLoop();
  IntroLoop(const IntroLoop &) = delete;
  IntroLoop &operator=(const IntroLoop &) = delete;

  static IntroLoop *s_instance;

  std::unique_ptr<EngineSound> m_sound;
  double m_musicVolume = 1.0;
  bool m_fadeOutRunning = false;
  bool m_fadeInRunning = false;
  double m_fadeLength = 0.0;
  double m_fadeElapsed = 0.0;
};
