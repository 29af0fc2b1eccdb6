#pragma once

#include <list>
#include <string>
#include <vector>

#include "containers/DrawOrderWindowCallback.h"
#include "core/LevelLocksListener.h"
#include "input/Listener.h"
#include "windows/Window.h"

class LevelButton;
class NotifyCloseWindow;
class StarDisplay;
struct lua_State;

namespace PGUI {
class DrawOrderWindow;
class FancyWindow;
class GraphicGroupBox;
class Label;
} // namespace PGUI

// The level select of one world, "levelselect": the world's main and bonus
// levels as round buttons in two boxes of a frame, the world's character at
// the left, the star total, and a back button to the hub. An open level
// leads to its prompt (or to the continue prompt when a mid-level save
// waits), a locked one explains how to open it. The buttons are pooled: a
// refresh takes them back and hands them out again.
class LevelSelect : public PGUI::Window,
                    public PGUI::Listener,
                    public PGUI::DrawOrderWindowCallback,
                    public LevelLocksListener {
public:
  LevelSelect();
  ~LevelSelect() override;

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  // Fades the whole display with it.
  void draw() override;
  void onShown() override;
  void onButtonClicked(PGUI::Window *sender) override;
  // The world's character picture, with its shadow.
  void drawWindows() override;

  // Both take effect at the next refresh.
  void setWorld(int world) { m_world = world; }
  void setNumPlayers(int players) { m_numPlayers = players; }
  int getWorld() const { return m_world; }
  int getNumPlayers() const { return m_numPlayers; }

  // Rebuilds the buttons of the current world from the catalogue.
  virtual void refresh();
  bool hasBeenShown() const { return m_hasBeenShown; }
  // A level select never shown builds its buttons when it is first opened.
  void levelLocksOpened() override;

  // Lays out one list of buttons in rows of seven between left and right.
  void layoutButtons(const std::vector<std::string> &names, int firstNumber, bool isBonus, int left, int top,
                     int right);
  // Every button in use goes back to the pool.
  void releaseButtons();

  // The script's loadLevel: starts the named level at once while the screen
  // is visible.
  int loadLevelFromScript(lua_State *state);

  const std::vector<LevelButton *> &getButtons() const { return m_buttons; }
  const std::list<LevelButton *> &getButtonPool() const { return m_buttonPool; }
  // Buttons made so far, pooled or in use.
  int getButtonsMade() const { return m_buttonsMade; }
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  StarDisplay *getStarDisplay() const { return m_starDisplay; }
  NotifyCloseWindow *getNotifyDialog() const { return m_notifyDialog; }
  PGUI::Label *getMainLabel() const { return m_mainLabel; }
  PGUI::Label *getBonusLabel() const { return m_bonusLabel; }
  PGUI::GraphicGroupBox *getMainBox() const { return m_mainBox; }
  PGUI::GraphicGroupBox *getBonusBox() const { return m_bonusBox; }

private:
  // Fades out and hands the named window a fade-in; false when no window
  // has the name.
  bool switchTo(const std::string &name);
  void openLevel(LevelButton *button);

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::DrawOrderWindow *m_drawOrderWindow = nullptr;
  StarDisplay *m_starDisplay = nullptr;
  PGUI::GraphicGroupBox *m_mainBox = nullptr;
  PGUI::GraphicGroupBox *m_bonusBox = nullptr;
  PGUI::Label *m_mainLabel = nullptr;
  PGUI::Label *m_bonusLabel = nullptr;
  NotifyCloseWindow *m_notifyDialog = nullptr;
  float m_worldPictureLeft = -20.0f;
  float m_worldPictureRight = 460.0f;
  float m_worldPictureTop = 0.0f;
  float m_worldPictureBottom = 0.0f;
  int m_buttonsLeft = 0;
  int m_buttonsRight = 0;
  int m_mainTop = 50;
  int m_mainBottom = 450;
  int m_bonusTop = 0;
  int m_bonusBottom = 0;
  int m_numPlayers = 1;
  int m_world = -1;
  bool m_hasBeenShown = false;
  std::vector<LevelButton *> m_buttons;
  std::list<LevelButton *> m_buttonPool;
  int m_buttonsMade = 0;
};
