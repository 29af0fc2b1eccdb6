#include "entity/looks/VisualRep.h"

VisualRep::VisualRep() = default;
VisualRep::~VisualRep() = default;
VisualRep *VisualRep::clone() const { return new VisualRep(*this); }

bool VisualRep::getBounds(int &, int &, int &, int &) const { return false; }
