#pragma once

#include "shell/CheatAccess.h"

// The GUI's view of the developer cheat state; the cheat state must exist
// while this is installed.
class CheatFlags : public PGUI::CheatAccess {
public:
  bool getDebugDrawing() const override;
};
