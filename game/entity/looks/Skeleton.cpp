#include "entity/looks/Skeleton.h"

Skeleton::Skeleton() = default;
