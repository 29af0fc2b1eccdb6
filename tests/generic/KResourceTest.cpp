/*
 * Checks how a resource name is turned into an open file, and how that file seeks, reads and
 * reports errors. KResource::open asks the listed archives first, with the archive root taken off
 * the name, and then the file system archive with the whole path. The archive list and the root
 * belong to the process, so a test that changes them must put them back before it ends.
 * RecordingArchive stands in the list to show which names were asked for, and the direct classes
 * are also tested on their own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KMiscTools.h"
#include "KResource.h"
#include "KResourceArchiveDirect.h"
#include "KResourceFileDirect.h"

namespace {

// Each SetUp calls initialize, which does nothing when it has already run. Nothing shuts it down
// afterwards, so the file system archive stays in place for later tests of the same process.
class ResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/kresourceXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    KMiscTools::initialize();
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Written in binary mode by length, so zero bytes in the content reach the file. A folder in the
  // name must exist already.
  std::string writeFile(const std::string &name, const std::string &content) {
    std::string path = m_dir + "/" + name;
    FILE *f = fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
      fwrite(content.data(), 1, content.size(), f);
      fclose(f);
    }
    return path;
  }

  // Origin 2 counts from the end, so seeking there and asking for the position gives the size. The
  // file is left at its end, and callers must seek before they read again.
  static std::string readAll(KResourceFile *file) {
    long size = -1;
    EXPECT_EQ(file->seek(2, 0), K_RES_OK);
    EXPECT_EQ(file->tell(&size), K_RES_OK);
    EXPECT_EQ(file->seek(0, 0), K_RES_OK);
    std::string out((size_t)size, '\0');
    EXPECT_EQ(file->read(&out[0], size), K_RES_OK);
    return out;
  }

  std::string m_dir;
};

// Serves every name it is asked for from one file, and remembers the names.
class RecordingArchive : public KResourceArchive {
public:
  // An empty file name makes an archive that has nothing: it declines each request but still
  // records it.
  explicit RecordingArchive(std::string servedFile) : m_served(std::move(servedFile)) {}
  long getKind() override { return 7; }
  bool isAvailable() override { return true; }
  bool stat(const char *, KResourceFileInfo *) override { return false; }
  KResourceFile *openFile(const char *path) override {
    // Recorded before the outcome is decided, so declined names count too. The string is a copy
    // and does not depend on the caller's buffer.
    m_names.push_back(path);
    if (m_served.empty())
      return nullptr;
    return new KResourceFileDirect(fopen(m_served.c_str(), "rb"));
  }
  long readWholeFile(const char *, unsigned char **, long *) override { return 0; }

  std::string m_served;
  std::vector<std::string> m_names;
};

TEST_F(ResourceTest, OpensSeeksAndReadsAFile) {
  std::string path = writeFile("data.bin", "0123456789");
  KResource res;
  ASSERT_EQ(res.open(path.c_str()), K_RES_OK);
  KResourceFile *f = res.getFile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(readAll(f), "0123456789");

  char buf[4] = {};
  long pos = -1;
  ASSERT_EQ(f->seek(0, 3), K_RES_OK);
  // From 3, two further is 5; the read of three bytes then gives "567".
  ASSERT_EQ(f->seek(1, 2), K_RES_OK); // relative to the current position
  ASSERT_EQ(f->tell(&pos), K_RES_OK);
  EXPECT_EQ(pos, 5);
  ASSERT_EQ(f->read(buf, 3), K_RES_OK);
  EXPECT_EQ(std::string(buf, 3), "567");
  // Two before the end of ten bytes is position 8, so "89" is left.
  ASSERT_EQ(f->seek(2, -2), K_RES_OK);
  ASSERT_EQ(f->read(buf, 2), K_RES_OK);
  EXPECT_EQ(std::string(buf, 2), "89");
}

TEST_F(ResourceTest, ReadErrorsAreCodes) {
  std::string path = writeFile("short.bin", "abc");
  KResource res;
  ASSERT_EQ(res.open(path.c_str()), K_RES_OK);
  KResourceFile *f = res.getFile();
  char buf[16];
  // Asking for four bytes of a three-byte file is an error as a whole; the caller gets no count of
  // what was there.
  EXPECT_EQ(f->read(buf, 4), K_RES_ERROR) << "reading past the end";
  EXPECT_EQ(f->seek(0, 0), K_RES_OK);
  EXPECT_EQ(f->read(buf, -1), K_RES_ERROR);
  EXPECT_EQ(f->read(nullptr, 2), K_RES_ERROR);
  // A length of zero succeeds, as there is nothing to read.
  EXPECT_EQ(f->read(buf, 0), K_RES_OK);
  EXPECT_EQ(f->seek(0, -5), K_RES_ERROR) << "before the start";
  EXPECT_EQ(f->seek(3, 0), K_RES_ERROR) << "unknown origin";
}

TEST_F(ResourceTest, MissingFileLeavesNoFile) {
  std::string path = writeFile("there.txt", "x");
  KResource res;
  ASSERT_EQ(res.open(path.c_str()), K_RES_OK);
  EXPECT_EQ(res.open((m_dir + "/missing.txt").c_str()), K_RES_NOT_FOUND);
  EXPECT_EQ(res.getFile(), nullptr) << "the earlier file is closed too";
  EXPECT_EQ(res.open(nullptr), K_RES_NOT_FOUND);
  // On Linux fopen in read mode succeeds on a folder, so a successful fopen alone does not prove
  // that there is a file.
  EXPECT_EQ(res.open(m_dir.c_str()), K_RES_NOT_FOUND) << "a folder is no file";
}

TEST(ResourceFileDirect, WithoutAFile) {
  KResourceFileDirect f(nullptr);
  char buf[4];
  // A recognisable value, to show that a failed tell leaves the caller's variable alone.
  long pos = 42;
  EXPECT_EQ(f.read(buf, 4), K_RES_ERROR);
  EXPECT_EQ(f.read(buf, 0), K_RES_OK);
  EXPECT_EQ(f.seek(0, 0), K_RES_ERROR);
  EXPECT_EQ(f.tell(&pos), K_RES_ERROR);
  EXPECT_EQ(pos, 42);
}

TEST_F(ResourceTest, BackslashesOpenTheSameFile) {
  ASSERT_EQ(mkdir((m_dir + "/sub").c_str(), 0755), 0);
  writeFile("sub/f.txt", "same");
  std::string back = m_dir + "\\sub\\f.txt";
  KResource res;
  ASSERT_EQ(res.open(back.c_str()), K_RES_OK);
  EXPECT_EQ(readAll(res.getFile()), "same");
}

TEST_F(ResourceTest, OverlongNameIsCutNotOverrun) {
  std::string name = m_dir + "/" + std::string(3000, 'n');
  KResource res;
  EXPECT_EQ(res.open(name.c_str()), K_RES_NOT_FOUND);

  // The archive sees the name after it was cut, which the failed open above could not show.
  RecordingArchive *archive = new RecordingArchive("");
  KResource::getArchiveList().addToTail(archive);
  EXPECT_EQ(res.open(name.c_str()), K_RES_NOT_FOUND);
  ASSERT_EQ(archive->m_names.size(), 1u);
  EXPECT_EQ(archive->m_names[0].size(), 1023u);
  // Removing only unlinks the archive, so the test still owns it. It must leave the list before it
  // is deleted, or the list would keep a dangling pointer.
  KResource::getArchiveList().remove(archive);
  delete archive;
}

TEST_F(ResourceTest, ArchivesComeFirstWithTheRootRemoved) {
  std::string served = writeFile("served.txt", "from archive");
  std::string onDisk = writeFile("disk.txt", "from disk");
  RecordingArchive *empty = new RecordingArchive("");
  RecordingArchive *full = new RecordingArchive(served);
  // The order matters: the archive that has nothing is asked first, so each open must go on from
  // it to the second.
  KResource::getArchiveList().addToTail(empty);
  KResource::getArchiveList().addToTail(full);
  KResource::setArchiveRoot("C:/Game");

  struct Case {
    const char *path;
    const char *asked;
  } cases[] = {
      {"c:/GAME\\data\\a.txt", "data/a.txt"}, // root compared without case; one separator dropped
      {"C:/Game:x.txt", "x.txt"},
      {"C:/Gamedata/b.txt", "data/b.txt"},
      {"other/c.txt", "other/c.txt"},
  };
  // For "c:/GAME\data\a.txt" the seven characters of the root match without regard to case, the
  // backslash after them is dropped, and the other one becomes a slash: "data/a.txt". A colon also
  // counts as a separator. The root is compared as plain characters and need not end at a folder,
  // so "C:/Gamedata/b.txt" leaves "data/b.txt".
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    empty->m_names.clear();
    full->m_names.clear();
    KResource res;
    ASSERT_EQ(res.open(c.path), K_RES_OK);
    EXPECT_EQ(readAll(res.getFile()), "from archive");
    ASSERT_EQ(empty->m_names.size(), 1u);
    EXPECT_EQ(empty->m_names[0], c.asked);
    // Both were asked once and for the same name, so a miss in the first does not alter what the
    // second is given.
    EXPECT_EQ(full->m_names, empty->m_names);
  }

  // When no archive has it, the file system gets the whole path.
  KResource::getArchiveList().remove(full);
  KResource res;
  ASSERT_EQ(res.open(onDisk.c_str()), K_RES_OK);
  EXPECT_EQ(readAll(res.getFile()), "from disk");

  KResource::getArchiveList().remove(empty);
  // The root holds for the whole process, and names in later tests would lose their start if it
  // stayed.
  KResource::setArchiveRoot("");
  delete empty;
  delete full;
}

// Needs a process in which initialize has not run, or shutdown has followed it. After a fixture
// test in the same process the first assertion would stop it.
TEST(ResourceNoEngine, OpenWithoutInitialisationFailsQuietly) {
  ASSERT_EQ(KResource::getFileSystemArchive(), nullptr);
  KResource res;
  EXPECT_EQ(res.open("/etc/hostname"), K_RES_NOT_FOUND);
}

TEST_F(ResourceTest, ReadWholeFile) {
  KResourceArchiveDirect archive;
  EXPECT_EQ(archive.getKind(), 1000);
  EXPECT_TRUE(archive.isAvailable());

  unsigned char *data = nullptr;
  long size = -1;
  std::string empty = writeFile("empty.bin", "");
  // An empty file is a success of size 0, not a failure. Whether data is null or an empty array
  // does not matter, as delete[] accepts both.
  ASSERT_EQ(archive.readWholeFile(empty.c_str(), &data, &size), 1);
  EXPECT_EQ(size, 0);
  delete[] data;

  // The length must be given, as the zero byte would otherwise end the string after "a".
  std::string content("a\0b\xff", 4);
  std::string path = writeFile("bytes.bin", content);
  data = nullptr;
  ASSERT_EQ(archive.readWholeFile(path.c_str(), &data, &size), 1);
  ASSERT_EQ(size, 4);
  EXPECT_EQ(std::string((char *)data, 4), content);
  delete[] data;

  // Both are reset so that the checks below can show that a failed read writes to neither.
  data = nullptr;
  size = -1;
  EXPECT_EQ(archive.readWholeFile((m_dir + "/none").c_str(), &data, &size), 0);
  EXPECT_EQ(archive.readWholeFile(m_dir.c_str(), &data, &size), 0) << "a folder";
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(size, -1);
}

TEST_F(ResourceTest, Stat) {
  KResourceArchiveDirect archive;
  KResourceFileInfo info;
  ASSERT_TRUE(archive.stat(m_dir.c_str(), &info));
  EXPECT_TRUE(info.isFolder);

  std::string path = writeFile("five.txt", "12345");
  // Cleared so that the folder flag from the call above cannot pass for a result of this one.
  info = KResourceFileInfo();
  ASSERT_TRUE(archive.stat(path.c_str(), &info));
  EXPECT_FALSE(info.isFolder);
  EXPECT_FALSE(info.reserved);
  EXPECT_EQ(info.size, 5);
  EXPECT_GT(info.modificationTime, 1500000000);

  EXPECT_FALSE(archive.stat((m_dir + "/none").c_str(), &info));
}

} // namespace
