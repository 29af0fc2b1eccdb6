#pragma once

#include "maths/Point2D.h"

#include <string>

class ElementEntity;
class ViewTransform;
class Colour;

// A drawing plug-in of an entity (the paperclip ball, the saucers, the clay
// goo). The entity owns an ordered list of them, picks one as current every
// frame, feeds it its place and lets it update and draw; copies go through
// clone so the kind stays. Most operations are hooks that every kind leaves
// empty.
class VisualRep {
public:
  VisualRep();
  virtual ~VisualRep();

  // The mapped value of mapScale.
  virtual void applyScale(double) {}
  // Restores the defaults; the kinds also set their own fields.
  virtual void initialise();
  // Marks the pictures the kind draws as needed.
  virtual void markImagesUsed() {}
  virtual bool isKindA() const { return false; }
  virtual bool isPaperclipBall() const { return false; }
  virtual bool isUFOSide() const { return false; }
  virtual bool isUFOTopDown() const { return false; }
  // 0 is chosen by speed; 1 by the entity's selection, 2 and 3 on turning.
  virtual void setState(int state) { m_state = state; }
  virtual int getState() const { return m_state; }
  // The speeds (body sizes per second, bounds included) it may be chosen at.
  virtual void setActiveSpeedRange(double minimum, double maximum);
  // With the mapping on, speed / divisor clamped into [minimum, maximum]
  // goes to applyScale.
  virtual void setScaleMapping(bool on, double divisor, double minimum, double maximum);
  virtual bool isActiveForSpeed(double speed) const {
    return speed >= m_speedMin && speed <= m_speedMax;
  }
  virtual void mapScale(double speed);
  // What the entity feeds it every frame.
  virtual void setPosition(const Point2D &) {}
  virtual void setAngle(double) {}
  virtual void setIntParams(int, int, int, int, int) {}
  virtual void setFlip(bool, bool) {}
  virtual void reservedHookA() {}
  virtual void setScale(double) {}
  virtual void setTint(float, float, float, float) {}
  virtual double getFactorA() const { return 1.0; }
  virtual double getFactorB() const { return 1.0; }
  // Extents in the entity's picture pixels about its centre.
  virtual int getLeft() const { return -1; }
  virtual int getRight() const { return 1; }
  virtual int getTop() const { return -1; }
  virtual int getBottom() const { return 1; }
  virtual void reservedHookB() {}
  virtual int getType() const = 0;
  virtual VisualRep *clone() const = 0;
  virtual bool isDone() const { return false; }
  virtual void onSelected() {}
  virtual void onStartedInLevel() {}
  // The still-picture pass (time does not move), the frame's step, and the
  // drawing over the entity's own layers.
  virtual void prepareStill(ElementEntity &) {}
  virtual void update(ElementEntity &entity) = 0;
  virtual void setDrawWidth(double, bool) {}
  virtual void draw(ElementEntity &, const ViewTransform &) {}
  virtual void drawExtra(const ViewTransform &, const Colour &, const Point2D &) {}
  // The kinds' own first operation.
  virtual std::string getName() const { return std::string(); }

protected:
  VisualRep(const VisualRep &) = default;
  VisualRep &operator=(const VisualRep &) = default;
  // The base fields of another representation, for the kinds' clones.
  void copyBaseFields(const VisualRep &other) { *this = other; }

private:
  int m_state = 0;
  double m_speedMin = 0.0;
  double m_speedMax = 100000000.0;
  bool m_mappingOn = false;
  double m_mappingDivisor = 1.0;
  double m_mappingMin = 0.0001;
  double m_mappingMax = 10000.0;
};
