#pragma once

#include "windows/Window.h"

class EatenEntry;
class NamedCell;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// One tile of a gallery page: an eaten kind's own entity, or a question
// mark in the kind's colour for a kind never eaten. While the mouse is over
// it or the gamepad focuses it, the entity animates, the tile rocks to and
// fro and the name and count fade in.
class GalleryItem : public PGUI::Window {
public:
  // The entry stays the eaten totals'.
  GalleryItem(EatenEntry *entry, PGUI::CanvasScaler *scaler = nullptr);
  // Leaves the gamepad navigation.
  ~GalleryItem() override;

  void updateSelf() override;
  void draw() override;
  bool isNavigable() override { return true; }

  EatenEntry *getEntry() const { return m_entry; }
  double getHighlight() const { return m_highlight; }
  double getAngle() const { return m_angle; }
  bool isHighlighted() const { return m_highlighted; }
  bool hasAnimatedOnce() const { return m_animatedOnce; }

  // The rocking while highlighted and the return to rest, one step of dt s.
  void stepWobble(bool highlighted, double dt);

private:
  void drawNotYetEaten(float centreX, float centreY, double textDrop);
  // Dark text with a 2-pixel offset, then white over it.
  void drawShadowedText(const std::string &text, float x, float y, double alpha);

  EatenEntry *m_entry;
  double m_highlight = 0.0;
  double m_angle = 0.0;
  double m_spinSpeed = 0.0;
  double m_spinAccel = 0.0;
  bool m_animatedOnce = false;
  bool m_highlighted = false;
  NamedCell *m_questionMark = nullptr;
};
