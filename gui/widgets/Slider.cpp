/*
 * Turns the position of a knob on a track into a value from 0 to 1 and back. Dragging, the stick
 * and setValue() only write m_value; updateSelf() then tells the listener of a difference and
 * moves the knob to match. The knob is a child button that the slider owns, and it reports presses
 * and drags to the slider as its listener.
 */
#include "widgets/Slider.h"

#include <cmath>

#include "text/Font.h"
#include "text/Fonts.h"
#include "widgets/GraphicButton.h"
#include "atlas/ImageMaps.h"
#include "shell/ShellAccess.h"
#include "pictures/ThreeSlice.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {

// Twenty steps cover the whole range from 0 to 1.
const double kGamepadStep = 0.05;
// A knob dragged this far above or below the slider snaps back.
const int kDragCancelDistance = 1000;

} // namespace

Slider::Slider(int kind, CanvasScaler *scaler) : Window(scaler), m_kind(kind) {
  bool large = kind == KIND_LARGE;
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  if (large)
    setPixelSize(116, 116);
  else
    setPixelSize(100, 24);

  m_knob = new GraphicButton(scaler);
  // Keeps gamepad focus on the slider itself, which handles the stick.
  m_knob->setNavigable(false);
  // The states share one picture, so only the tints set below tell them apart: darker when
  // pressed, half transparent when disabled.
  m_knob->setPictures("gui_slider_button_up", "gui_slider_button_up", "gui_slider_button_up",
                      "gui_slider_button_up");
  m_knob->setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  m_knob->setColour(1.0f, 1.0f, 1.0f, 0.5f);
  if (large) {
    m_knob->setPixelSize(116, 116);
    m_knob->setShadow(true, 0, 5);
  } else {
    m_knob->setPixelSize(24, 24);
  }
  m_knob->setStickyPress(true);
  addChild(m_knob);
  m_knob->setListener(this);

  m_track = new ThreeSlice();
}

Slider::~Slider() {
  // Detached before it is deleted, so the base destructor, which runs after this one, does not
  // find a dead child.
  removeChild(m_knob);
  delete m_knob;
  m_knob = nullptr;
  delete m_track;
  m_track = nullptr;
  m_listener = nullptr;
}

double Slider::clampUnit(double value) {
  // NaN would pass both comparisons below. Stored in m_value it would also differ from itself, and
  // updateSelf() would call the listener at every update.
  if (std::isnan(value))
    return 0.0;
  return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

void Slider::setValue(double value) { m_value = clampUnit(value); }

int Slider::getTravel() {
  // The margins are negative, so the knob overhangs both ends. A small slider has 100 + 3 - 24 + 2
  // = 81 units of travel, with the knob's left edge running from -2 to 79.
  return m_pixelWidth - m_endMargin - m_knob->getPixelWidth() - m_startMargin;
}

double Slider::valueAtKnobX(int x) {
  int travel = getTravel();
  // A slider too narrow for its knob has nowhere to move it.
  if (travel <= 0)
    return m_value;
  // With a travel of 81, x = 38 gives 40 / 81, about 0.49. The result can fall outside 0 to 1, so
  // the drag handlers clamp it.
  return (x - m_startMargin) / (double)travel;
}

void Slider::setEndLabels(std::string startLabel, std::string endLabel) {
  m_startLabel = startLabel;
  m_endLabel = endLabel;
}

// Only the flag changes here; the knob's look follows at the next update and the track fades at
// the next draw.
void Slider::disable() { m_enabled = false; }
void Slider::enable() { m_enabled = true; }

void Slider::onButtonPressed(Window *sender) {
  if (sender != m_knob)
    return;
  ShellAccess *shell = getShell();
  // Remembers where on the knob the pointer took hold. Dragging subtracts it, so the knob does not
  // jump under the pointer.
  m_grabX = screenToCanvasX(shell->getMouseX()) - m_knob->getContentLeft();
  m_grabY = screenToCanvasY(shell->getMouseY()) - m_knob->getContentTop();
  m_pressValue = valueAtKnobX(m_knob->getPixelX());
}

void Slider::onButtonDragged(int x, int y, Window *sender) {
  if (sender != m_knob)
    return;
  // Each drag event decides afresh: far away the value from the press returns, and coming back
  // within the distance makes the knob follow again.
  if (std::abs(y) > kDragCancelDistance)
    m_value = m_pressValue;
  else
    m_value = valueAtKnobX(x - m_grabX);
  m_value = clampUnit(m_value);
}

void Slider::onMouseDrag(int x, int y, int button, bool moved) {
  if (m_enabled) {
    // The knob centres on the pointer.
    int localX = parentToLocalX(x);
    // With a knob 24 wide, a pointer at 50 puts the knob's left edge at 38.
    m_value = clampUnit(valueAtKnobX(localX - m_knob->getPixelWidth() / 2));
  }
  // A pressed knob gets the drag next, so its own rule decides last.
  Window::onMouseDrag(x, y, button, moved);
}

void Slider::updateSelf() {
  m_knob->setPixelOffsetY(m_pixelHeight / 2 - m_knob->getPixelHeight() / 2);
  if (m_value != m_notifiedValue) {
    // Recorded before the call, so a value that the listener sets in its handler still counts as a
    // change at the next update.
    m_notifiedValue = m_value;
    if (m_listener)
      m_listener->onSliderChanged(this);
  }
  // Placed after the listener call, so a value corrected there shows at once. With a travel of 81,
  // a value of 0.25 puts the knob at -2 + 20 = 18.
  m_knob->setPixelOffsetX(m_startMargin + roundToInt(getTravel() * m_value));
  // Touches the knob only when its state disagrees with the slider's, so a pressed look is not
  // reset at every update.
  if (m_enabled && !m_knob->isEnabled())
    m_knob->showNormal();
  else if (!m_enabled && m_knob->isEnabled())
    m_knob->showDisabled();
  Window::updateSelf();
}

void Slider::draw() {
  // The track is built at the first draw and then reused; if it is still not built, the next draw
  // tries again.
  if (!m_track->isBuilt()) {
    m_track->setPicture(ImageMaps::getInstance()->getNamedCell("gui_slider"), 95, 159,
                        canvasToScreenLengthF(0.5f));
    m_track->build();
  }
  double f = m_enabled ? 1.0 : 0.5;
  double alpha = getEffectiveAlpha();
  int left = getContentLeft(), right = getContentRight();
  int y = getContentTop() + m_pixelHeight / 2 -
          roundToInt(screenToCanvasLengthF(m_track->getHeight() * 0.5f));
  if (m_track->isBuilt()) {
    m_track->setPosition(canvasToScreenXf((float)left), canvasToScreenYf((float)y),
                         canvasToScreenXf((float)right));
    m_track->drawWithAlpha((float)(alpha * f));
  }

  Font *font = Fonts::getInstance()->getFont(2);
  if (font && (!m_startLabel.empty() || !m_endLabel.empty())) {
    font->setColour(1.0f, 1.0f, 1.0f, (float)(0.5 * f * alpha));
    // The font height is already in screen pixels, so it is subtracted after the conversion. The
    // labels end just above the track.
    int top = canvasToScreenY(y - 1) - font->getHeight();
    if (!m_startLabel.empty())
      font->drawText(m_startLabel, canvasToScreenX(left + 3), top);
    if (!m_endLabel.empty())
      font->drawTextRight(m_endLabel, canvasToScreenX(right - 3), top);
  }
  Window::draw();
}

bool Slider::isNavigable() { return m_enabled; }
bool Slider::routesStickToSelf() { return m_engaged; }
bool Slider::consumesBackButton() { return m_engaged; }
void Slider::onFocusPress() { m_engaged = !m_engaged; }
void Slider::onFocusBack() { m_engaged = false; }
void Slider::onFocusLost() { m_engaged = false; }
bool Slider::isEngaged() { return m_engaged; }

// The stick counts only while engaged, and the clamp stops it at the ends. The listener hears of
// the step at the next update.
void Slider::onStickLeft() {
  if (m_engaged)
    m_value = clampUnit(m_value - kGamepadStep);
}

void Slider::onStickRight() {
  if (m_engaged)
    m_value = clampUnit(m_value + kGamepadStep);
}

} // namespace PGUI
