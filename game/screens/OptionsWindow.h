#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class FancyWindow;
class Label;
class TextButton;
} // namespace PGUI

// The options screen, "optionswindow": a framed panel whose buttons open
// the difficulty, display, sound and controls dialogs and the credits. The
// main menu opens it in mode 1, the pause menu in mode 0; leaving writes
// options.xml and returns to the screen it came from.
class OptionsWindow : public PGUI::Window, public PGUI::Listener {
public:
  OptionsWindow();
  ~OptionsWindow() override;

  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Nothing while a dialog lies fully over it.
  void draw() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // 1: opened from the main menu (with the difficulty button), 0: from the
  // pause menu.
  void setMode(int mode);
  int getMode() const { return m_mode; }
  void setCovered(bool covered) { m_covered = covered; }
  bool isCovered() const { return m_covered; }
  // Back to the screen it came from.
  void close();

  // "1.0.4.0.<edition>.linuxsdl_<renderer>_r"
  static std::string versionText();

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextButton *getDifficultyButton() const { return m_difficultyButton; }
  PGUI::TextButton *getDisplayButton() const { return m_displayButton; }
  PGUI::TextButton *getSoundButton() const { return m_soundButton; }
  PGUI::TextButton *getMoreGamesButton() const { return m_moreGamesButton; }
  PGUI::TextButton *getControlsButton() const { return m_controlsButton; }
  PGUI::TextButton *getCreditsButton() const { return m_creditsButton; }
  PGUI::Label *getVersionLabel() const { return m_versionLabel; }

  static const int SHORT_HEIGHT = 380;
  static const int TALL_HEIGHT = 510;

private:
  PGUI::TextButton *makeButton(const std::string &captionKey, const std::string &tooltipKey, int x, int y,
                               int horizontal);
  void openDialog(const std::string &name);
  void openCredits();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextButton *m_difficultyButton = nullptr;
  PGUI::TextButton *m_displayButton = nullptr;
  PGUI::TextButton *m_soundButton = nullptr;
  PGUI::TextButton *m_moreGamesButton = nullptr;
  PGUI::TextButton *m_controlsButton = nullptr;
  PGUI::TextButton *m_creditsButton = nullptr;
  PGUI::Label *m_versionLabel = nullptr;
  bool m_covered = false;
  int m_mode = 1;
};
