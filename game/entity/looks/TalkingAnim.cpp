#include "entity/looks/TalkingAnim.h"

TalkingAnim::TalkingAnim() = default;
