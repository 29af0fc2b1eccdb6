/*
 * Copies a save by reading it whole into memory before the target is opened, so a source that
 * cannot be read leaves the target alone. Damaged saves are kept the same way, under a name chosen
 * first.
 */
#include "core/SaveFileCopy.h"

#include "data/BinaryFile.h"
#include "KEngine.h"
#include "data/Utilities.h"

#include <cstdio>
#include <vector>

namespace {

bool readWholeFile(const std::string &path, std::vector<unsigned char> &bytes) {
  FILE *file = fopen(path.c_str(), "rb");
  if (!file)
    return false;
  unsigned char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  // fread gives 0 both at the end and on an error; only ferror tells a full read from a cut one.
  bool ok = !ferror(file);
  fclose(file);
  return ok;
}

} // namespace

bool copySaveFile(const std::string &from, const std::string &to) {
  std::vector<unsigned char> bytes;
  if (!readWholeFile(from, bytes)) {
    logMessage("Cannot read %s to copy it to %s", from.c_str(), to.c_str());
    return false;
  }
  BinaryFile out;
  if (!out.openForWrite(to)) {
    logMessage("Cannot copy %s to %s", from.c_str(), to.c_str());
    return false;
  }
  for (unsigned char byte : bytes)
    out.writeByte(byte);
  // The result of the writing is taken here, once for all bytes.
  if (!out.close()) {
    logMessage("Cannot copy %s to %s", from.c_str(), to.c_str());
    return false;
  }
  return true;
}

std::string damagedCopyName(const std::string &path) {
  std::string name = path + ".bad";
  // If ".bad" and ".bad.1" exist, the loop stops at ".bad.2". At ".bad.4" n reaches 5 and the name
  // is returned unchecked.
  for (int n = 1; n < kDamagedCopies && fileExists(name); ++n)
    name = path + ".bad." + std::to_string(n);
  return name;
}

bool keepUnreadableFile(const std::string &path) {
  if (!fileExists(path))
    return true;
  // A second damaged load must not write over the copy of the first: each
  // copy is the only trace of the progress it held.
  const std::string badPath = damagedCopyName(path);
  logMessage("Unreadable file %s: keeping it as %s", path.c_str(), badPath.c_str());
  return copySaveFile(path, badPath);
}
