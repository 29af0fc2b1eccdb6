#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/water/WaterEffectsTestSupport.h"

#include <cmath>

#include "entity/water/AirBubbleEmitter.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/WaterAreaList.h"
#include "world/Level.h"

namespace {

using namespace watertest;

// A level of the given view type whose water fills (-1000, 0) to
// (1000, 1000), started.
class BubbleLevel : public Level {
public:
  explicit BubbleLevel(int viewType) {
    m_viewType = viewType;
    m_water = new WaterAreaList();
    WaterAreaList::of(this)->addArea(waterElement(-1000, 0, 1000, 1000), this);
    WaterAreaList::of(this)->startAreas();
    flatten(*WaterAreaList::of(this)->getArea(0));
  }
  AirBubbleParticles *bubbles() const { return WaterAreaList::of(this)->getArea(0)->getBubbleEngine(); }
};

// Records the bubbles it is asked for instead of making them.
class CountingEmitter : public AirBubbleEmitter {
public:
  void emitBubble(ElementEntity &, double area) override { areas.push_back(area); }
  std::vector<double> areas;
};

class AirBubblesTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    seedRandomNumbers(9);
    window.reset(new RecordingGameWindow());
    window->setCameraCount(1);
  }
  void TearDown() override {
    window.reset();
    WavePoolEngines::deleteInstance();
    EntityWorldFixture::TearDown();
  }
  // A swimmer at (0, y) in the level, its in-water state refreshed as in a
  // water level whatever the level's own view type.
  boost::shared_ptr<ElementEntity> swimmer(Level &level, double y) {
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    boost::shared_ptr<ElementEntity> e = placed(0, y, 40);
    e->setLevel(&level);
    e->update();
    return e;
  }

  std::unique_ptr<RecordingGameWindow> window;
};

TEST_F(AirBubblesTest, APaidBubbleIsClampedAndCostsItsShareOfTheArea) {
  struct Case {
    double entityArea;
    double bubbleArea;
  } cases[] = {{5000, 20}, {100000, 60}, {1000, 10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entityArea);
    ElementEntity e;
    e.setArea(c.entityArea);
    CountingEmitter emitter;
    emitter.setBudget(1.0);
    emitter.emitBurst(e);
    ASSERT_EQ(emitter.areas.size(), 1u);
    EXPECT_GE(emitter.areas[0], 0.5 * c.bubbleArea);
    EXPECT_LE(emitter.areas[0], 2.0 * c.bubbleArea);
    EXPECT_NEAR(emitter.getBudget(), 1.0 - c.bubbleArea / c.entityArea, 1e-12);
    // Nothing is paid from an empty budget.
    emitter.setBudget(0.0);
    emitter.emitBurst(e);
    EXPECT_EQ(emitter.areas.size(), 1u);
  }
}

// Each burst bubble costs 20 / 5000; a budget of 0.006 pays two, and the
// burst ends in the frame the budget went below 0.
TEST_F(AirBubblesTest, ABurstEndsWhenItsBudgetRunsOut) {
  ElementEntity e;
  e.setArea(5000);
  CountingEmitter emitter;
  emitter.setRates(0.004, 0.0, 0.01, 1000.0);
  emitter.setBudget(0.006);
  emitter.update(e);
  EXPECT_TRUE(emitter.isBursting());
  EXPECT_EQ(emitter.areas.size(), 1u);
  emitter.update(e);
  EXPECT_FALSE(emitter.isBursting());
  EXPECT_EQ(emitter.areas.size(), 2u);
  EXPECT_LT(emitter.getBudget(), 0.0);
  EXPECT_GE(emitter.getBurstTimer(), 0.3 * 0.01);
  EXPECT_LE(emitter.getBurstTimer(), 2.0 * 0.01);
}

TEST_F(AirBubblesTest, CopiesDrawTheirOwnTimers) {
  AirBubbleEmitter emitter;
  emitter.setRates(0.004, 0.02, 1.0, 0.7);
  emitter.setBoneName("mouth");
  AirBubbleEmitter copy(emitter);
  EXPECT_EQ(copy.getBoneName(), "mouth");
  EXPECT_FALSE(copy.isOffsetMode());
  EXPECT_LE(copy.getBurstTimer(), 2.0);
  EXPECT_LE(copy.getRegularTimer(), 0.91);
  EXPECT_NEAR(copy.getBudget(), std::max(0.0, 1.0 - copy.getBurstTimer()) * 0.02, 1e-12);
}

// The grow-in runs over the first 0.07 s and keeps its last value: 0.064 /
// 0.07 with the standard step.
TEST_F(AirBubblesTest, TheGrowInKeepsItsLastValue) {
  AirBubbleParticles engine(nullptr, 4);
  AirBubbleParticle *b = engine.takeParticle();
  b->lifetime = 5.0f;
  b->size = 10.0f;
  engine.addParticle(b);
  engine.update(0.016);
  EXPECT_NEAR(b->growIn, 0.016 / 0.07, 1e-5);
  for (int i = 0; i < 20; ++i)
    engine.update(0.016);
  EXPECT_NEAR(b->growIn, 0.064 / 0.07, 1e-5);
  EXPECT_NEAR(b->growIn, 0.91, 0.01);
  AirBubbleParticle *tiny = engine.takeParticle();
  tiny->lifetime = 5.0f;
  engine.addParticle(tiny);
  engine.update(0.001);
  EXPECT_EQ(tiny->growIn, 0.05f);
}

// A bubble held 0.2 x its size under the surface shows the two pop frames
// for just over 0.1 s each and ends.
TEST_F(AirBubblesTest, ABubblePopsAtTheSurfaceInTwoFrames) {
  BubbleLevel level(Level::VIEW_SIDE_WATER);
  AirBubbleParticles *engine = level.bubbles();
  ASSERT_NE(engine, nullptr);
  AirBubbleParticle *b = engine->takeParticle();
  b->position.set(0, 30);
  b->size = 10.0f;
  b->lifetime = 10.0f;
  b->setImageSet(AirBubbleParticles::IMAGES_DONUT);
  engine->addParticle(b);
  double t = 0.0, popped = -1.0, second = -1.0, ended = -1.0;
  while (t < 3.0 && ended < 0.0) {
    engine->update(0.016);
    t += 0.016;
    if (engine->getActiveCount() == 0) {
      ended = t;
      break;
    }
    if (b->state == AirBubbleParticle::STATE_POP_FIRST && popped < 0.0) {
      popped = t;
      EXPECT_EQ(b->imageSet, engine->getImageSet(AirBubbleParticles::IMAGES_POP_FIRST));
    }
    if (b->state == AirBubbleParticle::STATE_POP_SECOND && second < 0.0) {
      second = t;
      EXPECT_EQ(b->imageSet, engine->getImageSet(AirBubbleParticles::IMAGES_POP_SECOND));
    }
    if (b->state != AirBubbleParticle::STATE_RISING)
      EXPECT_NEAR(b->position.y, 0.2 * b->size, 1e-4);
    else
      EXPECT_GT(b->position.y, 0.2 * b->size);
  }
  ASSERT_GT(popped, 0.0);
  // Its timer starts in the frame it stops: six frames show it.
  EXPECT_GE(second - popped, 0.095);
  EXPECT_LT(second - popped, 0.13);
  EXPECT_GT(ended - second, 0.1);
  EXPECT_LT(ended - second, 0.13);
}

TEST_F(AirBubblesTest, AnEmitterBubblesOnlyInSideViewWaterNearACamera) {
  struct Case {
    int viewType;
    double y;
    Point2D camera;
    int bubbles;
  } cases[] = {
      {Level::VIEW_SIDE_WATER, 100, {0, 0}, 1},
      {Level::VIEW_SIDE_AIR, 100, {0, 0}, 0},
      {Level::VIEW_TOP_DOWN, 100, {0, 0}, 0},
      {Level::VIEW_SIDE_WATER, -100, {0, 0}, 0},   // out of the water
      {Level::VIEW_SIDE_WATER, 100, {20000, 0}, 0}, // far from the view
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.viewType) + " " + std::to_string(c.y));
    BubbleLevel level(c.viewType);
    window->getCamera(0)->setPosition(c.camera);
    boost::shared_ptr<ElementEntity> e = swimmer(level, c.y);
    EXPECT_EQ(e->isInWater(), c.y > 0);
    AirBubbleEmitter emitter;
    emitter.setOffset(0.1, 0.0);
    emitter.setLifetimeRange(3.0f, 3.5f);
    emitter.emitBubble(*e, 50.0);
    ASSERT_EQ(level.bubbles()->getActiveCount(), c.bubbles);
    if (c.bubbles == 0)
      continue;
    const AirBubbleParticle *b = level.bubbles()->getActiveParticles()[0];
    EXPECT_NEAR(b->size, 2.0 * std::sqrt(50.0 / 3.14159), 1e-4);
    EXPECT_EQ(b->imageSet, level.bubbles()->getImageSet(AirBubbleParticles::IMAGES_DONUT));
    EXPECT_GE(b->lifetime, 3.0f);
    EXPECT_LE(b->lifetime, 3.5f);
    // The offset is in natural widths, through the entity's own scale.
    const double x = e->getWorldMatrix().transformPoint(Point2D(0.1 * e->getNatWidth(), 0)).x;
    EXPECT_LE(std::fabs(b->position.x - x), 0.6 * b->size + 1e-6);
  }
}

// A full pool drops the bubble; so does a bone the skeleton lacks.
TEST_F(AirBubblesTest, NoBubbleFromAFullPoolOrAMissingBone) {
  BubbleLevel level(Level::VIEW_SIDE_WATER);
  boost::shared_ptr<ElementEntity> e = swimmer(level, 100);
  AirBubbleEmitter emitter;
  emitter.setBoneName("nosuchbone");
  emitter.emitBubble(*e, 50.0);
  EXPECT_EQ(level.bubbles()->getActiveCount(), 0);

  emitter.setOffset(0.0, 0.0);
  for (int i = 0; i < level.bubbles()->getCount(); ++i) {
    AirBubbleParticle *b = level.bubbles()->takeParticle();
    b->lifetime = 100.0f;
    level.bubbles()->addParticle(b);
  }
  const std::vector<AirBubbleParticle *> live = level.bubbles()->getActiveParticles();
  emitter.emitBubble(*e, 50.0);
  EXPECT_EQ(level.bubbles()->getActiveParticles(), live);
}

} // namespace
