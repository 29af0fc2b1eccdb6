// Reads arbitrary bytes as a growth curve file. A file read whole must hand
// back its first curve by name; whatever was kept must answer valueAt and the
// solver. With MUNCH_FUZZ_SEEDS=<dir> it writes a few good files, then exits.
#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "entity/GrowthCurveManager.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string &tempFolder() {
  static std::string folder = [] {
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_growthcurves_XXXXXX";
    if (!mkdtemp(&pattern[0]))
      abort();
    return pattern;
  }();
  return folder;
}

void check(bool condition) {
  if (!condition)
    abort();
}

struct Seed {
  const char *file;
  std::vector<std::pair<std::string, std::vector<Point2D>>> curves;
};

void writeSeeds(const std::string &dir) {
  const std::vector<Point2D> rising = {{0, 5}, {1000, 40}, {10000, 300}, {100000, 2000}};
  const Seed seeds[] = {
      {"demo.bin", {{"demo_office_1", rising}, {"demo_office_2", rising}}},
      {"namesakes.bin", {{"a", {{0, 1}}}, {"a", {{0, 100}, {10, 0}}}, {"", {}}}},
      {"empty.bin", {}},
  };
  for (const Seed &s : seeds) {
    BinaryFile f;
    check(f.openForWrite(dir + "/" + s.file));
    f.writeInt((int32_t)s.curves.size());
    for (const auto &c : s.curves) {
      f.writeString(c.first);
      f.writeInt((int32_t)c.second.size());
      for (const Point2D &p : c.second) {
        f.writeDouble(p.x);
        f.writeDouble(p.y);
      }
    }
    check(f.close());
  }
}

// Probes a kept curve at its points, between them and far outside.
void probe(const GrowthCurve *curve) {
  const std::vector<Point2D> &points = curve->getPoints();
  std::vector<double> xs = {-1e300, -1.0, 0.0, 0.5, 1.0, 2.0, 1e6, 1e300};
  for (size_t i = 0; i < points.size() && i < 8; ++i) {
    xs.push_back(points[i].x);
    xs.push_back(points[i].x + 0.25);
  }
  for (double x : xs) {
    GrowthCurveManager::valueAt(curve, x);
    GrowthCurveManager::solveGrowth(curve, x, 1.0);
    GrowthCurveManager::solveGrowth(curve, x, 12.0);
  }
  if (points.empty())
    check(GrowthCurveManager::valueAt(curve, 3.0) == 0.0 && GrowthCurveManager::solveGrowth(curve, 50.0, 1.0) == 1.0);
}

void quietLog(void *, int, SDL_LogPriority, const char *) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  // The solver's log line would grow the debug log for the whole run; the
  // user folder goes to a folder of the fuzzer's own all the same.
  DebugLog::setVerbose(true);
  setenv("XDG_DATA_HOME", tempFolder().c_str(), 1);
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = tempFolder() + "/growthcurves.bin";
  FILE *f = fopen(path.c_str(), "wb");
  check(f != nullptr);
  check(fwrite(data, 1, size, f) == size);
  fclose(f);

  GrowthCurveManager *curves = GrowthCurveManager::getInstance();
  bool whole = curves->loadFile(path);

  // The first record's name, read independently: a file read whole that
  // declares a curve must hold it.
  BinaryFile in;
  check(in.openForRead(path));
  int32_t count = in.readInt();
  std::string first = in.readString();
  bool named = in.ok();
  in.close();
  if (whole && count > 0)
    check(named && curves->find(first) != nullptr);

  if (named) {
    if (GrowthCurve *curve = curves->find(first))
      probe(curve);
  }
  return 0;
}
