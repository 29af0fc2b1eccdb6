/*
 * Wraps a FILE that it owns and closes on destruction, turning the results of the C calls into
 * K_RES codes.
 */
#include "KResourceFileDirect.h"

KResourceFileDirect::KResourceFileDirect(FILE *file) : m_file(file) {}

KResourceFileDirect::~KResourceFileDirect() {
  if (m_file)
    fclose(m_file);
}

long KResourceFileDirect::seek(long origin, long offset) {
  if (!m_file)
    return K_RES_ERROR;
  int whence;
  switch (origin) {
  case 0:
    whence = SEEK_SET;
    break;
  case 1:
    whence = SEEK_CUR;
    break;
  case 2:
    whence = SEEK_END;
    break;
  default:
    return K_RES_ERROR;
  }
  return fseek(m_file, offset, whence) == 0 ? K_RES_OK : K_RES_ERROR;
}

long KResourceFileDirect::tell(long *position) {
  if (!m_file)
    return K_RES_ERROR;
  long pos = ftell(m_file);
  if (pos == -1)
    return K_RES_ERROR;
  if (position)
    *position = pos;
  return K_RES_OK;
}

// Only a full read counts: asking for 10 bytes with 4 left gives K_RES_ERROR, though the position
// has moved past those 4. A size of 0 succeeds even without a file.
long KResourceFileDirect::read(void *buffer, long size) {
  if (size == 0)
    return K_RES_OK;
  // A negative size would become a huge unsigned count.
  if (!m_file || size < 0 || !buffer)
    return K_RES_ERROR;
  return fread(buffer, 1, (size_t)size, m_file) == (size_t)size ? K_RES_OK : K_RES_ERROR;
}
