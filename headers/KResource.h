#pragma once

#include "KList.h"
#include "KObjectBase.h"
#include "KResourceArchive.h"
#include "KResourceFile.h"

// Opens a file by name: through the registered archives first, then the file system.
class KResource : public KObjectBase {
public:
  KResource() {}
  ~KResource() override;

  // K_RES_OK or K_RES_NOT_FOUND; any file opened before is closed first.
  long open(const char *path);
  // The open file, null when none; the resource keeps ownership.
  KResourceFile *getFile() const { return m_file; }

  // Process-wide archive set-up, owned by the engine's initialisation and shutdown.
  static KList<KResourceArchive> &getArchiveList();
  static KResourceArchive *getFileSystemArchive() { return s_fileSystemArchive; }
  static void setFileSystemArchive(KResourceArchive *archive) { s_fileSystemArchive = archive; }
  // Prefix taken off names before they are looked up in the archives (empty by default).
  static void setArchiveRoot(const char *root);

private:
  KResource(const KResource &) = delete;
  KResource &operator=(const KResource &) = delete;
  static void copyName(const char *name);

  KResourceFile *m_file = nullptr;

  // Made on first use and never destroyed: the engine shutdown runs from a static
  // destructor and must still find it.
  static KList<KResourceArchive> *s_archives;
  static KResourceArchive *s_fileSystemArchive;
  static char s_archiveRoot[1024];
  static char s_nameBuffer[1024];
  static bool s_logResources;
};
