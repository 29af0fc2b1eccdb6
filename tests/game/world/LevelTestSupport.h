#pragma once

// A program folder of the test's own with an empty levels folder (and its
// "multilevels/" sub-folder), where level files are written as text, and a
// debug log that can be read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "KMiscTools.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "world/SpecialZoom.h"

class LevelFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/levels_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    for (const char *sub : {"/assets", "/assets/editabledirect", "/assets/editabledirect/levels",
                            "/assets/editabledirect/levels/multilevels"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    m_levels = Paths::getInstance()->getLevelsFolder();
    ASSERT_EQ(m_levels, m_dir + "/assets/editabledirect/levels/");
  }
  void TearDown() override {
    SpecialZoom::deleteInstance();
    Options::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // Writes text to a file under the levels folder.
  void writeLevelFile(const std::string &name, const std::string &text) {
    std::ofstream out(m_levels + name, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << name;
  }

  std::string debugLog() const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_dir;
  std::string m_levels;
};
