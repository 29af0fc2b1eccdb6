// Reads arbitrary bytes as the store wrapper's leaderboard cache
// ("pellamsteamworks.xml"), through the wrapper as the game makes it, with a
// store client that answers every call. Then a level end scans the
// leaderboards, which uploads a score the cache does not hold and writes
// the cache back. The cache is bounded, and a new wrapper must read back
// exactly the scores the last one held. With MUNCH_FUZZ_SEEDS=<dir> it
// writes caches that the wrapper itself wrote after uploads, then exits.
#include "ReaderFuzzSupport.h"

#include "gui/online/RecordingSteamClient.h"
#include "gui/online/ScriptedSteamProgress.h"
#include "online/PellamSteamworks.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

using namespace readerfuzz;
using PGUI::PellamSteamworks;

namespace {

const char *const kFile = "pellamsteamworks.xml";

teststeam::RecordingSteamClient *client = nullptr;
teststeam::FakeProgress *progress = nullptr;

void drain(PellamSteamworks &steam) {
  for (int i = 0; i < 100; ++i)
    steam.runCallbacks();
}

void makeStore() {
  client = new teststeam::RecordingSteamClient();
  client->autoAnswer = true;
  progress = new teststeam::FakeProgress();
}

void writeSeeds(const std::string &dir) {
  makeStore();
  const std::map<std::string, int> scoreSets[] = {
      {{"w0a", 1200}},
      {{"w0a", 300}, {"w1b", 45000}, {"w3side", -20}, {"w5a", 2147483647}},
  };
  int n = 0;
  for (const std::map<std::string, int> &scores : scoreSets) {
    progress->completed.clear();
    for (const auto &score : scores)
      progress->completed[{2, score.first}] = score.second;
    {
      PellamSteamworks steam;
      steam.updateAchievementsAndLeaderboards();
      drain(steam);
    }
    writeText(dir + "/cache" + std::to_string(n++) + ".xml", readFile(userFolder() + kFile));
    clearUserFolder();
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_steamcache", writeSeeds);
  makeStore();
  progress->completed[{2, "w0a"}] = 777;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  client->calls.clear();
  client->pending.clear();
  client->boardNames.clear();
  writeFile(userFolder() + kFile, data, size);

  std::map<std::string, int> held;
  {
    PellamSteamworks steam;
    check(steam.getUploadedScores().size() <= PellamSteamworks::kMaxCacheEntries);
    steam.updateAchievementsAndLeaderboards();
    drain(steam);
    check(!steam.isFindPending() && steam.getQueuedLevels() == 0);
    held = steam.getUploadedScores();
    check(held.count("mc5_w0a") && held.at("mc5_w0a") == 777);
  }
  PellamSteamworks again;
  if (held.size() <= PellamSteamworks::kMaxCacheEntries)
    check(again.getUploadedScores() == held);
  return 0;
}
