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
// window, the music, the active profile's saves and every screen, hidden,
// with the logo screen shown first. When no game window
// can be made it stops right after the manager, so that nothing runs
// without a renderer.
void createGameWindows();
// Saves the settings and progress and tears everything down: the screens,
// the singletons ending with the manager, the advert's address when the
// player left for one, the engine window and last the Steam interface.
void destroyGameWindows();
// Sees every GUI event last: hands it to the cheat state.
void onGlobalKey(const PGUI::InputEvent &event);
