/*
 * Implements the archive interface for the file system, reporting itself as available at all times
 * and identifying itself by the fixed number KIND.
 */
#pragma once

#include "KResourceArchive.h"

// The file-system archive: names are plain paths.
class KResourceArchiveDirect : public KResourceArchive {
public:
  static const long KIND = 1000;

  long getKind() override { return KIND; }
  bool isAvailable() override { return true; }
  bool stat(const char *path, KResourceFileInfo *info) override;
  KResourceFile *openFile(const char *path) override;
  long readWholeFile(const char *path, unsigned char **data, long *size) override;
};
