#pragma once

// A demo multi-level of one level, loaded through the game's readers from the
// tree the test set up, with what it placed and a second of its creatures'
// life.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "entity/ElementEntity.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

struct LoadedDemoLevel {
  std::unique_ptr<MultiLevel> multi{new MultiLevel(nullptr)};
  Level *level = nullptr;
  std::vector<boost::shared_ptr<ElementEntity>> entities;
  std::multiset<std::string> names;

  // Loads the multi-level; level stays null unless it holds exactly one.
  explicit LoadedDemoLevel(const std::string &name) {
    multi->load(name);
    EXPECT_EQ(multi->getNumLevels(), 1) << name;
    if (multi->getNumLevels() != 1)
      return;
    level = multi->getLevel(0);
    EXPECT_FALSE(level->getGooStarts().empty()) << name;
    level->getElementEngine()->collectEntities(entities);
    for (const boost::shared_ptr<ElementEntity> &e : entities)
      names.insert(e->getDefinitionName());
  }

  // Every variant of the list is placed as often as the list names it.
  void expectPlacedAsListed(const std::vector<std::string> &variants) const {
    const std::multiset<std::string> listed(variants.begin(), variants.end());
    for (const std::string &variant : listed)
      EXPECT_EQ(names.count(variant), listed.count(variant)) << variant;
  }

  // A second of play without a view; every creature stays somewhere, and
  // with stayAll none leaves the level.
  void liveASecond(bool stayAll) {
    for (int frame = 0; frame < 60; ++frame)
      level->getElementEngine()->update(nullptr, 0);
    for (const boost::shared_ptr<ElementEntity> &e : entities) {
      SCOPED_TRACE(e->getDefinitionName());
      EXPECT_TRUE(std::isfinite(e->getPosition().x) && std::isfinite(e->getPosition().y));
      if (stayAll) {
        EXPECT_FALSE(e->isRemoved());
      }
    }
  }
};
