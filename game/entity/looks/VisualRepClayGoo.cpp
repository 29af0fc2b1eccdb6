/*
 * Copies the clay goo's look; the caller owns what clone returns.
 */
#include "entity/looks/VisualRepClayGoo.h"

VisualRepClayGoo::VisualRepClayGoo() = default;
VisualRepClayGoo::~VisualRepClayGoo() = default;
VisualRep *VisualRepClayGoo::clone() const { return new VisualRepClayGoo(*this); }
