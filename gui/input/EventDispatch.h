#pragma once

struct KEvent;

namespace PGUI {
struct InputEvent;
}

// The engine window's event callback, which the manager installs: makes a
// GUI event of the engine record and dispatches it. Always true.
bool onEngineEvent(KEvent *engineEvent);

// Fills the GUI record from the engine record.
void translateEvent(PGUI::InputEvent &event, const KEvent &engineEvent);

// Routes one event: mouse buttons to the input state, Tab+1 to the frame-rate
// labels, mouse activity to the gamepad navigation, then to the console when
// it is open or else down the window tree, and last to the game's global key
// handler. Dropped while no manager exists or after it quit.
void dispatchEvent(PGUI::InputEvent &event);

// The console takes the events while it is open; it installs its handler
// here when it exists (null removes it).
typedef void (*ConsoleEventHandler)(PGUI::InputEvent &event);
void setConsoleEventHandler(ConsoleEventHandler handler);

// The kind tables: GUI kind -> engine type and engine type -> GUI kind,
// -1 where there is none.
int guiKindToEngineType(int kind);
int engineTypeToGuiKind(int type);
