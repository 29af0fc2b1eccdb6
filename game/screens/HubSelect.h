#pragma once

#include <vector>

#include "containers/DrawOrderWindowCallback.h"
#include "input/Listener.h"
#include "windows/Window.h"

class HubButton;
class NotifyCloseWindow;
class StarDisplay;

namespace PGUI {
class FancyWindow;
} // namespace PGUI

// The hub of the worlds, "hubselect": one large button per world in a
// frame, the star total and a back button to the main menu. An open world
// opens the level select for the hub's player count; a locked one says
// which world to finish first.
class HubSelect : public PGUI::Window, public PGUI::Listener, public PGUI::DrawOrderWindowCallback {
public:
  static const int WORLD_COUNT = 6;

  HubSelect();
  ~HubSelect() override;

  // Fades the whole display with it.
  void draw() override;
  void updateSelf() override;
  void onShown() override;
  // Logs the press in the hub's own units, for placing things by hand.
  void onMouseDown(int x, int y, int button) override;
  void onTransitionFinished(bool endsVisible) override;
  void onButtonClicked(PGUI::Window *sender) override;
  // The hub draws in the ordinary order.
  void drawWindows() override {}

  virtual void setNumPlayers(int players) { m_numPlayers = players; }
  virtual void setSelectedWorld(int world) { m_selectedWorld = world; }
  int getNumPlayers() const { return m_numPlayers; }
  int getSelectedWorld() const { return m_selectedWorld; }

  // The explanation of a locked world: the world before it to finish.
  static std::string lockText(int world);

  HubButton *getButton(int world) const;
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  StarDisplay *getStarDisplay() const { return m_starDisplay; }
  NotifyCloseWindow *getNotifyDialog() const { return m_notifyDialog; }

private:
  void switchTo(PGUI::Window *target);

  int m_numPlayers = 1;
  int m_selectedWorld = -1;
  StarDisplay *m_starDisplay = nullptr;
  PGUI::FancyWindow *m_frame = nullptr;
  NotifyCloseWindow *m_notifyDialog = nullptr;
  std::vector<HubButton *> m_buttons;
};
