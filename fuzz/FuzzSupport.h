#pragma once

// What every file fuzzer needs: a hard stop on a broken promise, a quiet SDL
// log, a scratch folder of its own, and the input written where the reader
// under test looks for it.

#include "data/DebugLog.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fuzzsupport {

// Names the caller's file and line: a crash report's stack has no lines.
inline void check(bool condition, const char *file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!condition) {
    fprintf(stderr, "check failed at %s:%d\n", file, line);
    abort();
  }
}

// Corrupt input is logged on every run; keep the fuzzer's output readable.
inline void quietLog(void *, int, SDL_LogPriority, const char *) {}

// A new <tmp>/<target>_XXXXXX.
inline std::string makeTempFolder(const char *target) {
  const char *tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + target + "_XXXXXX";
  if (!mkdtemp(&pattern[0]))
    abort();
  return pattern;
}

// A new <tmp>/<target>_XXXXXX, removed with all it holds when the run ends.
inline std::string makeTempFolderRemovedAtExit(const char *target) {
  static std::vector<std::string> folders;
  if (folders.empty())
    std::atexit([] {
      for (const std::string &folder : folders) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
      }
    });
  folders.push_back(makeTempFolder(target));
  return folders.back();
}

inline void writeFile(const std::string &path, const void *data, size_t size) {
  FILE *f = fopen(path.c_str(), "wb");
  check(f != nullptr);
  check(size == 0 || fwrite(data, 1, size, f) == size);
  fclose(f);
}

inline void writeText(const std::string &path, const std::string &text) {
  writeFile(path, text.data(), text.size());
}

// Quiet logs and a user folder of the fuzzer's own. A damaged file is logged
// on every run, so the debug log stays off lest it grow for the whole run.
// With MUNCH_FUZZ_SEEDS=<dir> the seed writer fills that folder and the
// program ends.
template <typename SeedWriter>
void startFileFuzzer(const std::string &userFolder, SeedWriter writeSeeds) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  DebugLog::setVerbose(true);
  setenv("XDG_DATA_HOME", userFolder.c_str(), 1);
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
}

} // namespace fuzzsupport
