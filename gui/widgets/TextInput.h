#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {

class CanvasScaler;
class Listener;

// A one-line editable text field: a light box with a white frame, black
// text and a blinking caret. Every character is one byte; typing is
// limited to printable ASCII (or to letters, digits and space) and to what
// fits the box. The listener hears every change and the Return key. With a
// gamepad it takes the menu focus only where Steam can show its floating
// keyboard, and a focus press calls that keyboard up.
class TextInput : public Window {
public:
  explicit TextInput(CanvasScaler *scaler = nullptr);

  void updateSelf() override;
  // The height stays absolute whatever is asked: the update computes it.
  void setSizeRelativeFlags(bool width, bool height) override;
  void draw() override;
  void onMouseMove(int x, int y, int button, bool moved) override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseDown(int x, int y, int button) override;
  void onActivated() override;
  void onDeactivated() override;
  void onKey(InputEvent &event) override;
  bool isNavigable() override;
  void onFocusPress() override;
  // Asks Steam's floating keyboard over the field, unless it shows already.
  void showFloatingKeyboard();

  // Not owned.
  void setListener(Listener *listener) { m_listener = listener; }
  void setVerticalPadding(int top, int bottom);
  void setAlphanumericOnly(bool on) { m_alphanumericOnly = on; }
  // A text wider than the box keeps its longest fitting start; false then.
  bool setText(std::string text);
  std::string getText() const { return m_text; }
  void moveCaretToEnd() { m_caret = (int)m_text.size(); }
  // Whether the text fits between the margins.
  bool canAccept(const std::string &text);
  // The longest start of the text that fits between the margins.
  std::string fitTextToWidth(std::string text);

  // Plain accessors.
  int getCaret() const { return m_caret; }
  bool isCaretShown() const { return m_caretShown; }
  int getMargin() const { return m_margin; }
  int getTopPadding() const { return m_topPadding; }
  int getBottomPadding() const { return m_bottomPadding; }
  bool isAlphanumericOnly() const { return m_alphanumericOnly; }

private:
  // The canvas width of the text in the window's font.
  int canvasWidth(const std::string &text);
  bool acceptsByte(unsigned char byte) const;

  std::string m_text;
  int m_caret = 0;
  bool m_caretShown = false;
  double m_blinkTime = 0.0;
  int m_margin = 3;
  int m_topPadding = 1;
  int m_bottomPadding = 1;
  Listener *m_listener = nullptr;
  bool m_alphanumericOnly = false;
};

} // namespace PGUI
