#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The hub of the worlds, "hubselect"; its world buttons join with the
// world's screens. The menus tell it how many play.
class HubSelect : public PGUI::Window {
public:
  explicit HubSelect(PGUI::CanvasScaler *scaler = nullptr);
  ~HubSelect() override;

  // Fades the whole display with it.
  void draw() override;

  virtual void setNumPlayers(int players) { m_numPlayers = players; }
  int getNumPlayers() const { return m_numPlayers; }
  // The world the hub shows selected when it comes in.
  virtual void setSelectedWorld(int world) { m_selectedWorld = world; }
  int getSelectedWorld() const { return m_selectedWorld; }

private:
  int m_numPlayers = 1;
  int m_selectedWorld = 0;
};
