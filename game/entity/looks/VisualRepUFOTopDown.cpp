/*
 * Copies the top-down saucer's look, keeping its kind, for the caller to own.
 */
#include "entity/looks/VisualRepUFOTopDown.h"

VisualRepUFOTopDown::VisualRepUFOTopDown() = default;
VisualRepUFOTopDown::~VisualRepUFOTopDown() = default;
VisualRep *VisualRepUFOTopDown::clone() const { return new VisualRepUFOTopDown(*this); }
