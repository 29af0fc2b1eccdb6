#pragma once

#include "widgets/Button.h"

class NamedCell;

// One world's large button on the hub: the world's character picture,
// dimmed under a lock while the world is closed, with a pulsing mark while
// one of its levels is new. The states are read from the catalogue on
// every refresh.
class HubButton : public PGUI::Button {
public:
  explicit HubButton(int world, PGUI::CanvasScaler *scaler = nullptr);
  ~HubButton() override;

  void draw() override;

  virtual int getWorld() const { return m_world; }
  // Reads the lock and the new mark for that player count; the new mark.
  virtual bool refreshState(int players);
  virtual bool isLocked() const { return m_locked; }
  virtual void drawLock();
  virtual void drawNewMarker();

  bool hasNew() const { return m_hasNew; }
  int getNumPlayers() const { return m_numPlayers; }

private:
  float centreX();
  float centreY();
  void drawPicture(NamedCell *picture, float cx, float cy, float width, float alpha);

  int m_world;
  int m_numPlayers = 1;
  bool m_locked = false;
  bool m_hasNew = false;
  NamedCell *m_lock = nullptr;
  NamedCell *m_new = nullptr;
};
