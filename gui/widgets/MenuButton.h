/*
 * Holds a button's look in three tables of RGBA colours with one row per visual state, which the
 * setters fill and the getters and draw() read through the same index clamp.
 */
#pragma once

#include <string>

#include "widgets/Button.h"

namespace PGUI {

// A flat filled rectangle with a two-pixel border and a caption, with fill,
// border and text colours per visual state. With auto size on it fits its
// caption whenever the caption is set.
class MenuButton : public Button {
public:
  explicit MenuButton(CanvasScaler *scaler = nullptr);
  ~MenuButton() override;

  // Also resizes the button when auto size is on and a font is set.
  void setText(std::string text);
  std::string getText() const { return m_caption; }
  // Only stores the flag. The button keeps its present size until the next setText().
  void setAutoSize(bool autoSize) { m_autoSizeToText = autoSize; }
  void setLeftAligned(bool leftAligned) { m_leftAligned = leftAligned; }
  bool isLeftAligned() const { return m_leftAligned; }

  void setFillColour(float r, float g, float b, float a);
  void setBorderColour(float r, float g, float b, float a);
  void setTextColour(float r, float g, float b, float a);
  void setPressedFillColour(float r, float g, float b, float a);
  void setPressedBorderColour(float r, float g, float b, float a);
  void setPressedTextColour(float r, float g, float b, float a);
  void setHoverFillColour(float r, float g, float b, float a);
  void setHoverBorderColour(float r, float g, float b, float a);
  void setHoverTextColour(float r, float g, float b, float a);

  // The pointer leads into the button's own table: four floats that live as long as the button and
  // change with later setter calls.
  const float *getFillColour(int state) const { return m_fill[clampState(state)]; }
  const float *getBorderColour(int state) const { return m_border[clampState(state)]; }
  const float *getTextColour(int state) const { return m_text[clampState(state)]; }

  void draw() override;

private:
  // Any index outside 0 to 3, such as -1 or 4, falls back to row 0, so the tables are never read
  // out of bounds.
  static int clampState(int state) { return state < 0 || state > 3 ? 0 : state; }
  void fitToText();

  std::string m_caption;
  bool m_autoSizeToText = true;
  bool m_leftAligned = true;
  // Rows 1 and 2 start out alike, dark blue with white text. Rows 0 and 3 share white fill and
  // border and differ only in the text, black against grey. No setter writes row 3.
  float m_fill[4][4] = {{1, 1, 1, 1}, {0, 0, 0.3f, 1}, {0, 0, 0.3f, 1}, {1, 1, 1, 1}};
  float m_border[4][4] = {{1, 1, 1, 1}, {0, 0, 0.3f, 1}, {0, 0, 0.3f, 1}, {1, 1, 1, 1}};
  float m_text[4][4] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
};

} // namespace PGUI
