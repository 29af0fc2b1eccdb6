#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {

// One line of text in the window's font. Its size is always the measured size
// of its text, taken afresh at every update, so size setters and relative
// size flags have no lasting effect.
class Label : public Window {
public:
  explicit Label(CanvasScaler *scaler = nullptr);
  ~Label() override;

  void updateSelf() override;
  // Ignores its arguments: a label's size is never relative.
  void setSizeRelativeFlags(bool width, bool height) override;
  void draw() override;

  void setText(std::string text);
  std::string getText() const { return m_text; }
  // r, g, b become the text colour; a becomes the window's own alpha.
  void setColour(double r, double g, double b, double a);
  void setShadow(bool on, int offsetX, int offsetY);
  void setShadowColour(double r, double g, double b, double a);

  bool hasShadow() const { return m_shadowOn; }
  int getShadowOffsetX() const { return m_shadowOffsetX; }
  int getShadowOffsetY() const { return m_shadowOffsetY; }

private:
  // Screen-pixel width of the text; measured again only when the text or the
  // font changed.
  int measuredTextWidth();

  std::string m_text;
  double m_r = 1.0, m_g = 1.0, m_b = 1.0;
  bool m_shadowOn = false;
  int m_shadowOffsetX = 1, m_shadowOffsetY = 1;
  double m_shadowR = 0.7, m_shadowG = 0.7, m_shadowB = 0.7, m_shadowA = 0.5;

  std::string m_measuredText;
  Font *m_measuredFont = nullptr;
  int m_measuredFontHeight = -1;
  int m_measuredWidth = 0;
};

} // namespace PGUI
