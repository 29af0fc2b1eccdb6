#include "entity/looks/AttackAnim.h"

AttackAnim::AttackAnim() = default;
