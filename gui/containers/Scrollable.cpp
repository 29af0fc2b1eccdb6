/*
 * Works out each frame which scroll bars a window needs, places their arrow buttons and thumbs,
 * and turns mouse, wheel and key input into a clamped scroll position. updateScrolling derives the
 * view size and the bar geometry from the window size, content size and scroll position; hit
 * testing, drawing and the clamping in the setters then read those stored numbers. A new scroll
 * position therefore shows in the thumb only after the next layout, and a clamp made before the
 * first layout works with a view size of 0. Thumb drags are computed from the position at the
 * press, while the other inputs step from the current position.
 */
#include "containers/Scrollable.h"

#include <cmath>

#include "widgets/GraphicButton.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "input/InputEvent.h"
#include "atlas/NamedCell.h"
#include "graphics/Shapes.h"
#include "shell/Timer.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {

// Key codes compared with event.key. The unqualified KEY_DOWN is the down arrow;
// InputEvent::KEY_DOWN, tested in the same method, is an event kind.
const int KEY_UP = 1;
const int KEY_DOWN = 2;
// How far the pointer may stray sideways from a dragged thumb before the
// drag lets go of the position.
const int THUMB_DRAG_REACH = 150;

// Leaves 0 by 0 when the cell or its map is missing, so the bar part being measured takes no space
// in the layout.
void cellSize(const char *name, int &width, int &height) {
  width = height = 0;
  NamedCell *cell = ImageMaps::getInstance()->getNamedCell(name);
  if (!cell || !cell->map)
    return;
  // The size is asked of the map, not of the cell, so the cell has to be selected first.
  cell->select();
  width = cell->map->getWidth();
  height = cell->map->getHeight();
}

// A drag offset in content units; a track too short to carry a thumb moves
// nothing, and the result stays well inside the int range.
int dragOffset(int pointerDelta, int trackLength, int contentLength) {
  // A zero length would divide by zero below, and a negative one would turn the drag round.
  if (trackLength <= 0 || contentLength <= 0)
    return 0;
  // With a track of 200 and content of 1000 the ratio is 0.2, so a pointer move of 10 gives 50
  // content units. Without the cast, integer division would make that ratio 0.
  double offset = pointerDelta / ((double)trackLength / contentLength);
  if (offset > 1e9)
    offset = 1e9;
  if (offset < -1e9)
    offset = -1e9;
  return roundToInt(offset);
}

} // namespace

Scrollable::Scrollable(CanvasScaler *scaler) : Window(scaler) {
  // Replaces the default step in the class with 10 screen units converted to canvas units.
  m_buttonStep = screenToCanvasLength(10);
  // The up arrow sets the thickness of the vertical bar and the left arrow that of the horizontal
  // one. The width of the down arrow and the height of the right arrow are dropped, so each pair
  // of pictures has to match in thickness.
  int unused = 0;
  cellSize("gui_up_scroll_up", m_verticalBarWidth, m_upArrowHeight);
  cellSize("gui_down_scroll_up", unused, m_downArrowHeight);
  cellSize("gui_left_scroll_up", m_leftArrowWidth, m_horizontalBarHeight);
  cellSize("gui_right_scroll_up", m_rightArrowWidth, unused);

  m_upButton = makeArrowButton("gui_up_scroll_up", "gui_up_scroll_down");
  m_downButton = makeArrowButton("gui_down_scroll_up", "gui_down_scroll_down");
  m_leftButton = makeArrowButton("gui_left_scroll_up", "gui_left_scroll_down");
  m_rightButton = makeArrowButton("gui_right_scroll_up", "gui_right_scroll_down");
}

GraphicButton *Scrollable::makeArrowButton(const char *upPicture, const char *downPicture) {
  GraphicButton *button = new GraphicButton(m_scaler);
  button->setNavigable(false);
  // Relative placement is switched off because updateScrolling gives the buttons pixel offsets.
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPictures(upPicture, downPicture, upPicture, upPicture);
  button->setListener(this);
  Window::addChild(button);
  return button;
}

Scrollable::~Scrollable() {
  // Each button leaves the child list before it is deleted, so the Window destructor, which runs
  // after this one, finds no pointer to a deleted button.
  for (GraphicButton *button : {m_upButton, m_downButton, m_leftButton, m_rightButton}) {
    Window::removeChild(button);
    delete button;
  }
}

// Content of 500 in a view of 200 allows 0 to 300, so a request for 350 gives 300. When the
// content fits, the limit is 0 and every request gives 0.
void Scrollable::setScrollX(int x) {
  int high = maxInt(0, m_contentWidth - m_viewWidth);
  m_scrollX = x < 0 ? 0 : (x > high ? high : x);
}

void Scrollable::setScrollY(int y) {
  int high = maxInt(0, m_contentHeight - m_viewHeight);
  m_scrollY = y < 0 ? 0 : (y > high ? high : y);
}

void Scrollable::setArrowKeyScrolling(bool on) { m_arrowKeyScrolling = on; }

void Scrollable::setWheelScrolling(bool on) { m_wheelScrolling = on; }

void Scrollable::setBarColour(float r, float g, float b, float a) {
  m_barR = r;
  m_barG = g;
  m_barB = b;
  m_barA = a;
}

void Scrollable::setBackgroundColour(float r, float g, float b, float a) {
  m_backgroundR = r;
  m_backgroundG = g;
  m_backgroundB = b;
  m_backgroundA = a;
}

void Scrollable::setContentHeight(int height) { m_contentHeight = height; }

void Scrollable::setContentWidth(int width) { m_contentWidth = width; }

int Scrollable::getContentHeight() { return m_contentHeight; }

int Scrollable::getContentWidth() { return m_contentWidth; }

void Scrollable::scrollToTop() { setScrollY(0); }

void Scrollable::updateSelf() {
  Window::updateSelf();
  updateScrolling();
}

void Scrollable::updateScrolling() {
  // Runs on whether or not a button is held. onMouseDrag sets it back to 0 after each repeated
  // page step, which spaces those steps out.
  m_repeatTimer += Timer::getInstance()->getFrameTime();

  int width = getPixelWidth(), height = getPixelHeight();
  // Each bar takes room from the other axis, so the vertical bar is decided twice. Take a 100 by
  // 100 window, bars 10 thick and content 120 by 95: the height fits at first, the width doesn't,
  // the horizontal bar cuts the view height to 90, and now the vertical bar is needed too, leaving
  // a view of 90 by 90.
  m_verticalBarShown = height < m_contentHeight;
  m_viewWidth = m_verticalBarShown ? width - m_verticalBarWidth : width;
  if (m_viewWidth < m_contentWidth) {
    m_horizontalBarShown = true;
    m_viewHeight = height - m_horizontalBarHeight;
    // The horizontal bar takes height: the vertical one may be needed now.
    m_verticalBarShown = m_viewHeight < m_contentHeight;
    m_viewWidth = m_verticalBarShown ? width - m_verticalBarWidth : width;
  } else {
    m_horizontalBarShown = false;
    m_viewHeight = height;
  }

  // A hidden bar keeps the geometry of its last layout, which is why onMouseDown and draw test the
  // shown flag before using it.
  if (m_verticalBarShown) {
    m_trackTop = m_upArrowHeight;
    m_trackBottom = m_viewHeight - m_downArrowHeight;
    m_barLeft = m_viewWidth;
    m_barRight = width;
    m_trackLength = m_trackBottom - m_upArrowHeight;
    // With a view of 200, content of 800 and arrows of 20, the track runs from 20 to 180. The
    // ratio 0.25 makes the thumb 40 long, and a scroll position of 400 puts it at 100 to 140. At
    // the largest position, 600, it covers 140 to 180 and so just reaches the end of the track.
    m_viewRatio = m_contentHeight > 0 ? (double)m_viewHeight / m_contentHeight : 0.0;
    m_thumbLength = roundToInt(m_trackLength * m_viewRatio);
    m_positionRatio = m_contentHeight > 0 ? (double)m_scrollY / m_contentHeight : 0.0;
    m_thumbTop = m_upArrowHeight + roundToInt(m_trackLength * m_positionRatio);
    m_thumbBottom = m_thumbTop + m_thumbLength;
    m_thumbLeft = m_viewWidth;
    m_thumbRight = width;
  }

  if (m_horizontalBarShown) {
    m_barTop = m_viewHeight;
    m_barBottom = height;
    m_hTrackLeft = m_leftArrowWidth;
    // Measured from the view and not from the window, so the corner where both bars would meet
    // stays free of either track.
    m_hTrackRight = m_viewWidth - m_rightArrowWidth;
    m_hTrackLength = m_hTrackRight - m_leftArrowWidth;
    m_hViewRatio = m_contentWidth > 0 ? (double)m_viewWidth / m_contentWidth : 0.0;
    m_hThumbLength = roundToInt(m_hTrackLength * m_hViewRatio);
    m_hPositionRatio = m_contentWidth > 0 ? (double)m_scrollX / m_contentWidth : 0.0;
    m_hThumbLeft = m_leftArrowWidth + roundToInt(m_hTrackLength * m_hPositionRatio);
    m_hThumbRight = m_hThumbLeft + m_hThumbLength;
    m_hThumbTop = m_viewHeight;
    m_hThumbBottom = height;
  }

  m_upButton->setVisible(m_verticalBarShown);
  m_downButton->setVisible(m_verticalBarShown);
  if (m_verticalBarShown) {
    m_upButton->setPixelOffset(m_viewWidth, 0);
    m_downButton->setPixelOffset(m_viewWidth, m_viewHeight - m_downArrowHeight);
  }
  m_leftButton->setVisible(m_horizontalBarShown);
  m_rightButton->setVisible(m_horizontalBarShown);
  if (m_horizontalBarShown) {
    m_leftButton->setPixelOffset(0, m_viewHeight);
    m_rightButton->setPixelOffset(m_viewWidth - m_rightArrowWidth, m_viewHeight);
  }
}

void Scrollable::onMouseDown(int x, int y, int button) {
  int lx = x, ly = y;
  // Converts copies in place; the base class call at the end still needs the parent coordinates.
  toLocalFromParent(lx, ly);
  m_pressX = lx;
  m_pressY = ly;

  if (m_verticalBarShown) {
    // The ranges include their start and exclude their end, so a point on the border of thumb and
    // track belongs to one of them only.
    if (m_thumbLeft <= lx && lx < m_thumbRight && m_thumbTop <= ly && ly < m_thumbBottom) {
      m_thumbTopAtPress = m_thumbTop;
      // The drag is measured from this position and the press point, not from one move to the
      // next, so rounding errors don't add up.
      m_scrollYAtPress = m_scrollY;
      m_draggingVerticalThumb = true;
    } else if (m_barLeft <= lx && lx < m_barRight) {
      if (m_trackTop <= ly && ly < m_thumbTop) {
        // The first page step happens at once. The flag lets onMouseDrag repeat it while the
        // button stays down.
        m_pagingUp = true;
        setScrollY(m_scrollY - m_viewHeight);
      } else if (m_thumbBottom <= ly && ly < m_trackBottom) {
        m_pagingDown = true;
        setScrollY(m_scrollY + m_viewHeight);
      }
    }
  }

  if (m_horizontalBarShown) {
    if (m_hThumbLeft <= lx && lx < m_hThumbRight && m_hThumbTop <= ly && ly < m_hThumbBottom) {
      m_thumbLeftAtPress = m_hThumbLeft;
      m_scrollXAtPress = m_scrollX;
      m_draggingHorizontalThumb = true;
    } else if (m_barTop <= ly && ly < m_barBottom) {
      if (m_hTrackLeft <= lx && lx < m_hThumbLeft) {
        m_pagingLeft = true;
        setScrollX(m_scrollX - m_viewWidth);
      } else if (m_hThumbRight <= lx && lx < m_hTrackRight) {
        m_pagingRight = true;
        setScrollX(m_scrollX + m_viewWidth);
      }
    }
  }

  Window::onMouseDown(x, y, button);
}

void Scrollable::onMouseDrag(int x, int y, int button, bool moved) {
  int lx = x, ly = y;
  toLocalFromParent(lx, ly);

  if (m_draggingVerticalThumb) {
    // When the pointer strays too far sideways, the target stays at the position of the press, so
    // the content returns there until the pointer comes back within reach.
    int target = m_scrollYAtPress;
    if (m_thumbLeft - THUMB_DRAG_REACH < lx && lx < m_thumbLeft + THUMB_DRAG_REACH)
      target += dragOffset(ly - m_pressY, m_trackLength, m_contentHeight);
    setScrollY(target);
  }
  if (m_draggingHorizontalThumb) {
    int target = m_scrollXAtPress;
    // The reach here extends from the top edge of the thumb on one side and from its bottom edge
    // on the other.
    if (m_hThumbTop - THUMB_DRAG_REACH < ly && ly < m_hThumbBottom + THUMB_DRAG_REACH)
      target += dragOffset(lx - m_pressX, m_hTrackLength, m_contentWidth);
    setScrollX(target);
  }

  // After half a second of holding, a page step repeats each time more than 0.1 has gathered in
  // the timer, until the thumb reaches the pointer. A press that began above the thumb only pages
  // up, even if the pointer later moves below it. Repeats come only from calls to this handler,
  // whatever its moved argument says.
  if (getPressedTime() > 0.5) {
    if (m_pagingUp && m_repeatTimer > 0.1 && ly < m_thumbTop) {
      m_repeatTimer = 0.0;
      setScrollY(m_scrollY - m_viewHeight);
    }
    if (m_pagingDown && m_repeatTimer > 0.1 && ly >= m_thumbBottom) {
      m_repeatTimer = 0.0;
      setScrollY(m_scrollY + m_viewHeight);
    }
    if (m_pagingLeft && m_repeatTimer > 0.1 && lx < m_hThumbLeft) {
      m_repeatTimer = 0.0;
      setScrollX(m_scrollX - m_viewWidth);
    }
    if (m_pagingRight && m_repeatTimer > 0.1 && lx >= m_hThumbRight) {
      m_repeatTimer = 0.0;
      setScrollX(m_scrollX + m_viewWidth);
    }
  }

  Window::onMouseDrag(x, y, button, moved);
}

// Both release handlers call this, so no drag or paging outlives the press, wherever the pointer
// is let go.
void Scrollable::clearPressFlags() {
  m_draggingVerticalThumb = m_pagingUp = m_pagingDown = false;
  m_draggingHorizontalThumb = m_pagingLeft = m_pagingRight = false;
}

void Scrollable::onMouseUpInside(int x, int y, int button) {
  clearPressFlags();
  Window::onMouseUpInside(x, y, button);
}

void Scrollable::onMouseUpOutside(int x, int y, int button) {
  clearPressFlags();
  Window::onMouseUpOutside(x, y, button);
}

// Shared by the first press and its repeats. The sender is matched by pointer, and one that is
// none of the four arrows changes nothing.
void Scrollable::onArrowButton(Window *sender) {
  if (sender == m_upButton)
    setScrollY(m_scrollY - m_buttonStep);
  else if (sender == m_downButton)
    setScrollY(m_scrollY + m_buttonStep);
  else if (sender == m_leftButton)
    setScrollX(m_scrollX - m_buttonStep);
  else if (sender == m_rightButton)
    setScrollX(m_scrollX + m_buttonStep);
}

void Scrollable::onButtonPressed(Window *sender) { onArrowButton(sender); }

void Scrollable::onButtonRepeat(Window *sender) { onArrowButton(sender); }

void Scrollable::onKey(InputEvent &event) {
  if (m_wheelScrolling) {
    switch (event.kind) {
    case InputEvent::WHEEL_UP:
      setScrollY(m_scrollY - m_wheelStep);
      break;
    case InputEvent::WHEEL_DOWN:
      setScrollY(m_scrollY + m_wheelStep);
      break;
    // This kind and the next come from the enum of Scrollable. Their values must differ from the
    // InputEvent kinds in this switch, as duplicate case labels don't compile.
    case WHEEL_LEFT:
      setScrollX(m_scrollX - m_wheelStep);
      break;
    case WHEEL_RIGHT:
      setScrollX(m_scrollX + m_wheelStep);
      break;
    default:
      break;
    }
  }
  if (m_arrowKeyScrolling && event.kind == InputEvent::KEY_DOWN) {
    if (event.key == KEY_UP)
      setScrollY(m_scrollY - m_keyStep);
    else if (event.key == KEY_DOWN)
      setScrollY(m_scrollY + m_keyStep);
  }
  // The base class gets the event whether or not it scrolled anything.
  Window::onKey(event);
}

void Scrollable::draw() {
  double alpha = getEffectiveAlpha();
  Shapes *shapes = Shapes::getInstance();
  int left = getContentLeft(), top = getContentTop();
  // A nearly transparent background is skipped altogether. Otherwise it fills the whole content
  // rectangle, the strips under the bars included.
  if (m_backgroundA > 0.01f)
    shapes->drawFilledRect(nullptr, canvasToScreenXf((float)left), canvasToScreenYf((float)top),
                           canvasToScreenXf((float)getContentRight()),
                           canvasToScreenYf((float)getContentBottom()), m_backgroundR,
                           m_backgroundG, m_backgroundB, m_backgroundA * alpha);
  if (m_verticalBarShown) {
    shapes->drawFilledRect(nullptr, canvasToScreenXf((float)(left + m_barLeft)),
                           canvasToScreenYf((float)(top + m_trackTop)),
                           canvasToScreenXf((float)(left + m_barRight)),
                           canvasToScreenYf((float)(top + m_trackBottom)), m_barR, m_barG, m_barB,
                           alpha * m_barA);
    drawThumb(m_thumbLeft, m_thumbTop, m_thumbRight, m_thumbBottom);
  }
  if (m_horizontalBarShown) {
    shapes->drawFilledRect(nullptr, canvasToScreenXf((float)(left + m_hTrackLeft)),
                           canvasToScreenYf((float)(top + m_barTop)),
                           canvasToScreenXf((float)(left + m_hTrackRight)),
                           canvasToScreenYf((float)(top + m_barBottom)), m_barR, m_barG, m_barB,
                           alpha * m_barA);
    drawThumb(m_hThumbLeft, m_hThumbTop, m_hThumbRight, m_hThumbBottom);
  }
  // Comes last, so that whatever the base class draws lies over the background and the bars.
  Window::draw();
}

void Scrollable::drawThumb(int x1, int y1, int x2, int y2) {
  double alpha = getEffectiveAlpha() * m_barA;
  Shapes *shapes = Shapes::getInstance();
  int left = getContentLeft(), top = getContentTop();
  // Shifts a local coordinate by the origin of the content and then converts it to screen units.
  auto sx = [&](int x) { return (double)canvasToScreenXf((float)(left + x)); };
  auto sy = [&](int y) { return (double)canvasToScreenYf((float)(top + y)); };
  auto line = [&](int ax, int ay, int bx, int by, double grey) {
    shapes->drawLine(nullptr, sx(ax), sy(ay), sx(bx), sy(by), grey, grey, grey, alpha);
  };
  shapes->drawFilledRect(nullptr, sx(x1), sy(y1), sx(x2), sy(y2), 0.75, 0.75, 0.75, alpha);
  // A two-pixel raised bevel: light top and left, dark bottom and right.
  line(x1 + 1, y1 + 1, x2 - 2, y1 + 1, 0.9);
  // The right and bottom limits are exclusive, as in the hit test, so a thumb from 0 to 10 has its
  // dark lines at 9 and 8.
  line(x1, y1, x2 - 1, y1, 0.9);
  line(x1 + 1, y1 + 1, x1 + 1, y2 - 2, 0.9);
  line(x1, y1, x1, y2 - 1, 0.9);
  // The dark lines follow the light ones and so win the corners they share.
  line(x1 + 1, y2 - 2, x2 - 2, y2 - 2, 0.2);
  line(x1, y2 - 1, x2 - 1, y2 - 1, 0.2);
  line(x2 - 2, y1 + 1, x2 - 2, y2 - 2, 0.2);
  line(x2 - 1, y1, x2 - 1, y2 - 1, 0.2);
}

} // namespace PGUI
