#pragma once

#include <string>

class Font;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// A block of wrapped lines in one font and colour, measured once per change
// of its text, font or alignments. Positions and sizes are canvas units when
// it has a canvas scaler, else screen pixels.
class TextBlock {
public:
  enum { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2, ALIGN_JUSTIFIED = 3 };
  enum { BOX_TOP = 0, BOX_CENTRE = 1, BOX_BOTTOM = 2 };

  explicit TextBlock(PGUI::CanvasScaler *scaler = nullptr) : m_scaler(scaler) {}

  void setText(const std::string &text);
  void setFont(Font *font);
  void setTextAlignment(int alignment);
  void setBoxAlignment(int alignment);
  void setWrapWidth(int width) { m_wrapWidth = width; }
  void setBoxHeight(int height) { m_boxHeight = height; }
  void setLineSpacing(int spacing) { m_lineSpacing = spacing; }
  void setColour(float r, float g, float b, float a);
  void setAlphaFactor(float factor) { m_alphaFactor = factor; }

  const std::string &getText() const { return m_text; }
  int getWrapWidth() const { return m_wrapWidth; }
  int getVerticalOffset() const { return m_verticalOffset; }
  // The measured height; measures first when the text changed.
  int getHeight();
  void draw(float x, float y);

private:
  void measure();
  // The line height handed to the font, in screen pixels.
  float lineHeight() const;
  // The font's layout kind for the text alignment.
  int layoutKind() const;

  int m_verticalOffset = 0;
  PGUI::CanvasScaler *m_scaler;
  std::string m_text;
  Font *m_font = nullptr;
  int m_textAlignment = ALIGN_LEFT;
  int m_boxAlignment = BOX_TOP;
  float m_red = 0.0f, m_green = 0.0f, m_blue = 0.0f, m_alpha = 1.0f;
  float m_alphaFactor = 1.0f;
  int m_wrapWidth = -1;
  int m_boxHeight = -1;
  int m_measuredHeight = 0;
  bool m_dirty = true;
  int m_lineSpacing = 0;
};
