#pragma once

// The generated campaign without the hand-made demos that replace some of
// its levels in the shipped tree (their own tests play them), written once a
// build, for the tests that load its levels and the runs of the whole
// program over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "CampaignLevels.h"
#include "KMiscTools.h"
#include "data/Paths.h"
#include "tools/SharedTree.h"

namespace campaigntree {

inline const std::string &campaignTree() {
  static std::string base;
  if (base.empty()) {
    char pattern[] = "/tmp/campaignrun_XXXXXX";
    if (!mkdtemp(pattern))
      return base;
    static std::string dir = pattern;
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
    const bool ok = sharedtree::copyTree("campaign", dir + "/game/", [](const std::string &into) {
      AssetTreeWriter tree(into);
      bool written = tree.writeAll();
      std::vector<std::string> errors;
      written = CampaignLevels::writeAll(into, errors) && written;
      for (const std::string &e : errors)
        ADD_FAILURE() << e;
      return written;
    });
    if (!ok)
      ADD_FAILURE() << "the campaign tree was not written";
    base = dir + "/game/";
  }
  return base;
}

// The campaign tree as the data root, its paths read afresh.
inline void useCampaignTree() {
  KMiscTools::initialize();
  KMiscTools::setBasePath(campaignTree().c_str());
  Paths::deleteInstance();
}

} // namespace campaigntree
