#pragma once

#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

class Comic;

namespace PGUI {
class TextButton;
} // namespace PGUI

// The screen that shows a level's picture story, "comicwindow": one to six
// square panels on white with a button that leads on, back to the game, to
// the victory window or to the credits.
class ComicWindow : public PGUI::Window, public PGUI::Listener {
public:
  // What follows the comic.
  enum Mode { MODE_NONE = 0, MODE_VICTORY = 1, MODE_CREDITS = 2 };

  ComicWindow();
  ~ComicWindow() override;

  void draw() override;
  // The comic shown once: its pictures go when the window is hidden.
  void onHidden() override;
  void onButtonClicked(PGUI::Window *sender) override;

  void setMode(int mode) { m_exitMode = mode; }
  int getMode() const { return m_exitMode; }
  // Not owned.
  void setComic(Comic *comic) { m_comic = comic; }
  Comic *getComic() const { return m_comic; }
  PGUI::TextButton *getNextButton() const { return m_nextButton; }
  int getContentHeight() const { return m_contentHeight; }

  // The panel squares of a comic in canvas units (y down): the left and top
  // corner of each and the common side, row by row. A count the table has
  // no rows for gives none.
  struct Panel {
    float x, y;
  };
  static std::vector<Panel> layoutPanels(int count, int width, int contentHeight, int top, int left, int right,
                                         int &side);

  void onNext();

private:
  void drawPanel(int index, float x1, float y1, float x2, float y2);

  PGUI::TextButton *m_nextButton = nullptr;
  Comic *m_comic = nullptr;
  int m_exitMode = MODE_NONE;
  int m_contentHeight = 0;
  int m_buttonWidth = 350;
  int m_buttonHeight = 116;
  int m_bottomMargin = 15;
};
