#pragma once

#include "maths/Colour.h"
#include "maths/Point2D.h"

class Matrix;
class MipSet;

// One of the fixed paperclips a paperclip ball's body is made of. It never
// moves on the ball; it only changes colour, fading over 4 s to a new one
// when the ball absorbs shed paperclips. Places are in ball units (the ball
// is 100 wide at scale 1, centred on 0, 0, y down).
class SinglePaperclipBase {
public:
  SinglePaperclipBase();
  virtual ~SinglePaperclipBase();

  virtual double getFadeTime() const { return m_fadeTime; }
  virtual void fadeToColour(const Colour &colour);
  // drawScale makes the picture 100 x scale ball units long.
  virtual void setPlacement(const Point2D &position, double angle, double scale);
  virtual void setColour(float r, float g, float b, float a);
  virtual void setColourValue(const Colour &colour) { m_colour = colour; }
  virtual void setRandomColour();
  virtual void update();
  virtual void draw(const Matrix &matrix, float alpha, bool outline);
  virtual void dumpToLog() const;
  // The level the sprite draws at for the ball's scale.
  void updateLevel(double ballScale);

  const Colour &getColour() const { return m_colour; }
  const Point2D &getPosition() const { return m_position; }
  double getAngle() const { return m_angle; }
  double getScale() const { return m_scale; }
  double getDrawScale() const { return m_drawScale; }
  int getLevel() const { return m_level; }
  bool isFading() const { return m_fading != 0; }
  // The colour state a ball hands to its copy in the next sub-level.
  void copyColoursFrom(const SinglePaperclipBase &other);

private:
  MipSet *m_picture;
  int m_level = -1;
  Point2D m_position;
  double m_angle = 0.0;
  double m_scale = 1.0;
  double m_drawScale = 1.0;
  Colour m_colour;
  Colour m_fadeFrom;
  Colour m_fadeTo;
  int m_fading = 0;
  double m_fadeTime = 0.0;
};
