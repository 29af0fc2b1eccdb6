#pragma once

// The start-up's tree with the first two paperclip levels: the one-room
// level with its start comic and the office demo of two rooms.

#include "StartupRunSupport.h"

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"

namespace walktree {

// Written once a build (see SharedTree.h).
inline const std::string &walkTree() {
  static std::string base;
  if (base.empty()) {
    char pattern[] = "/tmp/campaignwalk_XXXXXX";
    if (!mkdtemp(pattern))
      return base;
    static std::string dir = pattern;
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
    const bool ok = sharedtree::copyTree("campaignwalk", dir + "/game/", [](const std::string &into) {
      AssetTreeWriter tree(into);
      std::vector<std::string> errors;
      return tree.writeAll() && OfficeDemo::writeLevels(into, errors) && Paperclip3Demo::writeLevels(into, errors);
    });
    if (!ok)
      ADD_FAILURE() << "the tree was not written";
    base = dir + "/game/";
  }
  return base;
}

} // namespace walktree
