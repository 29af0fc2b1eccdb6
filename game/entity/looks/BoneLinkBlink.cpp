#include "entity/looks/BoneLinkBlink.h"

BoneLinkBlink::BoneLinkBlink() = default;
BoneLinkBlink::~BoneLinkBlink() = default;
BoneLinkBlink *BoneLinkBlink::clone() const { return new BoneLinkBlink(*this); }
