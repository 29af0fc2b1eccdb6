/*
 * Throws the particles for an entity that is hurt or eaten. Each burst fills in Sparks and passes
 * them to emit, which takes a particle from one of the play screen's two pools, copies the values
 * over and adds it. Counts, speeds and sizes mostly follow the entity's area, diagonal or outline,
 * so larger entities make larger bursts. Without a play screen the pools are null and the sparks
 * are dropped quietly. Air bubbles take another way, straight to the bubble engine of the water at
 * the entity's position.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>

#include "data/RandomNumbers.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/WaterAreaList.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"
#include "world/SubLevelGlobals.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Image sets of the play screen's particle table.
const int IMAGES_CLAY = 13;
const int IMAGES_SMOKE = 14;
const int IMAGES_SPARK = 15;
const int IMAGES_SMALL_SPARK = 16;

// Asked for anew for each particle, so no pool pointer is held after the play screen has gone.
ParticleEngine *firstPool() {
  PlayServices *window = PlayServices::get();
  return window ? window->getParticlePool() : nullptr;
}

ParticleEngine *secondPool() {
  PlayServices *window = PlayServices::get();
  return window ? window->getSecondParticlePool() : nullptr;
}

bool isClay() { return SubLevelGlobals::getArtType() == Level::ART_CLAY; }

// Rounds to the nearest whole number before the limits apply, so 41.67 becomes 42.
int clampCount(double value, int low, int high) {
  return std::min(std::max((int)std::lround(value), low), high);
}

// Every burst particle starts from these: a place, a speed along a
// direction, a random turn, a colour, a size, a life and the pool's images.
struct Spark {
  Point2D position;
  double speed = 0.0;
  // In degrees; randomDirection covers the full circle.
  double direction = 0.0;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  double size = 1.0;
  double life = 0.0;
  bool additive = false;
  int imageSet = 0;

  // Overwrites alpha too, so a burst that wants fainter particles must scale alpha after this
  // call.
  void setColour(const Colour &c) {
    red = c.r;
    green = c.g;
    blue = c.b;
    alpha = c.a;
  }
};

// A full pool recycles its oldest particle; one that gives none is skipped.
void emit(ParticleEngine *pool, const Spark &spark, bool converted) {
  Particle *p = pool ? pool->takeParticle() : nullptr;
  if (!p)
    return;
  // A recycled particle still carries the values of its last use, so these fields are written each
  // time, even where the spark kept its defaults.
  p->position = spark.position;
  p->velocity.setFromAngle(spark.speed, spark.direction);
  // Turns the picture only; the flight follows the spark's direction.
  p->angle = randomRangeF(0.0f, 360.0f);
  p->red = spark.red;
  p->green = spark.green;
  p->blue = spark.blue;
  p->alpha = spark.alpha;
  p->scale = (float)spark.size;
  p->lifetime = (float)spark.life;
  p->additive = spark.additive;
  p->setImageSet(spark.imageSet);
  // The entity lives in the previous sub-level's coordinates.
  PlayServices *window = PlayServices::get();
  // The position must be set before it can be converted, and converted before the pool receives
  // the particle.
  if (converted && window)
    p->convertLevelPosition(window->getMultiLevel());
  pool->addParticle(p);
}

double randomDirection() { return randomRange(0.0, 360.0); }

double clampValue(double v, double low, double high) { return std::max(low, std::min(v, high)); }

} // namespace

void ElementEntity::emitEatParticles() {
  // The side of a square with the entity's area: 2500 gives r = 50, speeds from 50 to 100 and size
  // 25. The size stops growing at r = 62.5, where half of r reaches 31.25. The inner max keeps a
  // negative area out of the square root.
  const double r = std::sqrt(std::max(m_size.area, 0.0));
  for (int i = 0; i < 3; ++i) {
    Spark s;
    s.position = getPosition();
    s.speed = randomRange(r, 2.0 * r);
    s.direction = randomDirection();
    s.setColour(getBodyColour());
    s.alpha *= 0.5f;
    s.size = std::min(31.25, 0.5 * r);
    s.life = randomRange(0.3, 0.5);
    s.imageSet = IMAGES_SPARK;
    emit(firstPool(), s, m_live.particlesConverted);
  }
}

void ElementEntity::emitHurtParticles(ElementEntity *attacker, double) {
  const bool clay = isClay();
  const double perimeter = drawHelperArrowShapes() * m_size.naturalWidth * m_size.scale;
  // An outline of 600 gives 100 particles in clay and 50 otherwise. The floor of 10 takes over
  // below about 60 in clay and 120 elsewhere.
  const int count = clampCount(perimeter / (clay ? 6.0 : 12.0), 10, 100);

  // On the edge facing the attacker.
  Point2D toAttacker;
  if (attacker)
    toAttacker = Point2D(attacker->getX() - getX(), attacker->getY() - getY());
  toAttacker.normalize();
  // Used unless the first collision shape is a circle, whose scaled radius then replaces it. For a
  // width of 100 the burst starts 40 from the centre. Further shapes are not looked at.
  double reach = 0.4 * m_size.width;
  if (m_shapes.collision && !m_shapes.collision->getShapes().empty()) {
    const ShapeDef *first = m_shapes.collision->getShapes().front().get();
    if (first->getShapeType() == ShapeDef::TYPE_CIRCLE)
      reach = static_cast<const ShapeDefCircle *>(first)->getRadius() * m_size.naturalWidth *
              m_size.scale;
  }
  const Point2D edge(getX() + toAttacker.x * reach, getY() + toAttacker.y * reach);

  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  getColourModifierValues(r, g, b, a);
  for (int i = 0; i < count; ++i) {
    Spark s;
    s.position = edge;
    s.speed = randomRange(62.5, 125.0);
    s.direction = randomDirection();
    s.size = clay ? 15.0 : 10.0;
    s.life = 0.4;
    // One shade for all three channels, so particles differ in brightness but keep the entity's
    // hue.
    const float shade = clay ? randomRangeF(0.7f, 1.0f) : randomRangeF(0.55f, 1.0f);
    s.red = r * shade;
    s.green = g * shade;
    s.blue = b * shade;
    s.alpha = a;
    ParticleEngine *pool = firstPool();
    s.imageSet = clay ? IMAGES_CLAY : IMAGES_SPARK;
    // About a quarter of the sparks outside clay go to the second pool as additive ones. Their
    // colour is halved because additive drawing adds to the light already on the screen.
    if (!clay && randomUnit() < 0.25) {
      pool = secondPool();
      s.imageSet = IMAGES_SMALL_SPARK;
      s.additive = true;
      s.red *= 0.5f;
      s.green *= 0.5f;
      s.blue *= 0.5f;
    }
    emit(pool, s, m_live.particlesConverted);
  }
}

namespace {

// Particles thrown outward from the outline points, coloured like the
// entity with a little variation.
void emitAlongOutline(const ElementEntity &entity, int count, bool eaterIsPlayer, bool altImages,
                      const Colour &bodyColour, bool converted) {
  std::vector<Point2D> points, normals;
  entity.transformHelperArrowOutline(count, points, normals);
  // The loop follows the number of points returned, which need not equal count.
  for (size_t i = 0; i < points.size(); ++i) {
    Spark s;
    s.position = points[i];
    s.speed = randomRange(47.5, 95.0);
    // The normal's y is negated before the angle is taken: a normal of (1, 0) gives 0 degrees and
    // (0, -1) gives 90.
    s.direction = atan2Degrees(-normals[i].y, normals[i].x);
    s.size = randomRange(1.0, 1.5) * 8.0;
    s.life = eaterIsPlayer ? randomRange(0.5, 0.7) : 0.4;
    Colour c = bodyColour;
    if (entity.hasSecondColour() && randomUnit() < 0.25)
      c = entity.getSecondColour();
    s.setColour(c);
    // Each channel varies by itself, by up to a tenth, so the hue shifts slightly too. Alpha is
    // left alone.
    s.red *= randomRangeF(0.9f, 1.0f);
    s.green *= randomRangeF(0.9f, 1.0f);
    s.blue *= randomRangeF(0.9f, 1.0f);
    s.imageSet = altImages ? IMAGES_SPARK : IMAGES_CLAY;
    emit(firstPool(), s, converted);
  }
}

} // namespace

void ElementEntity::emitSplashParticles(bool eaterIsPlayer, bool, bool, bool, bool altImages) {
  const double perimeter = drawHelperArrowOutline() * m_size.naturalWidth * m_size.scale;
  // The player's meals get twice as many particles: an outline of 400 gives 50 for the player and
  // 25 for other eaters, within 15 to 150.
  const int count = clampCount(perimeter / (eaterIsPlayer ? 8.0 : 16.0), 15, 150);
  emitAlongOutline(*this, count, eaterIsPlayer, altImages, getBodyColour(),
                   m_live.particlesConverted);
}

void ElementEntity::emitSpreadParticles(bool eaterIsPlayer, bool, bool, bool, bool altImages) {
  const double perimeter = drawHelperArrowOutline() * m_size.naturalWidth * m_size.scale;
  // The count does not depend on who eats: an outline of 400 gives 100. It also sets the number of
  // bubbles below.
  const int count = clampCount(perimeter * 0.25, 15, 150);
  const Colour colour = getMoveMode() == 5 ? getModifiedColour() : getBodyColour();
  emitAlongOutline(*this, count, eaterIsPlayer, altImages, colour, m_live.particlesConverted);

  // Air bubbles under water, for the player's meals only.
  if (!eaterIsPlayer || SubLevelGlobals::getViewType() != Level::VIEW_SIDE_WATER)
    return;
  Level *level = m_live.level;
  WaterAreaList *water = WaterAreaList::of(level);
  if (!water || !water->isBelowSurface(getPosition()))
    return;
  AirBubbleParticles *bubbles = water->bubbleEngineAt(getPosition());
  if (!bubbles)
    return;
  const double D = getDiagonal();
  // A diagonal of 100 gives 10; the limits take over below 50 and above 150.
  const double m = clampValue(0.1 * D, 5.0, 15.0);
  // Whole-number division, so the smallest count of 15 makes 3 bubbles.
  for (int i = 0; i < count / 4; ++i) {
    AirBubbleParticle *bubble = bubbles->takeParticle();
    // An engine that gives no bubble ends the burst, whereas emit skips just the one spark.
    if (!bubble)
      return;
    // Serves twice: unclamped as the bubble's starting distance from the centre, and held between
    // 3 and 7 as its drawn size.
    const double size = randomRange(0.8, 1.2) * m;
    const double direction = randomRange(0.0, 360.0);
    Point2D towards;
    towards.setFromAngle(size, direction);
    bubble->position.set(getPosition().x + towards.x, getPosition().y + towards.y);
    // Uses the same direction as the starting offset, so bubbles move away from the centre and do
    // not cross it.
    bubble->drift.setFromAngle(4.0 * randomRange(0.1 * D, D), direction);
    bubble->wobble.set(0.0, 0.0);
    bubble->size = (float)clampValue(size, 3.0, 7.0);
    bubble->setImageSet(AirBubbleParticles::IMAGES_DONUT);
    bubble->red = randomRangeF(0.95f, 1.0f);
    bubble->green = randomRangeF(0.95f, 1.0f);
    bubble->blue = randomRangeF(0.95f, 1.0f);
    bubble->alpha = randomRangeF(0.7f, 1.0f);
    bubble->angle = randomRangeF(-10.0f, 10.0f);
    bubble->lifetime = randomRangeF(0.5f, 3.0f);
    bubbles->addParticle(bubble);
  }
}

void ElementEntity::emitBurstParticles(bool eaterIsPlayer, bool mode1, bool mode2, bool mode34,
                                       bool) {
  // A paperclip ball turns the meal into paperclips; a prey it swallows
  // whole flies in as one instead and shows no burst.
  bool consumed = false;
  if (mode1) {
    boost::shared_ptr<ElementEntity> eater = getEater();
    if (VisualRepPaperclipBall *ball = eater ? eater->getPaperclipBallRep() : nullptr) {
      ball->addPaperclipsForMeal(*eater, *this, 1.0, consumed);
      if (!consumed)
        setProcessedByBall(true);
    }
  }
  // The paperclip step comes first so that it also runs for eaters other than the player.
  if (!eaterIsPlayer) {
    emitEatParticles();
    return;
  }
  if (mode2)
    return;
  const double r = std::sqrt(std::max(m_size.area, 0.0));
  const bool small = mode1 || mode34;
  // consumed can become true only under mode1, which also sets small, so the smoke burst below is
  // never cut off here.
  if (small && consumed)
    return;
  for (int i = 0; i < 3; ++i) {
    Spark s;
    s.position = getPosition();
    s.speed = randomRange(r, 2.0 * r);
    s.direction = randomDirection();
    s.setColour(getBodyColour());
    // With an area of 2500, r is 50: the small burst uses size 40, capped at 50 from r = 62.5, and
    // the smoke uses 95 with no cap.
    if (small) {
      s.imageSet = IMAGES_SPARK;
      s.size = std::min(50.0, 0.8 * r);
      s.alpha *= 0.5f;
      s.life = randomRange(0.3, 0.5);
    } else {
      s.imageSet = IMAGES_SMOKE;
      s.size = 1.9 * r;
      s.alpha *= 0.35f;
      s.life = randomRange(0.6, 0.8);
    }
    emit(firstPool(), s, m_live.particlesConverted);
  }
}

void ElementEntity::emitEatenParticlesA() {
  const double D = getDiagonal();
  // The top speed: a diagonal of 100 and a scale of 1 give 250, so particles fly at 100 to 250
  // with size 20.
  const double h = getEatenParticleScaleAB() * D * 2.5;
  for (int i = 0; i < 40; ++i) {
    Spark s;
    s.direction = randomDirection();
    Point2D offset;
    // The offset shares the flight direction, so particles start scattered over a disc of 0.8
    // radius and spread outward.
    offset.setFromAngle(randomRange(0.0, 0.8 * getRadius()), s.direction);
    s.position = Point2D(getX() + offset.x, getY() + offset.y);
    s.speed = randomRange(0.4 * h, h);
    s.size = getEatenParticleScaleAB() * D * 0.2;
    s.life = 0.4;
    s.setColour(getModifiedColour());
    s.imageSet = IMAGES_CLAY;
    emit(firstPool(), s, m_live.particlesConverted);
  }
}

void ElementEntity::emitEatenParticlesB() {
  const bool clay = isClay();
  // The top speed and the base of the size: a value of 100 gives speeds from 20 to 100 and a size
  // of 40 in clay, 20 otherwise.
  const double b = getDiagonal() * getEatenParticleScaleAB();
  for (int i = 0; i < 5; ++i) {
    Spark s;
    s.position = getPosition();
    s.speed = randomRange(0.2 * b, b);
    s.direction = randomDirection();
    s.size = b * (clay ? 0.4 : 0.2);
    s.life = 0.5;
    s.setColour(getBodyColour());
    s.imageSet = clay ? IMAGES_CLAY : IMAGES_SPARK;
    emit(firstPool(), s, m_live.particlesConverted);
  }
}

void ElementEntity::emitEatenParticlesC() {
  const double D = getDiagonal();
  const double scale = getEatenParticleScaleC();
  // Top speed of the five smoke puffs. With a diagonal of 100 and a scale of 1 they have size 100
  // and drift at 10 to 50.
  const double g = scale * D * 0.5;
  for (int i = 0; i < 5; ++i) {
    Spark s;
    s.position = getPosition();
    s.speed = randomRange(0.2 * g, g);
    s.direction = randomDirection();
    s.size = scale * D;
    s.life = randomRange(0.75, 1.3);
    s.setColour(Colour(0.25f, 0.25f, 0.25f, 1.0f));
    s.imageSet = IMAGES_SMOKE;
    emit(firstPool(), s, m_live.particlesConverted);
  }
  // For the same entity the forty sparks fly at 20 to 200 with sizes from 8 to 20, so they outrun
  // the smoke and burn out sooner.
  const double A = 2.0 * D * scale;
  const double u = 0.2 * D * scale;
  for (int i = 0; i < 40; ++i) {
    Spark s;
    s.position = getPosition();
    s.speed = randomRange(0.1 * A, A);
    s.direction = randomDirection();
    s.size = randomRange(0.4 * u, u);
    s.life = randomRange(0.3, 0.7);
    s.additive = true;
    // Strong red, at most half green and little blue give reds and oranges. Like the grey of the
    // smoke, this does not depend on the entity's own colour.
    s.setColour(Colour(randomRangeF(0.75f, 1.0f), randomRangeF(0.0f, 0.5f),
                       randomRangeF(0.0f, 0.25f), 1.0f));
    s.imageSet = IMAGES_SPARK;
    emit(secondPool(), s, m_live.particlesConverted);
  }
}
