#pragma once

#include <vector>

#include "input/Listener.h"
#include "maths/Point2D.h"
#include "windows/Window.h"

class NamedCell;

namespace PGUI {

class CanvasScaler;

// A window whose children form a content area larger than itself, moved by
// dragging with the mouse or a finger. The content follows the pointer once
// it has moved 30 canvas units, resists at half speed beyond its ends, glides
// on after release, springs back from beyond an end, or glides to the
// nearest of a set of snap points (pages). Children are placed in content
// coordinates: the scroll shifts the content origin and the coordinate
// mapping, so they draw and hit-test where the scroll puts them.
//
// Lengths are the window's canvas units; velocities canvas units per second.
class TouchScrollArea : public Window, public Listener {
public:
  explicit TouchScrollArea(CanvasScaler *scaler = nullptr);
  ~TouchScrollArea() override;

  // The scroll offset of the children.
  int parentToLocalX(int x) override;
  int parentToLocalY(int y) override;
  int localToParentX(int x) override;
  int localToParentY(int y) override;
  int getContentScreenX() override;
  int getContentScreenY() override;

  void updateSelf() override;
  void draw() override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseDown(int x, int y, int button) override;
  // Both ends of a press end a drag-scroll.
  void onMouseUpInside(int x, int y, int button) override;
  void onMouseUpOutside(int x, int y, int button) override;
  // While true the window's mouse handling releases the children far
  // outside instead of routing, so a button under the finger does not fire.
  bool isDragScrolling() override;

  // Content narrower (lower) than the window is centred: a negative offset.
  virtual void setScrollX(int x);
  virtual void setScrollY(int y);
  virtual void setIndicator(bool shown, float alpha, float size);
  virtual void setClipping(bool clipping);
  // Also puts the content back to the origin and forgets the snap targets.
  virtual void clearSnapPoints();
  // Jumps so that the view centre is on that snap point; an index outside
  // the snap points is ignored.
  virtual void scrollToSnapPoint(int index);
  virtual void addSnapPoint(int x, int y);
  virtual int getCurrentSnapIndex();
  // The point truncated to ints; an index outside leaves x and y untouched.
  virtual void getSnapPoint(int index, int &x, int &y);
  virtual int getSelectedSnapIndex();
  // Clamped to the snap points; the area then glides there.
  virtual void setSelectedSnapIndex(int index);
  virtual int getSnapPointCount();
  virtual bool isAtHorizontalEnd();
  virtual bool canScrollHorizontally();
  // Clamped to the content; jumps without gliding.
  virtual void scrollToX(int x);
  virtual void scrollToY(int y);
  virtual void setScrollPositionX(double x);
  virtual void setScrollPositionY(double y);
  virtual int getScrollX();
  virtual int getScrollY();
  virtual void setContentSize(int width, int height);
  virtual int getContentHeight();
  virtual int getContentWidth();
  // The per-frame physics: drag velocity, snapping, spring-back, momentum.
  virtual void updateScrolling();

  // Plain accessors.
  bool isDragging() const { return m_dragging; }
  bool isClipping() const { return m_clipping; }
  bool isIndicatorShown() const { return m_indicatorShown; }
  bool canScrollVertically() const { return m_canScrollVertically; }
  double getScrollPositionX() const { return m_positionX; }
  double getScrollPositionY() const { return m_positionY; }
  double getVelocityX() const { return m_velocityX; }
  double getVelocityY() const { return m_velocityY; }
  // The arrow opacities factors of the last draw for the left and right
  // arrows (0 when not drawn).
  double getLeftIndicatorAlpha() const { return m_leftIndicatorAlpha; }
  double getRightIndicatorAlpha() const { return m_rightIndicatorAlpha; }

private:
  // The view centre in content coordinates.
  Point2D viewCentre() const;
  void glideToSnapPoint(double dt);
  void springBack(double dt);
  void applyMomentum(double dt);

  NamedCell *m_indicator = nullptr;
  bool m_indicatorShown = false;
  float m_indicatorAlpha = 1.0f;
  float m_indicatorSize = 10.0f;
  std::vector<Point2D> m_snapPoints;
  int m_currentSnap = -1;
  int m_selectedSnap = -1;
  int m_contentWidth = 0;
  int m_contentHeight = 0;
  int m_viewWidth = 0;
  int m_viewHeight = 0;
  int m_scrollX = 0;
  int m_scrollY = 0;
  double m_positionX = 0.0;
  double m_positionY = 0.0;
  double m_previousX = 0.0;
  double m_previousY = 0.0;
  double m_velocityX = 0.0;
  double m_velocityY = 0.0;
  int m_anchorX = 0;
  int m_anchorY = 0;
  int m_startScrollX = 0;
  int m_startScrollY = 0;
  bool m_canScrollVertically = false;
  bool m_canScrollHorizontally = false;
  bool m_dragging = false;
  bool m_clipping = false;
  double m_leftIndicatorAlpha = 0.0;
  double m_rightIndicatorAlpha = 0.0;
};

} // namespace PGUI
