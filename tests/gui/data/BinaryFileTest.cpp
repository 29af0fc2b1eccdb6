/*
 * Tests a binary file class from both sides: what it writes is checked byte by byte, and hand-made
 * files check what it reads. Saves go to a temporary file beside the target, named with ".tmp",
 * which replaces the target only when the save completes. Several tests therefore break a save
 * midway and then check that the old file survived. Reading has a sticky failure state: after one
 * bad value, later reads give zero or empty values and ok stays false, so callers can check once
 * at the end.
 */
#include "data/BinaryFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

class BinaryFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/binaryfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  std::string path(const std::string &name) const { return m_dir + "/" + name; }

  // Goes around the class under test, so reader tests do not depend on its writer.
  void writeBytes(const std::string &file, const Bytes &bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write((const char *)bytes.data(), (std::streamsize)bytes.size());
  }
  // Stream buffer iterators skip no whitespace, so every byte comes back. A missing file gives an
  // empty result.
  Bytes readBytes(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // True for folders as well as files.
  bool exists(const std::string &file) {
    struct stat st;
    return stat(file.c_str(), &st) == 0;
  }
  // A file that the previous save left: int 42 and the text "old".
  void writeOldSave(const std::string &file) {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(file));
    f.writeInt(42);
    f.writeString("old");
    ASSERT_TRUE(f.close());
  }
  void expectOldSave(const std::string &file) {
    BinaryFile f;
    ASSERT_TRUE(f.openForRead(file));
    EXPECT_EQ(f.readInt(), 42);
    EXPECT_EQ(f.readString(), "old");
    EXPECT_TRUE(f.ok());
    // One read past the last value must fail. This catches a file with extra bytes after the old
    // content.
    f.readByte();
    EXPECT_FALSE(f.ok()) << "the old file must end right after its values";
  }

  std::string m_dir;
};

TEST_F(BinaryFileTest, WritesTheExactByteLayout) {
  {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(path("layout.bin")));
    f.writeBool(true);
    f.writeInt(-2);
    f.writeFloat(0.5f);
    f.writeDouble(1.0);
    f.writeByte(300);
    f.writeString("ab");
    f.writeString("");
    EXPECT_TRUE(f.close());
  }
  // Numbers are little-endian and a bool takes four bytes. 300 keeps only its low byte, 300 - 256
  // = 44 or 0x2C. A text is stored as a length that counts its closing NUL, then the characters:
  // "ab" has length 3 and the empty text length 1. That makes 33 bytes in all.
  Bytes expected = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x3F,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x2C, 0x03, 0x00, 0x00,
                    0x00, 0x61, 0x62, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(readBytes(path("layout.bin")), expected);
  EXPECT_FALSE(exists(path("layout.bin.tmp")));
}

TEST_F(BinaryFileTest, RoundTripsEveryTypeAtItsLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(path("values.bin")));
    f.writeInt(std::numeric_limits<int32_t>::min());
    f.writeInt(std::numeric_limits<int32_t>::max());
    f.writeFloat(-std::numeric_limits<float>::infinity());
    // Rounds to the smallest positive float, which would read back as 0 if denormals were lost.
    f.writeFloat(1e-45f);
    f.writeDouble(nan);
    f.writeDouble(-0.0);
    f.writeDouble(0.1);
    f.writeByte(255);
    f.writeBool(false);
    // The explicit length is needed, since a plain literal would end at the NUL.
    f.writeString(std::string("a\0b", 3));
    f.writeString("\xc3\xa9t\xc3\xa9");
    ASSERT_TRUE(f.close());
  }
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("values.bin")));
  EXPECT_EQ(f.readInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(f.readInt(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(f.readFloat(), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(f.readFloat(), 1e-45f);
  EXPECT_TRUE(std::isnan(f.readDouble()));
  double negZero = f.readDouble();
  // -0.0 compares equal to 0.0, so only the sign bit shows that it survived.
  EXPECT_TRUE(negZero == 0.0 && std::signbit(negZero));
  EXPECT_EQ(f.readDouble(), 0.1);
  EXPECT_EQ(f.readByte(), 255);
  EXPECT_FALSE(f.readBool());
  EXPECT_EQ(f.readString(), "a") << "an embedded NUL ends the text";
  // Reading this correctly shows that all stored bytes of the text before it were consumed,
  // including those after its embedded NUL.
  EXPECT_EQ(f.readString(), "\xc3\xa9t\xc3\xa9");
  EXPECT_TRUE(f.ok());
  EXPECT_TRUE(f.close());
}

TEST_F(BinaryFileTest, BoolIsTrueOnlyForOne) {
  struct Case {
    int32_t stored;
    // 257 has a low byte of 1, so it fails any reader that looks at one byte instead of the whole
    // integer.
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {256 + 1, false}};
  {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(path("bools.bin")));
    for (const Case &c : cases)
      f.writeInt(c.stored);
    ASSERT_TRUE(f.close());
  }
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("bools.bin")));
  for (const Case &c : cases)
    EXPECT_EQ(f.readBool(), c.expected) << "stored " << c.stored;
}

TEST_F(BinaryFileTest, ShortReadKeepsTheBytesThereAndFlagsTheFile) {
  writeBytes(path("short.bin"), {0x05, 0x01});
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("short.bin")));
  EXPECT_TRUE(f.ok());
  // The two missing bytes count as zero: 0x05 + 0x01 * 256 = 261.
  EXPECT_EQ(f.readInt(), 261);
  EXPECT_FALSE(f.ok()) << "a truncated value must be told apart from a stored one";
  EXPECT_EQ(f.readInt(), 0);
  EXPECT_EQ(f.readDouble(), 0.0);
  EXPECT_EQ(f.readFloat(), 0.0f);
  EXPECT_EQ(f.readByte(), 0);
  EXPECT_FALSE(f.readBool());
  EXPECT_EQ(f.readString(), "");
  // Closing also reports a failure that happened while reading.
  EXPECT_FALSE(f.close());
}

TEST_F(BinaryFileTest, StoredZerosAreNotAnError) {
  // Exactly the 17 bytes that the four reads need. Reaching the end without going past it is no
  // failure.
  writeBytes(path("zeros.bin"), Bytes(4 + 4 + 8 + 1, 0));
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("zeros.bin")));
  EXPECT_EQ(f.readInt(), 0);
  EXPECT_EQ(f.readFloat(), 0.0f);
  EXPECT_EQ(f.readDouble(), 0.0);
  EXPECT_EQ(f.readByte(), 0);
  EXPECT_TRUE(f.ok());
  EXPECT_TRUE(f.close());
}

// A corrupt length must give an empty text and an error, never a huge
// allocation or a read past the file.
TEST_F(BinaryFileTest, CorruptStringLengthsGiveEmptyTextAndAnError) {
  // Since the length counts the NUL, 1 is the smallest valid value and 0 is corrupt. In "one past
  // the end" the length is 3 but only 2 bytes follow.
  struct Case {
    const char *name;
    Bytes bytes;
  } cases[] = {
      {"zero", {0x00, 0x00, 0x00, 0x00, 'a', 0}},
      {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}},
      {"most negative", {0x00, 0x00, 0x00, 0x80, 'a', 0}},
      {"largest", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}},
      {"one past the end", {0x03, 0x00, 0x00, 0x00, 'a', 0}},
      {"count cut short", {0x03, 0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path("str.bin"), c.bytes);
    BinaryFile f;
    ASSERT_TRUE(f.openForRead(path("str.bin")));
    EXPECT_EQ(f.readString(), "");
    EXPECT_FALSE(f.ok());
    // In most cases two bytes are still unread, and a short read of them would give 97. Zero shows
    // that nothing more is read.
    EXPECT_EQ(f.readInt(), 0) << "the file stays failed after a corrupt length";
  }
}

TEST_F(BinaryFileTest, TextWithoutItsNulReadsWhole) {
  // The length alone decides where the text ends, so a last byte that is not NUL is kept as text.
  writeBytes(path("nonul.bin"), {0x02, 0x00, 0x00, 0x00, 'x', 'y'});
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("nonul.bin")));
  EXPECT_EQ(f.readString(), "xy");
  EXPECT_TRUE(f.ok());
}

TEST_F(BinaryFileTest, CountsAreBoundedByWhatTheFileHolds) {
  // A count is accepted only if count times item size fits in the 12 bytes after it. 0x7FFFFFFF *
  // 8 would wrap to -8 in 32 bits and seem to fit, so that case guards against overflow. A count
  // of 0 is valid.
  struct Case {
    int32_t count;
    int32_t bytesPerItem;
    int32_t expected;
    bool ok;
  } cases[] = {
      {3, 4, 3, true},        // exactly the 12 bytes that follow
      {4, 4, 0, false},       // one item more than the file holds
      {12, 1, 12, true},
      {-1, 4, 0, false},
      {0x7FFFFFFF, 8, 0, false},
      {0, 4, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    {
      BinaryFile f;
      ASSERT_TRUE(f.openForWrite(path("count.bin")));
      f.writeInt(c.count);
      for (int i = 0; i < 3; ++i)
        f.writeInt(i);
      ASSERT_TRUE(f.close());
    }
    BinaryFile f;
    ASSERT_TRUE(f.openForRead(path("count.bin")));
    EXPECT_EQ(f.readCount(c.bytesPerItem), c.expected);
    EXPECT_EQ(f.ok(), c.ok);
  }
}

TEST_F(BinaryFileTest, OpenForReadFailsOnMissingFileOrFolder) {
  {
    BinaryFile f;
    EXPECT_FALSE(f.openForRead(path("missing.bin")));
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.readInt(), 0);
  }
  BinaryFile f;
  // On Linux a plain fopen for reading accepts a folder, so this needs a case of its own.
  EXPECT_FALSE(f.openForRead(m_dir));
}

TEST_F(BinaryFileTest, SaveReplacesALongerOldFileWhole) {
  writeBytes(path("over.bin"), Bytes(100, 0xAB));
  {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(path("over.bin")));
    EXPECT_EQ(readBytes(path("over.bin")).size(), 100u) << "the old file stays until the save is done";
    f.writeInt(7);
    ASSERT_TRUE(f.close());
  }
  // Four bytes and no 0xAB tail: the old file was replaced, not overwritten from its start.
  EXPECT_EQ(readBytes(path("over.bin")), (Bytes{7, 0, 0, 0}));
}

TEST_F(BinaryFileTest, DestructorCompletesTheSave) {
  {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(path("history.bin")));
    // No close here. The destructor at the end of the block has to finish the save.
    f.writeString("print(1)");
  }
  BinaryFile f;
  ASSERT_TRUE(f.openForRead(path("history.bin")));
  EXPECT_EQ(f.readString(), "print(1)");
  EXPECT_FALSE(exists(path("history.bin.tmp")));
}

TEST_F(BinaryFileTest, CrashDuringSaveKeepsTheOldFile) {
  writeOldSave(path("save.bin"));
  // The child must leave through _exit on every path, or it would go on to run the remaining tests
  // as a second test process.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    BinaryFile f;
    if (!f.openForWrite(path("save.bin")))
      _exit(2);
    // 400000 bytes, enough that part of the data has probably left any buffer before the process
    // dies.
    for (int i = 0; i < 100000; ++i)
      f.writeInt(i);
    _exit(0); // dies mid-save: no close, no destructor
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  expectOldSave(path("save.bin"));

  // The next run's save gets past the leftover temporary file.
  BinaryFile f;
  // The dead child left its ".tmp" file behind. Opening must replace it and not fail on it.
  ASSERT_TRUE(f.openForWrite(path("save.bin")));
  f.writeInt(43);
  ASSERT_TRUE(f.close());
  EXPECT_EQ(readBytes(path("save.bin")), (Bytes{43, 0, 0, 0}));
  EXPECT_FALSE(exists(path("save.bin.tmp")));
}

TEST_F(BinaryFileTest, FailedRenameReportsFailureAndCleansUp) {
  // A folder in the way of the target: the finished temporary file cannot
  // be moved there.
  ASSERT_EQ(mkdir(path("blocked.bin").c_str(), 0755), 0);
  BinaryFile f;
  // Opening succeeds because only the temporary file is created now. The blocked name matters
  // first in close, when the rename onto a folder fails.
  ASSERT_TRUE(f.openForWrite(path("blocked.bin")));
  f.writeInt(1);
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(exists(path("blocked.bin.tmp")));
}

TEST_F(BinaryFileTest, UncreatableTemporaryFileFailsTheOpen) {
  writeOldSave(path("save.bin"));
  // A folder with the temporary file's name makes it impossible to create that file.
  ASSERT_EQ(mkdir(path("save.bin.tmp").c_str(), 0755), 0);
  BinaryFile f;
  EXPECT_FALSE(f.openForWrite(path("save.bin")));
  f.writeInt(99); // ignored
  EXPECT_FALSE(f.close());
  expectOldSave(path("save.bin"));

  BinaryFile g;
  EXPECT_FALSE(g.openForWrite(path("no/such/folder/x.bin")));
}

TEST_F(BinaryFileTest, FailedWriteReportsFailureAndKeepsTheOldFile) {
  writeOldSave(path("save.bin"));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A disk that fills up: files may not grow past 1 KiB.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1024, 1024};
    // Set in the child only, because the limit holds for the whole process and an unprivileged one
    // cannot raise the hard limit again.
    setrlimit(RLIMIT_FSIZE, &limit);
    BinaryFile f;
    if (!f.openForWrite(path("save.bin")))
      _exit(2);
    for (int i = 0; i < 100000; ++i)
      f.writeInt(i);
    bool saved = f.close();
    // The exit code carries the result to the parent: 2 the open failed, 3 close claimed success,
    // 4 close failed but ok stayed true, 0 both reported the failure.
    _exit(saved ? 3 : (f.ok() ? 4 : 0));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "close must report the failed save";
  expectOldSave(path("save.bin"));
  EXPECT_FALSE(exists(path("save.bin.tmp")));
}

} // namespace
