/*
 * Runs sprite particles from spawning to recycling. A spawner takes a reset record, fills it in
 * and adds it; each update then ages it, picks its frame, moves and fades it, and the pool takes
 * it back once done is set. A bursting particle spawns its fragments through the same take and add
 * calls, in the middle of the pool's walk. Image sets are shared: particles only point at them,
 * the engine's table owns them, and spawners choose them by index.
 */
#include "entity/looks/ParticleEngine.h"

#include <cmath>

#include "KEngine.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/RandomNumbers.h"
#include "graphics/ViewTransform.h"
#include "shell/Timer.h"
#include "world/MultiLevel.h"

namespace {

const int FRAGMENTS = 5;

float clampUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

} // namespace

// Clamped in double first: a lifetime of 0 gives an infinite quotient,
// whose conversion to int would be undefined.
int particleFrameFor(float age, float lifetime, int count) {
  if (count <= 0)
    return 0;
  const double f = (double)age / (double)lifetime * count;
  if (f >= count)
    return count - 1;
  if (f >= 0.0)
    return (int)f;
  // Reached by negative ages and by 0 / 0, a NaN that fails both tests above.
  return 0;
}

void ParticleImageSet::addImage(const std::string &name) {
  if (count >= MAX_FRAMES) {
    logMessage("Particle frame %s skipped: a set holds %d frames", name.c_str(), MAX_FRAMES);
    return;
  }
  NamedCell *cell = ImageMaps::getInstance()->getNamedCell(name);
  if (!cell || !cell->map) {
    logMessage("Particle picture %s not found", name.c_str());
    return;
  }
  pictures[count] = cell;
  // Selected before measuring, so that the width is read with this cell current. Each frame added
  // replaces the width, so the last one sets the scale of the whole set.
  cell->select();
  referenceWidth = (float)cell->map->getWidth();
  ++count;
}

// The engine pointer survives too, as the pool sets it just once. A spawner that sets burst must
// also set burstTimer, or the record's old value counts down.
void Particle::reset() {
  imageSet = nullptr;
  frame = 0;
  red = green = blue = alpha = 1.0f;
  fade = 1.0f;
  scale = 1.0f;
  scaleSpeed = 0.0f;
  angle = 1.0f;
  angularSpeed = 0.0f;
  age = 0.0f;
  lifetime = 0.0f;
  burst = false;
  fadeIn = false;
  fadeInTime = 0.0;
  additive = false;
  done = false;
}

void Particle::setImageSet(int index) {
  imageSet = engine ? engine->getImageSet(index) : nullptr;
  frame = 0;
}

void Particle::update(double dt) {
  age += (float)dt;
  const int frames = imageSet ? imageSet->getCount() : 0;
  frame = frames > 0 ? particleFrameFor(age, lifetime, frames) : 0;
  // Checked before the burst timer: with a lifetime of 1 and a burstTimer of 1.5 the particle ends
  // without fragments.
  if (age > lifetime) {
    done = true;
    return;
  }
  position.x += velocity.x * dt;
  position.y += velocity.y * dt;
  angle += angularSpeed * (float)dt;
  if (angle < -180.0f)
    angle += 360.0f;
  else if (angle > 180.0f)
    angle -= 360.0f;
  // Being above age also keeps fadeInTime from being a zero divisor. At age 0.1 of 0.4 the fade is
  // 0.25.
  if (fadeIn && fadeInTime > age)
    fade = (float)(age / fadeInTime);
  else if (imageSet && imageSet->getFadeOverLife())
    fade = 1.0f - age / lifetime;
  else
    fade = 1.0f;
  scale += scaleSpeed * (float)dt;
  if (burst) {
    burstTimer -= (float)dt;
    if (burstTimer < 0.0f)
      burstIntoFragments();
  }
}

void Particle::burstIntoFragments() {
  // Set before any fragment is taken: if this record is reused, reset clears the flag, and setting
  // it afterwards would end that fragment at once.
  done = true;
  if (!engine)
    return;
  // The fragments are copied from a snapshot: with a full pool, taking a
  // fragment can recycle this very record and reset it, and the later
  // fragments would then copy a fresh particle.
  const Particle source = *this;
  const float base = randomRangeF(0.0f, 360.0f);
  for (int i = 0; i < FRAGMENTS; ++i) {
    // Five steps of 72 degrees fill the circle, so the step belongs to FRAGMENTS. Jitter of 28.8
    // either way leaves neighbours at least 72 - 57.6 = 14.4 degrees apart.
    double direction = base + i * 72.0 + randomRange(-28.8, 28.8);
    Particle *fragment = engine->takeParticle();
    if (!fragment)
      continue;
    // burst stays false from the reset, so fragments do not burst again.
    fragment->imageSet = source.imageSet;
    fragment->frame = 0;
    const float brighten = randomRangeF(1.0f, 2.0f);
    fragment->red = clampUnit(source.red * brighten);
    fragment->green = clampUnit(source.green * brighten);
    fragment->blue = clampUnit(source.blue * brighten);
    fragment->alpha = source.alpha * 0.7f;
    fragment->fade = source.fade;
    fragment->scaleSpeed = source.scaleSpeed;
    fragment->angle = source.angle;
    fragment->angularSpeed = source.angularSpeed;
    fragment->additive = source.additive;
    fragment->lifetime = 0.1f;
    fragment->position = source.position;
    fragment->scale = source.scale * 0.6f;
    // Brought into 0..360: 658 becomes 298 and -15 becomes 345.
    direction -= std::floor(direction / 360.0) * 360.0;
    fragment->velocity.setFromAngle(randomRange(150.0, 300.0), direction);
    engine->addParticle(fragment);
  }
}

void Particle::draw(const ViewTransform *view) const {
  // scale is the particle's width in world units, not a factor; drawParticleFrame divides it by
  // the set's reference width.
  double x = position.x, y = position.y, width = scale;
  float opacity = fade;
  if (view) {
    x = view->worldToScreenX(position.x);
    y = view->worldToScreenY(position.y);
    width = view->scaleLengthX(scale);
    // The view's camera visibility: a sub-level fading in during a change
    // must not show its particles at full strength.
    opacity *= view->getVisibility();
  }
  drawParticleFrame(imageSet, frame, additive, red, green, blue, alpha, x, y, angle, width, opacity);
}

void Particle::convertLevelPosition(const MultiLevel *multiLevel) {
  if (!multiLevel)
    return;
  position = multiLevel->convertPointFromPreviousLevel(position);
  scale = (float)multiLevel->convertLengthFromPreviousLevel(scale);
  // A velocity has size but no place, so each component converts as a length.
  velocity.x = multiLevel->convertLengthFromPreviousLevel(velocity.x);
  velocity.y = multiLevel->convertLengthFromPreviousLevel(velocity.y);
}

ParticleEngine::ParticleEngine(int count) : m_pool(this, count) {
  // The order fixes the indices that setImageSet takes: 1, 5 and 9 are single pictures, 13 to 16
  // the animations, 17 the paperclip, the rest empty. A set inserted before the end would shift
  // the later ones.
  addEmptyImageSet();
  addImageSet("particle1");
  for (int i = 0; i < 3; ++i)
    addEmptyImageSet();
  addImageSet("particle5");
  for (int i = 0; i < 3; ++i)
    addEmptyImageSet();
  addImageSet("particle5black");
  for (int i = 0; i < 3; ++i)
    addEmptyImageSet();

  struct Frames {
    const char *prefix;
    std::vector<const char *> suffixes;
  };
  const Frames animated[] = {
      {"clay_smooth_particle_", {"1", "3", "5", "7", "9", "11", "13", "14"}},
      {"cart_cell5_smoke_", {"01", "02", "03", "04", "05", "06", "07"}},
      {"small_particle6_", {"01", "02", "03", "04", "05", "06", "07", "07a", "08"}},
      {"small_particle4_", {"01", "02", "03", "04", "05"}},
  };
  for (const Frames &frames : animated) {
    ParticleImageSet *set = addImageSet(std::string(frames.prefix) + frames.suffixes[0]);
    for (size_t i = 1; i < frames.suffixes.size(); ++i)
      set->addImage(std::string(frames.prefix) + frames.suffixes[i]);
    set->setFadeOverLife(false);
  }
  addImageSet("paperclip_particle");
}

void ParticleEngine::addEmptyImageSet() { m_pool.imageSets().push_back(nullptr); }

ParticleImageSet *ParticleEngine::addImageSet(const std::string &name) {
  ParticleImageSet *set = new ParticleImageSet();
  set->addImage(name);
  // Appended even when the picture was not found, so later indices still hold.
  m_pool.imageSets().push_back(set);
  return set;
}

void ParticleEngine::addParticle(Particle *particle) { m_pool.add(particle); }

void ParticleEngine::update() { update(Timer::getInstance()->getClampedDeltaT()); }

void ParticleEngine::update(double dt) {
  m_pool.walk([dt](Particle &p) {
    p.update(dt);
    // Read after the update: a burst that took this record over as one of
    // its fragments reset it, so it is live again.
    return p.done;
  });
}

void ParticleEngine::draw(const ViewTransform *view) {
  KQuadComposer::Batch batch(m_composer);
  m_pool.forEachActive([view](Particle &p) { p.draw(view); });
}

// Works from the stored values, so it must run once per level change; a second run would convert
// them again.
void ParticleEngine::convertLevelPositions(const MultiLevel *multiLevel) {
  m_pool.forEachActive([multiLevel](Particle &p) { p.convertLevelPosition(multiLevel); });
}

void ParticleEngine::releaseAll() { m_pool.releaseAll(); }
