/*
 * Checks the particle engine from its picture table through its pool to the pixels it draws. A
 * record is taken with takeParticle(), filled in by the caller and handed back with addParticle(),
 * which puts it at the end of the active list; update() walks that list, moves and ages the
 * particles, and returns ended ones to the free list. The hardest case is a burst, which takes
 * records from the same pool while that walk is under way. The drawing tests render to a small
 * target and read the pixels back.
 */
#include "game/entity/looks/ParticleTestSupport.h"

#include <cmath>
#include <memory>

#include "atlas/NamedCell.h"
#include "entity/looks/ParticleEngine.h"
#include "graphics/ViewTransform.h"

namespace {

using namespace particletest;

class ParticleEngineTest : public EffectsFixture {
protected:
  // A particle that lives for a second, at x along the axis.
  Particle *spawn(ParticleEngine &engine, double x, float lifetime = 1.0f) {
    Particle *p = engine.takeParticle();
    EXPECT_NE(p, nullptr);
    // EXPECT_NE records a failure but does not leave the function, so null has to be caught before
    // the record is written to.
    if (!p)
      return nullptr;
    p->setImageSet(1);
    p->position = Point2D(x, 0.0);
    // Taking a record does not reset its position or velocity, so a reused one would otherwise
    // start with the values of its last life.
    p->velocity = Point2D(0.0, 0.0);
    p->lifetime = lifetime;
    engine.addParticle(p);
    return p;
  }
};

TEST_F(ParticleEngineTest, ImageSetTableHoldsTheBuiltInAnimations) {
  ParticleEngine engine(1);
  struct Row {
    int index;
    int frames;
    bool fadeOverLife;
    const char *first;
    float referenceWidth;
  };
  const Row rows[] = {{1, 1, true, "particle1", 8},
                      {5, 1, true, "particle5", 8},
                      {9, 1, true, "particle5black", 8},
                      {13, 8, false, "clay_smooth_particle_1", 16},
                      {14, 7, false, "cart_cell5_smoke_01", 8},
                      {15, 9, false, "small_particle6_01", 8},
                      {16, 5, false, "small_particle4_01", 8},
                      {17, 1, true, "paperclip_particle", 8}};
  ASSERT_EQ(engine.getImageSetCount(), 18);
  ImageMaps *maps = ImageMaps::getInstance();
  int filled = 0;
  // Valid indices run from 0 to 17, and counting the filled entries also catches a set stored at
  // an index missing from the rows above.
  for (int i = 0; i < engine.getImageSetCount(); ++i)
    filled += engine.getImageSet(i) != nullptr;
  EXPECT_EQ(filled, 8) << "every other entry is empty";
  for (const Row &row : rows) {
    SCOPED_TRACE(row.index);
    const ParticleImageSet *set = engine.getImageSet(row.index);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getCount(), row.frames);
    EXPECT_EQ(set->getFadeOverLife(), row.fadeOverLife);
    EXPECT_EQ(set->getFrame(0), maps->getNamedCell(row.first));
    // The width of the last picture added: the clay set ends on a wide one.
    EXPECT_FLOAT_EQ(set->getReferenceWidth(), row.referenceWidth);
  }
  // This set has an extra picture between 07 and 08, so index 7 is 07a and the set comes to nine
  // frames.
  EXPECT_EQ(engine.getImageSet(15)->getFrame(7), maps->getNamedCell("small_particle6_07a"));
  EXPECT_EQ(engine.getImageSet(-1), nullptr);
  EXPECT_EQ(engine.getImageSet(18), nullptr);
}

TEST_F(ParticleEngineTest, AddImageSkipsUnknownPicturesAndFramesPastTwenty) {
  struct Row {
    const char *what;
    std::vector<std::string> names;
    int frames;
    float referenceWidth;
  };
  std::vector<std::string> twentyOne(21, "particle1");
  // The last name is the only wide one: had it been accepted as a twenty-first frame, the
  // reference width would have become 16 instead of staying at 8.
  twentyOne.back() = "clay_smooth_particle_14";
  const Row rows[] = {
      {"unknown between known", {"particle1", "no_such_picture", "particle5"}, 2, 8},
      {"unknown last keeps the width", {"clay_smooth_particle_14", "no_such_picture"}, 1, 16},
      {"only unknown", {"no_such_picture"}, 0, 0},
      {"twenty-first dropped", twentyOne, 20, 8},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    ParticleImageSet set;
    for (const std::string &name : row.names)
      set.addImage(name);
    EXPECT_EQ(set.getCount(), row.frames);
    EXPECT_FLOAT_EQ(set.getReferenceWidth(), row.referenceWidth);
    for (int i = 0; i < set.getCount(); ++i)
      EXPECT_NE(set.getFrame(i), nullptr) << i;
    // One past the last frame gives null, and this holds for the full set of twenty as well.
    EXPECT_EQ(set.getFrame(set.getCount()), nullptr);
  }
}

// Free records go out most recently freed first; with none free the oldest
// active particle is taken over; with every record held, nothing.
TEST_F(ParticleEngineTest, FullPoolTakesTheOldest) {
  ParticleEngine engine(3);
  Particle *a = spawn(engine, 1), *b = spawn(engine, 2), *c = spawn(engine, 3);
  EXPECT_EQ(engine.getActiveCount(), 3);
  EXPECT_EQ(engine.getFreeCount(), 0);

  Particle *taken = engine.takeParticle();
  EXPECT_EQ(taken, a) << "the oldest";
  // A taken record is in neither list until it is added again, so the active count drops although
  // nothing has ended.
  EXPECT_EQ(engine.getActiveCount(), 2);
  engine.addParticle(taken);
  EXPECT_EQ(engine.getActiveParticles(), (std::vector<const Particle *>{b, c, a}));
  EXPECT_EQ(engine.takeParticle(), b) << "now the oldest";
  // Taking b over reset its lifetime to 0, and with that it would end in the update below along
  // with c and a.
  b->lifetime = 1.0f;
  engine.addParticle(b);

  // c and a end; a, freed last, goes out first.
  c->lifetime = 0.0f;
  a->lifetime = 0.0f;
  // The active order is now c, a, b, so the walk frees c first and a second.
  engine.update(0.01);
  EXPECT_EQ(engine.getActiveParticles(), (std::vector<const Particle *>{b}));
  EXPECT_EQ(engine.takeParticle(), a);
  EXPECT_EQ(engine.takeParticle(), c);
  // The free list is empty again, so this takes b out of the active list, and the next call finds
  // both lists empty.
  EXPECT_EQ(engine.takeParticle(), b);
  EXPECT_EQ(engine.takeParticle(), nullptr) << "every record held";
  for (Particle *p : {a, b, c})
    engine.addParticle(p);
  EXPECT_EQ(engine.getActiveCount(), 3);
}

TEST_F(ParticleEngineTest, TakenParticleStartsFromTheResetState) {
  ParticleEngine engine(1);
  // With a pool of one, the second take has to recycle this same record while it is still active,
  // so the values written below show what the reset covers.
  Particle *p = spawn(engine, 0);
  p->frame = 3;
  p->position = Point2D(5, 6);
  p->velocity = Point2D(7, 8);
  p->red = p->green = p->blue = p->alpha = p->fade = 0.5f;
  p->scale = p->scaleSpeed = p->angle = p->angularSpeed = p->age = 9.0f;
  p->burst = p->fadeIn = p->additive = p->done = true;
  p->burstTimer = 4.0f;
  p->fadeInTime = 2.0;
  Particle *again = engine.takeParticle();
  ASSERT_EQ(again, p);
  EXPECT_EQ(again->imageSet, nullptr);
  EXPECT_EQ(again->frame, 0);
  for (float v : {again->red, again->green, again->blue, again->alpha, again->fade, again->scale})
    EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(again->angle, 1.0f) << "one degree";
  for (float v : {again->scaleSpeed, again->angularSpeed, again->age, again->lifetime})
    EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(again->burst || again->fadeIn || again->additive || again->done);
  EXPECT_EQ(again->fadeInTime, 0.0);
  // The caller sets these.
  EXPECT_EQ(again->position.x, 5.0);
  EXPECT_EQ(again->velocity.y, 8.0);
  EXPECT_EQ(again->burstTimer, 4.0f);
  engine.addParticle(again);
}

TEST_F(ParticleEngineTest, ParticleUpdateSteps) {
  struct Row {
    const char *what;
    int imageSet;
    float lifetime, age, angle, angularSpeed;
    bool fadeIn;
    double dt;
    bool done;
    int frame;
    float fade, angleAfter;
  };
  // The angle is kept within a half turn either way: 179 + 12 * 0.25 = 182 becomes -178. A frame
  // comes from the share of life used, so age 0.5 of 1 in a set of eight gives frame 4, and age 1
  // is held at frame 7. A fade-in gives age over fade-in time, 0.25 / 0.5 = 0.5; after it the
  // set's own fade takes over, 1 - 0.75 = 0.25.
  const Row rows[] = {
      {"lifetime 0 ends in its first update", 1, 0.0f, 0.0f, 0, 0, false, 0.01, true, 0, 1.0f, 0},
      {"age equal to lifetime lives on", 1, 0.5f, 0.25f, 0, 0, false, 0.25, false, 0, 0.0f, 0},
      {"angle wraps up", 1, 1.0f, 0.0f, 179, 12, false, 0.25, false, 0, 0.75f, -178},
      {"angle wraps down", 1, 1.0f, 0.0f, -179, -12, false, 0.25, false, 0, 0.75f, 178},
      {"fade-in half way", 1, 1.0f, 0.0f, 0, 0, true, 0.25, false, 0, 0.5f, 0},
      {"past the fade-in the set's fade", 1, 1.0f, 0.5f, 0, 0, true, 0.25, false, 0, 0.25f, 0},
      {"set without fade", 13, 1.0f, 0.25f, 0, 0, false, 0.25, false, 4, 1.0f, 0},
      {"last frame at the end", 13, 1.0f, 0.75f, 0, 0, false, 0.25, false, 7, 1.0f, 0},
      {"ended on a set of frames", 13, 1.0f, 1.0f, 0, 0, false, 0.25, true, 7, 1.0f, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    ParticleEngine engine(1);
    Particle *p = engine.takeParticle();
    p->setImageSet(row.imageSet);
    p->lifetime = row.lifetime;
    p->age = row.age;
    p->angle = row.angle;
    p->angularSpeed = row.angularSpeed;
    p->fadeIn = row.fadeIn;
    p->fadeInTime = 0.5;
    p->position = Point2D(10, 20);
    p->velocity = Point2D(4, -8);
    p->scale = 2.0f;
    p->scaleSpeed = 4.0f;
    engine.addParticle(p);
    engine.update(row.dt);
    // The record stays in the engine's pool after its particle has ended, so it can still be read
    // through p.
    EXPECT_EQ(p->done, row.done);
    EXPECT_EQ(engine.getActiveCount(), row.done ? 0 : 1);
    EXPECT_EQ(p->frame, row.frame);
    if (row.done)
      continue;
    EXPECT_NEAR(p->fade, row.fade, 1e-6);
    EXPECT_NEAR(p->angle, row.angleAfter, 1e-4);
    EXPECT_NEAR(p->position.x, 10 + 4 * row.dt, 1e-9);
    EXPECT_NEAR(p->position.y, 20 - 8 * row.dt, 1e-9);
    EXPECT_NEAR(p->scale, 2 + 4 * row.dt, 1e-6);
  }
}

TEST_F(ParticleEngineTest, UpdateAdvancesByTheClampedFrameTime) {
  struct Row {
    // The frame time is held between 1 ms and 40 ms: a frame of 100 ms ages the particle by 0.04
    // s, and one of 0 ms still by 0.001 s.
    uint32_t frameMs;
    float age;
  } rows[] = {{20, 0.02f}, {100, 0.04f}, {0, 0.001f}};
  for (const Row &row : rows) {
    ParticleEngine engine(1);
    Particle *p = spawn(engine, 0);
    nextFrameLasts(row.frameMs);
    engine.update();
    EXPECT_NEAR(p->age, row.age, 1e-6) << row.frameMs;
  }
  // The clock is a singleton, so it is dropped here to keep its time from carrying over into later
  // tests.
  Timer::deleteInstance();
}

TEST_F(ParticleEngineTest, BurstMakesFiveFragmentsInTheSameUpdate) {
  ParticleEngine engine(10);
  Particle *p = engine.takeParticle();
  p->setImageSet(5);
  p->position = Point2D(100, 50);
  p->lifetime = 2.0f;
  p->red = 0.25f;
  p->green = 0.75f;
  p->blue = 0.5f;
  p->alpha = 0.8f;
  p->scale = 10.0f;
  p->scaleSpeed = 3.0f;
  p->angle = 30.0f;
  p->angularSpeed = 5.0f;
  p->additive = true;
  p->burst = true;
  // The timer is shorter than the step of 0.02 s, so it runs out in the first update, long before
  // the lifetime of 2 s.
  p->burstTimer = 0.01f;
  engine.addParticle(p);
  const double dt = 0.02;
  engine.update(dt);

  std::vector<const Particle *> fragments = engine.getActiveParticles();
  ASSERT_EQ(fragments.size(), 5u);
  double base = 0.0;
  for (size_t i = 0; i < fragments.size(); ++i) {
    const Particle &f = *fragments[i];
    SCOPED_TRACE(i);
    EXPECT_NE(&f, p) << "the burst particle itself ended";
    EXPECT_EQ(f.imageSet, engine.getImageSet(5));
    EXPECT_FLOAT_EQ(f.lifetime, 0.1f);
    EXPECT_FLOAT_EQ(f.age, (float)dt) << "reached in the same walk";
    EXPECT_NEAR(f.alpha, 0.8f * 0.7f, 1e-6);
    EXPECT_TRUE(f.additive);
    EXPECT_FALSE(f.burst || f.fadeIn);
    // One brightening for all three, clamped at 1.
    const float k = f.red / 0.25f;
    EXPECT_GE(k, 1.0f - 1e-5f);
    EXPECT_LE(k, 2.0f + 1e-5f);
    EXPECT_NEAR(f.green, std::min(1.0f, 0.75f * k), 1e-5);
    EXPECT_NEAR(f.blue, std::min(1.0f, 0.5f * k), 1e-5);
    // Its scale had grown in this update before it burst.
    EXPECT_NEAR(f.scale, (10.0 + 3.0 * dt) * 0.6 + 3.0 * dt, 1e-5);
    const double speed = std::hypot(f.velocity.x, f.velocity.y);
    EXPECT_GE(speed, 150.0 - 1e-6);
    EXPECT_LE(speed, 300.0 + 1e-6);
    EXPECT_NEAR(f.position.x, 100.0 + f.velocity.x * dt, 1e-6);
    EXPECT_NEAR(f.position.y, 50.0 + f.velocity.y * dt, 1e-6);
    // Directions 72 degrees apart, each within 28.8 of its place.
    double direction = std::atan2(-f.velocity.y, f.velocity.x) * 180.0 / M_PI;
    if (i == 0)
      base = direction;
    // The first fragment serves as the reference but may itself be 28.8 degrees off its place, so
    // two fragments can differ by twice that, 57.6. The next line wraps the difference into -180
    // to 180, so that 350 counts as -10.
    double off = direction - base - 72.0 * (double)i;
    off -= 360.0 * std::floor((off + 180.0) / 360.0);
    EXPECT_LE(std::fabs(off), 57.6 + 1e-6);
  }
  // Five of the ten records hold fragments; the burst particle's own record is back among the free
  // ones.
  EXPECT_EQ(engine.getFreeCount(), 5);
}

// A burst takes its fragments while the update walks the active list; with
// a full pool that recycles the particle being updated, the ones already
// visited and the ones not yet visited. Afterwards the lists must be whole,
// every live particle updated exactly once, and every fragment made from the
// burst particle as it was.
TEST_F(ParticleEngineTest, FullPoolBurstKeepsTheWalkValid) {
  struct Row {
    const char *what;
    // The first number is the pool size, the second how many particles are active before the
    // update; the list holds positions in the active order, 0 being the oldest.
    int count, spawned;
    std::vector<int> bursting;
  };
  const Row rows[] = {
      {"the only particle", 1, 1, {0}},
      {"oldest of two", 2, 2, {0}},
      {"newest of two", 2, 2, {1}},
      {"middle of three", 3, 3, {1}},
      {"all of four", 4, 4, {0, 1, 2, 3}},
      {"first and last of six", 6, 6, {0, 5}},
      {"last of six", 6, 6, {5}},
      {"two free records", 10, 8, {0, 7}},
      {"room for every fragment", 10, 2, {1}},
      {"every other of ten", 10, 10, {0, 2, 4, 6, 8}},
  };
  const double dt = 0.02;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    ParticleEngine engine(row.count);
    for (int i = 0; i < row.spawned; ++i) {
      // The lifetime of 5 s tells plain particles from fragments, which live 0.1 s. Scale and
      // alpha differ from those of the bursting particles, so a fragment copied from the wrong
      // record, or from one already reset, shows up below.
      Particle *p = spawn(engine, i, 5.0f);
      p->alpha = 0.5f;
      p->scale = 20.0f;
    }
    std::vector<const Particle *> before = engine.getActiveParticles();
    for (int i : row.bursting) {
      Particle *p = const_cast<Particle *>(before[(size_t)i]);
      p->burst = true;
      p->burstTimer = 0.0f;
      p->scale = 40.0f;
      p->alpha = 1.0f;
    }
    engine.update(dt);

    std::vector<const Particle *> after = engine.getActiveParticles();
    EXPECT_EQ((int)after.size(), engine.getActiveCount());
    // A record lost from both lists, or held in both, would break this sum.
    EXPECT_EQ(engine.getActiveCount() + engine.getFreeCount(), row.count);
    int fragments = 0;
    for (const Particle *p : after) {
      EXPECT_FALSE(p->done);
      EXPECT_FLOAT_EQ(p->age, (float)dt) << "updated once";
      if (p->lifetime < 1.0f) {
        ++fragments;
        EXPECT_FLOAT_EQ(p->lifetime, 0.1f);
        EXPECT_NEAR(p->scale, 40.0f * 0.6f, 1e-5) << "a fragment of the burst particle";
        EXPECT_NEAR(p->alpha, 0.7f, 1e-6);
      } else {
        EXPECT_FLOAT_EQ(p->scale, 20.0f) << "a plain particle";
      }
    }
    // Nothing after the last burst can take its fragments over.
    EXPECT_GE(fragments, std::min(row.count, 5));
  }
}

TEST_F(ParticleEngineTest, ReleaseAllFreesEveryRecord) {
  ParticleEngine engine(4);
  // Three of the four records are active, so the count of four below includes one that was free
  // all along.
  Particle *a = spawn(engine, 0), *b = spawn(engine, 1), *c = spawn(engine, 2);
  engine.releaseAll();
  EXPECT_EQ(engine.getActiveCount(), 0);
  EXPECT_EQ(engine.getFreeCount(), 4);
  // Taken from the back of the active list, so the oldest is freed last
  // and handed out first.
  EXPECT_EQ(engine.takeParticle(), a);
  EXPECT_EQ(engine.takeParticle(), b);
  EXPECT_EQ(engine.takeParticle(), c);
}

// Through a view level units become pixels: a particle at (10, 20), 4
// units wide, in a view showing level (0, 0)..(32, 32) on 64 x 64 pixels
// covers 8 pixels around (20, 40). Without a view it is drawn as given.
TEST_F(ParticleEngineTest, DrawsThroughTheViewAtItsWidth) {
  ASSERT_NE(loadEffects(), nullptr);
  struct Row {
    bool withView;
    // The edges are inclusive: 8 pixels centred on 20 run from 16 to 23. Scale is the width in
    // units and not a factor on the picture, so 4 gives 4 pixels without a view although the
    // picture is 8 wide.
    Box box;
  } rows[] = {{true, {16, 36, 23, 43}}, {false, {8, 18, 11, 21}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.withView);
    ParticleEngine engine(1);
    Particle *p = engine.takeParticle();
    p->setImageSet(17);
    p->position = Point2D(10, 20);
    p->scale = 4.0f;
    // A taken record starts at one degree, which would tilt the square and blur the edges being
    // measured.
    p->angle = 0.0f;
    p->lifetime = 1.0f;
    engine.addParticle(p);
    ViewTransform view;
    view.set(0, 0, 32, 32, 0, 0, 64, 64);
    expectBox(drawnBox(64, 64, [&] { engine.draw(row.withView ? &view : nullptr); }), row.box);
  }
}

// A view fading out with its camera fades its particles: a white particle
// over black through a view at half visibility comes out half grey.
TEST_F(ParticleEngineTest, DrawsAtTheViewsVisibility) {
  ASSERT_NE(loadEffects(), nullptr);
  ParticleEngine engine(1);
  Particle *p = engine.takeParticle();
  p->setImageSet(1);
  p->position = Point2D(16, 16);
  p->scale = 8.0f;
  p->angle = 0.0f;
  p->lifetime = 1.0f;
  engine.addParticle(p);
  ViewTransform view;
  view.set(0, 0, 32, 32, 0, 0, 32, 32);
  // The visibility is held both as a double and as a float, and the two are set to agree.
  view.visibility = 0.5;
  view.visibilityF = 0.5f;
  // The background is opaque black and the view maps one unit to one pixel, so the centre pixel
  // shows the particle's brightness alone, 255 * 0.5, about 128.
  KGraphicSDL *t = target(32, 32, argb(255, 0, 0, 0));
  engine.draw(&view);
  t->endRenderToTarget();
  Pixels px = read(t);
  EXPECT_NEAR(redOf(px.at(16, 16)), 128, 2);
}

// The blend mode belongs to the shared picture: after an additive particle
// the next user of the picture must draw with normal blending.
TEST_F(ParticleEngineTest, AdditiveParticleLeavesThePictureAlphaBlended) {
  ImageMap *map = loadEffects();
  ASSERT_NE(map, nullptr);
  ParticleEngine engine(1);
  Particle *p = engine.takeParticle();
  p->setImageSet(1);
  p->position = Point2D(8, 8);
  p->scale = 8.0f;
  p->angle = 0.0f;
  p->lifetime = 1.0f;
  p->additive = true;
  engine.addParticle(p);
  KGraphicSDL *t = target(64, 32, argb(255, 100, 100, 100));
  engine.draw(nullptr);
  ImageMaps::getInstance()->getNamedCell("particle1")->select();
  // With the tint back at plain white, the blend mode is what the particle could still have left
  // behind on the picture.
  map->setColour(1, 1, 1, 1);
  map->drawCentred(40, 8, 0, 1, 0.5f);
  t->endRenderToTarget();
  Pixels px = read(t);
  EXPECT_EQ(redOf(px.at(8, 8)), 255) << "the particle itself adds";
  // Normal blending gives 0.5 * 255 + 0.5 * 100 = 177.5, whereas adding would give about 228, well
  // outside the tolerance.
  EXPECT_NEAR(redOf(px.at(40, 8)), 178, 2) << "half white over grey, not added";
}

} // namespace
