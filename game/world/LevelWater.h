#pragma once

#include <boost/shared_ptr.hpp>

class ElementWater;
class Level;
class Matrix;
class ViewTransform;
struct ViewParams;

// What the world asks of a level's water: to take the water elements its
// layers read, to reset between sub-levels, the surface line a
// horizon-locked layer keeps to, and the engine's water draw passes. The
// entity room's water list implements it and installs its maker; a level
// whose settings were read makes one through it. With no maker installed a
// level has no water list.
class LevelWater {
public:
  virtual ~LevelWater() {}

  // False when the water's rectangle is refused; it is then no water in
  // play.
  virtual bool addArea(const boost::shared_ptr<ElementWater> &water, Level *level) = 0;
  virtual bool hasAreas() const = 0;
  virtual void resetAreas() = 0;
  virtual double getViewSurfaceLine(const Matrix &view, const ViewParams &params) const = 0;

  virtual void drawSkyPass(const ViewTransform &view, float visibility,
                           const ViewParams &params) = 0;
  virtual void drawBackPass(const ViewTransform &view, float visibility,
                            const ViewParams &params) = 0;
  virtual void drawFrontFadePass(const ViewTransform &view, float visibility,
                                 const ViewParams &params) = 0;
  virtual void drawFrontPass(const ViewTransform &view, float visibility,
                             const ViewParams &params) = 0;
  virtual void drawEffectsParticles(const ViewTransform &view, float visibility) = 0;
  virtual void drawEffectsFront(const ViewTransform &view, float visibility,
                                const ViewParams &params) = 0;

  typedef LevelWater *(*Maker)();
  // A new, empty water list, owned by the caller; null while no maker is
  // installed.
  static LevelWater *make();
  static void installMaker(Maker maker);
  // Clears it only when it is the installed one.
  static void removeMaker(Maker maker);

private:
  static Maker s_maker;
};
