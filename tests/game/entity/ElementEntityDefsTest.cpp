/*
 * Builds registries of entity prototypes from small builder callbacks and an XML geometry text,
 * then checks what the prototypes hold. The path under test runs in a set order: base builders,
 * the geometry file, variant builders, then a final pass that looks up the paperclip ball's type.
 * The helpers at the top do a builder's work, and the fixture writes the file, makes the registry
 * and clears the singletons that number types and kinds. The last two tests compare a registry
 * whose file was read ahead with one that read it directly, down to the log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <sys/stat.h>

#include "KMiscTools.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "game/world/ShapeTestSupport.h"
#include "support/LogCapture.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Runs on a new definition after it is named and before it is registered, so whatever it sets is
// already there when the geometry file is applied.
typedef std::function<void(ElementEntity &)> Settings;

// A base builder's work for one definition, as the catalogue does it.
void addBase(ElementEntityDefs &registry, const std::string &name, int world,
             const Settings &settings = [](ElementEntity &) {}) {
  // The world is state of the singleton, not an argument of addBase, so it has to be set before
  // the definition is added. It stays set for whatever is built next.
  EatenEntityDefs::getInstance()->setCurrentWorld(world);
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  // With true the definition gets a type of its own. addVariant passes false, and the variant
  // keeps the type copied from its base.
  def->setName(name, true);
  settings(*def);
  EatenEntityDefs::getInstance()->addBase(name, def);
  registry.add(def);
}

// Copies the registered base, so everything the base holds at this moment comes along. The base
// must already be in the registry: findPointer gives null for an unknown name, and the result is
// dereferenced at once.
void addVariant(ElementEntityDefs &registry, const std::string &name, const std::string &baseName) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity(*registry.findPointer(baseName)));
  def->setName(name, false);
  def->setVariant(true);
  EatenEntityDefs::getInstance()->addVariant(baseName, def);
  registry.add(def);
}

// Compares both coordinates with non-fatal checks, so a wrong x does not hide a wrong y. The label
// tells which of a row's points failed.
void expectPoint(const char *what, const Point2D &actual, const Point2D &expected) {
  EXPECT_DOUBLE_EQ(actual.x, expected.x) << what;
  EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
}

// Gives a test a registry built on a geometry file of its own. The singletons that number kinds
// and types outlive a test, so they are deleted before and after it; otherwise the indexes would
// depend on which tests ran earlier.
class ElementEntityDefsTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
  }
  // The reverse of SetUp: the registry lets go of its definitions first, then the singletons they
  // were registered with go, and the base class cleans up last.
  void TearDown() override {
    registry.reset();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    ShapeFileTest::TearDown();
  }

  // The geometry file of the registry; nothing is written for an empty text.
  void build(const ElementEntityDefs::BuilderList &bases,
             const ElementEntityDefs::BuilderList &variants, const std::string &xml) {
    // The path is handed to the registry even when no text is written, which is how a test gets a
    // missing file. A file left by an earlier build in the same test would still be read, so such
    // a test has to remove it first.
    std::string file = path("entityintersections.xml");
    if (!xml.empty())
      std::ofstream(file) << xml;
    // The stream above is a temporary, closed at the end of its statement, so the text is on disk
    // before the constructor reads it. The new registry is complete before reset destroys the old
    // one; a test that wants a clean start resets the registry and deletes the kinds first.
    registry.reset(new ElementEntityDefs(bases, variants, file));
  }

  // An unknown name fails the test but still gives a fresh entity, so callers can chain a getter
  // without a null check. A fatal assertion is not possible in a function that returns a value.
  boost::shared_ptr<ElementEntity> def(const std::string &name) {
    boost::shared_ptr<ElementEntity> found = registry->find(name);
    EXPECT_TRUE(found) << name;
    return found ? found : boost::shared_ptr<ElementEntity>(new ElementEntity());
  }

  // Builders run inside the constructor, before this pointer is set to the new registry. They must
  // therefore use the reference they are given and not this field.
  std::unique_ptr<ElementEntityDefs> registry;
};

// The same name is added twice with 1 and then 2 points. One entry with 2 points must remain, and
// both lookups must lead to that same object.
TEST_F(ElementEntityDefsTest, ALaterPrototypeOfOneNameTakesItsPlace) {
  build({[](ElementEntityDefs &r) {
          addBase(r, "crab_base", 1, [](ElementEntity &e) { e.setPoints(1); });
          addBase(r, "crab_base", 1, [](ElementEntity &e) { e.setPoints(2); });
        }},
        {}, "");
  EXPECT_EQ(registry->getCount(), 1);
  EXPECT_EQ(def("crab_base")->getPoints(), 2);
  EXPECT_EQ(registry->findPointer("crab_base"), registry->find("crab_base").get());
}

TEST_F(ElementEntityDefsTest, UnknownAndEmptyNamesFindNothing) {
  build({[](ElementEntityDefs &r) { addBase(r, "crab_base", 1); }}, {}, "");
  // Near misses of the one registered name: a prefix, another case and a trailing blank. Lookup is
  // by the exact text, with no trimming or folding.
  for (const char *name : {"", "crab", "Crab_base", "crab_base "}) {
    EXPECT_FALSE(registry->find(name)) << '"' << name << '"';
    EXPECT_EQ(registry->findPointer(name), nullptr) << '"' << name << '"';
  }
}

// Each entry in the file writes every key, its default when missing, over
// what the builder set.
TEST_F(ElementEntityDefsTest, EveryKeyIsWrittenWithItsDefaultWhenMissing) {
  // Each value here differs from the default the file gives for its key, such as 256 against 32
  // for the extent check or 4.0 against 1.0 for the shadow width. A key that was skipped instead
  // of written would leave the builder's value and fail.
  Settings builderValues = [](ElementEntity &e) {
    e.setSkeletonExtentCheck(256);
    e.setShadowType(2);
    e.setShadowOpacity(0.9);
    e.setShadowWidth(4.0);
    e.setShadowStretch(true);
    e.setRotateShadowWithEntity(true);
    e.setAspectRatio(3.0);
    e.setStomach(Point2D(7.0, 7.0));
  };
  const char *names[] = {"empty_entry", "full_entry", "capital_shape", "self_shadow",
                         "unknown_shadow"};
  // Capturing by reference is fine because the builders run before build returns, while the names
  // and the settings are still alive.
  build({[&](ElementEntityDefs &r) {
          for (const char *name : names)
            addBase(r, name, 0, builderValues);
        }},
        {},
        "<entityintersections>"
        "<entitydef name=\"empty_entry\"/>"
        "<entitydef name=\"full_entry\" natwidth=\"100\" natheight=\"40\" ar=\"0.4\" natdiam=\"120\""
        " skelextcheck=\"64\" stomachx=\"0.1\" stomachy=\"0.2\" mouthentryx=\"0.3\""
        " mouthentryy=\"-0.1\" shadowtype=\"shape\" shadopacity=\"0.6\" shadsourceoffx=\"1\""
        " shadsourceoffy=\"2\" shadoffx=\"3\" shadoffy=\"4\" shadwidth=\"1.5\" shadheight=\"0.5\""
        " shadowstretch=\"true\" shadstretchoffx=\"5\" shadstretchoffy=\"6\""
        " rotshadwithent=\"true\"/>"
        "<entitydef name=\"capital_shape\" shadowtype=\"Shape\"/>"
        "<entitydef name=\"self_shadow\" shadowtype=\"self\"/>"
        "<entitydef name=\"unknown_shadow\" shadowtype=\"soft\"/>"
        "</entityintersections>");

  // The expected result of one entry. The shadow word becomes a number: "shape" gives 1, "self"
  // gives 2, and a missing or unknown word gives 0. The match is case-sensitive, so "Shape" counts
  // as unknown.
  struct Case {
    const char *name;
    int shadowType, skeletonExtentCheck;
    double opacity, aspectRatio, natDiameter, shadowWidth, shadowHeight;
    bool stretch, rotate;
    Point2D stomach, mouthEntry, sourceOffset, offset, stretchOffset;
  } cases[] = {
      {"empty_entry", 0, 32, 0.3, 1.0, 1.0, 1.0, 1.0, false, false, Point2D(), Point2D(),
       Point2D(), Point2D(), Point2D()},
      {"full_entry", 1, 64, 0.6, 0.4, 120.0, 1.5, 0.5, true, true, Point2D(0.1, 0.2),
       Point2D(0.3, -0.1), Point2D(1, 2), Point2D(3, 4), Point2D(5, 6)},
      {"capital_shape", 0, 32, 0.3, 1.0, 1.0, 1.0, 1.0, false, false, Point2D(), Point2D(),
       Point2D(), Point2D(), Point2D()},
      {"self_shadow", 2, 32, 0.3, 1.0, 1.0, 1.0, 1.0, false, false, Point2D(), Point2D(),
       Point2D(), Point2D(), Point2D()},
      {"unknown_shadow", 0, 32, 0.3, 1.0, 1.0, 1.0, 1.0, false, false, Point2D(), Point2D(),
       Point2D(), Point2D(), Point2D()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_EQ(e->getShadowType(), c.shadowType);
    EXPECT_EQ(e->getSkeletonExtentCheck(), c.skeletonExtentCheck);
    EXPECT_DOUBLE_EQ(e->getShadowOpacity(), c.opacity);
    EXPECT_DOUBLE_EQ(e->getAspectRatio(), c.aspectRatio);
    EXPECT_DOUBLE_EQ(e->getNatDiameter(), c.natDiameter);
    EXPECT_DOUBLE_EQ(e->getShadowWidth(), c.shadowWidth);
    EXPECT_DOUBLE_EQ(e->getShadowHeight(), c.shadowHeight);
    EXPECT_EQ(e->getShadowStretch(), c.stretch);
    EXPECT_EQ(e->getRotateShadowWithEntity(), c.rotate);
    expectPoint("stomach", e->getStomach(), c.stomach);
    expectPoint("mouth entry", e->getMouthEntry(), c.mouthEntry);
    expectPoint("shadow source offset", e->getShadowSourceOffset(), c.sourceOffset);
    expectPoint("shadow offset", e->getShadowOffset(), c.offset);
    expectPoint("shadow stretch offset", e->getShadowStretchOffset(), c.stretchOffset);
    // No shadow type brings an image with it at this point, not even 1 or 2.
    EXPECT_EQ(e->getShadowImage(), nullptr);
  }
  // The natural size is checked for the full entry only, as the other rows give none. A missing
  // size has rules of its own, tested below.
  EXPECT_EQ(def("full_entry")->getNatWidth(), 100);
  EXPECT_EQ(def("full_entry")->getNatHeight(), 40);
}

// Two different defaults are in play. An entity with an entry that lacks the key gets the file's
// 0.3, while one without an entry keeps the 0.15 it was constructed with.
TEST_F(ElementEntityDefsTest, MissingShadowOpacityIsTheFilesDefaultNotTheBlocks) {
  build({[](ElementEntityDefs &r) {
          addBase(r, "listed_base", 0);
          addBase(r, "unlisted_base", 0);
        }},
        {}, "<entityintersections><entitydef name=\"listed_base\"/></entityintersections>");
  EXPECT_DOUBLE_EQ(def("listed_base")->getShadowOpacity(), 0.3);
  EXPECT_DOUBLE_EQ(def("unlisted_base")->getShadowOpacity(), 0.15);
}

// The height has a key and becomes 30. The width has none, so the entity's own 50 stays instead of
// a default being written over it, and the retained aspect is 30 / 50 = 0.6.
TEST_F(ElementEntityDefsTest, AMissingNaturalWidthKeepsAPositiveOneWithALogLine) {
  build({[](ElementEntityDefs &r) { addBase(r, "tack_base", 0); }}, {},
        "<entityintersections><entitydef name=\"tack_base\" natheight=\"30\"/>"
        "</entityintersections>");
  boost::shared_ptr<ElementEntity> tack = def("tack_base");
  EXPECT_EQ(tack->getNatWidth(), 50);
  EXPECT_EQ(tack->getNatHeight(), 30);
  // The aspect of what the entity ended with: nothing divided by 0.
  EXPECT_DOUBLE_EQ(tack->getRetainedAspect(), 30.0 / 50.0);
  // The kept width is reported, and the line names the entity so that its entry can be found in
  // the file.
  EXPECT_NE(logText().find("tack_base"), std::string::npos) << logText();
}

// The retained rectangle is read only when "overret" is set; the aspect comes
// from it then, else from the natural size.
TEST_F(ElementEntityDefsTest, TheRetainedRectangleIsReadOnlyWhenOverridden) {
  // The builder sets both a rectangle and the flag. This shows that the file writes the flag in
  // either case, while the builder's rectangle survives when the flag is false.
  build({[](ElementEntityDefs &r) {
          for (const char *name : {"kept", "overridden", "overridden_flat"})
            addBase(r, name, 0, [](ElementEntity &e) {
              e.setRetainedRect(0.2, 0.2, 0.8, 0.8);
              e.setOverrideRetained(true);
            });
        }},
        {},
        "<entityintersections>"
        "<entitydef name=\"kept\" natwidth=\"100\" natheight=\"40\" overret=\"false\""
        " retleft=\"0.1\" rettop=\"0.2\" retright=\"0.9\" retbottom=\"0.6\"/>"
        "<entitydef name=\"overridden\" natwidth=\"100\" natheight=\"40\" overret=\"true\""
        " retleft=\"0.1\" rettop=\"0.2\" retright=\"0.9\" retbottom=\"0.6\"/>"
        // Left and right default to 0.5: the rectangle has no width.
        "<entitydef name=\"overridden_flat\" natwidth=\"100\" natheight=\"40\" overret=\"true\""
        " rettop=\"0.1\"/>"
        "</entityintersections>");
  // The aspect is height over width. "kept" uses the natural size, 40 / 100 = 0.4, though its
  // entry gives a rectangle. "overridden" uses (0.6 - 0.2) / (0.9 - 0.1) = 0.5. "overridden_flat"
  // has left and right both at 0.5, so a division by its width is not possible and the aspect
  // falls back to 0.4, while the flat rectangle itself is stored.
  struct Case {
    const char *name;
    bool overridden;
    double aspect, left, top, right, bottom;
  } cases[] = {
      {"kept", false, 0.4, 0.2, 0.2, 0.8, 0.8},
      {"overridden", true, 0.5, 0.1, 0.2, 0.9, 0.6},
      {"overridden_flat", true, 0.4, 0.5, 0.1, 0.5, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<ElementEntity> e = def(c.name);
    EXPECT_EQ(e->getOverrideRetained(), c.overridden);
    EXPECT_DOUBLE_EQ(e->getRetainedAspect(), c.aspect);
    // getRetainedRect fills these by reference. No row expects -1, so a side that was not written
    // would show.
    double left = -1, top = -1, right = -1, bottom = -1;
    e->getRetainedRect(left, top, right, bottom);
    EXPECT_DOUBLE_EQ(left, c.left);
    EXPECT_DOUBLE_EQ(top, c.top);
    EXPECT_DOUBLE_EQ(right, c.right);
    EXPECT_DOUBLE_EQ(bottom, c.bottom);
  }
  // The rectangle without width leaves a log line with the entity's name.
  EXPECT_NE(logText().find("overridden_flat"), std::string::npos) << logText();
}

TEST_F(ElementEntityDefsTest, TheFirstChildOfEachListIsReadWithItsVertexLimit) {
  // Ten points, 36 degrees apart on a circle of radius 10. They form a convex polygon with more
  // than eight corners, so a limit of eight can be told from no cut at all.
  std::string tenPoints;
  for (int i = 0; i < 10; ++i) {
    double a = i * 2.0 * M_PI / 10.0;
    tenPoints += "<p x=\"" + std::to_string(10.0 * std::cos(a)) + "\" y=\"" +
                 std::to_string(10.0 * std::sin(a)) + "\"/>";
  }
  std::string poly = "<shape type=\"poly\">" + tenPoints + "</shape>";
  // The second collision list must be ignored: if it were read, the count would be 2 instead of 1.
  // The small shape sits inside the list element but is kept apart and is not counted among the
  // shapes.
  build({[](ElementEntityDefs &r) { addBase(r, "crab_base", 1); }}, {},
        "<entityintersections><entitydef name=\"crab_base\">"
        "<collisionshapes>" + poly + "<smallshape type=\"circle\" radius=\"3\"/></collisionshapes>"
        "<collisionshapes><shape type=\"circle\"/></collisionshapes>"
        "<mouthshapes>" + poly + "</mouthshapes>"
        "<groundshapes>" + poly + "<shape type=\"circle\" radius=\"2\"/></groundshapes>"
        "<helperarrowshapes>" + poly + "</helperarrowshapes>"
        "</entitydef></entityintersections>");
  boost::shared_ptr<ElementEntity> crab = def("crab_base");
  // What one list must hold. Collision and mouth polygons are cut from ten points to 8, while
  // ground and helper arrow polygons keep all 10. The raw list pointers stay valid because the
  // crab held above owns the lists.
  struct Case {
    const char *list;
    const ShapeDefs *shapes;
    size_t count;
    int points;
    bool smallShape;
  } cases[] = {
      {"collision", crab->getCollisionShapes().get(), 1, 8, true},
      {"mouth", crab->getMouthShapes().get(), 1, 8, false},
      {"ground", crab->getGroundShapes().get(), 2, 10, false},
      {"helper arrow", crab->getHelperArrowShapes().get(), 1, 10, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.list);
    // Fatal, because the next line takes the first shape and an empty list has none.
    ASSERT_EQ(c.shapes->getShapes().size(), c.count);
    // The cast also checks the order: in the ground list the polygon comes before the circle, as
    // in the file.
    auto *first = dynamic_cast<ShapeDefConPoly *>(c.shapes->getShapes()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPointCount(), c.points);
    EXPECT_EQ(static_cast<bool>(c.shapes->getSmallShape()), c.smallShape);
  }
}

// Lists a builder filled are replaced, with or without an entry or a file.
TEST_F(ElementEntityDefsTest, EveryPrototypeEndsWithFourNewListsOfItsEntryOnly) {
  // Four ways for the crab to have no entry of its own. All must end alike: the lists are new and
  // empty, and the plain values the builder set are untouched.
  struct Case {
    const char *label, *xml;
  } cases[] = {
      {"no file", ""},
      {"not XML", "<entityintersections><entitydef name="},
      {"no entry", "<entityintersections><entitydef name=\"other\"/></entityintersections>"},
      {"nameless entry", "<entityintersections><entitydef natwidth=\"9\"/></entityintersections>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    // build writes nothing for an empty text, so a leftover file would be read in its place.
    std::remove(path("entityintersections.xml").c_str());
    // Used only to compare addresses after the build. It must not be dereferenced then, since the
    // list it points to may be gone once the prototype has its new one.
    ShapeDefs *builderList = nullptr;
    build({[&](ElementEntityDefs &r) {
            addBase(r, "crab_base", 1, [&](ElementEntity &e) {
              e.setShadowOpacity(0.7);
              for (const boost::shared_ptr<ShapeDefs> &list :
                   {e.getCollisionShapes(), e.getMouthShapes(), e.getGroundShapes(),
                    e.getHelperArrowShapes()})
                list->addShape(makeCircle(0, 0, 5));
              builderList = e.getCollisionShapes().get();
            });
          }},
          {}, c.xml);
    boost::shared_ptr<ElementEntity> crab = def("crab_base");
    // A different list object is required; the builder's list with its shapes taken out would not
    // do.
    EXPECT_NE(crab->getCollisionShapes().get(), builderList);
    for (const ShapeDefs *list : {crab->getCollisionShapes().get(), crab->getMouthShapes().get(),
                                  crab->getGroundShapes().get(),
                                  crab->getHelperArrowShapes().get()}) {
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(list->getShapes().empty());
    }
    EXPECT_DOUBLE_EQ(crab->getShadowOpacity(), 0.7) << "the builder's values stay";
    // Gives the next row a fresh start: the registry and the recorded kinds both go before
    // crab_base is added again.
    registry.reset();
    EatenEntityDefs::deleteInstance();
  }
}

// Variants are made after the geometry is read: they carry their base's.
TEST_F(ElementEntityDefsTest, AVariantCarriesItsBasesGeometryAndSharesItsLists) {
  // The file also lists the variant, with width 10 and opacity 0.1. Those values must not arrive,
  // because the variant is copied from the base later and so ends with the base's 80 and 0.5.
  build({[](ElementEntityDefs &r) { addBase(r, "crab_base", 1); }},
        {[](ElementEntityDefs &r) { addVariant(r, "crab_red", "crab_base"); }},
        "<entityintersections>"
        "<entitydef name=\"crab_base\" natwidth=\"80\" natheight=\"60\" shadowtype=\"self\""
        " shadopacity=\"0.5\"><collisionshapes><shape type=\"circle\" radius=\"30\"/>"
        "</collisionshapes></entitydef>"
        // Variants are not there yet when the file is read.
        "<entitydef name=\"crab_red\" natwidth=\"10\" shadopacity=\"0.1\"/>"
        "</entityintersections>");
  boost::shared_ptr<ElementEntity> base = def("crab_base"), variant = def("crab_red");
  EXPECT_TRUE(variant->isVariant());
  EXPECT_EQ(variant->getNatWidth(), 80);
  EXPECT_EQ(variant->getNatHeight(), 60);
  EXPECT_EQ(variant->getShadowType(), 2);
  EXPECT_DOUBLE_EQ(variant->getShadowOpacity(), 0.5);
  // Copying an entity copies the pointers to its lists, not the lists. A shape added to the base's
  // list later would appear in the variant too.
  EXPECT_EQ(variant->getCollisionShapes().get(), base->getCollisionShapes().get());
  EXPECT_EQ(variant->getMouthShapes().get(), base->getMouthShapes().get());
  EXPECT_EQ(variant->getGroundShapes().get(), base->getGroundShapes().get());
  EXPECT_EQ(variant->getHelperArrowShapes().get(), base->getHelperArrowShapes().get());
  EXPECT_EQ(variant->getCollisionShapes()->getShapes().size(), 1u);
}

// Types and kinds are numbered in the order the builders run, not by name.
TEST_F(ElementEntityDefsTest, TypeAndKindIndexesFollowBuilderOrder) {
  // Zebra is built before ant, the reverse of their order by name, so numbering by name would swap
  // the kinds and fail.
  build({[](ElementEntityDefs &r) { addBase(r, "zebra_base", 3); },
         [](ElementEntityDefs &r) {
           addBase(r, "ant_base", 0);
           // A sub-kind: the base's type, counted as the base.
           EatenEntityDefs::getInstance()->setCurrentWorld(0);
           boost::shared_ptr<ElementEntity> sub(new ElementEntity());
           // The sub-kind has a name of its own but takes the base's type, and registering it
           // under "ant_base" gives it that base's kind, 1.
           sub->setNameAndCategory("ant_queen", "ant_base");
           EatenEntityDefs::getInstance()->addVariant("ant_base", sub);
           r.add(sub);
         }},
        {[](ElementEntityDefs &r) {
          // addVariant leaves the world alone, and the last one set was 0, for the ants. The
          // zebra's world has to be set again by hand.
          EatenEntityDefs::getInstance()->setCurrentWorld(3);
          addVariant(r, "zebra_tame", "zebra_base");
          addBase(r, "mole_base", 2);
        }},
        "");
  // The kind counts bases in the order they were added, on through the variant builders: zebra 0,
  // ant 1, mole 2. Variants and sub-kinds show their base's number and do not use one up.
  struct Case {
    const char *name;
    int kind, world;
  } cases[] = {{"zebra_base", 0, 3}, {"ant_base", 1, 0}, {"ant_queen", 1, 0},
               {"zebra_tame", 0, 3}, {"mole_base", 2, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(def(c.name)->getEatenKindIndex(), c.kind);
    EXPECT_EQ(def(c.name)->getWorldIndex(), c.world);
  }
  // Only the order of the type numbers is checked, and that relatives share one. The numbers
  // themselves are left open.
  EXPECT_LT(def("zebra_base")->getAICategory(), def("ant_base")->getAICategory());
  EXPECT_LT(def("ant_base")->getAICategory(), def("mole_base")->getAICategory());
  EXPECT_EQ(def("ant_queen")->getAICategory(), def("ant_base")->getAICategory());
  EXPECT_EQ(def("zebra_tame")->getAICategory(), def("zebra_base")->getAICategory());
  // The list of names comes sorted, whatever order the builders ran in.
  EXPECT_EQ(registry->getNames(),
            (std::vector<std::string>{"ant_base", "ant_queen", "mole_base", "zebra_base",
                                      "zebra_tame"}));
}

// The ball is named "paperclipball" but typed "player", so the index must be that of its type. It
// is put in the registry alone and not among the eaten kinds.
TEST_F(ElementEntityDefsTest, ThePaperclipBallsTypeIsFoundByTheFinalPass) {
  build({[](ElementEntityDefs &r) {
          addBase(r, "crab_base", 1);
          boost::shared_ptr<ElementEntity> ball(new ElementEntity());
          ball->setNameAndCategory("paperclipball", "player");
          r.add(ball);
        }},
        {}, "");
  EXPECT_EQ(ElementEntityDefs::getPaperclipBallTypeIndex(),
            EntityAICategories::getInstance()->find("player"));
  // Keeps the check above from passing with -1 on both sides.
  EXPECT_NE(ElementEntityDefs::getPaperclipBallTypeIndex(), -1);
  // The index is static and outlives the registry, so the next one has to write -1 over it. The
  // type names are not cleared here: the result depends on the ball's definition and not on
  // "player" being known.
  registry.reset();
  EatenEntityDefs::deleteInstance();

  // Without one no type matches.
  build({[](ElementEntityDefs &r) { addBase(r, "crab_base", 1); }}, {}, "");
  EXPECT_EQ(ElementEntityDefs::getPaperclipBallTypeIndex(), -1);
}

TEST_F(ElementEntityDefsTest, TheSingleInstanceReadsTheEditableFolder) {
  // The shared instance brings its own builders and its own path, so this test calls neither build
  // nor the registry field. TearDown does not delete this instance, so the test does it at the
  // end.
  ElementEntityDefs *single = ElementEntityDefs::getInstance();
  EXPECT_EQ(single->getIntersectionsPath(),
            Paths::getInstance()->getEditableDirectFolder() + "entityintersections.xml");
  EXPECT_EQ(ElementEntityDefs::getInstance(), single);
  EXPECT_TRUE(single->find("paperclipball"));
  ElementEntityDefs::deleteInstance();
}

// The start-up reads the file's shapes ahead on another thread: the
// registry comes out as a direct read makes it, with the same log lines in
// the same places, a bad shape's line among the other lines of its entry.
TEST_F(ElementEntityDefsTest, ShapesReadAheadMatchADirectReadLineForLine) {
  // readAhead takes no path and works from the editable folder. The base path is therefore pointed
  // at the test's folder, and Paths is dropped so that it is made again from the new base.
  KMiscTools::initialize();
  KMiscTools::setBasePath((m_dir + "/").c_str());
  Paths::deleteInstance();
  const std::string folder = Paths::getInstance()->getEditableDirectFolder();
  // Fatal, because the file below could not be written without the folder.
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
  const std::string file = folder + "entityintersections.xml";
  // The text mixes the cases that could come out in another order: a kind listed twice, unknown
  // shape types among good ones, an entry for a name nobody registered, and a retained rectangle
  // without width.
  std::ofstream(file)
      << "<entityintersections>"
         "<entitydef name=\"crab_base\"><collisionshapes><shape type=\"blob\"/>"
         "<shape type=\"poly\"><p x=\"0\" y=\"0\"/><p x=\"9\" y=\"0\"/><p x=\"0\" y=\"9\"/></shape>"
         "<smallshape type=\"circle\" radius=\"2\"/></collisionshapes>"
         "<groundshapes><shape type=\"circle\" radius=\"4\"/></groundshapes>"
         "<helperarrowshapes><shape type=\"poly\"><p x=\"0\" y=\"0\"/><p x=\"8\" y=\"1\"/><p x=\"2\" y=\"7\"/>"
         "</shape></helperarrowshapes></entitydef>"
         "<entitydef name=\"nobody\"><mouthshapes><shape type=\"ghost\"/></mouthshapes></entitydef>"
         "<entitydef name=\"eel_base\" overret=\"true\" retleft=\"0.5\" retright=\"0.5\">"
         "<mouthshapes><shape type=\"wobble\"/><shape type=\"circle\" radius=\"1\"/></mouthshapes>"
         "<helperarrowshapes><shape type=\"circle\" radius=\"7\"/></helperarrowshapes></entitydef>"
         "<entitydef name=\"crab_base\" coverage=\"0.75\" natwidth=\"40\" natheight=\"10\" shadowtype=\"self\""
         " shadopacity=\"0.6\"><groundshapes><shape type=\"circle\" radius=\"5\"/>"
         "</groundshapes><helperarrowshapes><shape type=\"poly\"><p x=\"1\" y=\"1\"/><p x=\"6\" y=\"2\"/>"
         "<p x=\"3\" y=\"5\"/></shape></helperarrowshapes></entitydef>"
         "</entityintersections>";
  const ElementEntityDefs::BuilderList bases = {[](ElementEntityDefs &r) {
    addBase(r, "crab_base", 1);
    addBase(r, "eel_base", 1);
  }};
  // Every list of both kinds: its shapes' types and sizes, and its small shape.
  auto describe = [this]() {
    // Writes the registry out as text, so that two of them can be compared with one check and a
    // difference can be read. The lambda looks at the registry field when it is called, so the
    // same code describes whichever registry is current. An empty list still gives its own line.
    std::string out;
    for (const char *name : {"crab_base", "eel_base"}) {
      boost::shared_ptr<ElementEntity> e = def(name);
      out += std::string(name) + " values: " + std::to_string(e->getCoverage()) + " " +
             std::to_string(e->getNatWidth()) + "x" + std::to_string(e->getNatHeight()) + " " +
             std::to_string(e->getRetainedAspect()) + " " + std::to_string(e->getShadowType()) + " " +
             std::to_string(e->getShadowOpacity()) + "\n";
      for (const ShapeDefs *list : {e->getCollisionShapes().get(), e->getMouthShapes().get(),
                                    e->getGroundShapes().get(), e->getHelperArrowShapes().get()}) {
        out += std::string(name) + ":";
        for (const boost::shared_ptr<ShapeDef> &shape : list->getShapes()) {
          out += " " + shape->getTypeName();
          if (auto *circle = dynamic_cast<const ShapeDefCircle *>(shape.get()))
            out += std::to_string(circle->getRadius());
          if (auto *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get()))
            out += std::to_string(poly->getPointCount());
        }
        out += list->getSmallShape() ? " small " + list->getSmallShape()->getTypeName() : "";
        out += "\n";
      }
    }
    return out;
  };
  // The helper-arrow outlines, every point.
  auto outlines = [this]() {
    // Gives one line for each shape of an outline, with all points of a polygon. Comparing points
    // catches a difference that the point counts in describe would miss.
    std::string out;
    for (const char *name : {"crab_base", "eel_base"})
      for (const boost::shared_ptr<ShapeDef> &shape : def(name)->getHelperArrowOutline()->getShapes()) {
        out += std::string(name) + ":";
        if (auto *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get()))
          for (int i = 0; i < poly->getPointCount(); i++)
            out += " " + std::to_string(poly->getPoint(i).x) + "," + std::to_string(poly->getPoint(i).y);
        out += "\n";
      }
    return out;
  };
  // The log's lines from the marker on, without their numbers.
  auto linesAfter = [this](const std::string &marker) {
    // A log line is a number, a blank and the text, so the marker is searched with the blank
    // before it and the line end after it. The result starts with the marker's own line and is
    // empty if the marker is not found.
    std::string text = logText();
    std::string out;
    size_t at = text.find(" " + marker + "\n");
    for (size_t line = at; line != std::string::npos && line < text.size();) {
      size_t end = text.find('\n', line);
      size_t blank = text.find(' ', line);
      // Takes the text after the first blank up to and including the line end: for "12 text" the
      // blank is at 2 and the line end at 7, so 5 characters from position 3.
      out += text.substr(blank + 1, end - blank);
      line = end == std::string::npos ? end : end + 1;
    }
    return out;
  };

  // The marker goes in before the registry is made, and the lines are collected before the second
  // marker is written. They belong to the direct run alone.
  DebugLog::getInstance()->write("direct");
  registry.reset(new ElementEntityDefs(bases, {}, file));
  const std::string direct = describe();
  const std::string directOutlines = outlines();
  const std::string directLines = linesAfter("direct");
  // The kinds of the first run have to go, or the second run would add to them and would not start
  // from the same state.
  registry.reset();
  EatenEntityDefs::deleteInstance();

  DebugLog::getInstance()->write("ahead");
  // Must come before the constructor, which is given the same file and is to use what was read
  // ahead.
  ElementEntityDefs::readAhead();
  registry.reset(new ElementEntityDefs(bases, {}, file));
  const std::string ahead = describe();
  const std::string aheadOutlines = outlines();
  const std::string aheadLines = linesAfter("ahead");
  ElementEntityDefs::deleteInstance();

  // The crab's values come from its second entry, with the aspect 10 / 40 = 0.25, but its shapes
  // add up over both entries: circle 4 and circle 5, and two arrows. The shape of type "blob" is
  // left out. The eel's rectangle has no width, so its aspect is that of its natural size, 50 / 50
  // = 1.
  EXPECT_EQ(direct, "crab_base values: 0.750000 40x10 0.250000 2 0.600000\n"
                    "crab_base: poly3 small circle\ncrab_base:\ncrab_base: circle4.000000 circle5.000000\n"
                    "crab_base: poly3 poly3\neel_base values: 0.500000 50x50 1.000000 0 0.300000\n"
                    "eel_base:\neel_base: circle1.000000\neel_base:\neel_base: circle7.000000\n");
  EXPECT_NE(directLines.find("blob"), std::string::npos) << directLines;
  EXPECT_EQ(directLines.find("ghost"), std::string::npos) << "an entry without its kind reads no shapes";
  EXPECT_EQ(ahead, direct);
  // Both of the crab's entries give it an arrow: its outline has both.
  EXPECT_EQ(std::count(directOutlines.begin(), directOutlines.end(), '\n'), 2) << directOutlines;
  EXPECT_EQ(aheadOutlines, directOutlines);
  // The first line of both texts is the marker, which differs by design, so it is cut off before
  // comparing.
  EXPECT_EQ(aheadLines.substr(aheadLines.find('\n') + 1), directLines.substr(directLines.find('\n') + 1));
  // Puts the program's own base path back for later tests. The string from SDL belongs to the
  // caller and is released with SDL_free.
  if (char *base = SDL_GetBasePath()) {
    KMiscTools::setBasePath(base);
    SDL_free(base);
  }
}

// A file read ahead that is missing or does not parse, whole or in one of
// its pieces, leaves the registry as a direct read does, with the direct
// read's log line.
TEST_F(ElementEntityDefsTest, ABrokenFileReadAheadEndsAsADirectReadWithItsLine) {
  // As in the test above, the base path leads to the test's folder because readAhead finds the
  // file by itself.
  KMiscTools::initialize();
  KMiscTools::setBasePath((m_dir + "/").c_str());
  Paths::deleteInstance();
  const std::string folder = Paths::getInstance()->getEditableDirectFolder();
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
  const std::string file = folder + "entityintersections.xml";
  // In the last row only the first entry is malformed, with a closing tag that does not match. The
  // entries after it would parse alone, yet the file counts as one document, so none of them may
  // take effect.
  const struct {
    const char *name;
    const char *text; // null: no file
  } cases[] = {
      {"missing", nullptr},
      {"not XML", "<entityintersections><entitydef name="},
      {"one piece broken", "<entityintersections><entitydef name=\"crab_base\" coverage=\"0.9\"></entitydefx>"
                           "<entitydef name=\"eel_base\" coverage=\"0.8\"/><entitydef name=\"crab_base\"/>"
                           "<entitydef name=\"eel_base\"/></entityintersections>"},
  };
  // An entry without the coverage key writes 0.5, as the eel shows in the test above. Finding 0.25
  // at the end therefore proves that no entry was applied, not even one that has only a name.
  const ElementEntityDefs::BuilderList bases = {[](ElementEntityDefs &r) {
    addBase(r, "crab_base", 1, [](ElementEntity &e) { e.setCoverage(0.25); });
    addBase(r, "eel_base", 1, [](ElementEntity &e) { e.setCoverage(0.25); });
  }};
  // The log's lines after the marker, without their numbers.
  auto linesAfter = [this](const std::string &marker) {
    const std::string text = logText();
    std::string out;
    for (size_t line = text.find(" " + marker + "\n"); line != std::string::npos && line < text.size();) {
      const size_t end = text.find('\n', line);
      const size_t blank = text.find(' ', line);
      out += text.substr(blank + 1, end - blank);
      line = end == std::string::npos ? end : end + 1;
    }
    // Cuts off the marker's own line, since the markers of the two runs differ.
    return out.substr(out.find('\n') + 1);
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the file of the row before; the "missing" row needs the folder without it.
    std::remove(file.c_str());
    if (c.text)
      std::ofstream(file) << c.text;
    std::string lines[2];
    std::vector<std::string> sdlLines[2];
    double coverage[2][2];
    // Index 0 is the direct read and 1 the one read ahead, in the three arrays above. The marker
    // carries the row and the way of reading, so that a search finds this run's part of the log.
    for (int ahead = 0; ahead < 2; ++ahead) {
      const std::string marker = std::string(c.name) + (ahead ? " ahead" : " direct");
      DebugLog::getInstance()->write(marker);
      // Opened before readAhead, so a line logged while reading ahead is counted too. A new one is
      // made for each run, which keeps the two sets of lines apart.
      LogCapture log;
      if (ahead)
        ElementEntityDefs::readAhead();
      registry.reset(new ElementEntityDefs(bases, {}, file));
      lines[ahead] = linesAfter(marker);
      sdlLines[ahead] = log.lines;
      coverage[ahead][0] = def("crab_base")->getCoverage();
      coverage[ahead][1] = def("eel_base")->getCoverage();
      ElementEntityDefs::deleteInstance();
      registry.reset();
      EatenEntityDefs::deleteInstance();
    }
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(sdlLines[1], sdlLines[0]);
    // A file that does not parse gives exactly one line, and a missing file gives none. Reading
    // ahead must not report the same trouble a second time. The check is fatal because the first
    // line is looked at next.
    ASSERT_EQ(sdlLines[0].size(), c.text ? 1u : 0u);
    if (c.text) {
      EXPECT_NE(sdlLines[0].front().find("is not valid XML"), std::string::npos) << sdlLines[0].front();
    }
    for (int kind = 0; kind < 2; ++kind) {
      // Both runs must agree, and the direct one must hold the builder's 0.25; together that
      // settles the run with reading ahead as well.
      EXPECT_DOUBLE_EQ(coverage[1][kind], coverage[0][kind]);
      EXPECT_DOUBLE_EQ(coverage[0][kind], 0.25) << "the builder's value stays";
    }
  }
  // Later tests need the program's own base path again.
  if (char *base = SDL_GetBasePath()) {
    KMiscTools::setBasePath(base);
    SDL_free(base);
  }
}

} // namespace
