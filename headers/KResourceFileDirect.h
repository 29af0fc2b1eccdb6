#pragma once

#include <cstdio>

#include "KResourceFile.h"

// A file of the file system over C stdio; owns and closes the stream.
class KResourceFileDirect : public KResourceFile {
public:
  explicit KResourceFileDirect(FILE *file);
  ~KResourceFileDirect() override;

  long seek(long origin, long offset) override;
  long tell(long *position) override;
  long read(void *buffer, long size) override;

private:
  FILE *m_file;
};
