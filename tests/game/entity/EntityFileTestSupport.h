#pragma once

// Files of entity records: a scratch folder and user folder per test (from
// the shape-file fixture), whole-file byte access, and writing and reading
// one record through a BinaryFile.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/BinaryFile.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "game/world/ShapeTestSupport.h"
#include "world/ContentRecordState.h"

class EntityFileTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    ContentRecordState::resetRunning();
  }
  void TearDown() override {
    ContentRecordState::resetRunning();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    ShapeFileTest::TearDown();
  }

  std::vector<unsigned char> fileBytes(const std::string &name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
  }

  // The file cut to its first count bytes, under a new name.
  std::string truncated(const std::string &name, size_t count) const {
    std::vector<unsigned char> bytes = fileBytes(name);
    bytes.resize(count);
    Bytes cut;
    cut.data = bytes;
    std::string shortName = name + ".cut";
    writeBytes(shortName, cut);
    return shortName;
  }

  // Writes with write(file), then returns the file's name.
  template <class Write> std::string writeFile(const std::string &name, Write write) {
    BinaryFile file;
    EXPECT_TRUE(file.openForWrite(path(name)));
    write(file);
    EXPECT_TRUE(file.close());
    return name;
  }

  // Reads with read(file); true when every read was whole.
  template <class Read> bool readFile(const std::string &name, Read read) {
    BinaryFile file;
    EXPECT_TRUE(file.openForRead(path(name)));
    read(file);
    return file.close();
  }
};
