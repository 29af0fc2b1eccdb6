#pragma once

#include <functional>
#include <memory>
#include <string>

class GameWindow;
class KWindowSDL;
class PlayerSteering;

// The play screen of an asset tree without a display: SDL's dummy drivers,
// the engine window the screen loads its pictures through, the game clock
// stepped by hand at the game's own pace, and a player steered through a
// virtual gamepad, the one device SDL lets a program feed itself. Nothing
// is drawn. The program's own files go to a folder of its own, removed when
// the play ends.
class HeadlessPlay {
public:
  // What one level's play came to. Time and eat score are counted as the
  // victory screen counts them.
  struct Result {
    bool won = false;
    bool lost = false;
    int levelTimeMs = 0;
    int eatScore = 0;
    double playerArea = 0.0;
  };

  // The tree's game folder, the one holding assets/.
  explicit HeadlessPlay(const std::string &treeBase);
  ~HeadlessPlay();
  HeadlessPlay(const HeadlessPlay &) = delete;
  HeadlessPlay &operator=(const HeadlessPlay &) = delete;

  // False, with the reason, when SDL, the window or the virtual gamepad
  // could not be had.
  bool isReady() const { return m_ready; }
  const std::string &getError() const { return m_error; }

  // Plays the level from its start, one player, on normal, until it is won
  // or lost or the limit of game seconds has passed. The same seed and
  // player give the same play. Tips are read and closed as they come.
  using MakePlayer = std::function<std::unique_ptr<PlayerSteering>(GameWindow &)>;
  Result play(const std::string &levelName, const MakePlayer &makePlayer, double limitSeconds, unsigned seed);

private:
  static void releaseGame();
  void step();
  void setStick(double x, double y);

  bool m_ready = false;
  std::string m_error;
  std::string m_userFolder;
  KWindowSDL *m_window = nullptr;
  int m_pad = -1;
  unsigned int m_ticks = 1000;
  double m_savedStep = 0.0;
  std::unique_ptr<GameWindow> m_screen;
};
