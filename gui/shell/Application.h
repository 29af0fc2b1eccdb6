#pragma once

#include <string>

class KWindow;

// The switches the start-up reads from the command line. Each flag is found
// anywhere in the joined command line (case-sensitive substring), examined
// in a fixed order whatever its place on the line.
struct StartupSwitches {
  bool verbose = false;
  // The engine log's file when verbose; empty otherwise.
  std::string engineLogPath;
  bool openGL = false;
  bool direct3D = false;
  bool mipmapsAllowed = true;

  // The renderer asked of the engine: 1 Direct3D (the default), 0 OpenGL.
  int renderDriver() const;
};

// The verbose decision and the renderer flags. A first run is always
// verbose and logs to "firstverboselog.txt" in the user folder.
StartupSwitches readStartupSwitches(const std::string &commandLine, bool firstRun,
                                    const std::string &userFolder);
// The switches of this run, fixed by startApplication.
const StartupSwitches &getStartupSwitches();

// The application shell's start-up, per-frame update and draw, and shutdown.
// The start-up returns the engine window, or null when no game window with
// a renderer could be made.
KWindow *startApplication(const char *commandLine);
void updateApplication();
void drawApplication();
void shutdownApplication();
