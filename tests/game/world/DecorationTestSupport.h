#pragma once

// Decorations over a headless window: the animation fixture's atlases and
// animations, plus an atlas "deco" of named cells for pictures, and helpers
// that write and read decoration lists the way the content file holds them.

#include "gui/animation/AnimationTestSupport.h"

#include <memory>

#include "animation/Sprite.h"
#include "atlas/NamedCell.h"
#include "data/BinaryFile.h"
#include "world/ContentRecordState.h"
#include "world/ElementDecoration.h"

namespace decotest {

using namespace animtest;

// "deco", 64 x 32:
//   "square"  16 x 16 red at (0, 0);
//   "trimmed" 16 x 16 green at (16, 0), the left half of a 32 x 16 picture;
//   "wide"    32 x 16 blue at (32, 0);
//   "narrow"  15 x 16 white at (0, 16).
inline const char *decoAtlas() {
  return R"(
  <imagemap name="deco" width="64" height="32">
    <cell name="square" x1="0" y1="0" x2="16" y2="16"/>
    <cell name="trimmed" x1="16" y1="0" x2="32" y2="16" origwidth="32" origheight="16"/>
    <cell name="wide" x1="32" y1="0" x2="64" y2="16"/>
    <cell name="narrow" x1="0" y1="16" x2="15" y2="32"/>
  </imagemap>
)";
}

inline uint32_t decoPattern(int x, int y) {
  if (y >= 16)
    return x < 15 ? WHITE : CLEAR;
  if (x < 16)
    return RED;
  if (x < 32)
    return GREEN;
  return BLUE;
}

// Raw little-endian record bytes, for records the writer would never make.
struct RecordBytes {
  std::vector<unsigned char> data;
  RecordBytes &i32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      data.push_back((unsigned char)((uint32_t)v >> (8 * i)));
    return *this;
  }
  RecordBytes &byte(int b) {
    data.push_back((unsigned char)b);
    return *this;
  }
  RecordBytes &str(const std::string &s) {
    i32((int32_t)s.size() + 1);
    data.insert(data.end(), s.begin(), s.end());
    data.push_back(0);
    return *this;
  }
};

class DecorationFixture : public AnimationFixture {
protected:
  void SetUp() override {
    // Engine fixtures that ran before in this program leave their folders
    // behind; the atlas fixture expects its own.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    AnimationFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeImageMapsXml(std::string(testAtlases()) + decoAtlas());
    writeAtlas("testanims.png", 64, 16, testAnimsPattern);
    writeAtlas("testicons.png", 8, 8, [](int, int) { return BLUE; });
    writeAtlas("deco.png", 64, 32, decoPattern);
    copyFixtureAnimationDefs();
    ContentRecordState::resetRunning();
    ContentRecordState::clearWrittenPictures();
    ContentRecordState::pictureTable.clear();
  }
  void TearDown() override {
    ContentRecordState::resetRunning();
    ContentRecordState::clearWrittenPictures();
    ContentRecordState::pictureTable.clear();
    AnimationFixture::TearDown();
  }

  static NamedCell *cell(const std::string &name) {
    return ImageMaps::getInstance()->getNamedCell(name);
  }

  typedef std::vector<std::unique_ptr<ElementDecoration>> List;

  // Writes the list as one list of the content file.
  void writeList(const std::string &name, const List &list) {
    ContentRecordState::resetRunning();
    BinaryFile out;
    ASSERT_TRUE(out.openForWrite(path(name)));
    for (const std::unique_ptr<ElementDecoration> &d : list)
      d->writeBinary(out);
    ASSERT_TRUE(out.close());
  }

  // The picture table a reader gets from the names the writers indexed.
  void pictureTableFromWrittenNames() {
    ContentRecordState::pictureTable.assign(ContentRecordState::writtenPictures.size(), nullptr);
    for (const auto &entry : ContentRecordState::writtenPictures)
      ContentRecordState::pictureTable[entry.second] = cell(entry.first);
  }

  // Reads count decorations as one list.
  List readList(const std::string &name, int count, bool *whole = nullptr) {
    ContentRecordState::resetRunning();
    List list;
    BinaryFile in;
    EXPECT_TRUE(in.openForRead(path(name)));
    for (int i = 0; i < count; ++i) {
      list.emplace_back(new ElementDecoration());
      list.back()->readBinary(in, 0);
    }
    bool ok = in.close();
    if (whole)
      *whole = ok;
    else
      EXPECT_TRUE(ok);
    return list;
  }
};

} // namespace decotest
