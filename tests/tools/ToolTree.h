#pragma once

// The asset tool run as a program: where it is built, and the tree it
// writes, once a build, with what it printed on the way.

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "tools/SharedTree.h"

namespace tooltree {

// The tool is built beside the test programs' folder.
inline std::string toolPath() {
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../munch_assetgen";
  SDL_free(base);
  return path;
}

// The tool's exit status; what it prints goes to the file, or nowhere.
inline int runTool(const std::string &arguments, const std::string &output = "/dev/null") {
  int status = std::system(("'" + toolPath() + "' " + arguments + " > '" + output + "' 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file beside the tree's game folder that holds what the tool printed.
const char *const kOutputFile = "tool-output.txt";

// The tool's tree copied into dest: "game" and the player's folder "user"
// with the log the tool left there, and the tool's output.
inline bool copyToolTree(const std::string &dest) {
  return sharedtree::copyTree(
      "tool", dest,
      [](const std::string &base) {
        setenv("XDG_DATA_HOME", (base + "user").c_str(), 1);
        return runTool("'" + base + "game'", base + kOutputFile) == 0;
      },
      {toolPath()});
}

} // namespace tooltree
