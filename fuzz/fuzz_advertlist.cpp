// Reads arbitrary bytes as the advert list a server sends, through the
// advert service's judgement of a downloaded list, with display counters
// that the service itself wrote. Whatever the list holds, the service ends
// in a state it can be in with bounded buttons, and a new service must read
// back the counters it wrote. With MUNCH_FUZZ_SEEDS=<dir> it writes a few
// lists with our own XML writer, then exits.
#include "AdvertFuzzSupport.h"

#include <cstdint>
#include <string>

using namespace readerfuzz;
using namespace advertfuzz;

namespace {

const char *const kFile = "splashads.xml";
std::string countersText;

void writeSeeds(const std::string &dir) {
  check(writeList(dir + "/standard.xml", standardList()));
  check(writeList(dir + "/one.xml", {{"only", 1, 1, 1}}));
  check(writeList(dir + "/none.xml", {}));
  check(writeList(dir + "/many_buttons.xml", {{"busy", 2, 1, 40}, {"quiet", 0, 0, 0}}));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_advertlist", writeSeeds);
  // Counters of two runs over the standard list.
  const std::string listPath = scratchFolder() + "/list.xml";
  check(writeList(listPath, standardList()));
  const std::string list = readFile(listPath);
  for (int run = 0; run < 2; ++run) {
    SplashAds::getInstance()->chooseAdvert(list);
    SplashAds::getInstance()->recordShown();
    SplashAds::deleteInstance();
  }
  WinHttpHelperManager::deleteInstance();
  countersText = readFile(userFolder() + kFile);
  check(!countersText.empty());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  writeText(userFolder() + kFile, countersText);
  SplashAds *ads = SplashAds::getInstance();
  ads->chooseAdvert(std::string(reinterpret_cast<const char *>(data), size));
  checkService(*ads);
  checkCountersReadBack(ads->getCounters());
  return 0;
}
