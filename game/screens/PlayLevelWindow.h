#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

class BigStarWindow;
class StarDisplay;

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class GraphicGroupBox;
class Label;
class TextButton;
} // namespace PGUI

// The prompt before a level is played, "playlevelwindow": the level's name,
// the three star thresholds lit as far as the player earned them, the best
// score, Play and back. Every window that leads back to a level fills it
// through setLevel. Its static operations start a level from any window.
class PlayLevelWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit PlayLevelWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~PlayLevelWindow() override;

  // Play: the level starts at once or through the loading screen.
  virtual void SetTransitionToLevel();
  virtual void backToLevelSelect();

  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // Fills the panel for that level, player count and world.
  void setLevel(const std::string &name, int players, int world);

  // Loads the level into the play screen and fades the caller over to the
  // level's start comic or to play; the level music takes the level's
  // songs. Nothing without a play screen.
  static void startLevel(PGUI::Window *caller, const std::string &name, int players, int world);
  // The level start shared with the continue prompt: at once for a level of
  // one sub-level once a level was started since launch, else through the
  // loading screen. Nothing for an empty name.
  static void startOrLoad(PGUI::Window *caller, const std::string &name, int players, int world);
  // The back button of both prompts: the caller fades over to the level
  // select, which is rebuilt.
  static void backToLevelSelectFrom(PGUI::Window *caller);
  // Set by the first level start these prompts ask for; it stays set.
  static bool hasLevelStartedOnce() { return s_levelStartedOnce; }
  static void setLevelStartedOnce(bool started) { s_levelStartedOnce = started; }

  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  StarDisplay *getStarDisplay() const { return m_starDisplay; }
  PGUI::GraphicGroupBox *getBox() const { return m_box; }
  BigStarWindow *getOneStar() const { return m_oneStar; }
  BigStarWindow *getTwoStars() const { return m_twoStars; }
  BigStarWindow *getThreeStars() const { return m_threeStars; }
  PGUI::TextButton *getPlayButton() const { return m_playButton; }
  PGUI::Label *getBestScoreLabel() const { return m_bestScoreLabel; }

  static constexpr int FRAME_WIDTH = 730;
  static constexpr int FRAME_HEIGHT = 800;
  static constexpr int BOX_WIDTH = 540;
  static constexpr int BOX_HEIGHT = 250;
  static constexpr int PLAY_BUTTON_WIDTH = 360;

private:
  void fillPanel();

  PGUI::FancyWindow *m_frame = nullptr;
  StarDisplay *m_starDisplay = nullptr;
  PGUI::GraphicGroupBox *m_box = nullptr;
  BigStarWindow *m_oneStar = nullptr;
  BigStarWindow *m_twoStars = nullptr;
  BigStarWindow *m_threeStars = nullptr;
  int m_playButtonBottom = 20;
  PGUI::TextButton *m_playButton = nullptr;
  PGUI::Label *m_bestScoreLabel = nullptr;
  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
  int m_frameWidth = FRAME_WIDTH;
  int m_frameHeight = FRAME_HEIGHT;

  static bool s_levelStartedOnce;
};
