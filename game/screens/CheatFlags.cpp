#include "screens/CheatFlags.h"

#include "screens/Cheats.h"

bool CheatFlags::getDebugDrawing() const { return Cheats::getInstance()->debugDraw; }
