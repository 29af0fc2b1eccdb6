#pragma once

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {

class GraphicButton;

// The base of windows whose content is larger than the window. It keeps a
// content size and an integer scroll position, decides every frame which
// scroll bars are needed, lays them out with their arrow buttons and thumbs,
// and turns bar presses and drags, arrow buttons, the wheel and the up and
// down keys into scroll positions. It draws an optional background and the
// bars; subclasses draw their content with the scroll position themselves.
//
// Bar geometry is in local canvas units, 0 at the window's left and top edge.
class Scrollable : public Window, public Listener {
public:
  // Event kinds of horizontal wheel movement.
  enum { WHEEL_LEFT = 15, WHEEL_RIGHT = 16 };

  explicit Scrollable(CanvasScaler *scaler = nullptr);
  // Deletes the arrow buttons.
  ~Scrollable() override;

  void updateSelf() override;
  void draw() override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseDown(int x, int y, int button) override;
  void onMouseUpInside(int x, int y, int button) override;
  void onMouseUpOutside(int x, int y, int button) override;
  void onKey(InputEvent &event) override;

  // Clamped to 0 .. max(0, content - view) with the view of the last layout.
  virtual void setScrollX(int x);
  virtual void setScrollY(int y);
  virtual void setArrowKeyScrolling(bool on);
  virtual void setWheelScrolling(bool on);
  virtual void setBackgroundColour(float r, float g, float b, float a);
  // The tracks' colour; its alpha also scales the thumbs, so 0 hides the bars.
  virtual void setBarColour(float r, float g, float b, float a);
  // Stored as given; the scroll position is not clamped again.
  virtual void setContentHeight(int height);
  virtual void setContentWidth(int width);
  virtual int getContentHeight();
  virtual int getContentWidth();
  virtual void scrollToTop();
  // The per-frame layout of the bars and arrow buttons.
  virtual void updateScrolling();
  // One bevelled thumb; corners in content coordinates.
  virtual void drawThumb(int x1, int y1, int x2, int y2);

  // Arrow buttons: press and every auto-repeat scroll one button step.
  void onButtonPressed(Window *sender) override;
  void onButtonRepeat(Window *sender) override;

  int getScrollX() const { return m_scrollX; }
  int getScrollY() const { return m_scrollY; }
  int getViewWidth() const { return m_viewWidth; }
  int getViewHeight() const { return m_viewHeight; }
  bool isVerticalBarShown() const { return m_verticalBarShown; }
  bool isHorizontalBarShown() const { return m_horizontalBarShown; }
  int getKeyStep() const { return m_keyStep; }
  int getButtonStep() const { return m_buttonStep; }
  int getWheelStep() const { return m_wheelStep; }
  int getVerticalBarWidth() const { return m_verticalBarWidth; }
  int getHorizontalBarHeight() const { return m_horizontalBarHeight; }
  // Vertical bar.
  int getTrackTop() const { return m_trackTop; }
  int getTrackBottom() const { return m_trackBottom; }
  int getThumbTop() const { return m_thumbTop; }
  int getThumbBottom() const { return m_thumbBottom; }
  int getThumbLeft() const { return m_thumbLeft; }
  int getThumbRight() const { return m_thumbRight; }
  // Horizontal bar.
  int getHorizontalTrackLeft() const { return m_hTrackLeft; }
  int getHorizontalTrackRight() const { return m_hTrackRight; }
  int getHorizontalThumbLeft() const { return m_hThumbLeft; }
  int getHorizontalThumbRight() const { return m_hThumbRight; }
  int getHorizontalThumbTop() const { return m_hThumbTop; }
  int getHorizontalThumbBottom() const { return m_hThumbBottom; }
  bool isDraggingVerticalThumb() const { return m_draggingVerticalThumb; }
  bool isDraggingHorizontalThumb() const { return m_draggingHorizontalThumb; }
  bool isPagingUp() const { return m_pagingUp; }
  bool isPagingDown() const { return m_pagingDown; }
  bool isPagingLeft() const { return m_pagingLeft; }
  bool isPagingRight() const { return m_pagingRight; }
  GraphicButton *getUpButton() const { return m_upButton; }
  GraphicButton *getDownButton() const { return m_downButton; }
  GraphicButton *getLeftButton() const { return m_leftButton; }
  GraphicButton *getRightButton() const { return m_rightButton; }

protected:
  void onArrowButton(Window *sender);
  // Ends whatever the press was doing on the bars.
  void clearPressFlags();

  int m_contentWidth = 0, m_contentHeight = 0;
  int m_viewWidth = 0, m_viewHeight = 0;
  int m_scrollX = 0, m_scrollY = 0;
  bool m_verticalBarShown = false, m_horizontalBarShown = false;
  bool m_draggingVerticalThumb = false, m_pagingUp = false, m_pagingDown = false;
  bool m_draggingHorizontalThumb = false, m_pagingLeft = false, m_pagingRight = false;
  int m_pressX = 0, m_pressY = 0;
  double m_repeatTimer = 0.0;
  int m_thumbTopAtPress = 0, m_scrollYAtPress = 0, m_thumbLeftAtPress = 0, m_scrollXAtPress = 0;
  bool m_wheelScrolling = true;
  bool m_arrowKeyScrolling = true;
  int m_keyStep = 5;
  int m_buttonStep = 10;
  int m_wheelStep = 80;
  int m_upArrowHeight = 0, m_downArrowHeight = 0, m_leftArrowWidth = 0, m_rightArrowWidth = 0;
  int m_verticalBarWidth = 0, m_horizontalBarHeight = 0;

  // Vertical bar.
  int m_trackTop = 0, m_trackBottom = 0, m_barLeft = 0, m_barRight = 0, m_trackLength = 0;
  double m_viewRatio = 0.0;
  int m_thumbLength = 0;
  double m_positionRatio = 0.0;
  int m_thumbTop = 0, m_thumbBottom = 0, m_thumbLeft = 0, m_thumbRight = 0;
  // Horizontal bar.
  int m_barTop = 0, m_barBottom = 0, m_hTrackLeft = 0, m_hTrackRight = 0, m_hTrackLength = 0;
  double m_hViewRatio = 0.0;
  int m_hThumbLength = 0;
  double m_hPositionRatio = 0.0;
  int m_hThumbTop = 0, m_hThumbBottom = 0, m_hThumbLeft = 0, m_hThumbRight = 0;

  float m_backgroundR = 1.0f, m_backgroundG = 1.0f, m_backgroundB = 1.0f, m_backgroundA = 1.0f;
  float m_barR = 0.8f, m_barG = 0.8f, m_barB = 0.8f, m_barA = 1.0f;

  GraphicButton *m_upButton = nullptr;
  GraphicButton *m_downButton = nullptr;
  GraphicButton *m_leftButton = nullptr;
  GraphicButton *m_rightButton = nullptr;

private:
  GraphicButton *makeArrowButton(const char *upPicture, const char *downPicture);
};

} // namespace PGUI
