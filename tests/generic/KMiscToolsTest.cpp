/*
 * Drives path building, folder listing, renderer naming and shutdown against real temporary
 * folders and a real SDL. The functions under test share process-wide state: one base path, one
 * archive list and one text buffer for returned paths. Tests that depend on a base path therefore
 * set it first, and results that must outlast another call are copied into a std::string. The two
 * fixtures give each test a fresh folder and remove it afterwards, while environment variables and
 * the base path stay as the last test left them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "KEngine.h"
#include "KMiscTools.h"
#include "KResource.h"
#include "KSound.h"
#include "KWindowSDL.h"

namespace {

// mkdtemp replaces the X letters in place, so the pattern must be a writable array. The return
// turns it into a std::string before the array goes out of scope.
std::string makeTempDir() {
  char pattern[] = "/tmp/kmisctoolsXXXXXX";
  EXPECT_NE(mkdtemp(pattern), nullptr);
  return pattern;
}

// ASSERT_NE needs a void function and leaves only this helper: after a failure the calling test
// still runs on.
void touch(const std::string &path) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fclose(f);
}

// The high bits of the lead byte give the length of a sequence: 0xC3 >> 5 is 6, so two bytes, and
// 0xE6 >> 4 is 14, so three. The bytes after it must each have the form 10xxxxxx.
bool isValidUtf8(const std::string &s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A stray continuation byte such as 0xA9 matches no lead pattern and gives 0. The second test
    // catches a character cut off at the end of the string, which is what a careless cut would
    // leave.
    if (len == 0 || i + len > s.size())
      return false;
    for (size_t k = 1; k < len; k++)
      if (((unsigned char)s[i + k] & 0xC0) != 0x80)
        return false;
    i += len;
  }
  return true;
}

TEST(MiscTools, BasePathUsesSlashes) {
  KMiscTools::setBasePath("C:\\Game\\");
  EXPECT_EQ(KMiscTools::getBasePath(), "C:/Game/");
  EXPECT_STREQ(KMiscTools::makeFilePath("data\\x.xml"), "C:/Game/data/x.xml");
  // A null name counts as an empty one and yields the base path alone.
  EXPECT_STREQ(KMiscTools::makeFilePath(nullptr), "C:/Game/");
}

TEST(MiscTools, InitializeTakesSdlBasePathOnce) {
  KMiscTools::initialize();
  // SDL allocates this string and the caller must free it, so the comparison comes before
  // SDL_free.
  char *sdlBase = SDL_GetBasePath();
  ASSERT_NE(sdlBase, nullptr);
  EXPECT_EQ(KMiscTools::getBasePath(), sdlBase);
  SDL_free(sdlBase);
  EXPECT_EQ(KMiscTools::getBasePath().back(), '/');

  KResourceArchive *archive = KResource::getFileSystemArchive();
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->getKind(), 1000);

  // The path is changed first so that a second initialize would give itself away by putting SDL's
  // path back.
  KMiscTools::setBasePath("/elsewhere/");
  KMiscTools::initialize();
  EXPECT_EQ(KMiscTools::getBasePath(), "/elsewhere/") << "a second call does nothing";
  EXPECT_EQ(KResource::getFileSystemArchive(), archive);
}

TEST(MiscTools, PathFunctionsShareOneBuffer) {
  KMiscTools::setBasePath("/base/");
  const char *first = KMiscTools::makeFilePath("one");
  const char *second = KMiscTools::makeFilePath("two");
  // Both calls return the same address, so the text behind first is now that of the second call.
  // Callers must copy a path before asking for another, or for the renderer name, which is
  // returned in the same buffer.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "/base/two");
  EXPECT_EQ(KMiscTools::getRendererName(), first);
}

TEST(MiscTools, NonAsciiPathsPassThrough) {
  std::string dir = makeTempDir();
  std::string folder = dir + "/Spi\xC3\xA9l \xE6\x97\xA5\xE6\x9C\xAC";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  touch(folder + "/here.xml");
  KMiscTools::setBasePath((folder + "/").c_str());
  EXPECT_EQ(std::string(KMiscTools::makeFilePath("here.xml")), folder + "/here.xml");
  // The backslash becomes a slash while the multi-byte characters of the base path keep their
  // bytes.
  EXPECT_EQ(std::string(KMiscTools::makeFilePath("sub\\missing.xml")), folder + "/sub/missing.xml");
  std::filesystem::remove_all(dir);
}

TEST(MiscTools, OverlongPathsAreCut) {
  KMiscTools::setBasePath("/");
  std::string ascii(2000, 'a');
  std::string result = KMiscTools::makeFilePath(ascii.c_str());
  // The slash and 1022 letters make 1023 bytes, the longest path returned.
  EXPECT_EQ(result, "/" + ascii.substr(0, 1022));

  // Two-byte characters after a two-byte base: byte 1023 would split one.
  KMiscTools::setBasePath("/x");
  std::string wide;
  for (int i = 0; i < 700; i++)
    wide += "\xC3\xA9";
  result = KMiscTools::makeFilePath(wide.c_str());
  // The two bytes of the base and 510 characters of two bytes make 1022. One more character would
  // need 1024, over the limit of 1023, so it is left out whole.
  EXPECT_EQ(result.size(), 1022u);
  EXPECT_TRUE(isValidUtf8(result));
  EXPECT_EQ(result, ("/x" + wide).substr(0, 1022));
}

class PreferencesTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir = makeTempDir();
    // SDL puts preference folders under this variable on Linux, so the tests stay out of the
    // user's own data. The last argument makes each test overwrite the value left by the one
    // before.
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string m_dir;
};

TEST_F(PreferencesTest, FolderIsMadeAndEndsWithSeparator) {
  std::string pref = KMiscTools::getPreferencesFolder("vuzuvudadov", "munchora5");
  // Searching backwards from position 0 can match only there, so this is a test for the prefix.
  EXPECT_EQ(pref.rfind(m_dir, 0), 0u) << pref;
  EXPECT_EQ(pref.back(), '/');
  EXPECT_NE(pref.find("munchora5"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(pref.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  std::string utf8 = KMiscTools::getPreferencesFolder("maker", "Sp\u00EDel");
  EXPECT_NE(utf8.find("Sp\u00EDel/"), std::string::npos) << utf8;
}

TEST_F(PreferencesTest, OverlongFolderIsCut) {
  std::string deep = m_dir;
  // Each turn adds 101 bytes, which passes the buffer's limit while every single folder name stays
  // short enough for the file system.
  while (deep.size() < 1100)
    deep += "/" + std::string(100, 'd');
  ASSERT_TRUE(std::filesystem::create_directories(deep));
  setenv("XDG_DATA_HOME", deep.c_str(), 1);
  std::string pref = KMiscTools::getPreferencesFolder("org", "app");
  EXPECT_EQ(pref.size(), 1023u);
  // The limit falls within the existing deep path, so nothing of "org" or "app" is left in the
  // result.
  EXPECT_EQ(pref, deep.substr(0, 1023));
}

TEST(MiscTools, RendererName) {
  EXPECT_STREQ(KMiscTools::getRendererName(), "RendererNA");

  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
  KWindowSDL *window = static_cast<KWindowSDL *>(createKWindow(0));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->createGameWindow(320, 200, 32, true, "test"));
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(window->getRenderer(), &info), 0);
  EXPECT_STREQ(KMiscTools::getRendererName(), info.name);
  delete window;
  // The name follows the window: once it is deleted the fallback must come back.
  EXPECT_STREQ(KMiscTools::getRendererName(), "RendererNA");
  Mix_CloseAudio();
  SDL_Quit();
}

class FolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir = makeTempDir();
    touch(m_dir + "/b.txt");
    touch(m_dir + "/A.txt");
    ASSERT_EQ(mkdir((m_dir + "/c").c_str(), 0755), 0);
    // A link to a folder, to show that the kind reported is that of the link's target.
    ASSERT_EQ(symlink((m_dir + "/c").c_str(), (m_dir + "/linkdir").c_str()), 0);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Returning true asks for the next entry. The name is copied into the map's key, so a name
  // reported twice would show once.
  static bool collect(const char *name, bool isFolder, void *user) {
    (*static_cast<std::map<std::string, bool> *>(user))[name] = isFolder;
    return true;
  }
  static bool stopAtOnce(const char *, bool, void *user) {
    ++*static_cast<int *>(user);
    return false;
  }

  std::string m_dir;
};

TEST_F(FolderTest, ListsEveryEntryWithItsKind) {
  std::map<std::string, bool> seen;
  KMiscTools::enumerateFolder(m_dir.c_str(), collect, &seen);
  // The listing may report these two or leave them out; erasing them accepts both.
  seen.erase(".");
  seen.erase("..");
  std::map<std::string, bool> expected = {{"A.txt", false}, {"b.txt", false}, {"c", true}, {"linkdir", true}};
  EXPECT_EQ(seen, expected);

  std::map<std::string, bool> viaBackslash;
  std::string back = m_dir + "\\c\\";
  touch(m_dir + "/c/inner");
  KMiscTools::enumerateFolder(back.c_str(), collect, &viaBackslash);
  EXPECT_EQ(viaBackslash.count("inner"), 1u);
}

TEST_F(FolderTest, FalseFromTheCallbackStops) {
  int calls = 0;
  KMiscTools::enumerateFolder(m_dir.c_str(), stopAtOnce, &calls);
  // The folder holds four entries, so a count of one shows that the listing really ended early.
  EXPECT_EQ(calls, 1);
}

TEST_F(FolderTest, NothingToList) {
  int calls = 0;
  std::string longName = m_dir + "/" + std::string(1100, 'x');
  const char *folders[] = {nullptr, "", "/no/such/folder", longName.c_str()};
  // The callback counts before it stops, so even a single entry reported for one of these names
  // would show in calls.
  for (const char *folder : folders)
    KMiscTools::enumerateFolder(folder, stopAtOnce, &calls);
  KMiscTools::enumerateFolder(m_dir.c_str(), nullptr, &calls);
  EXPECT_EQ(calls, 0);
}

// Counts its own deletion.
class CountedArchive : public KResourceArchive {
public:
  // The counter belongs to the test and must outlive the archive, whose destructor writes to it.
  explicit CountedArchive(int *deleted) : m_deleted(deleted) {}
  ~CountedArchive() override { ++*m_deleted; }
  long getKind() override { return 9; }
  bool isAvailable() override { return true; }
  bool stat(const char *, KResourceFileInfo *) override { return false; }
  KResourceFile *openFile(const char *) override { return nullptr; }
  long readWholeFile(const char *, unsigned char **, long *) override { return 0; }
  int *m_deleted;
};

TEST(MiscTools, ShutdownReleasesArchivesAndMusic) {
  KMiscTools::initialize();
  int deleted = 0;
  // The list takes the archive over here: shutdown deletes it, so the test must not.
  KResource::getArchiveList().addToTail(new CountedArchive(&deleted));
  KResource::getArchiveList().addToTail(new CountedArchive(&deleted));
  KSound::preloadMusic("/no/such/song.ogg"); // keeps a record without music

  KMiscTools::shutdown();
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(KResource::getArchiveList().getCount(), 0);
  EXPECT_EQ(KResource::getArchiveList().getHead(), nullptr);
  EXPECT_EQ(KResource::getFileSystemArchive(), nullptr);
  KSound sound;
  EXPECT_FALSE(sound.loadMusic("/no/such/song.ogg"));

  KMiscTools::shutdown(); // at exit it runs again
  // The count stays at two because the first shutdown emptied the list, leaving nothing to delete
  // again.
  EXPECT_EQ(deleted, 2);

  // After a shutdown, initialize does its work again instead of returning early.
  KMiscTools::initialize();
  EXPECT_NE(KResource::getFileSystemArchive(), nullptr);
}

// The statement runs in a child process, and the archive is released only during exit. The counter
// is static because the destructor still writes to it then. The text on stderr is the only sign
// the parent can see.
TEST(MiscToolsDeathTest, ProcessExitRunsShutdown) {
  EXPECT_EXIT(
      {
        static int deleted = 0;
        struct Announcing : CountedArchive {
          using CountedArchive::CountedArchive;
          ~Announcing() override { fprintf(stderr, "archive released\n"); }
        };
        KResource::getArchiveList().addToTail(new Announcing(&deleted));
        exit(0);
      },
      ::testing::ExitedWithCode(0), "archive released");
}

} // namespace
