/*
 * Runs one added paperclip through its life: it arrives by flying or growing, settles, fades and
 * is gone. The start methods choose a state and update alone moves it on from there, with a single
 * timer that restarts at each change of state. update also derives the position, current size and
 * opacity that draw then uses.
 */
#include "entity/looks/SinglePaperclipDynamic.h"

#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/looks/PaperclipColours.h"
#include "maths/Matrix.h"
#include "shell/Timer.h"

#include <algorithm>

namespace {
// A fly-in and the growth to full size both take this long.
const double kArrival = 0.15;

double clampUnit(double v) { return std::min(std::max(v, 0.0), 1.0); }
} // namespace

SinglePaperclipDynamic::SinglePaperclipDynamic()
    : m_picture(ImageMaps::getInstance()->getMipSet("paperclip")) {}

SinglePaperclipDynamic::~SinglePaperclipDynamic() = default;

double SinglePaperclipDynamic::stateTime() const {
  if (m_state == FLY_IN || m_state == GROW)
    return -1.0;
  if (m_state == SETTLED)
    return m_timer;
  // Fading and gone clips share this number, far above ordinary settled times.
  return 1000000.0;
}

void SinglePaperclipDynamic::setPlacement(const Point2D &position, double angle, double scale) {
  m_position = position;
  m_angle = angle;
  m_scale = scale;
  // This shows the clip at full size, so startGrow has to come after it for the clip to start from
  // nothing.
  m_currentScale = scale;
}

void SinglePaperclipDynamic::startFlyIn(const Point2D &from, const Point2D &to) {
  m_flyFrom = from;
  m_flyTo = to;
  m_position = from;
  m_timer = 0.0;
  m_state = FLY_IN;
}

void SinglePaperclipDynamic::setRandomColour() { setColourValue(randomPaperclipColour()); }

void SinglePaperclipDynamic::startGrow() {
  m_state = GROW;
  m_currentScale = 0.0;
  m_timer = 0.0;
}

void SinglePaperclipDynamic::startFadeOut() {
  m_state = FADE_OUT;
  m_timer = 0.0;
}

void SinglePaperclipDynamic::update() {
  m_timer += g_stepTime;
  const double f = m_timer / kArrival;
  switch (m_state) {
  case FLY_IN: {
    // Clamped so that a long step lands on the target instead of flying past it.
    const double k = clampUnit(f);
    m_position = Point2D(m_flyFrom.x + (m_flyTo.x - m_flyFrom.x) * k,
                         m_flyFrom.y + (m_flyTo.y - m_flyFrom.y) * k);
    m_opacity = 1.0f;
    m_currentScale = m_scale;
    if (m_timer >= kArrival) {
      m_state = SETTLED;
      m_timer = 0.0;
    }
    break;
  }
  case GROW:
    // Half size at 0.075 s and full size at 0.15 s, but the state stays GROW until 1 s, so
    // stateTime answers -1 until then.
    m_currentScale = clampUnit(f) * m_scale;
    m_opacity = 1.0f;
    if (m_timer >= 1.0) {
      m_state = SETTLED;
      m_timer = 0.0;
    }
    break;
  case SETTLED:
    m_opacity = 1.0f;
    m_currentScale = m_scale;
    break;
  case FADE_OUT:
    m_currentScale = m_scale;
    m_opacity = static_cast<float>(1.0 - m_timer);
    if (m_timer >= 1.0) {
      m_state = GONE;
      m_timer = 0.0;
      // The step that ends the fade can pass 1 s: at 1.02 the line above gives -0.02, so the
      // opacity is set to 0 here.
      m_opacity = 0.0f;
    }
    break;
  default:
    m_opacity = 0.0f;
    m_currentScale = m_scale;
    break;
  }
}

void SinglePaperclipDynamic::draw(const Matrix &matrix, double ballScale, float alpha,
                                  bool outline) {
  const double width = paperclip::smallestLevelWidth(m_picture);
  // Written as a negation so that a NaN width also stops here, before the division.
  if (!(width > 0.0))
    return;
  // The ball's scale moves the clip but does not resize it: a current size of 30 on a level 20
  // wide gives 1.5 on a ball of any scale.
  const double s = m_currentScale / width;
  const double x = ballScale * m_position.x, y = ballScale * m_position.y;
  Matrix shadow = matrix;
  shadow.translate(x + 2.0, y + 2.0);
  shadow.rotate(m_angle);
  shadow.scale(s);
  Matrix placed = matrix;
  placed.translate(x, y);
  placed.rotate(m_angle);
  Matrix sprite = placed;
  sprite.scale(s);
  m_level = m_picture->levelForScale(static_cast<float>(s));
  paperclip::drawSprite(m_picture, m_level, shadow, sprite, placed, s, m_colour, alpha,
                        m_opacity, outline);
}

void SinglePaperclipDynamic::dumpToLog() const {
  DebugLog::getInstance()->write("addSinglePaperclipDynamic(" + doubleToString(m_position.x) +
                                 ", " + doubleToString(m_position.y) + ", " +
                                 doubleToString(m_angle) + ", " + doubleToString(m_scale) + ");");
}

// The caller owns the copy. State, timer and colour carry over, so a fade under way continues in
// it; the position stays as it is because draw multiplies it by the ball's scale.
SinglePaperclipDynamic *SinglePaperclipDynamic::copyScaled(double factor) const {
  SinglePaperclipDynamic *copy = new SinglePaperclipDynamic(*this);
  copy->m_scale *= factor;
  copy->m_currentScale *= factor;
  return copy;
}
