// Reads arbitrary bytes as a binary data file with a fuzzer-chosen sequence
// of value types, then writes what it read and checks it reads back the same.
#include "data/BinaryFile.h"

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
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_binaryfile_XXXXXX";
    if (!mkdtemp(&pattern[0]))
      abort();
    return pattern;
  }();
  return folder;
}

struct Value {
  int type;
  uint64_t bits;
  std::string text;
};

void check(bool condition) {
  if (!condition)
    abort();
}

} // namespace

// Corrupt input is logged on every run; keep the fuzzer's output readable.
static void quietLog(void *, int, SDL_LogPriority, const char *) {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  // First byte: how many of the following bytes are the type program; the
  // rest is the file.
  size_t programSize = data[0] % 64;
  if (programSize > size - 1)
    programSize = size - 1;
  const uint8_t *program = data + 1;
  const uint8_t *file = data + 1 + programSize;
  size_t fileSize = size - 1 - programSize;

  const std::string inPath = tempFolder() + "/in.bin";
  const std::string outPath = tempFolder() + "/out.bin";
  FILE *f = fopen(inPath.c_str(), "wb");
  check(f != nullptr);
  check(fwrite(file, 1, fileSize, f) == fileSize);
  fclose(f);

  std::vector<Value> values;
  BinaryFile in;
  check(in.openForRead(inPath));
  for (size_t i = 0; i < programSize; ++i) {
    Value v = {program[i] % 7, 0, std::string()};
    switch (v.type) {
    case 0: v.bits = (uint32_t)in.readInt(); break;
    case 1: { float x = in.readFloat(); uint32_t b; memcpy(&b, &x, 4); v.bits = b; break; }
    case 2: { double x = in.readDouble(); memcpy(&v.bits, &x, 8); break; }
    case 3: v.bits = in.readByte(); break;
    case 4: v.bits = in.readBool() ? 1 : 0; break;
    case 5: v.text = in.readString(); break;
    case 6: {
      // A counted list of ints: the count can never outrun the file.
      int32_t n = in.readCount(4);
      check(n >= 0 && (uint64_t)n * 4 <= fileSize);
      bool countOk = in.ok();
      for (int32_t k = 0; k < n; ++k)
        values.push_back(Value{0, (uint32_t)in.readInt(), std::string()});
      check(in.ok() == countOk);
      continue;
    }
    }
    values.push_back(v);
  }
  bool readOk = in.ok();
  check(in.close() == readOk);

  BinaryFile out;
  check(out.openForWrite(outPath));
  for (const Value &v : values) {
    switch (v.type) {
    case 0: out.writeInt((int32_t)(uint32_t)v.bits); break;
    case 1: { uint32_t b = (uint32_t)v.bits; float x; memcpy(&x, &b, 4); out.writeFloat(x); break; }
    case 2: { double x; memcpy(&x, &v.bits, 8); out.writeDouble(x); break; }
    case 3: out.writeByte((int)v.bits); break;
    case 4: out.writeBool(v.bits != 0); break;
    case 5: out.writeString(v.text); break;
    }
  }
  check(out.close());

  BinaryFile back;
  check(back.openForRead(outPath));
  for (const Value &v : values) {
    switch (v.type) {
    case 0: check((uint32_t)back.readInt() == (uint32_t)v.bits); break;
    case 1: { float x = back.readFloat(); uint32_t b; memcpy(&b, &x, 4); check(b == (uint32_t)v.bits); break; }
    case 2: { double x = back.readDouble(); uint64_t b; memcpy(&b, &x, 8); check(b == v.bits); break; }
    case 3: check(back.readByte() == v.bits); break;
    case 4: check(back.readBool() == (v.bits != 0)); break;
    case 5: check(back.readString() == v.text); break;
    }
  }
  check(back.ok());
  back.readByte();
  check(!back.ok());
  return 0;
}
