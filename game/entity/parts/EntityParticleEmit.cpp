#include "entity/parts/EntityParticleEmit.h"

EntityParticleEmit::EntityParticleEmit() = default;
