#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Reader and writer of the game's binary data files: a plain sequence of
// little-endian values with no header; the reading code asks for the same
// types in the same order as the writer wrote them.
//
// Writes go to "<path>.tmp" in the same folder; close() flushes it to disk
// and renames it over the target, so a crash mid-save leaves the old file
// whole. Reads past the end yield zeros and clear ok(), so a loader can tell
// a truncated file from stored zeros.
class BinaryFile {
public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile &) = delete;
  BinaryFile &operator=(const BinaryFile &) = delete;

  bool openForRead(std::string path);
  bool openForWrite(std::string path);

  int32_t readInt();
  float readFloat();
  double readDouble();
  uint8_t readByte();
  bool readBool();
  std::string readString();
  // An element count followed by items of at least bytesPerItem bytes each.
  // A negative count, or one the rest of the file cannot hold, is an error:
  // it yields 0 so a loader's loop never runs away on a corrupt file.
  int32_t readCount(int32_t bytesPerItem = 1);

  void writeInt(int32_t value);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeByte(int value);
  void writeBool(bool value);
  void writeString(std::string text);

  // For a write: flushes, syncs and moves the new file into place; false
  // (with a log line) when anything in the save failed, and the old file is
  // then left as it was. For a read: true when every read was whole.
  bool close();

  // False once a read came up short or a count was corrupt (reading), or a
  // write failed (writing).
  bool ok() const { return !m_failed; }
  bool isOpen() const { return m_file != nullptr; }
  // A quiet file fails as any other but logs nothing: for reading done
  // ahead on another thread, which drops its work on any fault.
  void setQuiet(bool quiet) { m_quiet = quiet; }

private:
  size_t readBlock(void *dest, size_t size);
  void writeBlock(const void *src, size_t size);
  void fail(const char *what);
  void reset();

  FILE *m_file = nullptr;
  bool m_writing = false;
  bool m_failed = false;
  bool m_quiet = false;
  uint64_t m_size = 0; // file size when reading
  uint64_t m_pos = 0;  // bytes consumed when reading
  std::string m_path;
  std::string m_tempPath;
};
