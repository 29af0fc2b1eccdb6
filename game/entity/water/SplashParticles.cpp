/*
 * Moves, fades and draws the particles of a swim trail. A particle is taken from the pool in reset
 * state, filled in by the caller and handed over through addParticle; from then on update walks
 * the live ones and draw shows them. The update leaves its fade result in shownAlpha, which the
 * draw multiplies by the caller's visibility, so a draw shows the depth and age of the last
 * update.
 */
#include "entity/water/SplashParticles.h"

#include <cmath>
#include <string>

#include "data/RandomNumbers.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterArea.h"
#include "graphics/ViewTransform.h"
#include "shell/Timer.h"

namespace {

const float FADE_IN = 0.05f;
const float FADE_OUT = 0.24f;

float clampUnit(double v) { return (float)(v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v)); }

ParticleImageSet *makeSet(const std::string &prefix, const std::vector<std::string> &frames,
                          bool fade) {
  ParticleImageSet *set = new ParticleImageSet();
  for (const std::string &frame : frames)
    set->addImage(prefix + frame);
  set->setFadeOverLife(fade);
  return set;
}

} // namespace

void SplashParticle::reset() {
  imageSet = nullptr;
  frame = 0;
  red = green = blue = alpha = 1.0f;
  alphaScale = 1.0f;
  shownAlpha = 1.0f;
  size = 1.0f;
  angle = 1.0f;
  age = 0.0f;
  life = 0.0f;
  additive = false;
  dead = false;
}

void SplashParticle::setImageSet(int index) {
  imageSet = engine ? engine->getImageSet(index) : nullptr;
  frame = 0;
}

bool SplashParticle::update(double dt, double stillLine, double fadeDepth) {
  age += (float)dt;
  frame = particleFrameFor(age, life, imageSet ? imageSet->getCount() : 0);
  // An ended particle returns before its motion and fade are computed, so shownAlpha keeps the
  // previous step's value; the true result reports the end to the pool's walk.
  if (age > life) {
    dead = true;
    return true;
  }
  // The random push changes the velocity first, so it already acts on this step's move.
  velocity.x += randomRange(-100.0, 100.0) * dt;
  velocity.y += randomRange(-100.0, 100.0) * dt;
  position.x += velocity.x * dt;
  position.y += velocity.y * dt;
  float a = 1.0f;
  // Only sets made with the fade flag ramp with age: at life 1.0 a particle of age 0.88 gets 0.12
  // / 0.24 = 0.5.
  if (imageSet && imageSet->getFadeOverLife()) {
    if (age < FADE_IN)
      a = age / FADE_IN;
    else if (age < life - FADE_OUT)
      a = 1.0f;
    else
      a = clampUnit((life - age) / FADE_OUT);
  }
  // Hidden above the still line, fading in below it.
  shownAlpha = clampUnit((position.y - stillLine) / fadeDepth) * a * alphaScale;
  return false;
}

void SplashParticle::draw(const ViewTransform *view, float visibility) const {
  double x = position.x, y = position.y, width = size;
  if (view) {
    x = view->worldToScreenX(position.x);
    y = view->worldToScreenY(position.y);
    width = view->scaleLengthX(size);
  }
  drawParticleFrame(imageSet, frame, additive, red, green, blue, alpha, x, y, angle, width, visibility * shownAlpha);
}

SplashParticles::SplashParticles(WaterArea *owner, int count) : m_owner(owner), m_pool(this, count) {
  // The order of these pushes gives the sets their indices, so it has to match IMAGES_GLOW,
  // IMAGES_CLAY and IMAGES_SPARKLE.
  m_pool.imageSets().push_back(makeSet("particle1", {""}, true));
  m_pool.imageSets().push_back(makeSet("clay_smooth_particle_",
                                {"14", "12", "10", "8", "6", "4", "2", "1", "3", "5", "7", "9",
                                 "10", "11", "12", "13", "14"},
                                false));
  m_pool.imageSets().push_back(makeSet("small_particle6_",
                                {"08", "07", "05", "03", "01", "03", "05", "07", "08"}, false));
}

void SplashParticles::addParticle(SplashParticle *particle) { m_pool.add(particle); }

void SplashParticles::update() { update(Timer::getInstance()->getClampedDeltaT()); }

void SplashParticles::update(double dt) {
  const double stillLine = m_owner ? m_owner->getStillLine() : 0.0;
  m_pool.walk([dt, stillLine](SplashParticle &p) { return p.update(dt, stillLine, FADE_DEPTH); });
}

void SplashParticles::draw(const ViewTransform *view, float visibility) {
  m_pool.forEachActive([view, visibility](SplashParticle &p) { p.draw(view, visibility); });
}

void SplashParticles::releaseAll() { m_pool.releaseAll(); }
