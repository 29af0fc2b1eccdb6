#include "entity/looks/AttackAnim.h"

AttackAnim::AttackAnim() = default;

void AttackAnim::start() { m_playing = true; }
