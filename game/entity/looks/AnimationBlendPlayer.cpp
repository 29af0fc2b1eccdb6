#include "entity/looks/AnimationBlendPlayer.h"

AnimationBlendPlayer::AnimationBlendPlayer() = default;
