// Builds the registry of the player creatures, the projectiles and the
// office, clay, clay-ufo, snowy and undersea worlds over an asset tree, with no window shown, and
// prints one line per prototype.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CatalogueDump.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "atlas/ImageMaps.h"
#include "catalogue/CatalogueSupport.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/SkeletonManager.h"
#include "text/StringTable.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder holding assets/>\n", argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL could not initialize: %s\n", SDL_GetError());
    return 1;
  }
  KMiscTools::initialize();
  KMiscTools::setBasePath((std::string(argv[1]) + "/").c_str());
  // The atlases need a renderer; the software one of the dummy driver does.
  KWindow *window = createKWindow(0);
  if (!window->createGameWindow(320, 240, -1, true, "assets"))
    std::fprintf(stderr, "no window: pictures stay unknown\n");
  ImageMaps::getInstance();
  StringTable::getInstance();
  SkeletonManager::getInstance();
  int count = 0;
  {
    ElementEntityDefs registry(catalogue::dumpedBaseBuilders(), catalogue::dumpedVariantBuilders(),
                               Paths::getInstance()->getEditableDirectFolder() +
                                   "entityintersections.xml");
    for (const std::string &line : catalogueDump::describeAll(registry)) {
      std::printf("%s\n", line.c_str());
      ++count;
    }
  }
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  SkeletonManager::deleteInstance();
  StringTable::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
  SDL_Quit();
  return count > 0 ? 0 : 1;
}
