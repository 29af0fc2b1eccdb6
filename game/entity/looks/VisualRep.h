#pragma once

#include "maths/Point2D.h"

class Colour;
class ElementEntity;
class ViewTransform;

// A drawing plug-in of an entity (the paperclip ball, the saucers, the clay
// goo). The kinds join it with the player looks; copies go through clone so
// the kind stays.
class VisualRep {
public:
  VisualRep();
  virtual ~VisualRep();
  virtual VisualRep *clone() const;

  // 0 idle; other values are the kind's own states.
  int getState() const { return m_state; }
  void setState(int state) { m_state = state; }
  // Whether the representation may not be replaced now.
  virtual bool isBusy() const { return false; }
  // Restarts the representation.
  virtual void hook31() {}
  virtual bool isUfoSide() const { return false; }
  virtual bool isUfoTopDown() const { return false; }
  virtual bool isPaperclipBall() const { return false; }
  // The paperclip ball lays out its starting loose paperclips afresh for the
  // entity's width; other kinds have none.
  virtual void placeStartingPaperclips(double) {}
  // The colour the paperclip ball gives its entity; other kinds leave the
  // values as they are.
  virtual void getColourValues(float &, float &, float &, float &) const {}
  // Bounds in pixels about the centre at scale 1; false when it has none.
  virtual bool getBounds(int &left, int &top, int &right, int &bottom) const;

  // The speeds (body sizes per second, bounds included) it may be chosen at.
  void setActiveSpeedRange(double minimum, double maximum);
  bool isActiveForSpeed(double speed) const { return speed >= m_speedMin && speed <= m_speedMax; }
  // With the mapping on, speed / divisor clamped into [minimum, maximum]
  // goes to applyScale.
  void setScaleMapping(bool on, double divisor, double minimum, double maximum);
  void mapScale(double speed);
  virtual void applyScale(double) {}
  // What the entity feeds it every frame; the kinds that use them join with
  // the player looks.
  virtual void setPosition(const Point2D &) {}
  virtual void setAngle(double) {}
  virtual void setFlip(bool, bool) {}
  virtual void setScale(double) {}
  virtual void setTint(float, float, float, float) {}
  // The frame's step, the still-picture pass (time does not move) and the
  // drawing over the entity's own layers.
  virtual void update(ElementEntity &) {}
  virtual void prepareStill(ElementEntity &) {}
  virtual void draw(ElementEntity &, const ViewTransform &) {}
  // Marks the pictures it draws as needed.
  virtual void markImagesUsed() {}
  // The second player's mark that a level start gives it in two-player
  // play: one eye on the paperclip ball, the marker light on a saucer.
  // Other kinds show no mark.
  virtual void setOneEye(bool) {}
  virtual void setPlayerTwo(bool) {}
  // The scripts' colour of the paperclip ball's paperclips (also of its
  // extra paperclips with alsoDynamic) and of the side-view saucer's dome,
  // its tractor beam; other kinds ignore them.
  virtual void setBaseColour(bool, bool, const Colour &) {}
  virtual void setDomeColour(const Colour &) {}

protected:
  VisualRep(const VisualRep &) = default;
  VisualRep &operator=(const VisualRep &) = default;

private:
  int m_state = 0;
  double m_speedMin = 0.0;
  double m_speedMax = 100000000.0;
  bool m_mappingOn = false;
  double m_mappingDivisor = 1.0;
  double m_mappingMin = 0.0001;
  double m_mappingMax = 10000.0;
};
