/*
 * Offers paths, folder listing, start-up and shutdown of shared engine resources, and a few SDL
 * queries. The functions that return a path or the renderer name write it into one static buffer,
 * so a result lasts only until the next such call and has to be copied to be kept. initialize and
 * shutdown form a pair that may be repeated, and the static instance runs shutdown once more when
 * the program ends.
 */
#include "KMiscTools.h"

#include <SDL.h>
#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

#include "KResource.h"
#include "KResourceArchiveDirect.h"
#include "KSound.h"
#include "KSampleReadAhead.h"
#include "KTrueText.h"
#include "KWindowSDL.h"

bool KMiscTools::s_initialized = false;
std::string KMiscTools::s_basePath;
char KMiscTools::s_pathBuffer[1024];
KMiscTools KMiscTools::s_instance;

namespace {
std::string withSlashes(const char *text) {
  std::string s = text ? text : "";
  for (char &c : s)
    if (c == '\\')
      c = '/';
  return s;
}

bool isAscii(const std::string &s) {
  for (unsigned char c : s)
    if (c >= 0x80)
      return false;
  return true;
}
} // namespace

KMiscTools::KMiscTools() {}

KMiscTools::~KMiscTools() { shutdown(); }

// makeFilePath adds no separator, so the path must end in a slash, as the one from SDL does.
void KMiscTools::setBasePath(const char *path) { s_basePath = withSlashes(path); }

void KMiscTools::initialize() {
  if (s_initialized)
    return;
  s_initialized = true;
  char *base = SDL_GetBasePath();
  if (base) {
    setBasePath(base);
    SDL_free(base);
  }
  if (!KResource::getFileSystemArchive())
    KResource::setFileSystemArchive(new KResourceArchiveDirect());
  // The preloaded music table is empty from the start; nothing to clear here.
}

void KMiscTools::shutdown() {
  KSampleReadAhead::dropAll();
  KSound::freePreloadedMusic();
  KTrueText::releaseLibrary();
  KList<KResourceArchive> &archives = KResource::getArchiveList();
  while (KResourceArchive *archive = archives.getHead()) {
    // Unlinked before deletion, so getHead moves on and the loop ends.
    archives.remove(archive);
    delete archive;
  }
  // Deletes whichever archive is set, not just the one made by initialize. Clearing the pointer
  // afterwards makes a second shutdown harmless here and lets initialize create a new one.
  delete KResource::getFileSystemArchive();
  KResource::setFileSystemArchive(nullptr);
  s_initialized = false;
}

// Paths pass through as UTF-8 here (no short-name form). Over-long paths are cut
// to the buffer, never inside a UTF-8 sequence.
const char *KMiscTools::storePath(const std::string &path) {
  size_t n = path.size();
  if (n > sizeof(s_pathBuffer) - 1) {
    n = sizeof(s_pathBuffer) - 1;
    if (!isAscii(path))
      while (n > 0 && ((unsigned char)path[n] & 0xC0) == 0x80)
        n--;
  }
  memcpy(s_pathBuffer, path.data(), n);
  s_pathBuffer[n] = 0;
  return s_pathBuffer;
}

const char *KMiscTools::makeFilePath(const char *name) { return storePath(s_basePath + withSlashes(name)); }

const char *KMiscTools::getPreferencesFolder(const char *organisation, const char *application) {
  char *pref = SDL_GetPrefPath(organisation, application);
  // Failure gives an empty string, not null.
  if (!pref)
    return storePath(std::string());
  std::string path = pref;
  SDL_free(pref);
  return storePath(path);
}

const char *KMiscTools::getRendererName() {
  KWindowSDL *window = KWindowSDL::getRendererWindow();
  SDL_Renderer *renderer = window ? window->getRenderer() : nullptr;
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      strlen(info.name) >= sizeof(s_pathBuffer) - 1)
    return storePath("RendererNA");
  return storePath(info.name);
}

unsigned long KMiscTools::getTicks() { return SDL_GetTicks(); }

int KMiscTools::openURL(const char *url) { return SDL_OpenURL(url); }

// Calls back for each entry, including "." and "..", until the callback returns false. The name
// belongs to readdir and must be copied to outlive the callback.
void KMiscTools::enumerateFolder(const char *folder, EnumerateCallback callback, void *userData) {
  if (!folder || !callback)
    return;
  std::string path = withSlashes(folder);
  // A name that does not fit the name buffer would list some other folder once cut.
  if (path.empty() || path.size() > 1023)
    return;
  DIR *dir = opendir(path.c_str());
  if (!dir)
    return;
  if (path.back() != '/')
    path += '/';
  while (struct dirent *entry = readdir(dir)) {
    bool isFolder;
    if (entry->d_type == DT_DIR) {
      isFolder = true;
    } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      // Some file systems report no type, and a link has to be followed to its target. A broken
      // link counts as a file.
      struct stat st;
      isFolder = stat((path + entry->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    } else {
      isFolder = false;
    }
    if (!callback(entry->d_name, isFolder, userData))
      break;
  }
  closedir(dir);
}
