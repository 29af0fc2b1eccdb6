/*
 * Answers the GUI's debug-drawing query from the Cheats singleton, read afresh on each call.
 */
#include "screens/CheatFlags.h"

#include "core/Cheats.h"

bool CheatFlags::getDebugDrawing() const { return Cheats::getInstance()->debugDraw; }
