#pragma once

#include "windows/Window.h"

class Comic;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The screen that shows a level's picture story, "comicwindow". After a
// victory the play screen hands it the comic and says what follows it;
// the panels and their paging join with the comic screen.
class ComicWindow : public PGUI::Window {
public:
  // What follows the comic.
  enum Mode { MODE_NONE = 0, MODE_VICTORY = 1, MODE_CREDITS = 2 };

  explicit ComicWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ComicWindow() override;

  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }
  // Not owned.
  void setComic(Comic *comic) { m_comic = comic; }
  Comic *getComic() const { return m_comic; }

private:
  int m_mode = MODE_NONE;
  Comic *m_comic = nullptr;
};
