#include "entity/parts/MoveBiteAnim.h"

MoveBiteAnim::MoveBiteAnim() = default;
