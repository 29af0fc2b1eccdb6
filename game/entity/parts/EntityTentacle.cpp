#include "entity/parts/EntityTentacle.h"

EntityTentacle::EntityTentacle() = default;

bool EntityTentacle::getBounds(int &, int &, int &, int &) const { return false; }

void EntityTentacle::createSprite(int) {}

void EntityTentacle::drawSprite(ElementEntity *, const Matrix &, float) {}
