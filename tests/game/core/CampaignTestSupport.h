#pragma once

// Shared set-up of the campaign tests: a fresh user folder per test and a
// way to make a profile active without loading its other save objects.

#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/Cheats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

class CampaignTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/campaign_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // SDL's preference folder lies under XDG_DATA_HOME; set before Paths
    // exists, and an earlier test's folders, saves and catalogue must not
    // carry over.
    resetSingletons();
    setenv("XDG_DATA_HOME", (m_dir + "/userdata").c_str(), 1);
    m_userFolder = Paths::getInstance()->getUserFolder();
    ASSERT_FALSE(m_userFolder.empty());
  }
  void TearDown() override {
    resetSingletons();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  static void resetSingletons() {
    Cheats::deleteInstance();
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
    LevelDefinitions::deleteInstance();
    Options::deleteInstance();
    Paths::deleteInstance();
  }

  // Writes a profile list that holds just this name, active, and reads it.
  void activateProfile(const std::string &name) {
    XmlElement root("profiles");
    root.setString("active", name);
    XmlElement profile("profile");
    profile.setString("name", name);
    root.addChild(profile);
    XmlDocument document;
    document.setRoot(root);
    ASSERT_TRUE(document.saveFile(Profiles::profileListFileName()));
    ASSERT_TRUE(Profiles::getInstance()->readXML());
    ASSERT_EQ(Profiles::getInstance()->getActiveName(), name);
  }

  std::string userPath(const std::string &name) const { return m_userFolder + name; }

  void writeUserFile(const std::string &name, const std::string &text) const {
    std::ofstream(userPath(name), std::ios::binary) << text;
  }

  static std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static bool exists(const std::string &path) { return std::ifstream(path).good(); }

  std::string m_dir;
  std::string m_userFolder;
};
