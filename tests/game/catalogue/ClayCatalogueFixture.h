#pragma once

#include <string>
#include <vector>

#include "game/catalogue/OfficeCatalogueFixture.h"
#include "play/GameWindow.h"

// The clay world's builders alone, with the players and the shots its
// variants copy and name, built without a geometry file or an asset tree.
class ClayCatalogueTest : public OfficeCatalogueTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildClayBases,
         ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildClayVariants}, path("none.xml")));
  }

  // The definitions the two clay builders made, in name order.
  std::vector<ElementEntity *> clayDefinitions() const {
    std::vector<ElementEntity *> out;
    for (const std::string &name : registry->getNames()) {
      ElementEntity *e = registry->findPointer(name);
      if ((e->getWorldIndex() == 5 && !e->isPlayer()) ||
          (e->isVariant() && name.rfind("clay_space_laser_", 0) == 0))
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
