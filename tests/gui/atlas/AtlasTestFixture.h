#pragma once

// A headless window whose program folder is a temporary folder, so atlases
// and "imagemaps.xml" written into its graphics folder are what the atlas
// code reads; the debug log goes to a user folder inside it too.

#include "generic/KGraphicTestFixture.h"

#include <functional>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "data/DebugLog.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "KMiscTools.h"
#include "data/Paths.h"

namespace atlastest {

using namespace graphictest;

class AtlasFixture : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    if (HasFatalFailure())
      return;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    // A registry an earlier test of this program made (a play screen looks
    // its effect pictures up) read another folder's atlases.
    ImageMaps::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/").c_str());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/assets/built/graphics'").c_str()), 0);
    graphics = Paths::getInstance()->getGraphicsFolder();
    ASSERT_EQ(graphics, dir + "/assets/built/graphics/");
  }

  void TearDown() override {
    ImageMaps::deleteInstance();
    ImageMaps::setLoadingBarStep(nullptr);
    for (ImageMap *m : ownMaps)
      delete m;
    ownMaps.clear();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  void writeAtlas(const std::string &name, int w, int h, const Pattern &pattern) {
    std::vector<uint32_t> words = rgbaWords(w, h, pattern);
    ASSERT_NE(stbi_write_png((graphics + name).c_str(), w, h, 4, words.data(), w * 4), 0);
  }

  void writeText(const std::string &fileName, const std::string &text) {
    std::ofstream out(fileName, std::ios::binary);
    out << text;
  }

  void writeImageMapsXml(const std::string &body) {
    writeText(graphics + "imagemaps.xml", "<imagemaps>\n" + body + "</imagemaps>\n");
  }

  // A map of the graphics folder, deleted by the fixture.
  ImageMap *map(const std::string &name) {
    ownMaps.push_back(new ImageMap(name));
    return ownMaps.back();
  }

  // The debug log's lines without their numbers.
  std::vector<std::string> logLines() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      size_t blank = line.find(' ');
      lines.push_back(blank == std::string::npos ? std::string() : line.substr(blank + 1));
    }
    return lines;
  }

  int countLogLines(const std::string &prefix) {
    int n = 0;
    for (const std::string &l : logLines())
      if (l.compare(0, prefix.size(), prefix) == 0)
        n++;
    return n;
  }

  // Bounding box of the pixels whose alpha is not 0; empty when none.
  struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
    bool empty() const { return x2 < 0; }
  };
  static Box opaqueBox(const Pixels &px) {
    Box b;
    for (int y = 0; y < px.h; y++)
      for (int x = 0; x < px.w; x++)
        if (alphaOf(px.at(x, y))) {
          b.x1 = std::min(b.x1, x);
          b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x);
          b.y2 = std::max(b.y2, y);
        }
    return b;
  }
  static void expectBox(const Box &got, const Box &want) {
    EXPECT_EQ(got.x1, want.x1);
    EXPECT_EQ(got.y1, want.y1);
    EXPECT_EQ(got.x2, want.x2);
    EXPECT_EQ(got.y2, want.y2);
  }
  // The box a drawing covers in a fresh w x h target.
  Box drawnBox(int w, int h, const std::function<void()> &draw) {
    KGraphicSDL *t = target(w, h);
    draw();
    t->endRenderToTarget();
    return opaqueBox(read(t));
  }

  std::string graphics;
  std::vector<ImageMap *> ownMaps;
};

} // namespace atlastest
