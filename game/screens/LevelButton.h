#pragma once

#include <string>

#include "widgets/Button.h"

class NamedCell;

// One round level button of the level select: the level's number and its
// stars, or a lock (with the stars a bonus level needs), and a pulsing mark
// while the level is new. Its state is read from the catalogue and the
// saved results when the level is set.
class LevelButton : public PGUI::Button {
public:
  explicit LevelButton(PGUI::CanvasScaler *scaler = nullptr);
  ~LevelButton() override;

  // Stores the level and reads its stars, lock, new mark and requirement.
  void setLevel(int number, bool isBonus, const std::string &name, int numPlayers, int world);

  void draw() override;

  virtual void drawNumber(float r, float g, float b, float a);
  virtual void drawStars(float r, float g, float b, float a);
  virtual void drawStar(bool lit, float dx, float dy, float r, float g, float b, float a);
  virtual void drawLocked();
  virtual void drawNewMarker();

  bool isLocked() const { return m_locked; }
  bool isBonus() const { return m_isBonus; }
  bool isNew() const { return m_isNew; }
  int getStars() const { return m_stars; }
  int getStarsNeeded() const { return m_starsNeeded; }
  int getNumber() const { return m_number; }
  const std::string &getLevelName() const { return m_levelName; }
  int getNumPlayers() const { return m_numPlayers; }
  int getWorld() const { return m_world; }

private:
  void drawLock();
  // The button's centre in canvas units.
  float centreX();
  float centreY();
  // A picture w wide (height by its aspect) centred on a canvas point.
  void drawPicture(NamedCell *picture, float cx, float cy, float width, float r, float g, float b, float a);
  float aspectHeight(NamedCell *picture, float width) const;

  int m_stars = -1;
  bool m_locked = false;
  bool m_isNew = false;
  int m_starsNeeded = -1;
  int m_number = 0;
  bool m_isBonus = false;
  std::string m_levelName;
  int m_numPlayers = 1;
  int m_world = -1;
  NamedCell *m_face = nullptr;
  NamedCell *m_star = nullptr;
  NamedCell *m_lock = nullptr;
  NamedCell *m_new = nullptr;
};
