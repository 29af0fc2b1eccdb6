/*
 * Scrolls content by dragging, with momentum after the release and either a spring back from the
 * ends or a glide to a snap point. The pointer handlers write a fractional position;
 * updateScrolling derives a velocity from its change during a drag, moves it on by itself
 * otherwise, and copies it to the integer offset that coordinate mapping and drawing use. An
 * offset set through setScrollX or setScrollY alone is therefore overwritten by the next update,
 * while scrollToX, scrollToY and scrollToSnapPoint set both. As soon as there are snap points, the
 * glide takes the place of the spring back. View size and scrollable axes are those of the last
 * update.
 */
#include "containers/TouchScrollArea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "KWindow.h"
#include "shell/Manager.h"
#include "atlas/NamedCell.h"
#include "shell/Timer.h"

namespace PGUI {

namespace {

// The pointer must move this far along a scrollable axis before the content follows.
const int DRAG_THRESHOLD = 30;
// Hidden content over which an edge arrow fades in.
const double INDICATOR_FADE_LENGTH = 200.0;
const double MAX_FLING_SPEED = 2000.0;
const double FRICTION = 5000.0;

double clampDouble(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The part of a drag beyond an end moves the content at half speed.
double dragPosition(int startScroll, int d, int maxScroll) {
  // A positive d pulls the content toward its start. From 50 with d = 80, the last 30 lie beyond
  // the start, so the result is 50 - 80 + 15 = -15. At the other end, from 280 of 300 with d =
  // -60, 40 lie beyond and the result is 320.
  int over = std::max(d - std::max(startScroll, 0), 0);
  int under = std::min(d - std::min(startScroll - maxScroll, 0), 0);
  int o = std::abs(over) > std::abs(under) ? over : under;
  // For an odd excess the larger half is taken back: of 5 units beyond the end, 3 are returned and
  // the content moves 2.
  return startScroll - d + (o - o / 2);
}

// Moves a velocity toward 0 by the step, stopping at 0.
double decelerate(double v, double step) {
  if (v > 0)
    return std::max(v - step, 0.0);
  if (v < 0)
    return std::min(v + step, 0.0);
  return 0.0;
}

} // namespace

TouchScrollArea::TouchScrollArea(CanvasScaler *scaler) : Window(scaler) {
  // May be null; draw checks both the cell and its map and leaves the arrows out. The destructor
  // doesn't delete it.
  m_indicator = ImageMaps::getInstance()->getNamedCell("scrolling_indicator");
}

TouchScrollArea::~TouchScrollArea() {}

// --- Coordinate mapping --------------------------------------------------

int TouchScrollArea::parentToLocalX(int x) { return m_scrollX + x - m_pixelX; }
// Local coordinates are those of the content, so the scroll offset is added on the way in and
// subtracted on the way out. With the area at 100 and an offset of 40, parent y 130 is local 70,
// and localToParentY turns 70 back into 130.
int TouchScrollArea::parentToLocalY(int y) { return m_scrollY + y - m_pixelY; }
int TouchScrollArea::localToParentX(int x) { return m_pixelX + x - m_scrollX; }
int TouchScrollArea::localToParentY(int y) { return m_pixelY + y - m_scrollY; }
int TouchScrollArea::getContentScreenX() { return Window::getScreenX() - m_scrollX; }
int TouchScrollArea::getContentScreenY() { return Window::getScreenY() - m_scrollY; }

// --- Settings ------------------------------------------------------------

void TouchScrollArea::setScrollX(int x) {
  // Not clamped, since a drag or a spring back has to show space beyond an end.
  m_scrollX = x;
  // Narrower content is centred whatever was asked for: 200 in a view of 300 gives -50.
  if (m_contentWidth < m_viewWidth)
    m_scrollX = (m_contentWidth - m_viewWidth) / 2;
}

void TouchScrollArea::setScrollY(int y) {
  m_scrollY = y;
  if (m_contentHeight < m_viewHeight)
    m_scrollY = (m_contentHeight - m_viewHeight) / 2;
}

void TouchScrollArea::setIndicator(bool shown, float alpha, float size) {
  m_indicatorShown = shown;
  m_indicatorAlpha = alpha;
  m_indicatorSize = size;
}

void TouchScrollArea::setClipping(bool clipping) { m_clipping = clipping; }

// Drops the position and all motion along with the points. The -1 in m_currentSnap makes the next
// glide start with point 0.
void TouchScrollArea::clearSnapPoints() {
  m_snapPoints.clear();
  m_scrollX = m_scrollY = 0;
  m_positionX = m_positionY = 0.0;
  m_previousX = m_previousY = 0.0;
  m_velocityX = m_velocityY = 0.0;
  m_currentSnap = -1;
  m_selectedSnap = -1;
}

// Jumps there at once, where setSelectedSnapIndex starts a glide. A snap point marks the centre of
// the view: for x = 500 and a window 300 wide the position becomes 350.
void TouchScrollArea::scrollToSnapPoint(int index) {
  if (index < 0 || index >= (int)m_snapPoints.size())
    return;
  m_currentSnap = index;
  m_positionX = m_snapPoints[index].x - m_pixelWidth / 2.0;
  m_positionY = m_snapPoints[index].y - m_pixelHeight / 2.0;
  setScrollX((int)m_positionX);
  setScrollY((int)m_positionY);
  // An earlier selection still pending would otherwise pull the view away again on the next
  // update.
  m_selectedSnap = -1;
}

void TouchScrollArea::addSnapPoint(int x, int y) { m_snapPoints.emplace_back(x, y); }

int TouchScrollArea::getCurrentSnapIndex() { return m_currentSnap; }

// For an index out of range x and y keep the values the caller gave them.
void TouchScrollArea::getSnapPoint(int index, int &x, int &y) {
  if (index < 0 || index >= (int)m_snapPoints.size())
    return;
  x = (int)m_snapPoints[index].x;
  y = (int)m_snapPoints[index].y;
}

int TouchScrollArea::getSelectedSnapIndex() { return m_selectedSnap; }

// The following updates glide to this point unless a drag cancels it. The index is forced into
// range, and with no points 0 is stored.
void TouchScrollArea::setSelectedSnapIndex(int index) {
  int last = (int)m_snapPoints.size() - 1;
  m_selectedSnap = last < 0 ? 0 : clampInt(index, 0, last);
}

int TouchScrollArea::getSnapPointCount() { return (int)m_snapPoints.size(); }

// Also true for content narrower than the view: 200 in 300 is centred at -50, which is above 200 -
// 300 = -100.
bool TouchScrollArea::isAtHorizontalEnd() { return m_scrollX >= m_contentWidth - m_viewWidth; }

bool TouchScrollArea::canScrollHorizontally() { return m_contentWidth > m_viewWidth; }

void TouchScrollArea::scrollToX(int x) {
  x = clampInt(x, 0, std::max(m_contentWidth - m_viewWidth, 0));
  // The fractional position has to change too, or the next update would bring the old offset back.
  m_positionX = x;
  setScrollX(x);
}

void TouchScrollArea::scrollToY(int y) {
  y = clampInt(y, 0, std::max(m_contentHeight - m_viewHeight, 0));
  m_positionY = y;
  setScrollY(y);
}

// Takes effect on the visible offset at the next update, and isn't clamped here.
void TouchScrollArea::setScrollPositionX(double x) { m_positionX = x; }
void TouchScrollArea::setScrollPositionY(double y) { m_positionY = y; }
int TouchScrollArea::getScrollX() { return m_scrollX; }
int TouchScrollArea::getScrollY() { return m_scrollY; }

// A position that now lies past an end isn't corrected here; without snap points springBack brings
// it in over the next updates.
void TouchScrollArea::setContentSize(int width, int height) {
  m_contentWidth = width;
  m_contentHeight = height;
}

int TouchScrollArea::getContentHeight() { return m_contentHeight; }
int TouchScrollArea::getContentWidth() { return m_contentWidth; }

// --- Pointer -------------------------------------------------------------

void TouchScrollArea::onMouseDown(int x, int y, int button) {
  m_dragging = false;
  // Kept relative to the window and without the scroll offset. In content coordinates the drag
  // distance would change with the scrolling it causes.
  m_anchorX = x - m_pixelX;
  m_anchorY = y - m_pixelY;
  m_startScrollX = m_scrollX;
  m_startScrollY = m_scrollY;
  Window::onMouseDown(x, y, button);
}

void TouchScrollArea::onMouseDrag(int x, int y, int button, bool moved) {
  int relX = x - m_pixelX, relY = y - m_pixelY;
  int dx = relX - m_anchorX, dy = relY - m_anchorY;
  int maxX = m_contentWidth - m_viewWidth;
  int maxY = m_contentHeight - m_viewHeight;

  bool go = m_dragging;
  if (!m_dragging) {
    if (m_canScrollHorizontally && std::abs(dx) > DRAG_THRESHOLD) {
      m_dragging = true;
      // Moving the anchor takes the threshold out of the distance: at dx = 35 the content starts
      // with a move of 5, not 35.
      m_anchorX += dx > 0 ? DRAG_THRESHOLD : -DRAG_THRESHOLD;
    }
    if (m_canScrollVertically && std::abs(dy) > DRAG_THRESHOLD) {
      m_dragging = true;
      m_anchorY += dy > 0 ? DRAG_THRESHOLD : -DRAG_THRESHOLD;
    }
    if (m_dragging) {
      // Taken again because momentum, a spring back or a glide may have moved the content since
      // the press.
      m_startScrollX = m_scrollX;
      m_startScrollY = m_scrollY;
      // Content caught beyond an end starts from that end. With snap points the start is left
      // alone, as a point near an edge may centre the view outside the normal range: x = 0 needs a
      // negative position.
      if (m_snapPoints.empty()) {
        m_startScrollX = clampInt(m_startScrollX, 0, std::max(maxX, 0));
        m_startScrollY = clampInt(m_startScrollY, 0, std::max(maxY, 0));
      }
      // The content starts from where the threshold was crossed, without a jump.
      dx = relX - m_anchorX;
      dy = relY - m_anchorY;
      go = true;
    }
  }
  if (go) {
    if (m_canScrollHorizontally)
      m_positionX = dragPosition(m_startScrollX, dx, maxX);
    if (m_canScrollVertically)
      m_positionY = dragPosition(m_startScrollY, dy, maxY);
  }
  Window::onMouseDrag(x, y, button, moved);
}

void TouchScrollArea::onMouseUpInside(int x, int y, int button) {
  // The velocity is left as it is, and without snap points the next updates carry it on as
  // momentum.
  m_dragging = false;
  Window::onMouseUpInside(x, y, button);
}

void TouchScrollArea::onMouseUpOutside(int x, int y, int button) {
  m_dragging = false;
  Window::onMouseUpOutside(x, y, button);
}

bool TouchScrollArea::isDragScrolling() { return m_dragging; }

// --- Physics -------------------------------------------------------------

void TouchScrollArea::updateSelf() {
  Window::updateSelf();
  updateScrolling();
}

// Uses the fractional position, so that glides and distances to snap points don't suffer from the
// rounding of the offset.
Point2D TouchScrollArea::viewCentre() const {
  return Point2D(m_positionX + m_pixelWidth / 2.0, m_positionY + m_pixelHeight / 2.0);
}

void TouchScrollArea::updateScrolling() {
  double dt = g_stepTime;
  m_viewWidth = m_pixelWidth;
  m_viewHeight = m_pixelHeight;
  m_canScrollVertically = m_contentHeight > m_viewHeight;
  m_canScrollHorizontally = m_contentWidth > m_viewWidth;

  if (m_dragging) {
    // Otherwise the release would glide to the point selected earlier and not to the page the drag
    // chose.
    m_selectedSnap = -1;
    if (dt > 0) {
      // One tenth of the newest speed is mixed with nine tenths of the old to even out jerky
      // input. A steady 1000 units per second reads as 100 after the first update and 190 after
      // the second.
      m_velocityX = 0.1 * (m_positionX - m_previousX) / dt + 0.9 * m_velocityX;
      m_velocityY = 0.1 * (m_positionY - m_previousY) / dt + 0.9 * m_velocityY;
    }
    if (!m_snapPoints.empty()) {
      // The page the fling heads for: the nearest to a point somewhat ahead.
      Point2D lead(m_velocityX * 0.5, m_velocityY * 0.5);
      // Keeps a fast fling from skipping far ahead: at 1000 units per second the lead would be 500
      // and is cut to 200.
      lead.clampLength(1, 200);
      Point2D c = viewCentre();
      Point2D aim(c.x + lead.x, c.y + lead.y);
      double best = 1000000.0;
      for (size_t i = 0; i < m_snapPoints.size(); i++) {
        double d = std::hypot(m_snapPoints[i].x - aim.x, m_snapPoints[i].y - aim.y);
        // On a tie the lower index wins. If no point is nearer than the starting value of best,
        // m_currentSnap stays as it was.
        if (d < best) {
          best = d;
          m_currentSnap = (int)i;
        }
      }
    }
  } else {
    if (!m_snapPoints.empty())
      glideToSnapPoint(dt);
    else
      springBack(dt);
    // Comes after the glide or spring back, which zero the velocity of an axis they move, so
    // momentum doesn't work against them.
    applyMomentum(dt);
  }

  // The cast drops the fraction, but m_positionX keeps it, so slow movement adds up: 30 units per
  // second at a step of 0.016 is only 0.48 per update.
  setScrollX((int)m_positionX);
  setScrollY((int)m_positionY);
  // Stored last, so that the next velocity covers just the movement made between two updates.
  m_previousX = m_positionX;
  m_previousY = m_positionY;
}

void TouchScrollArea::glideToSnapPoint(double dt) {
  if (m_currentSnap == -1)
    m_currentSnap = 0;
  // A selected point takes precedence over the page chosen by the last drag.
  if (m_selectedSnap != -1)
    m_currentSnap = m_selectedSnap;
  if (m_currentSnap < 0 || m_currentSnap >= (int)m_snapPoints.size())
    return;
  Point2D c = viewCentre();
  const Point2D &t = m_snapPoints[m_currentSnap];
  Point2D delta(t.x - c.x, t.y - c.y);
  double distance = std::hypot(delta.x, delta.y);
  // Close enough to count as arrived; this also keeps the divisions below away from a distance of
  // 0.
  if (distance <= 0.1)
    return;
  // The glide slows as it nears the point but never crawls: 100 units away gives 1000 per second,
  // 500 away is capped at 2000, and 1 away still gets 30.
  double speed = clampDouble(distance * 10, 30, MAX_FLING_SPEED);
  Point2D next(c.x + delta.x / distance * speed * dt, c.y + delta.y / distance * speed * dt);
  // No overshoot: an axis that has passed the target takes its coordinate.
  if ((delta.x > 0 && next.x > t.x) || (delta.x < 0 && next.x < t.x))
    next.x = t.x;
  if ((delta.y > 0 && next.y > t.y) || (delta.y < 0 && next.y < t.y))
    next.y = t.y;
  // The selection ends within one unit of the target. m_currentSnap still names the point, so
  // later updates finish the glide.
  if (std::hypot(t.x - next.x, t.y - next.y) < 1)
    m_selectedSnap = -1;
  m_positionX = next.x - m_pixelWidth / 2.0;
  m_positionY = next.y - m_pixelHeight / 2.0;
  m_velocityX = m_velocityY = 0.0;
}

void TouchScrollArea::springBack(double dt) {
  // Back toward the end at ten times the distance per second, at least 30,
  // never past it. Both ends are tested on both axes.
  double maxX = m_contentWidth - m_viewWidth;
  // Negative when the content is smaller than the view. Both tests below may then apply in turn,
  // but the visible offset stays put, as setScrollY centres such content whatever the position is.
  double maxY = m_contentHeight - m_viewHeight;
  if (m_positionX < 0) {
    // At -20 the speed is 200, so a step of 0.01 seconds moves the content to -18.
    double v = clampDouble(-m_positionX * 10, 30, 1e8);
    m_positionX = clampDouble(m_positionX + v * dt, -1e8, 0);
    m_velocityX = 0;
  }
  if (m_positionX > maxX) {
    // The mirror image with negative speeds: 40 past the end gives -400.
    double v = clampDouble(-(m_positionX - maxX) * 10, -1e6, -30);
    m_positionX = clampDouble(m_positionX + v * dt, maxX, 1e7);
    m_velocityX = 0;
  }
  if (m_positionY < 0) {
    double v = clampDouble(-m_positionY * 10, 30, 1e8);
    m_positionY = clampDouble(m_positionY + v * dt, -1e8, 0);
    m_velocityY = 0;
  }
  if (m_positionY > maxY) {
    double v = clampDouble(-(m_positionY - maxY) * 10, -1e6, -30);
    m_positionY = clampDouble(m_positionY + v * dt, maxY, 1e7);
    m_velocityY = 0;
  }
}

void TouchScrollArea::applyMomentum(double dt) {
  // The order is limit, friction, move. With a step of 0.01, a velocity of 3000 is cut to 2000,
  // slowed to 1950, and moves the content 19.5 units.
  m_velocityX = decelerate(clampDouble(m_velocityX, -MAX_FLING_SPEED, MAX_FLING_SPEED), FRICTION * dt);
  m_velocityY = decelerate(clampDouble(m_velocityY, -MAX_FLING_SPEED, MAX_FLING_SPEED), FRICTION * dt);
  setScrollPositionX(m_positionX + m_velocityX * dt);
  setScrollPositionY(m_positionY + m_velocityY * dt);
}

// --- Drawing -------------------------------------------------------------

void TouchScrollArea::draw() {
  KWindow *engineWindow = Manager::getEngineWindow();
  // Set before the base class draws and lifted only at the end, so the edge arrows are clipped as
  // well.
  if (m_clipping && engineWindow)
    engineWindow->setClipRect(true, canvasToScreenXf((float)getContentLeft()),
                              canvasToScreenYf((float)getContentTop()),
                              canvasToScreenXf((float)getContentRight()),
                              canvasToScreenYf((float)getContentBottom()));
  Window::draw();

  // Reset for each draw, so an arrow that isn't drawn reports 0.
  m_leftIndicatorAlpha = m_rightIndicatorAlpha = 0.0;
  if (m_indicatorShown && m_indicator && m_indicator->map) {
    ImageMap *map = m_indicator->map;
    m_indicator->select();
    double cellHeight = map->getHeightDouble();
    if (cellHeight > 0) {
      // A cell of 32 by 64 drawn at size 40 becomes 20 wide. The height check above keeps this
      // division from meeting 0.
      double w = m_indicatorSize * (map->getWidthDouble() / cellHeight);
      double mid = (getContentTop() + getContentBottom()) * 0.5;
      // The arrow keeps its proportions, centred on the middle.
      float y1 = canvasToScreenYf((float)(mid - m_indicatorSize * 0.5));
      float y2 = canvasToScreenYf((float)(mid + m_indicatorSize * 0.5));
      double alpha = getEffectiveAlpha() * m_indicatorAlpha;
      map->resetColour();
      if (m_scrollX > 0) {
        // The arrow strengthens with the hidden length: 50 units give 0.25, and 200 or more give
        // full strength.
        m_leftIndicatorAlpha = clampDouble(m_scrollX / INDICATOR_FADE_LENGTH, 0, 1);
        double left = getContentLeft() + 10;
        map->drawStretched(canvasToScreenXf((float)left), y1, canvasToScreenXf((float)(left + w)), y2,
                           (float)(alpha * m_leftIndicatorAlpha), true, false);
      }
      // What lies past the right edge: content of 1000 at offset 600 in a window of 300 leaves
      // 100, so the arrow is at half strength.
      int hiddenRight = m_contentWidth - m_scrollX - m_pixelWidth;
      if (hiddenRight > 0) {
        m_rightIndicatorAlpha = clampDouble(hiddenRight / INDICATOR_FADE_LENGTH, 0, 1);
        double right = getContentRight() - 10;
        map->drawStretched(canvasToScreenXf((float)(right - w)), y1, canvasToScreenXf((float)right), y2,
                           (float)(alpha * m_rightIndicatorAlpha), false, false);
      }
    }
  }

  // Same condition as at the start, so the clip is lifted exactly when it was set and doesn't
  // reach windows drawn later.
  if (m_clipping && engineWindow)
    engineWindow->setClipRect(false, 0, 0, 0, 0);
}

} // namespace PGUI
