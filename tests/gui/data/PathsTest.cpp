/*
 * Tests where the program looks for its assets and user data, and how it lists files. Paths is a
 * singleton that depends on the environment, so each test points XDG_DATA_HOME at its own folder
 * before first use and deletes the instance afterwards.
 */
#include "data/Paths.h"

#include "KMiscTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/paths_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // The per-user folder goes under the test's own folder.
    setenv("XDG_DATA_HOME", (m_dir + "/userdata").c_str(), 1);
  }
  void TearDown() override {
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  // The stream is a temporary, so the file is written and closed by the end of the statement.
  void touch(const std::string &name) { std::ofstream(m_dir + "/" + name) << "x"; }

  std::string m_dir;
};

TEST_F(PathsTest, AssetFoldersLieUnderTheProgramFolder) {
  Paths *paths = Paths::getInstance();
  EXPECT_EQ(Paths::getInstance(), paths);
  // The expected paths are joined to this without a separator, so it has to end with one.
  const std::string base = KMiscTools::getBasePath();
  ASSERT_FALSE(base.empty());
  struct Case {
    std::string folder;
    const char *relative;
  } cases[] = {
      {paths->getGraphicsFolder(), "assets/built/graphics/"},
      {paths->getSoundsFolder(), "assets/built/sounds/"},
      {paths->getEditableDirectFolder(), "assets/editabledirect/"},
      {paths->getStringsFolder(), "assets/editabledirect/strings/"},
      {paths->getScriptsFolder(), "assets/editabledirect/scripts/"},
      {paths->getLevelsFolder(), "assets/editabledirect/levels/"},
      {paths->getFontsFolder(), "assets/editabledirect/fonts/"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.folder, base + c.relative);
}

TEST_F(PathsTest, UserFolderIsTheMakersAndProductsPreferenceFolder) {
  std::string user = Paths::getInstance()->getUserFolder();
  EXPECT_EQ(user, m_dir + "/userdata/vuzuvudadov/munchora5/");
  struct stat st;
  // SetUp only names the userdata folder and never creates it, so its existence here is the work
  // of Paths.
  EXPECT_EQ(stat(user.c_str(), &st), 0) << "the folder is made when missing";
}

TEST_F(PathsTest, ListFilesSortsBytewiseAndSkipsFolders) {
  touch("b.txt");
  touch("A.txt");
  touch("a.txt");
  touch("\xc3\xa9.txt");
  ASSERT_EQ(mkdir((m_dir + "/c").c_str(), 0755), 0);
  std::vector<std::string> out = {"kept"};
  Paths::listFiles(m_dir, out);
  // Order is by unsigned byte: 0x41, 0x61, 0x62, 0xC3. The earlier entry stays first although it
  // would sort after "b.txt", so results are appended and only the new ones sorted. Folder "c" is
  // left out.
  EXPECT_EQ(out, (std::vector<std::string>{"kept", "A.txt", "a.txt", "b.txt", "\xc3\xa9.txt"}));

  std::vector<std::string> none;
  Paths::listFiles(m_dir + "/missing", none);
  EXPECT_TRUE(none.empty());
}

} // namespace
