#pragma once

// A file that is there but cannot be opened, as a save of mode 000 or of
// another owner is for the player. The tests run as root, whom file modes do
// not stop: while a NoFileModeOverride lives, the thread gives up the
// capabilities that let root past them, so the modes count again.

#include <gtest/gtest.h>

#include <cstdio>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class NoFileModeOverride {
public:
  NoFileModeOverride() {
    m_header.version = _LINUX_CAPABILITY_VERSION_3;
    m_header.pid = 0;
    if (syscall(SYS_capget, &m_header, m_saved) != 0)
      return;
    __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
  }
  ~NoFileModeOverride() {
    if (m_lowered)
      syscall(SYS_capset, &m_header, m_saved);
  }
  NoFileModeOverride(const NoFileModeOverride &) = delete;
  NoFileModeOverride &operator=(const NoFileModeOverride &) = delete;

private:
  __user_cap_header_struct m_header{};
  __user_cap_data_struct m_saved[2]{};
  bool m_lowered = false;
};

// Takes every permission from the file; with a NoFileModeOverride alive it
// can then be neither read nor written. Fails the test when the file can
// still be opened (a machine where the capabilities cannot be lowered).
inline void makeUnopenable(const std::string &path) {
  ASSERT_EQ(chmod(path.c_str(), 0), 0) << path;
  FILE *file = fopen(path.c_str(), "rb");
  const bool opened = file != nullptr;
  if (file)
    fclose(file);
  ASSERT_FALSE(opened) << path << " can still be opened";
}
