#pragma once

#include <string>
#include <vector>

class Comic;
class EatenEntry;
class PointsRecord;

namespace PGUI {
class Window;
}

// What the play screen asks of the windows that stand above it: the pause
// menu, the failure window and the windows that follow a won level. The
// screens implement this and install it while their windows exist. With
// none installed the play screen plays on without them.
class PlayScreenWindows {
public:
  virtual ~PlayScreenWindows() {}

  // The pause menu lays its buttons out before it slides in.
  virtual void layOutPauseMenu(PGUI::Window *menu) = 0;
  // The failure window says why the level was lost: by a kind, or by a
  // string key.
  virtual void setFailureReason(int kind) = 0;
  virtual void setFailureReasonText(const std::string &key) = 0;
  // The comic window takes the level's comic and where it leads after (the
  // credits or the victory window); null when there is no comic window.
  virtual PGUI::Window *handOverComic(Comic *comic, bool creditsFollow) = 0;
  // The credits window, told that the game has ended; null when there is none.
  virtual PGUI::Window *handOverCredits() = 0;
  // The victory window, waiting for the won level's record until it is
  // handed over; null when there is none.
  virtual PGUI::Window *openVictory() = 0;
  // The victory window takes the won level's record and is ready to show it.
  virtual void handOverVictory(const std::vector<EatenEntry *> *eaten, PointsRecord *points, int levelTimeMs,
                               const std::string &levelName, int players, bool cellStyle) = 0;

  // Null while the screens have installed none. Not owned.
  static PlayScreenWindows *get();
  static void install(PlayScreenWindows *windows);
  // Clears it only when it is the installed one.
  static void remove(PlayScreenWindows *windows);

private:
  static PlayScreenWindows *s_windows;
};
