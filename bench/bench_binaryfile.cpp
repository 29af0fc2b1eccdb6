// Reading a level-sized binary file: 1,000,000 mixed values one at a time.
#include "data/BinaryFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const int kValues = 1000000;

// Written once per process: ints, floats, doubles, bytes, bools and short
// texts in turn, as the game's loaders read them.
const std::string &dataFile() {
  static std::string path = [] {
    const char *tmp = getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_binaryfile_XXXXXX";
    if (!mkdtemp(&folder[0]))
      abort();
    std::string file = folder + "/values.bin";
    BinaryFile f;
    if (!f.openForWrite(file))
      abort();
    for (int i = 0; i < kValues; ++i) {
      switch (i % 6) {
      case 0: f.writeInt(i); break;
      case 1: f.writeFloat(i * 0.5f); break;
      case 2: f.writeDouble(i * 0.25); break;
      case 3: f.writeByte(i); break;
      case 4: f.writeBool(i % 4 == 0); break;
      case 5: f.writeString("entity_" + std::to_string(i % 100)); break;
      }
    }
    if (!f.close())
      abort();
    std::atexit([] {
      std::remove(path.c_str());
      std::remove(path.substr(0, path.rfind('/')).c_str());
    });
    return file;
  }();
  return path;
}

void BM_ReadMixedValues(benchmark::State &state) {
  const std::string &file = dataFile();
  for (auto _ : state) {
    BinaryFile f;
    if (!f.openForRead(file))
      state.SkipWithError("cannot open the data file");
    double sum = 0.0;
    size_t textBytes = 0;
    for (int i = 0; i < kValues; ++i) {
      switch (i % 6) {
      case 0: sum += f.readInt(); break;
      case 1: sum += f.readFloat(); break;
      case 2: sum += f.readDouble(); break;
      case 3: sum += f.readByte(); break;
      case 4: sum += f.readBool(); break;
      case 5: textBytes += f.readString().size(); break;
      }
    }
    if (!f.ok())
      state.SkipWithError("short read");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(textBytes);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)kValues);
}
BENCHMARK(BM_ReadMixedValues)->Unit(benchmark::kMillisecond);

} // namespace
