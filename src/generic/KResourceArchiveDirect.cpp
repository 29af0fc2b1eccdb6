/*
 * Reaches plain files on disk in three ways: facts about a path, an open file object, or the whole
 * content in memory. Both ways that open a file go through openRegularFile, which turns folders
 * away. openFile passes its handle on to the KResourceFileDirect it returns, while readWholeFile
 * closes its own before returning.
 */
#include "KResourceArchiveDirect.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <new>

#include "KResourceFileDirect.h"

namespace {
// fopen accepts folders on this platform; a folder is not a file to read.
FILE *openRegularFile(const char *path) {
  if (!path)
    return nullptr;
  FILE *f = fopen(path, "rb");
  if (!f)
    return nullptr;
  struct stat st;
  // Asking the open handle, not the path again, checks the very file that will be read.
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    fclose(f);
    return nullptr;
  }
  return f;
}
} // namespace

bool KResourceArchiveDirect::stat(const char *path, KResourceFileInfo *info) {
  if (!path || !info)
    return false;
  struct stat st;
  if (::stat(path, &st) != 0)
    return false;
  info->isFolder = S_ISDIR(st.st_mode);
  info->reserved = false;
  info->modificationTime = (int64_t)st.st_mtime;
  info->size = (int64_t)st.st_size;
  return true;
}

KResourceFile *KResourceArchiveDirect::openFile(const char *path) {
  FILE *f = openRegularFile(path);
  if (!f)
    return nullptr;
  return new KResourceFileDirect(f);
}

// On 1 the caller owns *data and frees it with delete[]; on 0 neither output is written. An empty
// file succeeds with size 0.
long KResourceArchiveDirect::readWholeFile(const char *path, unsigned char **data, long *size) {
  if (!data || !size)
    return 0;
  FILE *f = openRegularFile(path);
  if (!f)
    return 0;
  long length = -1;
  if (fseek(f, 0, SEEK_END) == 0)
    length = ftell(f);
  // The size is a 32-bit quantity; anything larger (or unknown) is refused rather than wrapped.
  if (length < 0 || length > INT_MAX || fseek(f, 0, SEEK_SET) != 0) {
    fclose(f);
    return 0;
  }
  unsigned char *buffer = new (std::nothrow) unsigned char[length > 0 ? length : 1];
  if (!buffer) {
    fclose(f);
    return 0;
  }
  if (fread(buffer, 1, (size_t)length, f) != (size_t)length) {
    delete[] buffer;
    fclose(f);
    return 0;
  }
  fclose(f);
  *data = buffer;
  *size = length;
  return 1;
}
