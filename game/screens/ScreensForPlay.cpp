/*
 * Lets the play code drive the end-of-level screens without knowing their classes. Each call looks
 * its window up afresh by name and does nothing, or returns null, when it is not found. The comic,
 * credits and victory calls return the window, already prepared, for the caller to show. Victory
 * takes two steps: openVictory marks the window not ready, and handOverVictory fills it and marks
 * it ready.
 */
#include "screens/ScreensForPlay.h"

#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"

namespace {

// Null when there is no manager, when no window has the name, or when the window found is of
// another class, so callers need just one check.
template <typename T> T *findScreen(const char *name) {
  if (!Manager::exists())
    return nullptr;
  return dynamic_cast<T *>(Manager::getInstance()->findWindow(name));
}

} // namespace

void ScreensForPlay::layOutPauseMenu(PGUI::Window *menu) {
  if (GamePaused *paused = dynamic_cast<GamePaused *>(menu))
    paused->layoutButtons();
}

void ScreensForPlay::setFailureReason(int kind) {
  if (FailureWindow *failure = findScreen<FailureWindow>("failurewindow"))
    failure->setReason(kind);
}

void ScreensForPlay::setFailureReasonText(const std::string &key) {
  if (FailureWindow *failure = findScreen<FailureWindow>("failurewindow"))
    failure->setReasonText(key);
}

PGUI::Window *ScreensForPlay::handOverComic(Comic *comic, bool creditsFollow) {
  ComicWindow *window = findScreen<ComicWindow>("comicwindow");
  if (window) {
    window->setMode(creditsFollow ? ComicWindow::MODE_CREDITS : ComicWindow::MODE_VICTORY);
    window->setComic(comic);
  }
  return window;
}

PGUI::Window *ScreensForPlay::handOverCredits() {
  CreditsWindow *credits = findScreen<CreditsWindow>("creditswindow");
  if (credits)
    credits->setAfterGameEnd(true);
  return credits;
}

PGUI::Window *ScreensForPlay::openVictory() {
  VictoryWindow *victory = findScreen<VictoryWindow>("victorywindow");
  if (victory)
    victory->setReady(false);
  return victory;
}

void ScreensForPlay::handOverVictory(const std::vector<EatenEntry *> *eaten, PointsRecord *points, int levelTimeMs,
                                     const std::string &levelName, int players, bool cellStyle) {
  if (VictoryWindow *victory = findScreen<VictoryWindow>("victorywindow")) {
    // The reset has to precede the setters, or it could wipe what they store; ready is set last,
    // once the results are complete.
    victory->reset();
    victory->setEatenList(eaten);
    victory->recordLevelEnd(points, levelTimeMs, levelName, players);
    victory->setCellStyle(cellStyle);
    victory->setReady(true);
  }
}
