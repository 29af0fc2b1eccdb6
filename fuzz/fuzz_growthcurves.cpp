// Reads arbitrary bytes as a growth curve file. A file read whole must hand
// back its first curve by name; whatever was kept must answer valueAt and the
// solver. With MUNCH_FUZZ_SEEDS=<dir> it writes a few good files, then exits.
#include "data/BinaryFile.h"
#include "FuzzSupport.h"
#include "data/DebugLog.h"
#include "world/GrowthCurveManager.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fuzzsupport;

const std::string &tempFolder() {
  static const std::string folder = makeTempFolder("fuzz_growthcurves");
  return folder;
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startFileFuzzer(tempFolder(), writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = tempFolder() + "/growthcurves.bin";
  writeFile(path, data, size);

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
