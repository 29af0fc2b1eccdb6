// Reads arbitrary bytes as the console's history file, through a console as
// the manager makes it. A file read whole gives its commands oldest first;
// any other gives an empty history. Whatever was read must walk with Up and
// Down, and the file the console writes back must give a new console the
// same history. With MUNCH_FUZZ_SEEDS=<dir> it writes a few histories with
// the console itself, then exits.
#include "ReaderFuzzSupport.h"

#include "data/BinaryFile.h"
#include "widgets/ConsolePrompt.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;
using PGUI::ConsolePrompt;

namespace {

const char *const kFile = "consoleprompthistory.bin";

void writeSeeds(const std::string &dir) {
  const std::vector<std::vector<std::string>> histories = {
      {},
      {"cout(1)"},
      {"a = 1", "b = 2", "", "load(\"tips.lua\")", "reload()", "cout(a .. b)"},
      std::vector<std::string>(40, "setPlayerSize(5000)"),
  };
  int n = 0;
  for (const std::vector<std::string> &commands : histories) {
    {
      ConsolePrompt console(nullptr);
      for (const std::string &command : commands)
        console.runCommand(command);
    }
    writeText(dir + "/history" + std::to_string(n++) + ".bin", readFile(userFolder() + kFile));
    clearUserFolder();
  }
}

// The commands of a file the console must take whole, read on their own.
bool readWhole(const std::string &path, std::vector<std::string> &commands) {
  BinaryFile in;
  check(in.openForRead(path));
  in.readInt();
  const int32_t count = in.readInt();
  if (!in.ok() || count < 0 || count > ConsolePrompt::HISTORY_LIMIT)
    return false;
  for (int32_t i = 0; i < count && in.ok(); ++i)
    commands.push_back(in.readString());
  return in.ok();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_consolehistory", writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  const std::string path = userFolder() + kFile;
  writeFile(path, data, size);
  std::vector<std::string> expected;
  if (!readWhole(path, expected))
    expected.clear();

  std::vector<std::string> history;
  {
    ConsolePrompt console(nullptr);
    history = console.getHistory();
    check(history == expected);
    // Up from the end to the oldest, then Down past the newest.
    for (size_t i = 0; i <= history.size(); ++i)
      console.historyOlder();
    check(history.empty() || console.getLine() == ">" + history.front());
    for (size_t i = 0; i <= history.size(); ++i)
      console.historyNewer();
    check(console.getHistoryIndex() == (int)history.size());
  }
  ConsolePrompt again(nullptr);
  check(again.getHistory() == history);
  return 0;
}
