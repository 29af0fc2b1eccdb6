#pragma once

#include "maths/Colour.h"
#include "maths/Point2D.h"

class Matrix;
class MipSet;

// A paperclip a meal adds on top of a paperclip ball: it flies in or grows
// from nothing, stays, and fades out when the ball sheds it. Its position
// is in ball units (scaled by the ball when drawn), its size in level units.
class SinglePaperclipDynamic {
public:
  enum State { FLY_IN = 0, GROW = 1, SETTLED = 2, FADE_OUT = 3, GONE = 4 };

  SinglePaperclipDynamic();
  virtual ~SinglePaperclipDynamic();

  // -1 while arriving, the seconds settled, 1000000 once leaving.
  virtual double stateTime() const;
  virtual bool isSettled() const { return m_state == SETTLED; }
  virtual bool isGone() const { return m_state == GONE; }
  virtual bool isPresent() const { return m_state <= SETTLED; }
  virtual void setPlacement(const Point2D &position, double angle, double scale);
  virtual void startFlyIn(const Point2D &from, const Point2D &to);
  virtual void setColourValue(const Colour &colour) { m_colour = colour; }
  virtual void setRandomColour();
  virtual void startGrow();
  virtual void startFadeOut();
  virtual void update();
  virtual void draw(const Matrix &matrix, double ballScale, float alpha, bool outline);
  virtual void dumpToLog() const;

  int getState() const { return m_state; }
  const Point2D &getPosition() const { return m_position; }
  double getAngle() const { return m_angle; }
  double getScale() const { return m_scale; }
  double getCurrentScale() const { return m_currentScale; }
  const Colour &getColour() const { return m_colour; }
  float getOpacity() const { return m_opacity; }
  double getTimer() const { return m_timer; }
  // A copy whose sizes are factor times these (a ball of another sub-level).
  SinglePaperclipDynamic *copyScaled(double factor) const;

private:
  MipSet *m_picture;
  int m_level = -1;
  Point2D m_position;
  double m_angle = 0.0;
  double m_scale = 1.0;
  double m_currentScale = 1.0;
  Colour m_colour;
  float m_opacity = 1.0f;
  Point2D m_flyFrom;
  Point2D m_flyTo;
  double m_timer = 0.0;
  int m_state = SETTLED;
};
