#pragma once

// Asset trees for tests, written once per build and copied per test.
//
// ctest runs every test in a process of its own, and writing a tree is
// costly (the atlas art is drawn pixel by pixel), so a tree written "once
// for the suite" used to be written once a test. The first process that needs
// a tree writes it below the build folder while the others wait on a lock;
// each then copies the finished tree into a folder of its own, so a test that
// changes its tree changes nobody else's. A rebuilt test program writes its
// trees again: the writers are part of it.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#ifndef MUNCH_TEST_TREES
#define MUNCH_TEST_TREES "/tmp/munch-test-trees"
#endif

namespace sharedtree {

namespace fs = std::filesystem;

// A file's path, size and modification time: a rebuild changes them.
inline std::string fileStamp(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0)
    return "";
  std::ostringstream out;
  out << path << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec << '\n';
  return out.str();
}

inline std::string programStamp() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : fileStamp(exe.string());
}

inline std::string readFile(const fs::path &path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Holds an exclusive lock on a file while it lives.
class FileLock {
public:
  explicit FileLock(const fs::path &path) : m_fd(open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
    if (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0) {
      close(m_fd);
      m_fd = -1;
    }
  }
  ~FileLock() {
    if (m_fd >= 0)
      close(m_fd); // closing drops the lock
  }
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;
  bool held() const { return m_fd >= 0; }

private:
  int m_fd;
};

// Copies the tree `key` into `dest` (a folder that need not exist),
// writing it first with `write` if this build has not. `write` gets the
// folder to write into, with a trailing slash. False if the tree could not
// be written or copied. A tree that other programs write names them in
// `programs`, so that rebuilding one of them writes it again.
inline bool copyTree(const std::string &key, const std::string &dest,
                     const std::function<bool(const std::string &base)> &write,
                     const std::vector<std::string> &programs = {}) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // One cache a program: programs share no writers' state.
  const fs::path root = fs::path(MUNCH_TEST_TREES) / (ec ? std::string("unknown") : exe.filename().string());
  fs::create_directories(root, ec);
  if (ec)
    return false;
  const fs::path cached = root / key;
  const fs::path stampFile = root / (key + ".stamp");
  std::string stamp = programStamp();
  for (const std::string &program : programs)
    stamp += fileStamp(program);
  FileLock lock(root / (key + ".lock"));
  if (!lock.held() || stamp.empty())
    return false;
  if (readFile(stampFile) != stamp) {
    fs::remove(stampFile, ec);
    fs::remove_all(cached, ec);
    fs::create_directories(cached, ec);
    if (ec || !write(cached.string() + "/"))
      return false;
    std::ofstream(stampFile) << stamp;
  }
  fs::create_directories(dest, ec);
  fs::copy(cached, dest, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  return !ec;
}

} // namespace sharedtree
