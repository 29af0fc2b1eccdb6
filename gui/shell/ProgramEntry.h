#pragma once

#include <string>

// Joins the arguments after the program path, each followed by one blank,
// kept within the 999 characters of the command-line buffer.
std::string joinCommandLine(int count, char **arguments);

// The program's main: SDL start, engine start, application start, frame loop, shutdown.
// 0 after a normal end; 1 when SDL or the game window could not be started.
int programMain(int count, char **arguments);
