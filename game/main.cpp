/*
 * Registers the game's services, static so that they outlive main's body, then runs the program.
 */
#include "shell/ProgramEntry.h"
#include "screens/GameShellServices.h"

int main(int argc, char **argv) {
  static GameShellServices services;
  PGUI::setGameServices(&services);
  return programMain(argc, argv);
}
