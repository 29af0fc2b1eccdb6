#include "game/world/WorldTestSupport.h"
#include "game/entity/water/WaterEffectsTestSupport.h"

#include <cmath>

#include "entity/water/DriftLayer.h"
#include "entity/water/LightRays.h"

namespace {

using namespace watertest;

// Options with an 800 x 600 display: the widest window is 1400 units and the
// tallest 1200.
class WaterDriftAndRaysTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    seedRandomNumbers(3);
  }
  std::unique_ptr<WaterArea> makeArea(double x1, double y1, double x2, double y2) {
    elements.push_back(waterElement(x1, y1, x2, y2));
    return std::unique_ptr<WaterArea>(new WaterArea(*elements.back(), nullptr));
  }
  // A change of the detail setting sets every detail flag.
  static void setDetail(bool on) {
    Options::getInstance()->setHighDetail(!on);
    Options::getInstance()->setHighDetail(on);
  }
  std::vector<boost::shared_ptr<ElementWater>> elements;
};

TEST_F(WaterDriftAndRaysTest, RayCountsFollowTheSpacingAndTheDetailSetting) {
  std::unique_ptr<WaterArea> area = makeArea(0, 100, 600, 1100);
  struct Case {
    bool detail;
    double spacing;
    int count;
    float alphaScale;
  } cases[] = {{true, 30, 20, 1.0f}, {true, 150, 4, 1.0f}, {false, 30, 5, 2.0f},
               {false, 150, 1, 2.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.detail) + " " + std::to_string(c.spacing));
    setDetail(c.detail);
    LightRays rays(nullptr, area.get(), c.spacing, 0.5, 1.0, 0.025, 1.0, 5.0, 100.0);
    EXPECT_EQ(rays.getCount(), c.count);
    EXPECT_EQ(rays.getAlphaScale(), c.alphaScale);
    EXPECT_EQ((int)rays.getIdle().size(), c.count);
    // The first update shows them all.
    rays.update(Point2D(300, 400), 100, false, 0.016);
    EXPECT_EQ((int)rays.getActive().size(), c.count);
  }
}

TEST_F(WaterDriftAndRaysTest, ARayFadesInAndOutOverItsLife) {
  LightRay ray(nullptr, nullptr);
  ray.intensity = 0.8f;
  ray.lifetime = 2.0f;
  struct Case {
    float age;
    float opacity;
    bool finished;
  } cases[] = {{0.25f, 0.5f, false}, {1.0f, 1.0f, false}, {1.9f, 0.2f, false}, {2.01f, 0.0f, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.age);
    ray.age = c.age;
    ray.finished = false;
    ray.update(Point2D(), Point2D(0, -2000), Point2D(-500, -500), Point2D(500, 500), 0.0);
    EXPECT_EQ(ray.finished, c.finished);
    if (!c.finished) {
      EXPECT_NEAR(ray.opacity, c.opacity * 0.8f, 1e-5);
    }
  }
}

// A shaft drifting out on the right comes back as far inside the left edge;
// it leans away from the sun above.
TEST_F(WaterDriftAndRaysTest, ARayWrapsAcrossTheWindowAndLeansAwayFromTheSun) {
  LightRay ray(nullptr, nullptr);
  ray.lifetime = 10.0f;
  ray.position.set(299, 50);
  ray.velocity.set(100, 0);
  ray.parallaxX = 1.0;
  ray.update(Point2D(), Point2D(0, -1000), Point2D(-300, -500), Point2D(300, 500), 0.05);
  EXPECT_NEAR(ray.position.x, -300 + 4, 0.5);
  // Left of the sun it leans to the left, turned clockwise from straight down.
  EXPECT_LT(ray.angle, -10.0f);
  ray.position.set(0, 50);
  ray.velocity.set(0, 0);
  ray.update(Point2D(), Point2D(0, -1000), Point2D(-300, -500), Point2D(300, 500), 0.0);
  EXPECT_NEAR(ray.angle, 0.0f, 1e-4);

  // A camera move shifts a ray with parallax 0.5 by half of it.
  ray.parallaxX = 0.5;
  ray.lastReference.set(0, 0);
  ray.update(Point2D(100, 0), Point2D(0, -1000), Point2D(-300, -500), Point2D(300, 500), 0.0);
  EXPECT_NEAR(ray.position.x, -50, 1e-9);
}

// With the camera left of the area the window starts at the area's left
// edge and keeps its full width; the rays hang 5 units under the line.
TEST_F(WaterDriftAndRaysTest, TheRayWindowSlidesIntoTheArea) {
  std::unique_ptr<WaterArea> area = makeArea(0, 100, 20000, 3000);
  ASSERT_DOUBLE_EQ(area->getWindowWidth(), 1400);
  LightRays rays(nullptr, area.get(), 30, 0.5, 1.0, 0.025, 1.0, 5.0, 100.0);
  const Point2D camera(-5000, 400);
  rays.update(camera, 100, true, 0.016);
  ASSERT_FALSE(rays.getActive().empty());
  double lowest = 1e9, highest = -1e9;
  for (const LightRay *ray : rays.getActive()) {
    lowest = std::min(lowest, ray->position.x + camera.x);
    highest = std::max(highest, ray->position.x + camera.x);
    EXPECT_NEAR(ray->position.y + camera.y, 105, 1e-9);
    EXPECT_GE(ray->age, 0.0f);
  }
  EXPECT_GE(lowest, 0.0);
  EXPECT_LE(highest, 1400.0);
  EXPECT_GT(highest - lowest, 1000.0);
}

TEST_F(WaterDriftAndRaysTest, DriftMotesAreAThirdAndLargerWithDetailOff) {
  std::unique_ptr<WaterArea> area = makeArea(0, 100, 600, 700);
  setDetail(true);
  DriftLayer full(nullptr, area.get(), 150, 0.5, 0.5, 0.15f, 2.0f, 0, 100);
  EXPECT_EQ(full.getCount(), 16);
  EXPECT_EQ(full.getSizeFactor(), 2.0f);
  setDetail(false);
  DriftLayer reduced(nullptr, area.get(), 150, 0.5, 0.5, 0.15f, 2.0f, 0, 100);
  EXPECT_EQ(reduced.getCount(), 6);
  EXPECT_EQ(reduced.getSizeFactor(), 3.0f);
}

// Hidden above the surface line, fading in over the fade depth, fading in
// over their first second of life.
TEST_F(WaterDriftAndRaysTest, MotesShowByDepthAndAge) {
  std::unique_ptr<WaterArea> area = makeArea(0, 0, 20000, 20000);
  DriftLayer layer(nullptr, area.get(), 100, 1, 1, 0.25f, 1.0f, 20, 100);
  const Point2D centre(10000, 10000);
  layer.update(centre, 10000, true, 0.0);
  ASSERT_EQ(layer.getActiveCount(), layer.getCount());
  int above = 0, deep = 0;
  for (const DriftParticle *mote : layer.getActive()) {
    const double depth = mote->position.y + centre.y - 10020;
    float a = 1.0f;
    if (mote->age < 1.0f)
      a = mote->age;
    else if (mote->age > mote->life - 1.0f)
      a = std::max(0.0f, mote->life - mote->age);
    if (depth <= 0) {
      EXPECT_EQ(mote->alpha, 0.0f);
      ++above;
    } else if (depth >= 100) {
      EXPECT_NEAR(mote->alpha, a * mote->alphaScale, 1e-5);
      ++deep;
    }
    EXPECT_GE(mote->age, 0.0f);
    EXPECT_LE(mote->age, mote->life);
  }
  EXPECT_GT(above, 0);
  EXPECT_GT(deep, 0);
}

TEST_F(WaterDriftAndRaysTest, MotesStayInsideANarrowArea) {
  std::unique_ptr<WaterArea> area = makeArea(0, 100, 600, 2000);
  DriftLayer layer(nullptr, area.get(), 50, 1, 1, 0.25f, 1.0f, 20, 100);
  Point2D centre(300, 600);
  for (int i = 0; i < 50; ++i) {
    layer.update(centre, 100, i == 0, 0.016);
    for (const DriftParticle *mote : layer.getActive()) {
      EXPECT_GE(mote->position.x + centre.x, 0.0);
      EXPECT_LE(mote->position.x + centre.x, 600.0);
    }
    centre.x += 7;
  }
}

// A jump of the view moves every mote against it by its own parallax and
// wraps it into the region around the new centre.
TEST_F(WaterDriftAndRaysTest, MotesSlideAgainstAJumpByTheirParallax) {
  std::unique_ptr<WaterArea> area = makeArea(0, 0, 20000, 20000);
  DriftLayer layer(nullptr, area.get(), 100, 2, 2, 0.25f, 1.0f, 20, 100);
  const Point2D first(10000, 10000), jump(450, -300);
  layer.update(first, 10000, true, 0.0);
  std::vector<Point2D> before;
  std::vector<double> parallax;
  for (const DriftParticle *mote : layer.getActive()) {
    before.push_back(mote->position);
    parallax.push_back(mote->parallaxX);
  }
  layer.update(Point2D(first.x + jump.x, first.y + jump.y), 10000, false, 0.0);
  ASSERT_EQ(layer.getActive().size(), before.size());
  int wrapped = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const DriftParticle *mote = layer.getActive()[i];
    EXPECT_GE(parallax[i], 1.0);
    EXPECT_LE(parallax[i], 2.0);
    double x = before[i].x - parallax[i] * jump.x, y = before[i].y - parallax[i] * jump.y;
    if (x < -700) {
      x += 1400;
      ++wrapped;
    }
    if (y > 600)
      y -= 1200;
    EXPECT_NEAR(mote->position.x, x, 1e-9);
    EXPECT_NEAR(mote->position.y, y, 1e-9);
  }
  EXPECT_GT(wrapped, 0);
}

} // namespace
