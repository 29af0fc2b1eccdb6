#pragma once

class KWindow;

// The application shell's start-up, per-frame update and draw, and shutdown.
KWindow *startApplication(const char *commandLine);
void updateApplication();
void drawApplication();
void shutdownApplication();
