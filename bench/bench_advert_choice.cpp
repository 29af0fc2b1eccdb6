/*
 * Times the choice of an advert from a large generated list and, for comparison, the plain XML
 * parse of the same text. Both benchmarks build the list before their timed loop, so only the
 * choice or the parse is measured. The choice works through the SplashAds singleton, which is
 * fetched after the user folder has been moved to a scratch place and deleted at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "online/SplashAds.h"

// An advert list of the largest size the service accepts: 256 adverts in
// 256 KB, each with rules and buttons; none of them is for this client, so
// the choice walks them all.
namespace {

std::string bigList() {
  std::string text = "<?xml version=\"1.0\"?>\n<splashes>\n";
  for (int i = 0; text.size() < 256 * 1024 - 1200 && i < 256; ++i) {
    text += "<splash splashname=\"advert" + std::to_string(i) + "\" url=\"pictures/advert" + std::to_string(i) +
            ".png\" showtimes=\"3\" showfrequency=\"2\">\n<showonlywhen><game>munchora5</game>"
            "<device>desktop</device><version>full</version></showonlywhen>\n<dontshowwhen><os>linux</os>"
            "<store>other</store></dontshowwhen>\n<buttons>";
    for (int b = 0; b < 8; ++b)
      text += "<button x1=\"" + std::to_string(b * 10) + "\" y1=\"0\" x2=\"" + std::to_string(b * 10 + 9) +
              "\" y2=\"40\" action=\"url\" url=\"https://example.invalid/page" + std::to_string(b) + "\"/>";
    // The padding is 300 to 499 letters, set by the length of the text so far, so adverts differ
    // in size: at 1050 bytes it is 50 + 300 = 350.
    text += "</buttons>\n<padding>" + std::string(text.size() % 200 + 300, 'p') + "</padding>\n</splash>\n";
  }
  return text + "</splashes>\n";
}

void useTemporaryUserFolder() {
  // Static, so the folder is made once per process however often the benchmark function runs.
  static std::string dir;
  if (dir.empty()) {
    char pattern[] = "/tmp/bench_ads_XXXXXX";
    dir = mkdtemp(pattern);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    // Instances made before the variable changed are dropped, so that the next use creates them
    // anew.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
  }
}

} // namespace

static void BM_ChooseAdvertOnAFullList(benchmark::State &state) {
  useTemporaryUserFolder();
  const std::string text = bigList();
  SplashAds *ads = SplashAds::getInstance();
  for (auto _ : state) {
    ads->chooseAdvert(text);
    benchmark::DoNotOptimize(ads->getState());
  }
  state.counters["bytes"] = (double)text.size();
  SplashAds::deleteInstance();
}
BENCHMARK(BM_ChooseAdvertOnAFullList)->Unit(benchmark::kMicrosecond);

static void BM_ParseTheFullListOnly(benchmark::State &state) {
  const std::string text = bigList();
  for (auto _ : state) {
    // A new document each time, so its construction and destruction are timed too.
    XmlDocument doc;
    doc.parse(text);
    benchmark::DoNotOptimize(doc.isLoaded());
  }
  state.counters["bytes"] = (double)text.size();
}
BENCHMARK(BM_ParseTheFullListOnly)->Unit(benchmark::kMicrosecond);
