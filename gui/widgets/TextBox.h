#pragma once

#include <string>

#include "containers/Scrollable.h"

namespace PGUI {

// One text laid out over several lines between the box's edges, with a
// horizontal and a vertical alignment, a colour and extra line spacing. Its
// content height follows the text; a text taller than the box shows the
// vertical bar, is laid out beside it and moves with it, clipped to the view.
class TextBox : public Scrollable {
public:
  // Alignments in the window numbering: horizontal 0 left, 1 right,
  // 4 centre; vertical 4 centres the text block, anything else is top.
  TextBox(CanvasScaler *scaler, int horizontalAlignment, int verticalAlignment);
  ~TextBox() override;

  void updateSelf() override;
  void draw() override;
  void onKey(InputEvent &event) override;
  void onMouseDown(int x, int y, int button) override;
  void setFontByIndex(int index) override;
  void setFont(Font *font) override;

  // Measured at the next update.
  void setText(std::string text) { m_text = std::move(text); }
  std::string getText() const { return m_text; }
  void setTextAlignment(int horizontal, int vertical);
  void setTextColour(float r, float g, float b, float a);
  // Extra canvas units between lines.
  void setLineSpacing(int pixels) { m_lineSpacing = pixels; }

  int getHorizontalTextAlignment() const { return m_horizontalAlignment; }
  int getVerticalTextAlignment() const { return m_verticalAlignment; }
  int getLineSpacing() const { return m_lineSpacing; }
  // How many times the text was laid out to measure it.
  int getMeasureCount() const { return m_measureCount; }

protected:
  // The content height of the text, from the layout of the font.
  virtual void measureText();

private:
  // Alignment kind of the font's box routines.
  int alignmentKind() const;
  // Screen pixels between two line tops.
  float lineHeight();
  // The screen x of the layout's right edge.
  int textRight();

  // One remembered measurement: the layout is done again only when something
  // that shapes it changed.
  struct Measurement {
    std::string text;
    Font *font = nullptr;
    int fontHeight = -1;
    int x1 = 0, x2 = 0, kind = -1;
    float lineHeight = -1.0f;
    int height = 0;
    bool valid = false;
  };
  int measure(Measurement &slot, int x1, int x2, int top, int kind, float lineHeight);

  std::string m_text;
  int m_horizontalAlignment;
  int m_verticalAlignment;
  int m_lineSpacing = 0;
  float m_r = 1.0f, m_g = 1.0f, m_b = 1.0f, m_a = 1.0f;
  // Laid out beside the vertical bar since the last measurement.
  bool m_besideBar = false;
  Measurement m_fullWidth, m_narrowed;
  int m_measureCount = 0;
};

} // namespace PGUI
