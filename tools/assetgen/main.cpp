#include <cstdio>

#include "AssetTreeWriter.h"

// Writes the asset tree the program reads below the given folder, the one
// the program runs from: munch_assetgen build
int main(int argc, char **argv) {
  if (argc != 2 || !argv[1][0]) {
    fprintf(stderr, "usage: %s <output base folder>\n", argc > 0 ? argv[0] : "munch_assetgen");
    return 2;
  }
  AssetTreeWriter writer(argv[1]);
  if (!writer.writeAll())
    return 1;
  printf("Asset tree written below %s\n", argv[1]);
  return 0;
}
