#include "entity/looks/BloodyMouth.h"

BloodyMouth::BloodyMouth() = default;

void BloodyMouth::drawCell(const std::vector<CellPose *> &, const Matrix &, CellPose *, float) {}
