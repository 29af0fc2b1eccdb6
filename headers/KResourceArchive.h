#pragma once

#include <cstdint>

#include "KObjectBase.h"
#include "KResourceFile.h"

// What an archive knows about one of its entries.
struct KResourceFileInfo {
  bool isFolder = false;
  bool reserved = false;
  int64_t modificationTime = 0; // seconds since 1970
  int64_t size = 0;             // bytes
};

// A source of files; the engine asks its archives in list order, then the file system.
class KResourceArchive : public KObjectListable {
public:
  ~KResourceArchive() override {}
  virtual long getKind() = 0;
  virtual bool isAvailable() = 0;
  virtual bool stat(const char *path, KResourceFileInfo *info) = 0;
  // A new open file owned by the caller, or null.
  virtual KResourceFile *openFile(const char *path) = 0;
  // 1 with *data (delete[] by the caller) and *size filled, 0 on failure.
  virtual long readWholeFile(const char *path, unsigned char **data, long *size) = 0;
};
