/*
 * Defines only the default constructor, as the emitter holds no state.
 */
#include "entity/looks/AirBubbleEmitter.h"

AirBubbleEmitter::AirBubbleEmitter() = default;
