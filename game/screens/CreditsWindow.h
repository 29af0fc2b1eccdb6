#pragma once

#include <memory>

#include "input/Listener.h"
#include "windows/Window.h"

class TextBlock;

namespace PGUI {
class TextButton;
} // namespace PGUI

// The rolling credits, "creditswindow": the text of credits.txt scrolls up
// over the dim background at 150 canvas units a second of game time, with a
// button to skip it. Opened at the end of the game they lead on to the
// victory window and record that they were played; from the options screen
// they lead back there.
class CreditsWindow : public PGUI::Window, public PGUI::Listener {
public:
  static constexpr double SCROLL_SPEED = 150.0;

  CreditsWindow();
  ~CreditsWindow() override;

  void updateSelf() override;
  void draw() override;
  // Starts the text again just below the bottom edge.
  void onActivated() override;
  void onButtonClicked(PGUI::Window *sender) override;

  void setAfterGameEnd(bool afterGameEnd) { m_afterGameEnd = afterGameEnd; }
  bool isAfterGameEnd() const { return m_afterGameEnd; }
  bool isFinished() const { return m_finished; }
  float getScrollPosition() const { return m_scrollPosition; }
  PGUI::TextButton *getSkipButton() const { return m_skipButton; }
  // Null until the text is first needed.
  TextBlock *getTextBlock() const { return m_textBlock.get(); }

  // Reads credits.txt once per run; a missing file gives an empty text.
  void loadText();
  // Hands over to the victory window or the options screen.
  void finish();

private:
  PGUI::TextButton *m_skipButton = nullptr;
  bool m_finished = false;
  std::unique_ptr<TextBlock> m_textBlock;
  float m_scrollPosition = 0.0f;
  bool m_afterGameEnd = true;
};
