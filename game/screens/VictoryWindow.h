#pragma once

#include <string>
#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

class BigStarWindow;
class EatenEntry;
class PointsRecord;
class SoundEffect;
class StarDisplay;

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class GraphicGroupBox;
class Label;
class TextButton;
} // namespace PGUI

// The screen after a won level, "victorywindow". The play screen brings it
// in once its own fade-out has ended and hands it the level's results: it
// scores them, works out the stars, writes the level progress and the eaten
// totals, and then counts the scores up with ticking sounds while the big
// stars fill and every eaten kind appears in a grid with a small burst.
class VictoryWindow : public PGUI::Window, public PGUI::Listener {
public:
  // The count-up's states.
  enum State {
    STATE_IDLE = 0,
    STATE_SCORED = 1,
    STATE_ENTERED = 2,
    STATE_EAT = 3,
    STATE_TIME = 4,
    STATE_EATEN = 5,
    STATE_DONE = 6
  };

  VictoryWindow();
  ~VictoryWindow() override;

  // Clears the press and leave flags and the cell style.
  void reset();
  // The play screen's eaten kinds, not owned; lays the grid out for them.
  void setEatenList(const std::vector<EatenEntry *> *list);
  // Scores the level and records and saves its result; the count-up waits
  // for the window's entry transition.
  void recordLevelEnd(PointsRecord *points, int levelTimeMs, const std::string &levelName, int players);
  // The level last started is of the "cell" art type.
  void setCellStyle(bool cell) { m_cellStyle = cell; }
  bool isCellStyle() const { return m_cellStyle; }
  // The play screen clears it when it starts to bring the window in and sets
  // it once it has handed over the level's results. Until then the window
  // holds an earlier level's: it neither counts up nor takes presses.
  void setReady(bool ready) { m_ready = ready; }
  bool isReady() const { return m_ready; }

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  void drawAfterChildren() override;
  void onMouseDown(int x, int y, int button) override;
  void onButtonClicked(PGUI::Window *sender) override;

  // The star value the big stars fill to: 0..1 towards the one-star score,
  // 1..2 towards two, then 2 and up (at most 5) past two. A step of no
  // width counts as passed.
  static double starValue(int total, int oneStar, int twoStar, int threeStar);
  // Eat and time shares of the score duration, summing to 1; equal when
  // the total is 0.
  static void scoreShares(int eatScore, int timeScore, double &eatShare, double &timeShare);

  int getTimeScore() const { return m_timeScore; }
  int getEatScore() const { return m_eatScore; }
  int getTotalScore() const { return m_totalScore; }
  int getEatenTotal() const { return m_eatenTotal; }
  int getParTime() const { return m_parTime; }
  int getOneStarScore() const { return m_oneStarScore; }
  int getTwoStarScore() const { return m_twoStarScore; }
  int getThreeStarScore() const { return m_threeStarScore; }
  int getNewStars() const { return m_newStars; }
  int getOldStars() const { return m_oldStars; }
  int getStarsGained() const { return m_starsGained; }
  int getOldStarTotal() const { return m_oldStarTotal; }
  int getNewStarTotal() const { return m_newStarTotal; }
  bool isNewRecord() const { return m_newRecord; }
  bool isFirstCompletionOfWorld() const { return m_firstCompletionOfWorld; }
  int getState() const { return m_state; }
  bool isStarFillRunning() const { return m_starFillRunning; }
  bool hasLeft() const { return m_left; }
  int getShownEat() const { return m_shownEat; }
  int getShownTime() const { return m_shownTime; }
  int getShownTotal() const { return m_shownTotal; }
  int getShownEaten() const { return m_shownEaten; }
  int getCountedEntry() const { return m_countedEntry; }
  int getCountedInEntry() const { return m_countedInEntry; }
  // The grid: cell side, columns and rows used.
  int getCellSize() const { return m_cellSize; }
  int getGridColumns() const { return m_gridColumns; }
  int getGridRowsUsed() const { return m_gridRowsUsed; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::GraphicGroupBox *getGridBox() const { return m_gridBox; }
  PGUI::GraphicGroupBox *getScoreBox() const { return m_scoreBox; }
  // The blink phase of the new-record text.
  bool isNewRecordShown() const { return m_newRecordVisible; }
  PGUI::TextButton *getContinueButton() const { return m_continueButton; }
  PGUI::Label *getTotalLabel() const { return m_totalLabel; }
  PGUI::Label *getEatLabel() const { return m_eatLabel; }
  PGUI::Label *getTimeLabel() const { return m_timeLabel; }
  PGUI::Label *getEatenLabel() const { return m_eatenLabel; }
  BigStarWindow *getStar(int index) const { return m_stars[index]; }
  StarDisplay *getStarDisplay() const { return m_starDisplay; }

  static constexpr int GRID_WIDTH = 390;

private:
  void refreshEatenLabel();
  // One update of the count-up steps and their sounds.
  void countUp(double frameTime);
  // Moves one count of the states 3 to 5 on; true when it ended.
  bool countStep(double duration, double frameTime, int target, int &shown);
  void fillStars(double frameTime, double scoreDuration);
  void lightStar(int star);
  void countGrid();
  void burstEntry(EatenEntry *entry, int amount);
  void drawGrid();
  void drawNewRecord();
  void leave();

  PGUI::FancyWindow *m_frame = nullptr;
  StarDisplay *m_starDisplay = nullptr;
  PGUI::GraphicGroupBox *m_scoreBox = nullptr;
  BigStarWindow *m_stars[3] = {nullptr, nullptr, nullptr};
  PGUI::TextButton *m_continueButton = nullptr;
  PGUI::Label *m_totalLabel = nullptr;
  PGUI::Label *m_eatLabel = nullptr;
  PGUI::Label *m_timeLabel = nullptr;
  PGUI::Label *m_eatenLabel = nullptr;
  PGUI::GraphicGroupBox *m_gridBox = nullptr;
  double m_newRecordBlinkTime = 0.0;
  bool m_newRecordVisible = true;
  bool m_newRecord = true;
  int m_cellSize = 130;
  int m_gridRowsCapacity = 3;
  int m_gridColumns = 3;
  int m_gridRowsUsed = 1;
  const std::vector<EatenEntry *> *m_eatenList = nullptr; // not owned
  PointsRecord *m_pointsRecord = nullptr;                 // not owned
  SoundEffect *m_tickSound = nullptr;
  SoundEffect *m_tockSound = nullptr;
  int m_eatenTotal = 0;
  bool m_firstPress = false;
  bool m_secondPress = false;
  bool m_continueRequested = false;
  bool m_leaveArmed = false;
  bool m_left = false;
  std::string m_levelName;
  int m_players = 1;
  bool m_cellStyle = false;
  bool m_ready = false;
  bool m_firstCompletionOfWorld = false;
  int m_state = STATE_IDLE;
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
  int m_shownEat = 0;
  int m_shownTime = 0;
  int m_shownTotal = 0;
  int m_shownEaten = 0;
  int m_previousShownEaten = 0;
  int m_countedEntry = -1;
  int m_countedInEntry = 0;
  int m_starsGained = 0;
  int m_newStarTotal = 0;
  int m_oldStarTotal = 0;
  int m_oldStars = 0;
  int m_newStars = 0;
};
