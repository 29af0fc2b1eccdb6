#pragma once

// A program folder of the test's own with an empty editable-direct folder:
// the test writes a data file where the game looks for it and reads the
// debug log back.

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "KMiscTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

class EditableFolderTest : public ::testing::Test {
protected:
  // The folder is /tmp/<tag>_XXXXXX; m_path names fileName in it.
  EditableFolderTest(const char *tag, const char *fileName) : m_tag(tag), m_fileName(fileName) {}

  void SetUp() override {
    std::string pattern = std::string("/tmp/") + m_tag + "_XXXXXX";
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    for (const char *sub : {"/assets", "/assets/editabledirect"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    m_path = Paths::getInstance()->getEditableDirectFolder() + m_fileName;
  }
  void TearDown() override {
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string debugLog() const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_dir;
  std::string m_path;

private:
  const char *m_tag;
  const char *m_fileName;
};
