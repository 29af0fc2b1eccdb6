#include "entity/parts/PlayerSoundSet.h"

PlayerSoundSet::PlayerSoundSet() = default;
