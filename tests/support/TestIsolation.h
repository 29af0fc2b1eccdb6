#pragma once

// Every test program runs its tests through one listener that gives each
// test a clean process to start from: after a test it deletes the singletons
// of the layers the program links, in the order the game's own shutdown
// deletes them, closes the debug log, stops SDL and the engine as the
// program's end does, and puts back the environment the program started
// with. Before a test it makes a fresh folder and points the user folder
// (XDG_DATA_HOME) into it, so nothing a test saves reaches the next one.
//
// What a process holds from its start to its end (the debug log's line
// counter, the key tables once a window was made, the character set, the
// loading bar once stopped) is not the tests' to reset. A test of what a new
// process starts with asks for a process of its own:
//
//   if (isolation::handedToFreshProcess())
//     return;

#include <string>

namespace isolation {

// The running test's own folder, made before it started and removed after it.
const std::string &testFolder();

// Whether no other test ran before the running one in this process.
bool firstTestOfProcess();

// When other tests ran before the running one, runs it again alone in a new
// process of this program, fails if it fails there, and returns true: the
// caller returns at once. False when this process is already fresh.
bool handedToFreshProcess();

// The reset after every test, for the layers this program links (defined
// once per program, see ProcessReset.cpp).
void resetProcessState();

} // namespace isolation
