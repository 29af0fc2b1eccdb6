#pragma once

#include <set>
#include <string>

#include "game/catalogue/OfficeCatalogueFixture.h"

// The snowy world's builders alone, with the players and the shots they
// copy and name, built without a geometry file or an asset tree.
class SnowyCatalogueTest : public OfficeCatalogueTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildHouseBases,
         ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildHouseVariants}, path("none.xml")));
  }

  static bool isProjectileBase(const std::string &name) {
    static const std::set<std::string> names = {
        "clay_space_laser_base", "spit_ball_base",     "crossbow_bolt_proj_base",
        "fireball_proj_base",    "rainbowball_proj_base", "snowball_proj_base",
        "axe_proj_base",         "uf_bullet_air_base", "uf_laser_air_base",
        "lightning_bolt_base"};
    return names.count(name) > 0;
  }
  // The definitions the snowy base builder made.
  bool isSnowyBase(const ElementEntity &e) const {
    return !e.isPlayer() && !e.isVariant() && !isProjectileBase(e.getDefinitionName());
  }
};
