#pragma once

// A water area of its own for the effect tests: no level and no play screen,
// so its window is the design display's; its columns lie flat on the still
// line, so the wave line is the still line.

#include <gtest/gtest.h>

#include <memory>

#include <boost/make_shared.hpp>

#include "data/RandomNumbers.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WavePoolEngines.h"
#include "shell/Timer.h"
#include "world/ElementWater.h"

namespace watertest {

inline boost::shared_ptr<ElementWater> waterElement(double x1, double y1, double x2, double y2) {
  boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
  w->setPosition(Point2D((x1 + x2) / 2, (y1 + y2) / 2));
  w->setCorner1At(Point2D(x1, y1));
  w->setCorner2At(Point2D(x2, y2));
  return w;
}

inline void flatten(WaterArea &area) {
  for (WaterSpring &s : area.getSprings())
    s = WaterSpring();
  for (WaveGenerator &g : area.getGenerators())
    g = WaveGenerator();
}

// An area from x 0 to 4000 with its still line at y 100, started.
class WaterEffectsFixture : public ::testing::Test {
protected:
  void SetUp() override {
    seedRandomNumbers(11);
    g_stepTime = 0.016;
    element = waterElement(0, 100, 4000, 1100);
    area.reset(new WaterArea(*element, nullptr));
    area->scrollWindow(2000);
    flatten(*area);
    area->start();
  }
  void TearDown() override {
    area.reset();
    WavePoolEngines::deleteInstance();
  }

  boost::shared_ptr<ElementWater> element;
  std::unique_ptr<WaterArea> area;
};

} // namespace watertest
