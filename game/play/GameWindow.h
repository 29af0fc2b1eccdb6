#pragma once

class MultiLevel;
class PointsRecord;

// The play screen. So far only the state of the run that an interrupted
// multi-level records is here; the window, the frame of play and the HUD
// join it with the play screen.
class GameWindow {
public:
  GameWindow();
  virtual ~GameWindow();
  GameWindow(const GameWindow &) = delete;
  GameWindow &operator=(const GameWindow &) = delete;

  // The multi-level being played; null between levels.
  MultiLevel *getMultiLevel() const { return m_multiLevel; }
  PointsRecord *getPointsRecord() const { return m_pointsRecord; }
  int getNumPlayers() const { return m_numPlayers; }
  // 0 very easy .. 4 very hard.
  int getDifficulty() const { return m_difficulty; }
  // Seconds of game time since the level started.
  double getLevelTime() const { return m_levelTime; }
  bool getCheated() const { return m_cheated; }

protected:
  bool m_cheated = false;
  MultiLevel *m_multiLevel = nullptr; // owned
  int m_numPlayers = 1;
  int m_difficulty = 1;
  PointsRecord *m_pointsRecord; // owned
  double m_levelTime = 0.0;
};
