// Reading a level-sized binary file: 1,000,000 mixed values one at a time.
#include "data/BinaryFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

const int kValues = 1000000;

// Ints, floats, doubles, bytes, bools and short texts in turn, as the game's
// loaders read them. Written on first use; the file and its folder go with
// this object at exit.
class DataFile {
public:
  DataFile() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : temp) / "bench_binaryfile_").string() + "XXXXXX";
    if (!mkdtemp(&pattern[0]))
      return;
    m_folder = pattern;
    std::string file = m_folder + "/values.bin";
    BinaryFile f;
    if (!f.openForWrite(file))
      return;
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
    if (f.close())
      m_path = file;
  }

  ~DataFile() {
    if (!m_folder.empty()) {
      std::error_code error;
      std::filesystem::remove_all(m_folder, error);
    }
  }

  DataFile(const DataFile &) = delete;
  DataFile &operator=(const DataFile &) = delete;

  // Empty when the file could not be written.
  const std::string &path() const { return m_path; }

private:
  std::string m_folder, m_path;
};

const DataFile &dataFile() {
  static DataFile file;
  return file;
}

void BM_ReadMixedValues(benchmark::State &state) {
  const std::string &file = dataFile().path();
  if (file.empty()) {
    state.SkipWithError("cannot write the data file");
    return;
  }
  for (auto _ : state) {
    BinaryFile f;
    if (!f.openForRead(file)) {
      state.SkipWithError("cannot open the data file");
      break;
    }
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
    if (!f.ok()) {
      state.SkipWithError("short read");
      break;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(textBytes);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)kValues);
}
BENCHMARK(BM_ReadMixedValues)->Unit(benchmark::kMillisecond);

} // namespace
