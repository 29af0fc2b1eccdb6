#pragma once

#include <string>

class Font;

namespace PGUI {

// The application's one hover tooltip: a light box with a dark outline and
// one line of text, below and to the right of the pointer and kept inside
// the window. The manager hides it at the start of every update, so it is
// up only while some window keeps showing it.
class Tooltip {
public:
  // Font 2 of the font list.
  Tooltip();
  // With a font of the caller's (not owned).
  explicit Tooltip(Font *font);
  virtual ~Tooltip() = default;

  virtual void show(int x, int y, std::string text);
  // Lays the box out for a pointer at (x, y); returns y + box height + 35.
  virtual int place(int x, int y);
  virtual void hide() { m_shown = false; }
  virtual void draw();

  bool isShown() const { return m_shown; }
  const std::string &getText() const { return m_text; }
  int getLeft() const { return m_left; }
  int getTop() const { return m_top; }
  int getBoxWidth() const { return m_boxWidth; }
  int getBoxHeight() const { return m_boxHeight; }
  int getHorizontalMargin() const { return m_horizontalMargin; }
  int getVerticalMargin() const { return m_verticalMargin; }

private:
  bool m_shown = false;
  int m_left = 0, m_top = 0;
  std::string m_text = "None";
  int m_horizontalMargin = 0;
  double m_horizontalMarginFactor = 0.2;
  int m_verticalMargin = 0;
  double m_verticalMarginFactor = 0.4;
  int m_boxWidth = 0, m_boxHeight = 0;
  Font *m_font = nullptr;
};

} // namespace PGUI
