#include "entity/parts/EntityFlipAnim.h"

EntityFlipAnim::EntityFlipAnim() = default;
