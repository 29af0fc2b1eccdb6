#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "core/audio/MusicSystem.h"
#include "tools/ToolTree.h"

namespace {

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every level of the shipped tree plays music: its multi-level file names a
// level music function of the tree's scripts, and every song a script asks
// for is one of the music table, which has no others.
TEST(LevelMusicTest, EverySongTheScriptsAskForIsInTheMusicTable) {
  struct stat info;
  if (stat(tooltree::toolPath().c_str(), &info) != 0)
    GTEST_SKIP() << "munch_assetgen is not built";
  char pattern[] = "/tmp/levelmusic_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  ASSERT_TRUE(tooltree::copyToolTree(dir));
  const std::string assets = dir + "/game/assets/editabledirect/";

  // The songs each function asks for, from every script of the tree.
  const std::regex function("function ([A-Za-z0-9_]+)\\(\\)([^]*?)\\nend\\b");
  const std::regex song("addAllowedSong\\(\"([^\"]*)\"\\)");
  std::map<std::string, std::vector<std::string>> songsOf;
  int asked = 0;
  for (const auto &file : std::filesystem::directory_iterator(assets + "scripts")) {
    const std::string text = readFile(file.path().string());
    for (std::sregex_iterator f(text.begin(), text.end(), function), end; f != end; ++f) {
      const std::string body = (*f)[2];
      std::vector<std::string> &songs = songsOf[(*f)[1]];
      for (std::sregex_iterator s(body.begin(), body.end(), song); s != end; ++s) {
        songs.push_back((*s)[1]);
        ++asked;
        EXPECT_GE(songIdFromName((*s)[1]), 0)
            << file.path().filename().string() << ": " << (*f)[1] << " asks for \"" << (*s)[1] << "\"";
      }
    }
  }
  EXPECT_GT(asked, 3);

  const std::regex music("levelmusicscript=\"([^\"]*)\"");
  int levels = 0;
  for (const auto &file : std::filesystem::directory_iterator(assets + "levels/multilevels")) {
    const std::string text = readFile(file.path().string());
    std::smatch named;
    ++levels;
    if (!std::regex_search(text, named, music)) {
      ADD_FAILURE() << file.path().filename().string() << " names no music";
      continue;
    }
    auto found = songsOf.find(named[1]);
    EXPECT_TRUE(found != songsOf.end() && !found->second.empty())
        << file.path().filename().string() << ": " << named[1] << " asks for no song";
  }
  EXPECT_GE(levels, 145);
  std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
