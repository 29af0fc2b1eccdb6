#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextBox;
class TextButton;
} // namespace PGUI

// The prompt the level select opens instead of the play-level prompt when a
// level was left part-way, "continuelevelwindow": Continue resumes from the
// mid-level save, Restart drops it and goes to the play-level prompt.
class ContinueLevelWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit ContinueLevelWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ContinueLevelWindow() override;

  virtual void showPlayLevelWindow();
  virtual void continueLevel();
  virtual void backToLevelSelect();

  void draw() override;
  void onShown() override {}
  void onHidden() override {}
  void onButtonClicked(PGUI::Window *sender) override;

  void setLevel(const std::string &name, int players, int world);

  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextBox *getTextBox() const { return m_textBox; }
  PGUI::TextButton *getRestartButton() const { return m_restartButton; }
  PGUI::TextButton *getContinueButton() const { return m_continueButton; }

private:
  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextBox *m_textBox = nullptr;
  PGUI::TextButton *m_restartButton = nullptr;
  PGUI::TextButton *m_continueButton = nullptr;
  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
  int m_frameWidth = 800;
  int m_frameHeight = 400;
};
