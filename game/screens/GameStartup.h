#pragma once

class Cheats;
class Options;

namespace PGUI {
struct InputEvent;
}

// The game-wide pointers to the settings and the cheat state: set by the
// set-up, cleared when those singletons are deleted.
extern Options *g_options;
extern Cheats *g_cheats;

// Builds everything the game needs before the first frame: the display
// metrics, the engine window, the settings, the manager with its game
// window, the music and the active profile's saves. When no game window
// can be made it stops right after the manager, so that nothing runs
// without a renderer.
void createGameWindows();
// Saves the settings and progress and tears everything down, the manager
// and last the engine window.
void destroyGameWindows();
// Sees every GUI event last: hands it to the cheat state.
void onGlobalKey(const PGUI::InputEvent &event);
