#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextButton;
} // namespace PGUI

class GameWindow;

// The pause menu over a running level, "gamepaused". The play screen opens
// it when the player pauses; from it the player resumes, restarts the level
// or leaves for the options, the level select or the main menu.
class GamePaused : public PGUI::Window, public PGUI::Listener {
public:
  explicit GamePaused(PGUI::CanvasScaler *scaler = nullptr);
  ~GamePaused() override;

  // The pause keys (Escape, P) and a controller's start button resume.
  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Dims the frozen level under the menu.
  void draw() override;
  void onKey(PGUI::InputEvent &event) override;
  void onButtonClicked(PGUI::Window *sender) override;

  // Places the frame and buttons; runs at every pause.
  void layoutButtons();
  int getLayoutCount() const { return m_layoutCount; }
  // Slides out and lets the play screen run again.
  void resume();
  // Drops the level's mid-level save, then starts the level over.
  void restart();

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextButton *getResumeButton() const { return m_resumeButton; }
  PGUI::TextButton *getRestartButton() const { return m_restartButton; }
  PGUI::TextButton *getOptionsButton() const { return m_optionsButton; }
  PGUI::TextButton *getLevelSelectButton() const { return m_levelSelectButton; }
  PGUI::TextButton *getMainMenuButton() const { return m_mainMenuButton; }

private:
  GameWindow *playScreen() const;
  // The level select or the main menu: the level is left for good.
  void leaveLevelFor(const std::string &target);
  void openOptions();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextButton *m_resumeButton = nullptr;
  PGUI::TextButton *m_restartButton = nullptr;
  PGUI::TextButton *m_optionsButton = nullptr;
  PGUI::TextButton *m_levelSelectButton = nullptr;
  PGUI::TextButton *m_mainMenuButton = nullptr;
  int m_layoutCount = 0;
};
