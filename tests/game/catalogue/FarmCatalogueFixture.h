#pragma once

#include <string>
#include <vector>

#include "game/catalogue/OfficeCatalogueFixture.h"
#include "play/GameWindow.h"

// The farm-and-aliens world's builders with the players and the shots its
// variants copy, built without a geometry file or an asset tree.
class FarmCatalogueTest : public OfficeCatalogueTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildWorldUfoBases,
         ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildWorldUfoVariants}, path("none.xml")));
  }

  static void clearRegistries() {
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
  }

  // The world's own definitions: its bases, variants and shots.
  std::vector<ElementEntity *> farmDefinitions() const {
    std::vector<ElementEntity *> out;
    for (const std::string &name : registry->getNames()) {
      ElementEntity *e = registry->findPointer(name);
      const bool shotBase = name == "uf_bullet_air_base" || name == "uf_laser_air_base";
      if (e->getWorldIndex() == 3 && !e->isPlayer() && !shotBase)
        out.push_back(e);
    }
    return out;
  }

  // What a placed copy made at a difficulty answers another placed copy.
  int code(int difficulty, const char *owner, double ownerArea, const char *other,
           double otherArea, int list) {
    GameWindow screen;
    screen.setDifficulty(difficulty);
    boost::shared_ptr<ElementEntity> a = placed(owner, ownerArea);
    boost::shared_ptr<ElementEntity> b = placed(other, otherArea);
    if (!a || !b)
      return -1;
    return a->getEatRuleResult(b.get(), list);
  }
};
