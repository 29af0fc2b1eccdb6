/*
 * Turns an entity's contact with the water into wave motion, sound and foam. A splash pushes the
 * wave columns, then picks and scales a sound, and last throws drops and foam whose number and
 * size follow the entity's speed and area. An entity moving just under the surface gets a few
 * floating puffs instead. Both paths take particles from the area's foam engine, fill them in and
 * pass them to addParticle, and both go without foam when that engine is null.
 */
#include "entity/water/WaterArea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/water/FoamParticles.h"
#include "maths/Colour.h"

// Splashes of entities crossing the surface, and the foam of their wake.

namespace {

// NaN comes out as low, because std::max keeps its first argument when the comparison fails.
double clampValue(double v, double low, double high) { return std::min(high, std::max(low, v)); }

// The colour of the drops by the area's water style.
Colour dropColour(int style) {
  switch (style) {
  case 0:
  case 5:
  case 6:
  case 7:
  case 8:
  case 9:
  case 10:
    return Colour(std::string("85ccf1"));
  case 1:
  case 3:
  case 4:
    return Colour(std::string("9ab0de"));
  case 2:
    return Colour(std::string("8cc9f8"));
  default:
    return Colour(0.5f, 0.75f, 1.0f, 1.0f);
  }
}

// Clay wins when both flags are set. With neither set the kinds are the same as for cell, and just
// the fade-in differs.
struct FoamLook {
  bool clay;
  bool cell;
  int foamKind() const { return clay ? FoamParticles::KIND_CLAY_BUMPY : FoamParticles::KIND_CELL_FOAM; }
  int sprayKind() const { return clay ? FoamParticles::KIND_CLAY_SMOOTH : FoamParticles::KIND_SMALL; }
  // Flying foam fades in only in the classic look.
  bool foamFadesIn() const { return !clay && !cell; }
};

// A random spin of 150..200 degrees per second either way.
float floatingSpin() {
  const float spin = randomRangeF(150.0f, 200.0f);
  return randomBool() ? -spin : spin;
}

void addOrSkip(FoamParticles *engine, FoamParticle *p) {
  if (p)
    engine->addParticle(p);
}

} // namespace

void WaterArea::splash(double x, float impulse, const Point2D &motion, ElementEntity *entity,
                       bool clayArt, bool cellArt) {
  // disturb changes column velocities, not heights, so the height read next is still the one from
  // before this impulse.
  disturb(x, impulse);
  const Point2D q(x, getWaveHeightAt(x));
  const Point2D v = entity ? entity->getBodyVelocity() : motion;
  const double area = entity ? entity->getArea() : 0.0;
  // e is the vertical speed as a share of 1500, and f the area as a share of 10000 but at least
  // 0.2, so a small or null entity still counts. G drives the particle counts, h their spread and
  // the foam's size. Area 5000 at speed 750 gives e = f = 0.5, so G = 0.5 and h is about 0.71.
  const double e = clampValue(std::fabs(v.y), 0.0, 1500.0) / 1500.0;
  const double f = clampValue(area, 2000.0, 10000.0) / 10000.0;
  const double G = std::sqrt(f * e);
  const double h = std::sqrt(f);

  float volume = 1.0f, pan = 0.0f;
  if (entity)
    entity->calcSoundVolumeAndPan(volume, pan);
  const char *name = "tinysplash";
  // The area picks the sound, and the sign of motion.y, which grows downwards, tells entering from
  // leaving. Without an entity the area is 0, so the tiny sound plays.
  if (area >= 1500.0) {
    if (motion.y > 0.0) {
      name = "splash";
    } else {
      name = "splashout";
      volume *= 0.7f;
    }
  } else if (area >= 250.0) {
    name = "smallsplash";
    if (motion.y <= 0.0)
      volume *= 0.5f;
  }
  volume *= (float)clampValue((std::fabs(v.y) + 0.5 * std::fabs(v.x)) / 900.0, 0.0, 1.0);
  if (SoundEffectSystem::hasInstance())
    if (SoundEffect *sound = SoundEffectSystem::getInstance()->findSound(name))
      sound->play(volume, pan);

  // Slow contacts end here with waves and sound alone. The negated test also stops a NaN speed.
  if (!(std::fabs(v.y) > 300.0) || !m_foamEngine)
    return;
  FoamParticles *engine = m_foamEngine;
  const FoamLook look{clayArt, cellArt};
  const Colour C = dropColour(m_style);
  const double speed = std::sqrt(motion.x * motion.x + motion.y * motion.y);

  auto spray = [&](const Point2D &velocity) {
    FoamParticle *p = engine->takeParticle();
    if (!p)
      return;
    p->setImageSet(look.sprayKind());
    p->position.set(q.x + randomRange(-15.0 * h, 15.0 * h), q.y);
    p->velocity = velocity;
    p->angle = randomRangeF(0.0f, 360.0f);
    p->red = C.r;
    p->green = C.g;
    p->blue = C.b;
    p->alpha = C.a;
    p->size = randomRangeF(9.0f, 11.0f);
    p->fadeIn = false;
    p->mayLand = false;
    p->life = randomRangeF(2.0f, 2.2f);
    addOrSkip(engine, p);
  };
  auto foam = [&](const Point2D &velocity) {
    FoamParticle *p = engine->takeParticle();
    if (!p)
      return;
    p->setImageSet(look.foamKind());
    p->position.set(q.x + randomRange(-15.0 * h, 15.0 * h), q.y);
    p->velocity = velocity;
    p->angle = randomRangeF(0.0f, 360.0f);
    p->spin = randomRangeF(-300.0f, 300.0f);
    p->red = p->green = p->blue = 1.0f;
    p->alpha = 0.7f;
    p->size = (float)randomRange(28.0 * h, 50.0 * h);
    p->fadeIn = look.foamFadesIn();
    p->mayLand = true;
    p->life = randomRangeF(0.8f, 1.2f);
    addOrSkip(engine, p);
  };

  // On the way out, particles follow the motion at 20 to 70 percent of its speed, within 5
  // degrees. G = 0.5 makes 50 drops and 25 foam puffs.
  if (motion.y < 0.0) {
    const int sprays = (int)(G * 100.0), foams = (int)(G * 50.0);
    for (int i = 0; i < sprays; ++i) {
      const double k = randomRange(0.2, 0.7);
      Point2D velocity(motion.x * k, motion.y * k);
      velocity.rotate(randomRange(-5.0, 5.0));
      spray(velocity);
    }
    for (int i = 0; i < foams; ++i) {
      const double k = randomRange(0.2, 0.7);
      Point2D velocity(motion.x * k, motion.y * k);
      velocity.rotate(randomRange(-5.0, 5.0));
      foam(velocity);
    }
  } else {
    // On the way in, drops fly back up in a 45-degree fan, and there are fewer: G = 0.5 gives 25
    // drops and 10 puffs.
    const int sprays = (int)(G * 50.0), foams = (int)(G * 20.0);
    for (int i = 0; i < sprays; ++i) {
      Point2D velocity(0.0, -speed * randomRange(0.2, 0.7));
      velocity.rotate(randomRange(-22.5, 22.5));
      spray(velocity);
    }
    for (int i = 0; i < foams; ++i) {
      Point2D velocity(0.0, -0.7 * speed * randomRange(0.2, 0.7));
      velocity.setAngle(randomBool() ? 40.0 : 140.0);
      velocity.rotate(randomRange(-5.0, 5.0));
      foam(velocity);
    }
  }

  // Floating foam starts between 35h left and 35h right of the splash and drifts outwards. With n
  // = 5 the drift speeds are -50, -30, -10, 10 and 30. The divisions by n stay inside the loop,
  // which does not run for n = 0.
  const int n = (int)(G * 10.0);
  for (int i = 0; i < n; ++i) {
    FoamParticle *p = engine->takeParticle();
    if (!p)
      continue;
    p->setImageSet(look.foamKind());
    p->floating = true;
    p->position.set(q.x - 35.0 * h + 70.0 * h / n * i, q.y);
    p->velocity.set((2.0 * i / n - 1.0) * 50.0, 0.0);
    p->angle = randomRangeF(0.0f, 360.0f);
    p->spin = floatingSpin();
    p->red = p->green = p->blue = 1.0f;
    p->alpha = 0.7f;
    p->size = (float)randomRange(35.0 * h, 62.5 * h);
    p->fadeIn = clayArt ? false : !cellArt;
    p->mayLand = false;
    p->life = randomRangeF(1.0f, 1.2f);
    engine->addParticle(p);
  }
}

void WaterArea::applyEntityWake(ElementEntity *entity, bool clayArt, bool cellArt) {
  if (!entity || !m_foamEngine)
    return;
  const Point2D position = entity->getPosition();
  // Depth is taken from the still line, not from the wave. k falls from 1 at the line to 0 at
  // depth 50, and the 0.2 limit ends the wake at depth 40.
  const double d = position.y - m_stillLine;
  if (!(d > 0.0 && d < 50.0))
    return;
  const double k = clampValue(1.0 - d / 50.0, 0.0, 1.0);
  if (!(k > 0.2))
    return;
  const Point2D v = entity->getBodyVelocity();
  double strength = clampValue((std::fabs(v.x) - 30.0) / 570.0, 0.0, 1.0) * k;
  int count = 6;
  // A weak wake trades puffs for opacity: the count goes 6, 3, 1 while the strength grows by half
  // each time. Depth 10 and |v.x| = 258 give 0.4 * 0.8 = 0.32, then 0.48, then 0.72 with one puff.
  // The strength never passes 1, which matters because it becomes the alpha.
  while (strength < 0.6 && count > 1) {
    count /= 2;
    strength *= 1.5;
  }
  if (!(strength > 0.15))
    return;
  const FoamLook look{clayArt, cellArt};
  for (int i = 0; i < count; ++i) {
    FoamParticle *p = m_foamEngine->takeParticle();
    if (!p)
      return;
    p->setImageSet(look.foamKind());
    p->floating = true;
    p->position.set(position.x - 15.0 + 30.0 / count * i, position.y);
    p->velocity.set((2.0 * i / count - 1.0) * 50.0, 0.0);
    p->angle = randomRangeF(0.0f, 360.0f);
    p->spin = floatingSpin();
    p->red = p->green = p->blue = 1.0f;
    p->alpha = (float)strength;
    p->size = randomRangeF(17.5f, 31.25f);
    p->fadeIn = look.foamFadesIn();
    p->mayLand = false;
    p->life = randomRangeF(0.4f, 0.5f);
    m_foamEngine->addParticle(p);
  }
}
