// Reads arbitrary bytes as the entity geometry file of a small registry
// (three bases, a sub-kind, a player and a variant made after the file).
// Whatever the file holds, every definition must end with its four lists,
// fixtures within Box2D's vertex limit, a finite retained aspect and a known
// shadow type, and the variant must share its base's geometry. With
// MUNCH_FUZZ_SEEDS=<dir> it writes a few good files, then exits.
#include "FuzzSupport.h"
#include "data/DebugLog.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace fuzzsupport;

// The static local makes the folder on the first call, so the start-up hook and each later run get
// the same path.
const std::string &tempFolder() {
  static const std::string folder = makeTempFolder("fuzz_entityintersections");
  return folder;
}

void writeSeeds(const std::string &dir) {
  // These four sections are shared by the first two seeds. The small shape sits beside the
  // ordinary collision shapes, not among them, so both places that checkLimit looks in are filled.
  const std::string shapes =
      "<collisionshapes><shape type=\"poly\"><p x=\"-10\" y=\"-5\"/><p x=\"10\" y=\"-5\"/>"
      "<p x=\"10\" y=\"5\"/><p x=\"-10\" y=\"5\"/></shape>"
      "<smallshape type=\"circle\" x=\"0\" y=\"0\" radius=\"4\"/></collisionshapes>"
      "<mouthshapes><shape type=\"circle\" x=\"8\" y=\"0\" radius=\"3\"/></mouthshapes>"
      "<groundshapes><shape type=\"poly\"><p x=\"-8\" y=\"4\"/><p x=\"8\" y=\"4\"/>"
      "<p x=\"8\" y=\"6\"/><p x=\"-8\" y=\"6\"/></shape></groundshapes>"
      "<helperarrowshapes><shape type=\"circle\" radius=\"12\"/></helperarrowshapes>";
  // The second seed holds the awkward cases: fish_base given twice, the second time without
  // shapes, an entry with no name, a zero width, a shadow type with a capital letter, and
  // crab_red, which is a variant and not one of the bases.
  const std::pair<const char *, std::string> seeds[] = {
      {"full.xml",
       "<entityintersections><entitydef name=\"crab_base\" coverage=\"0.6\" natwidth=\"120\""
       " natheight=\"80\" ar=\"0.66\" natdiam=\"144\" skelextcheck=\"64\" stomachx=\"0.1\""
       " stomachy=\"0.2\" mouthentryx=\"0.4\" mouthentryy=\"0\" overret=\"true\" retleft=\"0.1\""
       " rettop=\"0.2\" retright=\"0.9\" retbottom=\"0.7\" shadowtype=\"shape\""
       " shadowshape=\"shadow_round\" shadopacity=\"0.4\" shadsourceoffx=\"0\""
       " shadsourceoffy=\"0.3\" shadoffx=\"0.1\" shadoffy=\"0.1\" shadwidth=\"1\""
       " shadheight=\"0.4\" shadowstretch=\"true\" shadstretchoffx=\"0\" shadstretchoffy=\"0.1\""
       " rotshadwithent=\"true\">" +
           shapes + "</entitydef></entityintersections>"},
      {"several.xml",
       "<entityintersections><entitydef name=\"fish_base\" natwidth=\"0\" shadowtype=\"self\">" +
           shapes +
           "</entitydef><entitydef name=\"fish_base\" overret=\"true\"/>"
           "<entitydef name=\"paperclipball\" shadowtype=\"Shape\"/><entitydef/>"
           "<entitydef name=\"crab_red\" natwidth=\"5\"/></entityintersections>"},
      {"empty.xml", "<entityintersections/>"},
  };
  for (const auto &seed : seeds) {
    writeFile(dir + "/" + seed.first, seed.second.data(), seed.second.size());
  }
}

// The same object goes to EatenEntityDefs and to the registry, so a value set through the returned
// pointer, such as the shadow opacity of fish_base, is set on the definition both were given.
boost::shared_ptr<ElementEntity> base(ElementEntityDefs &registry, const std::string &name) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  EatenEntityDefs::getInstance()->addBase(name, def);
  registry.add(def);
  return def;
}

void buildBases(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(1);
  base(registry, "crab_base");
  base(registry, "fish_base")->setShadowOpacity(0.9);
  // This second crab_base repeats a name on purpose. The count of five in the test shows that it
  // must not add a sixth definition.
  base(registry, "crab_base");
  boost::shared_ptr<ElementEntity> sub(new ElementEntity());
  sub->setNameAndCategory("fish_gold", "fish_base");
  EatenEntityDefs::getInstance()->addVariant("fish_base", sub);
  registry.add(sub);
  boost::shared_ptr<ElementEntity> player(new ElementEntity());
  player->setNameAndCategory("paperclipball", "player");
  player->setPlayerFlag(true);
  registry.add(player);
}

void buildVariants(ElementEntityDefs &registry) {
  // The copy needs crab_base to be registered already, as the pointer is dereferenced without a
  // test. Being a copy, it takes over the base's shape lists, which the test later compares.
  boost::shared_ptr<ElementEntity> variant(new ElementEntity(*registry.findPointer("crab_base")));
  variant->setName("crab_red", false);
  variant->setVariant(true);
  EatenEntityDefs::getInstance()->addVariant("crab_base", variant);
  registry.add(variant);
}

// Shapes that are not polygons, such as circles, make the cast give null and are skipped. A list
// without a small shape passes the same way, since casting a null pointer gives null.
void checkLimit(const ShapeDefs &list) {
  for (const boost::shared_ptr<ShapeDef> &shape : list.getShapes())
    if (auto *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get()))
      check(poly->getPointCount() <= ShapeDefConPoly::kVertexLimit);
  if (auto *poly = dynamic_cast<const ShapeDefConPoly *>(list.getSmallShape().get()))
    check(poly->getPointCount() <= ShapeDefConPoly::kVertexLimit);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startFileFuzzer(tempFolder(), writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = tempFolder() + "/entityintersections.xml";
  // The file has to be in place before the registry is constructed, because the constructor is
  // given its path. Each run overwrites the file of the run before.
  writeFile(path, data, size);

  {
    // The inner block destroys the registry before the singletons below are deleted.
    ElementEntityDefs registry({buildBases}, {buildVariants}, path);
    // The five are crab_base, fish_base, fish_gold, paperclipball and crab_red. Entries in the
    // file with other names must not raise the count.
    check(registry.getCount() == 5);
    for (const std::string &name : registry.getNames()) {
      ElementEntity *def = registry.findPointer(name);
      check(def != nullptr);
      // All four lists are tested first because the next lines dereference two of them.
      check(def->getCollisionShapes() && def->getMouthShapes() && def->getGroundShapes() &&
            def->getHelperArrowShapes());
      checkLimit(*def->getCollisionShapes());
      checkLimit(*def->getMouthShapes());
      check(std::isfinite(def->getRetainedAspect()));
      check(def->getShadowType() >= 0 && def->getShadowType() <= 2);
    }
    ElementEntity *crab = registry.findPointer("crab_base");
    ElementEntity *red = registry.findPointer("crab_red");
    // This compares the pointers, not the contents: a variant with an equal list of its own would
    // fail.
    check(red->getCollisionShapes() == crab->getCollisionShapes());
    // The kind indices come from the set-up above, so the file must not change them: 0 for
    // crab_red, 1 for fish_gold and 2 for crab_base.
    check(red->getEatenKindIndex() == 0 && crab->getEatenKindIndex() == 2);
    check(registry.findPointer("fish_gold")->getEatenKindIndex() == 1);
    check(ElementEntityDefs::getPaperclipBallTypeIndex() ==
          registry.findPointer("paperclipball")->getAICategory());
    // These calls have no result to check. They have to get through whatever sizes and shapes the
    // file left in the definitions.
    registry.refreshAllSkeletonPoses();
    registry.createAllWavyMeshes();
    registry.createAllTentacleSprites();
    registry.checkPlayerDamageRules();
  }
  // Many inputs run in one process, and buildBases and buildVariants add to this singleton each
  // time, so it is dropped to let the next run start afresh.
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  return 0;
}
