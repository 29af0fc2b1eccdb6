#include "entity/looks/BoneLinkBlink.h"

BoneLinkBlink::BoneLinkBlink() = default;
BoneLinkBlink::~BoneLinkBlink() = default;
BoneLinkBlink *BoneLinkBlink::clone() const { return new BoneLinkBlink(*this); }
bool BoneLinkBlink::isLinkShown(const BoneCell *) const { return false; }
