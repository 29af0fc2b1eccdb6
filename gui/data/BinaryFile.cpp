/*
 * Reads and writes little-endian binary values through one stdio stream, in one direction at a
 * time. The typed calls go through readBlock() or writeBlock(), which do nothing once m_failed is
 * set, so a caller may run a whole load or save and check the outcome once at the end. Opening
 * first drops whatever the object still held. Reading keeps m_pos against m_size so that stored
 * lengths are checked before use; writing fills a temporary file that close() puts in the target's
 * place.
 */
#include "data/BinaryFile.h"

#include "KEngine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A BinaryFile belongs to one thread; the stream lock per value would cost
// more than the copy.
#if defined(__GLIBC__)
inline size_t readBytes(void *dest, size_t size, FILE *f) { return fread_unlocked(dest, 1, size, f); }
inline size_t writeBytes(const void *src, size_t size, FILE *f) { return fwrite_unlocked(src, 1, size, f); }
#else
inline size_t readBytes(void *dest, size_t size, FILE *f) { return fread(dest, 1, size, f); }
inline size_t writeBytes(const void *src, size_t size, FILE *f) { return fwrite(src, 1, size, f); }
#endif

// Casting each byte before its shift keeps the top byte out of an int's sign bit. Bytes 78 56 34
// 12 give 0x12345678 whatever the machine's own byte order.
uint32_t decode32(const uint8_t *b) {
  return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

void encode32(uint32_t v, uint8_t *b) {
  b[0] = (uint8_t)v;
  b[1] = (uint8_t)(v >> 8);
  b[2] = (uint8_t)(v >> 16);
  b[3] = (uint8_t)(v >> 24);
}

// Makes a finished rename survive a power cut; best effort.
void syncFolderOf(const std::string &path) {
  std::string::size_type slash = path.find_last_of('/');
  // The slash is kept, so "/a.dat" yields "/" rather than an empty name; a bare "a.dat" yields
  // ".".
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

BinaryFile::~BinaryFile() {
  if (m_file)
    close();
}

// Abandons an unfinished write: its temporary file is removed and the target stays untouched.
// m_quiet is not cleared, so setQuiet() may come before opening.
void BinaryFile::reset() {
  if (m_file) {
    fclose(m_file);
    if (m_writing)
      std::remove(m_tempPath.c_str());
  }
  m_file = nullptr;
  m_writing = false;
  m_failed = false;
  m_size = 0;
  m_pos = 0;
  m_path.clear();
  m_tempPath.clear();
}

bool BinaryFile::openForRead(std::string path) {
  reset();
  m_path = path;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    m_failed = true;
    return false;
  }
  // Only regular files: a folder opens on some systems but never reads.
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    fclose(f);
    m_failed = true;
    return false;
  }
  m_file = f;
  m_size = (uint64_t)st.st_size;
  return true;
}

bool BinaryFile::openForWrite(std::string path) {
  reset();
  m_path = path;
  m_tempPath = path + ".tmp";
  m_writing = true;
  FILE *f = fopen(m_tempPath.c_str(), "wb");
  if (!f) {
    logMessage("BinaryFile: cannot create %s: %s", m_tempPath.c_str(), strerror(errno));
    m_failed = true;
    return false;
  }
  m_file = f;
  return true;
}

void BinaryFile::fail(const char *what) {
  if (!m_failed && !m_quiet)
    logMessage("BinaryFile: %s in %s", what, m_path.c_str());
  m_failed = true;
}

// On a short read the rest of dest keeps its contents, which is why the value readers zero their
// buffers first.
size_t BinaryFile::readBlock(void *dest, size_t size) {
  if (m_failed || !m_file || m_writing)
    return 0;
  size_t got = readBytes(dest, size, m_file);
  m_pos += got;
  if (got != size)
    fail(m_pos >= m_size ? "unexpected end of file" : "read error");
  return got;
}

int32_t BinaryFile::readInt() {
  uint8_t b[4] = {0, 0, 0, 0};
  readBlock(b, 4);
  return (int32_t)decode32(b);
}

float BinaryFile::readFloat() {
  uint8_t b[4] = {0, 0, 0, 0};
  readBlock(b, 4);
  uint32_t bits = decode32(b);
  float value;
  memcpy(&value, &bits, 4);
  return value;
}

double BinaryFile::readDouble() {
  uint8_t b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  readBlock(b, 8);
  uint64_t bits = (uint64_t)decode32(b) | ((uint64_t)decode32(b + 4) << 32);
  double value;
  memcpy(&value, &bits, 8);
  return value;
}

uint8_t BinaryFile::readByte() {
  uint8_t b = 0;
  readBlock(&b, 1);
  return b;
}

bool BinaryFile::readBool() { return readInt() == 1; }

std::string BinaryFile::readString() {
  int32_t n = readInt();
  if (m_failed)
    return std::string();
  // A stored text always counts its NUL, so n >= 1; the bytes must be there
  // before anything is allocated for them.
  if (n < 1 || (uint64_t)n > m_size - m_pos) {
    fail("corrupt string length");
    return std::string();
  }
  std::string bytes((size_t)n, '\0');
  if (readBlock(&bytes[0], (size_t)n) != (size_t)n)
    return std::string();
  // Drops the stored NUL and whatever follows an earlier one: the bytes a, b, 0 have n = 3 and
  // become a text of length 2.
  bytes.resize(strlen(bytes.c_str()));
  return bytes;
}

int32_t BinaryFile::readCount(int32_t bytesPerItem) {
  int32_t n = readInt();
  if (m_failed)
    return 0;
  // The product is formed in 64 bits, where two 32-bit factors cannot overflow. 1000 items of 8
  // bytes need 8000, so with 500 bytes left the count is refused.
  uint64_t need = (uint64_t)(n < 0 ? 0 : n) * (uint64_t)(bytesPerItem < 1 ? 1 : bytesPerItem);
  if (n < 0 || need > m_size - m_pos) {
    fail("corrupt count");
    return 0;
  }
  return n;
}

void BinaryFile::writeBlock(const void *src, size_t size) {
  if (m_failed || !m_file || !m_writing)
    return;
  if (writeBytes(src, size, m_file) != size)
    fail("write error");
}

void BinaryFile::writeInt(int32_t value) {
  uint8_t b[4];
  encode32((uint32_t)value, b);
  writeBlock(b, 4);
}

void BinaryFile::writeFloat(float value) {
  uint32_t bits;
  memcpy(&bits, &value, 4);
  uint8_t b[4];
  encode32(bits, b);
  writeBlock(b, 4);
}

void BinaryFile::writeDouble(double value) {
  uint64_t bits;
  memcpy(&bits, &value, 8);
  uint8_t b[8];
  encode32((uint32_t)bits, b);
  encode32((uint32_t)(bits >> 32), b + 4);
  writeBlock(b, 8);
}

void BinaryFile::writeByte(int value) {
  uint8_t b = (uint8_t)(value & 0xff);
  writeBlock(&b, 1);
}

void BinaryFile::writeBool(bool value) { writeInt(value ? 1 : 0); }

void BinaryFile::writeString(std::string text) {
  // The count includes the terminating NUL, which c_str() guarantees.
  writeInt((int32_t)(text.size() + 1));
  writeBlock(text.c_str(), text.size() + 1);
}

bool BinaryFile::close() {
  if (!m_file)
    return false;
  FILE *f = m_file;
  // Cleared first, so that a second close() or the destructor finds nothing left to do.
  m_file = nullptr;
  if (!m_writing) {
    fclose(f);
    return !m_failed;
  }

  // The data must be on disk before the rename; otherwise a power cut could leave the target's
  // name on an empty or partial file. The stream is closed even after a failure, and the result of
  // closing counts too.
  if (!m_failed) {
    if (fflush(f) != 0 || ferror(f))
      fail("write error");
    else if (fsync(fileno(f)) != 0)
      fail("sync error");
  }
  if (fclose(f) != 0)
    fail("write error");
  if (!m_failed && std::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
    logMessage("BinaryFile: cannot replace %s: %s", m_path.c_str(), strerror(errno));
    m_failed = true;
  }
  if (m_failed) {
    std::remove(m_tempPath.c_str());
    logMessage("BinaryFile: save of %s failed; the old file is kept", m_path.c_str());
    return false;
  }
  syncFolderOf(m_path);
  return true;
}
