#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "AssetTreeWriter.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
#include "world/MultiLevel.h"

// The generated tree with the bench room, and under changeName a
// multi-level of the bench room twice over, for a change from one copy to
// the other. False when any of it cannot be written.
inline bool writeBenchTreeWithChange(const std::string &base, const char *changeName) {
  AssetTreeWriter tree(base);
  if (!tree.writeAll())
    return false;
  DemoLevelWriter levels(base, DemoLevelWriter::BENCH);
  if (!levels.writeAll())
    return false;
  std::ifstream in(MultiLevel::makeFilePath(DemoLevels::kBenchMultiLevelName), std::ios::binary);
  std::string multi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t first = multi.find("<level ");
  if (first == std::string::npos)
    return false;
  const size_t end = multi.find("/>", first) + 2;
  multi.insert(end, "\n" + multi.substr(first, end - first));
  std::ofstream(MultiLevel::makeFilePath(changeName), std::ios::binary) << multi;
  return true;
}
