#pragma once

namespace PGUI {

// The start and stop of the Steam client's interface. This platform has no
// Steam client library: the start always fails and the game runs on
// without it, as when Steam is not running.
bool steamApiInit();
void steamApiShutdown();
// Between a start and its stop.
bool isSteamApiStarted();

} // namespace PGUI
