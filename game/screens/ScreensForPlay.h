#pragma once

#include "play/PlayScreenWindows.h"

// The play screen's windows as the screens make them, found by their names
// in the window manager.
class ScreensForPlay : public PlayScreenWindows {
public:
  void layOutPauseMenu(PGUI::Window *menu) override;
  void setFailureReason(int kind) override;
  void setFailureReasonText(const std::string &key) override;
  PGUI::Window *handOverComic(Comic *comic, bool creditsFollow) override;
  PGUI::Window *handOverCredits() override;
  PGUI::Window *openVictory() override;
  void handOverVictory(const std::vector<EatenEntry *> *eaten, PointsRecord *points, int levelTimeMs,
                       const std::string &levelName, int players, bool cellStyle) override;
};
