#pragma once

namespace PGUI {

// What the GUI layer reads of the game's developer cheat state. The GUI
// never sees the game's cheat class: the game implements this over it,
// installs it with setCheats at start-up and clears it (null) at shutdown
// after deleting the cheat state. With none installed every flag reads off.
class CheatAccess {
public:
  virtual ~CheatAccess() {}

  // The debug-drawing flag that a developer key flips.
  virtual bool getDebugDrawing() const = 0;
};

// The process-wide cheat state; null until the game installs it. Not owned.
CheatAccess *getCheats();
void setCheats(CheatAccess *cheats);

// The debug-drawing flag, false while no cheat state is installed.
bool isDebugDrawing();

} // namespace PGUI
