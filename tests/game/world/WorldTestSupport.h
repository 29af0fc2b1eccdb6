#pragma once

// An element engine with one layer over real Box2D worlds, a known step and
// an 800 by 600 active screen, with the settings in a scratch user folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "core/Options.h"
#include "world/Camera.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "entity/CombineEffects.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "StandInEntity.h"

class EngineFixture : public ::testing::Test {
protected:
  void SetUp() override {
    useScratchUserFolder();
    Options::getInstance()->setActiveWidth(800);
    Options::getInstance()->setActiveHeight(600);
    g_stepTime = 0.016;
    engine = new ElementEngine(nullptr);
    engine->addLayer();
  }
  void TearDown() override {
    delete engine;
    Options::deleteInstance();
    Cheats::deleteInstance();
    CombineEffects::deleteInstance();
  }

  // The user folder is fixed at its first use, so the whole program shares
  // one scratch folder, removed at exit.
  static void useScratchUserFolder() {
    static std::string dir;
    if (!dir.empty())
      return;
    char pattern[] = "/tmp/world_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
  }

  boost::shared_ptr<StandInEntity> place(const std::string &name, double x, double y,
                                         double radius = 10.0, double mouthRadius = 0.0) {
    boost::shared_ptr<StandInEntity> entity =
        boost::make_shared<StandInEntity>(name, radius, &log, mouthRadius);
    entity->setPosition(Point2D(x, y));
    return entity;
  }
  void add(const boost::shared_ptr<Element> &element, int layer = 0) {
    ASSERT_TRUE(engine->addElement(element, layer, false));
  }
  // Steps without views.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine->update(nullptr, 0);
  }
  int countLog(const std::string &entry) const {
    int n = 0;
    for (const std::string &line : log)
      n += line == entry ? 1 : 0;
    return n;
  }

  ElementEngine *engine = nullptr;
  std::vector<std::string> log;
};
