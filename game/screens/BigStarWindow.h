#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class Graphic;
class Label;
} // namespace PGUI

// One big star with a score number on it, lit or unlit; an unlit star
// shows a faint star growing inside it with the fill.
class BigStarWindow : public PGUI::Window {
public:
  explicit BigStarWindow(PGUI::CanvasScaler *scaler);
  ~BigStarWindow() override;

  void set(int number, bool lit);
  void setLit(bool lit) { set(m_number, lit); }
  void setNumber(int number) { set(number, m_lit); }
  // Clamped to 0..1; the faint star's size.
  void setFill(float fill);
  bool isLit() const { return m_lit; }

  int getNumber() const { return m_number; }
  float getFill() const { return m_fill; }
  int getLabelCentre() const { return m_labelCentre; }
  PGUI::Graphic *getStar() const { return m_star; }
  PGUI::Graphic *getOverlay() const { return m_overlay; }
  PGUI::Label *getNumberLabel() const { return m_numberLabel; }

  static constexpr int WIDTH = 170;

private:
  PGUI::Graphic *m_star = nullptr;
  PGUI::Graphic *m_overlay = nullptr;
  PGUI::Label *m_numberLabel = nullptr;
  int m_labelCentre = 0;
  int m_number = 0;
  bool m_lit = false;
  float m_fill = 0.0f;
};
