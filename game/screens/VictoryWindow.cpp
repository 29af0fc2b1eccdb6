#include "screens/VictoryWindow.h"

#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/HubLevels.h"
#include "core/LevelResult.h"
#include "core/Options.h"
#include "core/TotalEntitiesEaten.h"
#include "data/DebugLog.h"
#include "online/PellamSteamworks.h"
#include "play/EatenEntry.h"
#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "shell/Manager.h"

#include <algorithm>

namespace {

const int GRID_WIDTH = 390;
const int GRID_BOTTOM_MARGIN = 36;
const int WORLD_COUNT = 7;

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

bool isLastLevelOfAWorld(const LevelEntry *entry) {
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  for (int world = 0; world < WORLD_COUNT; ++world) {
    const HubLevels *hub = definitions->getHub(world);
    if (hub && hub->getMainLevelCount() > 0 && hub->getMainLevel(hub->getMainLevelCount() - 1) == entry)
      return true;
  }
  return false;
}

} // namespace

VictoryWindow::VictoryWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("victorywindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setEatenList(nullptr);
}

VictoryWindow::~VictoryWindow() = default;

void VictoryWindow::reset() {
  m_firstPress = m_secondPress = false;
  m_continueRequested = m_leaveArmed = m_left = false;
  m_cellStyle = false;
}

void VictoryWindow::setEatenList(const std::vector<EatenEntry *> *list) {
  m_eatenList = list;
  const int n = list ? (int)list->size() : 0;
  if (n <= 0) {
    m_cellSize = GRID_WIDTH / 3;
    m_gridColumns = 1;
    m_gridRowsUsed = 1;
  } else {
    for (int f = 3;; ++f) {
      m_cellSize = GRID_WIDTH / f;
      m_gridColumns = GRID_WIDTH / m_cellSize;
      if (n <= f * m_gridColumns)
        break;
    }
    m_gridRowsUsed = (n + m_gridColumns - 1) / m_gridColumns;
  }
  m_gridBoxHeight = m_cellSize * m_gridRowsUsed + GRID_BOTTOM_MARGIN;
  m_frameHeight = 596 + m_cellSize * m_gridRowsUsed;
}

void VictoryWindow::recordLevelEnd(PointsRecord *points, int levelTimeMs, const std::string &levelName,
                                   int players) {
  m_firstCompletionOfWorld = false;
  m_state = 0;
  m_progress = 0.0;
  m_starFillRunning = false;
  m_starProgress = 0.0;

  m_eatenTotal = 0;
  if (m_eatenList)
    for (const EatenEntry *entry : *m_eatenList)
      if (entry)
        m_eatenTotal += entry->count;
  m_pointsRecord = points;
  m_levelName = levelName;
  m_players = players;

  GameWindow *game = GameWindow::getInstance();
  const int difficulty = game ? game->getDifficulty() : 1;

  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  LevelEntry *entry = definitions->findLevel(levelName, players);
  if (!entry) {
    entry = definitions->findLevel("claypelican1", players);
    log("NO LEVEL DEFINITION FOR: " + levelName);
  }

  LevelProgress *progress = LevelProgress::getInstance();
  m_parTime = 180;
  m_threeStarScore = 100000;
  m_twoStarScore = 50000;
  m_oneStarScore = 35000;
  m_starsGained = 0;
  m_newStarTotal = 0;
  m_oldStarTotal = progress->getStarTotal(difficulty, players);
  m_oldStars = m_newStars = 0;
  if (entry) {
    m_parTime = entry->getParTime();
    m_threeStarScore = entry->getThreeStarScore(difficulty);
    m_twoStarScore = entry->getTwoStarScore(difficulty);
    m_oneStarScore = entry->getOneStarScore(difficulty);
    if (const LevelResult *result = progress->findLevelResult(difficulty, levelName, players)) {
      if (result->isCompleted())
        m_oldStars = entry->starsForResult(*result);
      else
        m_firstCompletionOfWorld = isLastLevelOfAWorld(entry);
    }
  } else {
    entry = definitions->getDevEntry();
  }

  m_timeScore = entry ? entry->timeBonus(levelTimeMs, 0.0f) : 0;
  m_eatScore = points ? points->getPoints() : 0;
  m_totalScore = m_eatScore + m_timeScore;
  m_newStars = entry ? entry->starsForScore(difficulty, m_totalScore) : 0;
  m_starsGained = std::max(0, std::min(3, m_newStars - m_oldStars));
  m_newStarTotal = m_oldStarTotal + m_starsGained;
  progress->setStarTotal(difficulty, players, m_newStarTotal);

  if (game && game->getCheated()) {
    m_newRecord = false;
  } else {
    const std::string name = game ? game->getMultiLevelName() : levelName;
    m_newRecord = progress->recordLevelResult(difficulty, name, players, true, m_totalScore);
  }
  m_state = 1;
  m_progress = 0.0;
  if (m_eatenList)
    for (EatenEntry *eaten : *m_eatenList)
      if (eaten) {
        eaten->talliedCount = -1;
        eaten->tallyDone = false;
      }

  log("Write TotalEntitiesEaten");
  TotalEntitiesEaten::getInstance()->saveAfterLevel();
  log("Write LevelProgress");
  progress->save();
  if (PGUI::PellamSteamworks *steam = Manager::exists() ? Manager::getInstance()->getSteamworks() : nullptr)
    steam->updateAchievementsAndLeaderboards();
  definitions->refreshLevelStates();
}
