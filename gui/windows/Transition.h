#pragma once

namespace PGUI {

class Window;

// Animates one window for a fixed time: fades it, slides it, or fades its
// parent's area to or from a colour, and at the end leaves it visible or
// hidden and may hand a chained transition to another window. The window
// owns it (Window::setTransition), steps it in its update and draws its
// overlay after its own drawing.
class Transition {
public:
  // Effects; the same numbers serve the kind and the second kind.
  enum {
    NONE = 0,
    STILL_SHOW = 1,     // no effect at all, not even of the second kind
    STILL_HIDE = 2,     // the same, ends hidden
    SHOW = 3,
    HIDE = 4,
    OVERLAY_IN = 5,     // parent's area fades to the colour, ends hidden
    OVERLAY_OUT = 6,    // the colour fades away, ends visible
    SLIDE_OUT = 7,
    SLIDE_IN = 8,
    FADE_IN = 9,
    FADE_OUT = 10
  };

  Transition();
  Transition(const Transition &) = delete;
  Transition &operator=(const Transition &) = delete;
  // Hands a chained transition on when it has its window, so a chain
  // survives an early replacement; otherwise deletes it.
  virtual ~Transition();

  void setType(int kind);
  void setSecondType(int kind);
  // 0 right, 90 up, 180 left, 270 down.
  void setAngle(double degrees);
  void setColour(double r, double g, double b);
  // Never below 0.05 s.
  void setDuration(double seconds);
  // Takes ownership, deleting the one held so far.
  void setNext(Transition *next);
  void setNextWindow(Window *window);
  // Drops the successor chained for that window, with whatever follows it;
  // true when there was one.
  bool dropSuccessorFor(Window *window);
  // Forgets the windows of the whole chain, so that deleting it hands
  // nothing over.
  void forgetChainWindows();

  // Called by the window's setTransition: shows the window and readies it.
  void attach(Window *window);
  void update();
  void draw();

  bool isFinished() const { return m_finished; }
  bool endsVisible() const { return m_endsVisible; }
  bool endsHidden() const { return !m_endsVisible; }
  void applyEndVisibility();
  double ease(double x) const;

  int getType() const { return m_kind; }
  int getSecondType() const { return m_secondKind; }
  double getAngle() const { return m_angle; }
  double getDuration() const { return m_duration; }
  double getElapsed() const { return m_elapsed; }
  double getProgress() const { return m_progress; }
  Window *getWindow() const { return m_window; }
  Transition *getNext() const { return m_next; }
  Window *getNextWindow() const { return m_nextWindow; }

  // Pixels per second that carry the window just outside the root over the
  // whole duration along the angle, from its start position.
  double slideSpeed() const;

private:
  static bool endsVisibleFor(int kind);
  bool has(int kind) const { return m_kind == kind || m_secondKind == kind; }
  void slideTo(double distance);

  Window *m_window = nullptr;
  Transition *m_next = nullptr;
  Window *m_nextWindow = nullptr;
  int m_kind = STILL_SHOW;
  int m_secondKind = NONE;
  bool m_endsVisible = true;
  double m_r = 0.0;
  double m_g = 0.0;
  double m_b = 0.0;
  double m_angle = 0.0;
  int m_startX = 0;
  int m_startY = 0;
  bool m_captureStart = true;
  double m_duration = 1.0;
  double m_elapsed = 0.0;
  double m_progress = 0.0;
  bool m_finished = false;
};

// Colour-space conversions, all values 0..1.
void hsvToRgb(double h, double s, double v, double &r, double &g, double &b);
void rgbToHsv(double r, double g, double b, double &h, double &s, double &v);

} // namespace PGUI
