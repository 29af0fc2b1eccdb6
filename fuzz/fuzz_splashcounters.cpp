// Reads arbitrary bytes as the advert service's display counters
// ("splashads.xml"), through the service as the start-up makes it, then lets
// it judge a list of four adverts from the server and show the one it
// chose. The counters stay bounded, and a new service must read back the
// counters the last one wrote. With MUNCH_FUZZ_SEEDS=<dir> it writes the
// counters the service itself left after a few lists, then exits.
#include "AdvertFuzzSupport.h"

#include <cstdint>
#include <string>

using namespace readerfuzz;
using namespace advertfuzz;

namespace {

const char *const kFile = "splashads.xml";
std::string listText;

void judgeAndShow(const std::string &list) {
  SplashAds *ads = SplashAds::getInstance();
  ads->chooseAdvert(list);
  checkService(*ads);
}

void writeSeeds(const std::string &dir) {
  const std::string listPath = scratchFolder() + "/list.xml";
  check(writeList(listPath, standardList()));
  const std::string list = readFile(listPath);
  for (int runs = 1; runs <= 3; ++runs) {
    judgeAndShow(list);
    SplashAds::deleteInstance();
    WinHttpHelperManager::deleteInstance();
    writeText(dir + "/after" + std::to_string(runs) + ".xml", readFile(userFolder() + kFile));
  }
  clearUserFolder();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_splashcounters", writeSeeds);
  const std::string listPath = scratchFolder() + "/list.xml";
  check(writeList(listPath, standardList()));
  listText = readFile(listPath);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  writeFile(userFolder() + kFile, data, size);
  check(SplashAds::getInstance()->getCounters().size() <= (size_t)SplashAds::kMaxCounters);
  judgeAndShow(listText);
  checkCountersReadBack(SplashAds::getInstance()->getCounters());
  return 0;
}
