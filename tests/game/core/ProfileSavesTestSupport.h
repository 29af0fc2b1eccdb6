#pragma once

// A fresh user folder per test, with the eatable kinds a few tests count
// under, and small helpers for the save files the profile tests look at.

#include "core/Profiles.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"

#include "data/Paths.h"

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

class ProfileSavesTest : public ::testing::Test {
protected:
  // The folder is set before the fixtures' members are made: a play screen
  // among them looks its pictures up, which fixes the program's folders.
  ProfileSavesTest() {
    char pattern[] = "/tmp/profilesaves_XXXXXX";
    if (mkdtemp(pattern))
      m_dir = pattern;
    // SDL's preference folder lies under XDG_DATA_HOME; set before Paths
    // exists, and an earlier test's folders must not carry over.
    setenv("XDG_DATA_HOME", (m_dir + "/userdata").c_str(), 1);
    Paths::deleteInstance();
  }
  void SetUp() override {
    ASSERT_FALSE(m_dir.empty()) << "no scratch folder";
    m_userFolder = Paths::getInstance()->getUserFolder();
    ASSERT_FALSE(m_userFolder.empty());
    ASSERT_EQ(m_userFolder.compare(0, m_dir.size(), m_dir), 0);
  }
  void TearDown() override {
    Paths::deleteInstance();
    std::error_code error;
    if (!m_dir.empty())
      std::filesystem::remove_all(m_dir, error);
  }

  // Three kinds: two of world 0 and one of world 1, plus a variant of the first.
  void buildKinds() {
    EatenEntityDefs *defs = EatenEntityDefs::getInstance();
    defs->setCurrentWorld(0);
    m_cow.reset(new ElementEntity());
    m_tack.reset(new ElementEntity());
    defs->addBase("thumb_tack_base", m_tack);
    defs->addBase("cow_base", m_cow);
    defs->setCurrentWorld(1);
    m_fish.reset(new ElementEntity());
    defs->addBase("fish_base", m_fish);
    m_cowVariant.reset(new ElementEntity());
    defs->addVariant("cow_base", m_cowVariant);
    defs->build();
  }

  std::string userPath(const std::string &name) const { return m_userFolder + name; }
  std::string eatenPath(const std::string &profile) const {
    return userPath(Profiles::eatenFileName(profile) + ".xml");
  }
  std::string progressPath(const std::string &profile) const {
    return userPath(Profiles::progressFileName(profile) + ".xml");
  }
  std::string midLevelPath(const std::string &profile) const {
    return userPath(Profiles::midLevelFileName(profile) + ".xml");
  }

  static void writeFile(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool exists(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
  }
  // A folder in the place of a file makes the safe writer's final rename fail.
  static void blockPath(const std::string &path) {
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    writeFile(path + "/keep", "x");
  }
  static void unblockPath(const std::string &path) {
    std::system(("rm -rf '" + path + "'").c_str());
  }

  std::string m_dir;
  std::string m_userFolder;
  boost::shared_ptr<ElementEntity> m_cow, m_tack, m_fish, m_cowVariant;
};
