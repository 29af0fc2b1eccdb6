#pragma once

#include <string>

#include "game/catalogue/SnowyCatalogueFixture.h"

// The medieval world's builders alone, with the players and the shots its
// rules and shooters name, built without a geometry file or an asset tree.
class MedievalCatalogueTest : public SnowyCatalogueTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildMedievalBases,
         ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildMedievalVariants}, path("none.xml")));
  }

  // The definitions the medieval base builder made.
  bool isMedievalBase(const ElementEntity &e) const {
    return !e.isPlayer() && !e.isVariant() && !isProjectileBase(e.getDefinitionName());
  }
};
