#include "entity/looks/CellColourTrack.h"

CellColourTrack::CellColourTrack() = default;
