#pragma once

class CursorPicture;

// The program's own mouse cursor: an arrow, a hand or a text caret from the
// atlases, drawn last in the frame with its hot spot on the pointer while
// the settings ask for it. It steps aside during gamepad navigation and
// while a hide timer runs.
class MouseCursor {
public:
  enum Shape { ARROW = 0, HAND = 1, CARET = 2 };
  static const int SHAPE_COUNT = 3;

  MouseCursor();
  ~MouseCursor();
  MouseCursor(const MouseCursor &) = delete;
  MouseCursor &operator=(const MouseCursor &) = delete;

  // Shapes outside 0..2 are ignored.
  void setShape(int shape);
  int getShape() const { return m_shape; }
  void setAlpha(float alpha) { m_alpha = alpha; }
  float getAlpha() const { return m_alpha; }
  void setPosition(int x, int y) {
    m_x = x;
    m_y = y;
  }
  int getX() const { return m_x; }
  int getY() const { return m_y; }
  void hide() { m_visible = false; }
  void show() { m_visible = true; }
  bool isVisible() const { return m_visible; }
  // Hidden for that many seconds of game time.
  void hideFor(float seconds);
  bool isHideTimerRunning() const { return m_hideTimerRunning; }

  // Runs the hide timer by the simulation step.
  void update();
  // Whether draw would draw now (settings aside).
  bool isDrawn() const;
  void draw();

  const CursorPicture *getPicture(int shape) const;

private:
  CursorPicture *m_pictures[SHAPE_COUNT];
  int m_shape = ARROW;
  bool m_visible = true;
  float m_alpha = 1.0f;
  int m_x = 0, m_y = 0;
  bool m_hideTimerRunning = false;
  float m_hideTimeLeft = 0.0f;
};
