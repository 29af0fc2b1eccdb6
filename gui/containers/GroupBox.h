#pragma once

#include "windows/Window.h"

namespace PGUI {

// A panel with a one-unit border. Children added to it live in an inner
// content window, one unit in from every edge.
class GroupBox : public Window {
public:
  explicit GroupBox(CanvasScaler *scaler = nullptr);
  // Deletes the content window; the children added to it stay alive.
  ~GroupBox() override;

  void updateSelf() override;
  // Into the content window.
  void addChild(Window *child) override;
  void removeChild(Window *child) override;
  void draw() override;

  Window *getContentWindow() const { return m_content; }

protected:
  Window *m_content = nullptr;
  float m_borderR = 0.3f, m_borderG = 0.4f, m_borderB = 0.5f, m_borderA = 1.0f;
  // Transparent by default: no fill.
  float m_fillR = 1.0f, m_fillG = 1.0f, m_fillB = 1.0f, m_fillA = 0.0f;
};

} // namespace PGUI
