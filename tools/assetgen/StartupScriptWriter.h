#pragma once

#include <string>
#include <vector>

// The four scripts the script host runs at start-up, as Lua source text in
// the scripts folder: tips.lua, comics.lua, levelmusic.lua and
// scriptlevels.lua. At top level they only define functions; the bodies
// call the play screen's, the comic's and the entity functions later, when
// those exist.
struct StartupScript {
  const char *name;
  const char *text;
};

// In the order the host runs them.
const std::vector<StartupScript> &startupScripts();

// Writes them below the base folder (each through a temporary file and a
// rename); false when any failed, with the failures added to errors.
bool writeStartupScripts(const std::string &baseFolder, std::vector<std::string> &errors);
