/*
 * Edits a single line of bytes through a caret index that lies between bytes, from 0 to the text's
 * length. Key events change the text or the caret and then inform the listener, while a mouse
 * press only places the caret. Typing, setting, clicking and drawing all measure text with the
 * same canvas width function, which keeps what is accepted in line with what is shown. Each update
 * recomputes the height from the font and advances the blinking, and the draw then uses both.
 */
#include "widgets/TextInput.h"

#include "text/Font.h"
#include "input/InputEvent.h"
#include "input/Listener.h"
#include "shell/Manager.h"
#include "input/MouseCursor.h"
#include "online/PellamSteamworks.h"
#include "graphics/Shapes.h"
#include "shell/Timer.h"

namespace PGUI {

namespace {

const int KEY_LEFT = 0;
const int KEY_RIGHT = 3;
const int KEY_RETURN = 7;
// Backspace is handled as a CHARACTER event, unlike the three codes above, which are compared on
// KEY_DOWN. It lies below 0x20, so acceptsByte refuses it and it is not inserted as text.
const unsigned char BACKSPACE = 8;
// Seconds between the caret's shown and hidden phases.
const double BLINK_PERIOD = 0.5;

// Null without a manager, so callers test the result before using it.
PellamSteamworks *steamworks() { return Manager::exists() ? Manager::getInstance()->getSteamworks() : nullptr; }

} // namespace

TextInput::TextInput(CanvasScaler *scaler) : Window(scaler) {
  // Both sizes are absolute from the start, because updateSelf writes the height directly in
  // canvas units.
  m_widthRelative = false;
  m_heightRelative = false;
}

// --- Text ----------------------------------------------------------------

int TextInput::canvasWidth(const std::string &text) {
  Font *font = getFont();
  // Without a font every text measures 0, so nothing is cut as long as the box is at least as wide
  // as its two margins.
  if (!font || text.empty())
    return 0;
  return screenToCanvasLength(font->getTextWidth(text));
}

bool TextInput::canAccept(const std::string &text) {
  return canvasWidth(text) <= getPixelWidth() - 2 * m_margin;
}

std::string TextInput::fitTextToWidth(std::string text) {
  // Cuts whole bytes from the end and measures again after each. The empty test ends the loop even
  // when the box is narrower than its margins and nothing can fit.
  while (!text.empty() && !canAccept(text))
    text.pop_back();
  return text;
}

bool TextInput::setText(std::string text) {
  bool fits = canAccept(text);
  m_text = fits ? text : fitTextToWidth(text);
  // The caret keeps its index and is only pulled back when the new text is shorter. The listener
  // is not told about a text set this way.
  if (m_caret > (int)m_text.size())
    m_caret = (int)m_text.size();
  if (m_caret < 0)
    m_caret = 0;
  return fits;
}

void TextInput::setVerticalPadding(int top, int bottom) {
  m_topPadding = top;
  m_bottomPadding = bottom;
}

bool TextInput::acceptsByte(unsigned char byte) const {
  if (m_alphanumericOnly)
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == ' ';
  return byte >= 0x20 && byte <= 0x7e && byte != '\\';
}

// --- Input ---------------------------------------------------------------

void TextInput::onKey(InputEvent &event) {
  // Compared with the text at the end, so that caret moves and refused bytes do not count as a
  // change.
  std::string before = m_text;
  if (event.kind == InputEvent::CHARACTER) {
    unsigned char byte = event.character;
    if (acceptsByte(byte)) {
      std::string candidate = m_text;
      candidate.insert(candidate.begin() + m_caret, (char)byte);
      // A byte that would make the text wider than the box is dropped.
      if (canAccept(candidate)) {
        m_text = candidate;
        m_caret++;
      }
    }
    if (byte == BACKSPACE && m_caret > 0) {
      // With "abc" and the caret at 2 this removes the "b" and leaves the caret at 1, between "a"
      // and "c".
      m_text.erase(m_caret - 1, 1);
      m_caret--;
    }
  } else if (event.kind == InputEvent::KEY_DOWN) {
    if (event.key == KEY_LEFT && m_caret > 0)
      m_caret--;
    else if (event.key == KEY_RIGHT && m_caret < (int)m_text.size())
      m_caret++;
    else if (event.key == KEY_RETURN && m_listener)
      m_listener->onTextSubmitted(this);
  }
  // Return is reported before this test, so a listener that replaces the text while handling the
  // submission gets a change report as well.
  if ((event.kind == InputEvent::CHARACTER || event.kind == InputEvent::KEY_DOWN) && m_text != before &&
      m_listener)
    m_listener->onTextChanged(this);
  Window::onKey(event);
}

void TextInput::onMouseDown(int x, int y, int button) {
  int localX = x, localY = y;
  toLocalFromParent(localX, localY);
  int length = (int)m_text.size();
  int caret = length;
  int previous = 0;
  for (int i = 1; i <= length; i++) {
    // Measures the whole start of the text rather than single bytes, as draw does for the caret.
    // With a margin of 3 and widths 10 and 20, a click left of 8 gives caret 0, left of 18 gives
    // 1, and further right gives the end.
    int w = canvasWidth(m_text.substr(0, i));
    // Left of the middle of byte i puts the caret before it.
    if (localX < m_margin + w - (w - previous) / 2) {
      caret = i - 1;
      break;
    }
    previous = w;
  }
  m_caret = caret;
  // The base class gets the original coordinates, not the local ones.
  Window::onMouseDown(x, y, button);
}

void TextInput::onMouseMove(int x, int y, int button, bool moved) {
  if (Manager::exists() && Manager::getInstance()->getMouseCursor())
    Manager::getInstance()->getMouseCursor()->setShape(MouseCursor::CARET);
  Window::onMouseMove(x, y, button, moved);
}

void TextInput::onMouseDrag(int x, int y, int button, bool moved) {
  if (Manager::exists() && Manager::getInstance()->getMouseCursor())
    Manager::getInstance()->getMouseCursor()->setShape(MouseCursor::CARET);
  Window::onMouseDrag(x, y, button, moved);
}

void TextInput::onActivated() {
  // Restarts the blink in its shown phase, so the caret is visible as soon as the field becomes
  // active.
  m_caretShown = true;
  m_blinkTime = 0.0;
}

void TextInput::onDeactivated() { m_caretShown = false; }

bool TextInput::isNavigable() {
  PellamSteamworks *steam = steamworks();
  return steam && steam->isRunningOnSteamDeck();
}

void TextInput::onFocusPress() { showFloatingKeyboard(); }

void TextInput::showFloatingKeyboard() {
  PellamSteamworks *steam = steamworks();
  if (!steam || steam->isFloatingKeyboardShown())
    return;
  steam->showFloatingKeyboard(canvasToScreenX(getContentLeft()), canvasToScreenY(getContentTop()),
                              canvasToScreenLength(getPixelWidth()), canvasToScreenLength(getPixelHeight()));
}

// --- Frame ---------------------------------------------------------------

void TextInput::setSizeRelativeFlags(bool width, bool) {
  m_widthRelative = width;
  m_heightRelative = false;
}

void TextInput::updateSelf() {
  Font *font = getFont();
  int lineHeight = font ? screenToCanvasLength(font->getHeight()) : 0;
  // A line of 20 with paddings of 1 and 1 gives 22; without a font only the paddings remain. This
  // precedes the base update so that it already works with the new height.
  m_pixelHeight = lineHeight + m_topPadding + m_bottomPadding;

  if (isActive()) {
    m_blinkTime += Timer::getInstance()->getFrameTime();
    // The excess over the period is dropped: frames of 0.2 seconds switch the caret at 0.6, not at
    // 0.5.
    if (m_blinkTime > BLINK_PERIOD) {
      m_caretShown = !m_caretShown;
      m_blinkTime = 0.0;
    }
  } else {
    m_caretShown = false;
    m_blinkTime = 0.0;
  }
  Window::updateSelf();
}

void TextInput::draw() {
  int left = getContentLeft(), top = getContentTop();
  int right = getContentRight(), bottom = getContentBottom();
  double alpha = getEffectiveAlpha();
  Shapes *shapes = Shapes::getInstance();
  int x1 = canvasToScreenX(left), y1 = canvasToScreenY(top);
  int x2 = canvasToScreenX(right), y2 = canvasToScreenY(bottom);
  shapes->drawFilledRect(nullptr, x1, y1, x2, y2, 0.8, 0.8, 0.8, alpha);
  shapes->drawRect(nullptr, x1, y1, x2, y2, 1, 1, 1, alpha);

  Font *font = getFont();
  if (font) {
    font->setColour(0, 0, 0, (float)alpha);
    // The text is fitted again because the box or the font may have changed since it was entered.
    // Only the drawn copy is shortened; m_text stays whole.
    font->drawText(fitTextToWidth(m_text), canvasToScreenX(left + m_margin), canvasToScreenY(top + m_topPadding));
  }
  if (m_caretShown) {
    int x = left + m_margin + canvasWidth(m_text.substr(0, m_caret));
    shapes->drawLine(nullptr, canvasToScreenXf((float)x), canvasToScreenYf((float)(top + 2)),
                     canvasToScreenXf((float)x), canvasToScreenYf((float)(bottom - 2)), 0, 0, 0, alpha);
  }
  Window::draw();
}

} // namespace PGUI
