/*
 * Releases air bubbles from an entity in water, paid for from a budget that grows with time.
 * update runs two countdowns: one opens a burst that tries a bubble each step until the budget is
 * overspent, the other asks for single bubbles. Both go through emitBurst, which sets size and
 * price, and then emitBubble, which checks view and water before it takes a particle from the
 * water area's engine. They share the one budget, so a burst leaves less for the single bubbles.
 */
#include "entity/water/AirBubbleEmitter.h"

#include <algorithm>
#include <cmath>

#include "core/Options.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/ViewTransform.h"
#include "maths/FloatMatrix.h"
#include "world/Camera.h"
#include "entity/PlayServices.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

// Bubbles are made this far around each view, in level units.
const double CAMERA_MARGIN = 300.0;

// False without a play screen or options. The margin widens the view on all sides: a view from x 0
// to 1000 accepts points between -300 and 1300.
bool nearSomeCamera(const Point2D &p) {
  const PlayServices *window = PlayServices::get();
  const Options *options = Options::peekInstance();
  if (!window || !options)
    return false;
  for (int i = 0; i < window->getCameraCount(); ++i) {
    const Camera *camera = window->getCamera(i);
    if (!camera)
      continue;
    ViewTransform view;
    setFromCamera(view, *camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                  options->getActiveHeight(), false, ViewParams());
    if (view.getLeft() - CAMERA_MARGIN < p.x && p.x < view.getRight() + CAMERA_MARGIN &&
        view.getTop() - CAMERA_MARGIN < p.y && p.y < view.getBottom() + CAMERA_MARGIN)
      return true;
  }
  return false;
}

} // namespace

AirBubbleEmitter::AirBubbleEmitter()
    : m_burstTimer(randomRange(0.3, 2.0)), m_regularTimer(randomRange(0.49, 0.91)) {}

AirBubbleEmitter::AirBubbleEmitter(const AirBubbleEmitter &other)
    : m_offsetMode(other.m_offsetMode), m_boneName(other.m_boneName), m_offsetX(other.m_offsetX),
      m_offsetY(other.m_offsetY), m_budget(other.m_budget), m_sizeFactor(other.m_sizeFactor),
      m_budgetRate(other.m_budgetRate), m_burstInterval(other.m_burstInterval),
      m_burstTimer(other.m_burstTimer), m_bursting(other.m_bursting),
      m_regularInterval(other.m_regularInterval), m_regularTimer(other.m_regularTimer),
      m_lifetimeMin(other.m_lifetimeMin), m_lifetimeMax(other.m_lifetimeMax) {
  // The copied countdowns and budget are replaced by random ones, so copies of one emitter do not
  // bubble in step.
  m_burstTimer = randomRange(0.3 * m_burstInterval, 2.0 * m_burstInterval) * randomUnit();
  m_regularTimer = randomRange(0.7 * m_regularInterval, 1.3 * m_regularInterval) * randomUnit();
  // The budget is what would have gathered in the part of the interval already gone: interval 2,
  // timer 0.5 and rate 0.1 give 0.15, and a timer beyond the interval gives 0.
  m_budget = std::max(0.0, m_burstInterval - m_burstTimer) * m_budgetRate;
}

void AirBubbleEmitter::setOffset(double x, double y) {
  m_offsetX = x;
  m_offsetY = y;
  m_offsetMode = true;
}

void AirBubbleEmitter::setBoneName(const std::string &name) {
  m_boneName = name;
  m_offsetMode = false;
}

// Both countdowns restart at the full interval, while the budget gathered so far is kept.
void AirBubbleEmitter::setRates(double sizeFactor, double budgetRate, double burstInterval,
                                double regularInterval) {
  m_sizeFactor = sizeFactor;
  m_budgetRate = budgetRate;
  m_burstInterval = burstInterval;
  m_regularInterval = regularInterval;
  m_burstTimer = burstInterval;
  m_regularTimer = regularInterval;
}

void AirBubbleEmitter::setLifetimeRange(float minimum, float maximum) {
  m_lifetimeMin = minimum;
  m_lifetimeMax = maximum;
}

void AirBubbleEmitter::update(ElementEntity &entity) {
  const double dt = g_stepTime;
  m_budget += dt * m_budgetRate;
  m_burstTimer -= dt;
  if (m_burstTimer < 0.0)
    m_bursting = true;
  if (m_bursting) {
    emitBurst(entity);
    // The burst ends only once the budget is below zero, and the timer must be reset with it, or
    // the next step would start the burst again. With an interval of 2 the next wait is 0.6 to 4
    // seconds.
    if (m_budget < 0.0) {
      m_bursting = false;
      m_burstTimer = randomRange(0.3 * m_burstInterval, 2.0 * m_burstInterval);
    }
  }
  m_regularTimer -= dt;
  if (m_regularTimer < 0.0) {
    emitBurst(entity);
    m_regularTimer = randomRange(0.7 * m_regularInterval, 1.3 * m_regularInterval);
  }
}

void AirBubbleEmitter::emitBurst(ElementEntity &entity) {
  if (!(m_budget > 0.0))
    return;
  const double r = randomRange(0.5, 2.0);
  const double area = entity.getArea();
  // An area of 1000 and a factor of 0.02 give 20, a price of 0.02 and a bubble area from 10 to 40.
  // The random r changes the size but not the price.
  const double a = std::min(60.0, std::max(10.0, area * m_sizeFactor));
  // An entity without area pays nothing rather than an infinite amount.
  if (area > 0.0)
    m_budget -= a / area;
  // The price is paid before emitBubble makes its checks, so an entity out of view does not save
  // up bubbles.
  emitBubble(entity, a * r);
}

bool AirBubbleEmitter::findOrigin(const ElementEntity &entity, double &x, double &y) const {
  const Matrix model = entity.getWorldMatrix();
  if (m_offsetMode) {
    const double w = entity.getNatWidth();
    const Point2D p = model.transformPoint(Point2D(m_offsetX * w, m_offsetY * w));
    x = p.x;
    y = p.y;
    return true;
  }
  const SkeletonPose *pose = entity.getSkeletonPose();
  const BonePose *bone = pose ? pose->findBone(m_boneName) : nullptr;
  // Without a pose or the named bone x and y are left as they were, and the caller makes no
  // bubble.
  if (!bone)
    return false;
  const Point2D p = model.multiply(bone->getTipMatrix().toMatrix()).transformPoint(Point2D());
  x = p.x;
  y = p.y;
  return true;
}

void AirBubbleEmitter::emitBubble(ElementEntity &entity, double bubbleArea) {
  if (!nearSomeCamera(entity.getPosition()))
    return;
  if (!entity.isInWater())
    return;
  Point2D origin;
  if (!findOrigin(entity, origin.x, origin.y))
    return;
  const Level *level = entity.getLevel();
  if (!level || level->getViewType() != Level::VIEW_SIDE_WATER || !WaterAreaList::of(level))
    return;
  AirBubbleParticles *engine = WaterAreaList::of(level)->bubbleEngineAt(origin);
  // The checks that can give up come before this, so a particle once taken goes on to addParticle.
  AirBubbleParticle *bubble = engine ? engine->takeParticle() : nullptr;
  if (!bubble)
    return;
  // The diameter of a circle of that area: 20 gives about 5.
  bubble->size = (float)(2.0 * std::sqrt(bubbleArea / 3.14159));
  bubble->growIn = 1.0f;
  bubble->position.set(origin.x + randomRange(-0.6, 0.6) * bubble->size,
                       origin.y + randomRange(-0.6, 0.6) * bubble->size);
  bubble->drift = entity.getBodyVelocity();
  bubble->wobble.set(0.0, 0.0);
  bubble->setImageSet(AirBubbleParticles::IMAGES_DONUT);
  bubble->red = randomRangeF(0.95f, 1.0f);
  bubble->green = randomRangeF(0.95f, 1.0f);
  bubble->blue = randomRangeF(0.95f, 1.0f);
  bubble->alpha = randomRangeF(0.7f, 1.0f);
  bubble->angle = randomRangeF(-10.0f, 10.0f);
  bubble->lifetime = randomRangeF(m_lifetimeMin, m_lifetimeMax);
  bubble->state = AirBubbleParticle::STATE_RISING;
  engine->addParticle(bubble);
}
