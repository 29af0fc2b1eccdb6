/*
 * Opens a resource by name, trying the listed archives first and the file system archive after
 * them. open() deletes the file held before, even if the new open then fails, and keeps the first
 * file an archive returns; the destructor deletes that one. The archive list, the root and the
 * name buffer are static, so instances share them and each lookup overwrites the buffer.
 */
#include "KResource.h"

#include <strings.h>

#include <cstring>

#include "KEngine.h"

KList<KResourceArchive> *KResource::s_archives = nullptr;
KResourceArchive *KResource::s_fileSystemArchive = nullptr;
char KResource::s_archiveRoot[1024];
char KResource::s_nameBuffer[1024];
bool KResource::s_logResources = false;

KResource::~KResource() { delete m_file; }

KList<KResourceArchive> &KResource::getArchiveList() {
  if (!s_archives)
    s_archives = new KList<KResourceArchive>();
  return *s_archives;
}

void KResource::setArchiveRoot(const char *root) {
  size_t n = root ? strlen(root) : 0;
  if (n >= sizeof(s_archiveRoot))
    n = sizeof(s_archiveRoot) - 1;
  if (n)
    memcpy(s_archiveRoot, root, n);
  s_archiveRoot[n] = 0;
}

// Names are cut to the buffer and use forward slashes only.
void KResource::copyName(const char *name) {
  size_t i = 0;
  for (; name[i] && i < sizeof(s_nameBuffer) - 1; i++)
    s_nameBuffer[i] = name[i] == '\\' ? '/' : name[i];
  s_nameBuffer[i] = 0;
}

long KResource::open(const char *path) {
  delete m_file;
  m_file = nullptr;
  if (!path)
    return K_RES_NOT_FOUND;

  if (s_archives && s_archives->getCount() > 0) {
    const char *name = path;
    size_t rootLen = strlen(s_archiveRoot);
    // The match ignores case, and one separator after the root is dropped: with root "res", the
    // path "RES\img\a.png" is asked of the archives as "img/a.png".
    if (rootLen && strncasecmp(name, s_archiveRoot, rootLen) == 0) {
      name += rootLen;
      if (*name == '/' || *name == ':' || *name == '\\')
        name++;
    }
    copyName(name);
    for (KResourceArchive *a = s_archives->getHead(); a; a = KList<KResourceArchive>::next(a)) {
      KResourceFile *f = a->openFile(s_nameBuffer);
      if (f) {
        m_file = f;
        if (s_logResources)
          logMessage("Resource: opened '%s' (archive)", path);
        return K_RES_OK;
      }
    }
  }

  // The buffer may still hold the name without its root, while the file system lookup takes the
  // whole path.
  copyName(path);
  KResourceFile *f = s_fileSystemArchive ? s_fileSystemArchive->openFile(s_nameBuffer) : nullptr;
  if (!f) {
    if (s_logResources)
      logMessage("Resource: failed to open '%s'", path);
    return K_RES_NOT_FOUND;
  }
  m_file = f;
  if (s_logResources)
    logMessage("Resource: opened '%s' (filesystem)", path);
  return K_RES_OK;
}
