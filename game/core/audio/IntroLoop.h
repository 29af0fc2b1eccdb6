#pragma once

// The menu music: one looping piece behind the menus. The sound files join
// the asset tree later; until then the loop is silent and only its state
// is kept.
class IntroLoop {
public:
  static IntroLoop *getInstance();
  static void deleteInstance();

  // Starts the loop; nothing happens while it plays.
  void play();
  bool isPlaying() const { return m_playing; }
  // Starts the loop with a fade-in of that many seconds.
  void playFadeIn(double seconds) {
    m_fadeInTime = seconds;
    play();
  }
  double getFadeInTime() const { return m_fadeInTime; }
  // Advances a running fade by the simulation step.
  void update(double seconds);

private:
  IntroLoop() = default;
  IntroLoop(const IntroLoop &) = delete;
  IntroLoop &operator=(const IntroLoop &) = delete;

  static IntroLoop *s_instance;

  bool m_playing = false;
  double m_fadeInTime = 0.0;
};
