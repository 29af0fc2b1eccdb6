#pragma once

#include <string>
#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

class EatenEntry;
class PointsRecord;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The screen after a won level, "victorywindow". The play screen brings it
// in once its own fade-out has ended and hands it the level's results: it
// scores them, works out the stars and writes the level progress and the
// eaten totals. Its widgets and count-up join with the other dialogs.
class VictoryWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit VictoryWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~VictoryWindow() override;

  // Clears the press and leave flags and the cell style.
  void reset();
  // The play screen's eaten kinds, not owned; lays the grid out for them.
  void setEatenList(const std::vector<EatenEntry *> *list);
  // Scores the level and records and saves its result.
  void recordLevelEnd(PointsRecord *points, int levelTimeMs, const std::string &levelName, int players);
  void setCellStyle(bool cell) { m_cellStyle = cell; }
  bool isCellStyle() const { return m_cellStyle; }
  void setReady(bool ready) { m_ready = ready; }
  bool isReady() const { return m_ready; }

  int getTimeScore() const { return m_timeScore; }
  int getEatScore() const { return m_eatScore; }
  int getTotalScore() const { return m_totalScore; }
  int getEatenTotal() const { return m_eatenTotal; }
  int getNewStars() const { return m_newStars; }
  int getOldStars() const { return m_oldStars; }
  int getStarsGained() const { return m_starsGained; }
  int getNewStarTotal() const { return m_newStarTotal; }
  bool isNewRecord() const { return m_newRecord; }
  bool isFirstCompletionOfWorld() const { return m_firstCompletionOfWorld; }
  int getState() const { return m_state; }
  // The grid: cell side, columns and rows used.
  int getCellSize() const { return m_cellSize; }
  int getGridColumns() const { return m_gridColumns; }
  int getGridRowsUsed() const { return m_gridRowsUsed; }
  int getGridBoxHeight() const { return m_gridBoxHeight; }
  int getFrameHeight() const { return m_frameHeight; }

private:
  bool m_firstPress = false;
  bool m_secondPress = false;
  bool m_continueRequested = false;
  bool m_leaveArmed = false;
  bool m_left = false;
  bool m_cellStyle = false;
  bool m_ready = false;
  bool m_newRecord = true;
  bool m_firstCompletionOfWorld = false;
  const std::vector<EatenEntry *> *m_eatenList = nullptr; // not owned
  PointsRecord *m_pointsRecord = nullptr;                 // not owned
  std::string m_levelName;
  int m_players = 1;
  int m_state = 0;
  double m_progress = 0.0;
  bool m_starFillRunning = false;
  double m_starProgress = 0.0;
  int m_parTime = 180;
  int m_threeStarScore = 100000;
  int m_twoStarScore = 50000;
  int m_oneStarScore = 35000;
  int m_timeScore = 0;
  int m_eatScore = 0;
  int m_totalScore = 0;
  int m_eatenTotal = 0;
  int m_starsGained = 0;
  int m_newStarTotal = 0;
  int m_oldStarTotal = 0;
  int m_oldStars = 0;
  int m_newStars = 0;
  int m_cellSize = 130;
  int m_gridColumns = 3;
  int m_gridRowsUsed = 1;
  int m_gridBoxHeight = 426;
  int m_frameHeight = 1000;
};
