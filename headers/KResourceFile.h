#pragma once

#include "KObjectBase.h"

// Result codes of the resource layer.
enum {
  K_RES_OK = 0,
  K_RES_ERROR = 1002,    // a read, seek or position query failed, or no file is open
  K_RES_NOT_FOUND = 1003 // the file was not found
};

// An open file handed out by a resource archive.
class KResourceFile : public KObjectListable {
public:
  ~KResourceFile() override {}
  // origin: 0 start, 1 current position, 2 end.
  virtual long seek(long origin, long offset) = 0;
  virtual long tell(long *position) = 0;
  // K_RES_OK only when all size bytes were read.
  virtual long read(void *buffer, long size) = 0;
};
