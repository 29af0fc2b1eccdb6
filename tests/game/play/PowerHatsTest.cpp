/*
 * Tests the PowerHats singleton from end to end: the picture a hat gets, the placement a positions
 * file gives it, and the pixels it finally covers. The fixture writes small white atlases and an
 * image map list, and the first getInstance() call in a test then builds the hats and reads the
 * positions file. A test that wants other file contents must therefore write the file first and
 * drop the old instance before asking again. The drawing tests render into a 64 x 64 target and
 * compare the box of opaque pixels, whose right and bottom ends are inclusive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"
#include "maths/Matrix.h"
#include "play/CharWorldGUIDraw.h"
#include "play/PowerHat.h"
#include "play/PowerHats.h"

namespace {

using namespace atlastest;

const char *const kPlayers[] = {"player1", "player2"};

// Hat pictures in three atlases (so marking one shows on its own map), the
// paperclip world's character picture, and the hats file where the game
// looks for it.
class PowerHatsTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so the failure has
    // to be asked for here before the folder is used.
    if (HasFatalFailure())
      return;
    // A hats object left from an earlier test would still hold that test's pictures and
    // placements. Dropping it makes the next getInstance() build from this fixture's files.
    PowerHats::deleteInstance();
    ASSERT_EQ(mkdir((dir + "/assets/editabledirect").c_str(), 0755), 0);
    hatsFile = Paths::getInstance()->getEditableDirectFolder() + "hatsposdata.xml";
    // The set is uneven on purpose of the checks below: player1_side has two levels, player2_side
    // and player1_top have one, and player2_top is absent. Just one world picture,
    // worlds_paperclip, exists.
    writeImageMapsXml(R"(
  <imagemap name="hatclay" width="32" height="32">
    <cell name="player1_clay" x1="0" y1="0" x2="8" y2="8"/>
    <cell name="player2_clay" x1="8" y1="0" x2="16" y2="8"/></imagemap>
  <imagemap name="hatmip" width="32" height="32">
    <cell name="player1_side_dip0" x1="0" y1="0" x2="16" y2="16"/>
    <cell name="player1_side_dip1" x1="16" y1="0" x2="24" y2="8"/>
    <cell name="player2_side_dip0" x1="0" y1="16" x2="16" y2="32"/>
    <cell name="player1_top_dip0" x1="16" y1="16" x2="32" y2="32"/></imagemap>
  <imagemap name="hub" width="32" height="32">
    <cell name="worlds_paperclip" x1="4" y1="2" x2="20" y2="10" cropoffsetx="8" cropoffsety="4" origwidth="32" origheight="16"/></imagemap>
)");
    // Solid white texels make a drawn pixel equal to the tint, so the colour checks can read the
    // tint straight from the target.
    for (const char *name : {"hatclay.png", "hatmip.png", "hub.png"})
      writeAtlas(name, 32, 32, [](int, int) { return WHITE; });
  }
  void TearDown() override {
    // Hats hold pointers to cells and mip sets owned elsewhere, so they go before the base fixture
    // takes its atlases down.
    PowerHats::deleteInstance();
    AtlasFixture::TearDown();
  }

  // Writing alone changes no hat that is already built; the text counts for the next instance
  // created.
  void writeHats(const std::string &text) { writeText(hatsFile, text); }

  // Loaded with nearest filtering, so each pixel shows one texel.
  ImageMap *loaded(const char *name) {
    // The EXPECT does not stop the test, so the null return matters: callers wrap the call in
    // ASSERT_NE before drawing.
    ImageMap *map = ImageMaps::getImageMap(name);
    EXPECT_NE(map, nullptr) << name;
    if (!map)
      return nullptr;
    map->load();
    if (map->getGraphic())
      map->getGraphic()->setTextureQuality(false);
    return map;
  }

  std::string hatsFile;
};

TEST_F(PowerHatsTest, FourteenHatsTakeTheirWorldsPictureKind) {
  ImageMaps *maps = ImageMaps::getInstance();
  PowerHats *hats = PowerHats::getInstance();
  struct Case {
    int world;
    const char *creature;
    int style;
  };
  // Style 0 takes the "_top" pictures, 1 the "_side" ones and 2 the "_clay" ones. Seven worlds
  // times two players give the fourteen hats, with keys such as "cetus_player1".
  const Case cases[] = {{0, "paperclipball", 0}, {1, "cetus", 1}, {2, "hippo", 0}, {3, "ufo", 1},
                        {4, "dragon", 0},        {5, "clay_goo", 2}, {6, "clay_ufo", 2}};
  for (const Case &c : cases) {
    EXPECT_EQ(hats->getHatStyle(c.world), c.style) << c.world;
    for (const char *player : kPlayers) {
      const std::string key = std::string(c.creature) + "_" + player;
      SCOPED_TRACE(key);
      EXPECT_EQ(PowerHats::hatKey(c.world, player), key);
      PowerHat *hat = hats->findHat(key);
      ASSERT_NE(hat, nullptr);
      EXPECT_EQ(hat->key, key);
      EXPECT_EQ(hat->world, c.world);
      const std::string suffix = c.style == 0 ? "_top" : c.style == 1 ? "_side" : "_clay";
      // A clay hat has a single cell and no mip set; the other two styles are the reverse. The
      // drawing code can tell them apart by which pointer is set.
      if (c.style == 2) {
        EXPECT_EQ(hat->picture, maps->getNamedCell(player + suffix));
        EXPECT_NE(hat->picture, nullptr);
        EXPECT_EQ(hat->mipPicture, nullptr);
      } else {
        EXPECT_EQ(hat->picture, nullptr);
        // This also passes when both sides are null, as for hippo_player2, whose player2_top is
        // not in the atlas. The two checks after the loop pin down one present set and one absent
        // one.
        EXPECT_EQ(hat->mipPicture, maps->getMipSet(player + suffix));
      }
      // No file: the starting placement.
      EXPECT_EQ(hat->posX, 0.0f);
      EXPECT_EQ(hat->angle, 0.0f);
      EXPECT_EQ(hat->scale, 1.0f);
      EXPECT_EQ(hat->charGuiScale, 1.0f);
    }
  }
  // The atlas has some of the top and side pictures, not all.
  EXPECT_NE(hats->findHat("cetus_player1")->mipPicture, nullptr);
  EXPECT_EQ(hats->findHat("hippo_player2")->mipPicture, nullptr);
  // Lookup needs the whole key in its exact case: an unknown player, a capital letter, a creature
  // alone and an empty key all give null.
  for (const char *missing : {"cetus_player3", "Cetus_player1", "cetus", ""})
    EXPECT_EQ(hats->findHat(missing), nullptr) << missing;

  // World items exist even where the atlas has no picture for them; such an item just has a null
  // picture. The starting values differ by field: angles begin at 1 and charScale at 0.
  for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
    CharWorldGUIDraw *item = hats->getWorldItem(world);
    ASSERT_NE(item, nullptr) << world;
    EXPECT_EQ(item->picture, world == 0 ? maps->getNamedCell("worlds_paperclip") : nullptr) << world;
    EXPECT_EQ(item->worldAngle, 1.0);
    EXPECT_EQ(item->charScale, 0.0);
  }
  // Valid worlds run from 0 to 6, so -1 and 7 are the nearest values outside the range on either
  // side.
  EXPECT_EQ(hats->getWorldItem(-1), nullptr);
  EXPECT_EQ(hats->getWorldItem(7), nullptr);
}

// What one file does to a hat (cetus_player2 unless named) and to the
// world items.
struct FileCase {
  const char *what;
  const char *text;
  // Runs on hats freshly built from the row's text, so a row sees nothing of the rows before it.
  std::function<void(PowerHats &)> check;
};

// The result of findHat is dereferenced unchecked, so the key must be one of the fourteen.
PowerHat &hat(PowerHats &hats, const char *key = "cetus_player2") { return *hats.findHat(key); }

// Compares with the starting placement, so a row that uses it to prove a value was not read must
// put something other than 0 in posx or posy, or other than 1 in scale.
void expectUntouched(PowerHats &hats, const char *key) {
  PowerHat &h = hat(hats, key);
  EXPECT_EQ(h.posX, 0.0f) << key;
  EXPECT_EQ(h.posY, 0.0f) << key;
  EXPECT_EQ(h.scale, 1.0f) << key;
}

void expectWorldsUntouched(PowerHats &hats) {
  for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
    EXPECT_EQ(hats.getWorldItem(world)->worldPosX, 0.0) << world;
    EXPECT_EQ(hats.getWorldItem(world)->charAngle, 1.0) << world;
  }
}

TEST_F(PowerHatsTest, PositionsFileTable) {
  const FileCase cases[] = {
      {"one hat named",
       R"(<hatspos><hats><hat thatname="cetus_player2" posx="3.5" posy="-2" angle="15" scale="0.5"
            guiposx="1" guiposy="2" guiangle="3" guiscale="4" charguiposx="5" charguiposy="6"
            charguiangle="7" charguiscale="8"/></hats></hatspos>)",
       [](PowerHats &hats) {
         PowerHat &h = hat(hats);
         EXPECT_EQ(h.posX, 3.5f);
         EXPECT_EQ(h.posY, -2.0f);
         EXPECT_EQ(h.angle, 15.0f);
         EXPECT_EQ(h.scale, 0.5f);
         EXPECT_EQ(h.guiPosX, 1.0f);
         EXPECT_EQ(h.guiScale, 4.0f);
         EXPECT_EQ(h.charGuiPosX, 5.0f);
         EXPECT_EQ(h.charGuiScale, 8.0f);
         // The three neighbours share the player, share the world, or sit in the last world, so a
         // match on half a key would show up here.
         for (const char *other : {"cetus_player1", "hippo_player2", "clay_ufo_player2"})
           expectUntouched(hats, other);
       }},
      {"the same hat twice: the later wins",
       R"(<r><hats><hat thatname="cetus_player2" posx="1" posy="1"/>
            <hat thatname="cetus_player2" posx="9"/></hats></r>)",
       [](PowerHats &hats) {
         EXPECT_EQ(hat(hats).posX, 9.0f);
         EXPECT_EQ(hat(hats).posY, 1.0f) << "not in the later element: kept";
       }},
      {"a value that is not a number and a key of no hat",
       R"(<r><hats><hat thatname="nobody_player1" posx="5"/>
            <hat thatname="cetus_player2" posx="lots" posy="2"/></hats></r>)",
       [](PowerHats &hats) {
         // A bad number costs one attribute: posX stays at 0 while posY from the same element is
         // read. The unknown key before it does not stop the reading either.
         EXPECT_EQ(hat(hats).posX, 0.0f);
         EXPECT_EQ(hat(hats).posY, 2.0f);
       }},
      {"character worlds in world order",
       R"(<r><hats/><charworlds><charworld worldposx="10" charscale="2"/>
            <charworld worldposx="11" worldangle="0" charposy="-3"/></charworlds></r>)",
       [](PowerHats &hats) {
         // These elements carry no name, so their position decides: the first goes to world 0, the
         // second to world 1. An absent worldangle keeps its starting 1, while a written 0
         // replaces it.
         EXPECT_EQ(hats.getWorldItem(0)->worldPosX, 10.0);
         EXPECT_EQ(hats.getWorldItem(0)->charScale, 2.0);
         EXPECT_EQ(hats.getWorldItem(0)->worldAngle, 1.0);
         EXPECT_EQ(hats.getWorldItem(1)->worldPosX, 11.0);
         EXPECT_EQ(hats.getWorldItem(1)->worldAngle, 0.0);
         EXPECT_EQ(hats.getWorldItem(1)->charPosY, -3.0);
         EXPECT_EQ(hats.getWorldItem(2)->worldPosX, 0.0);
       }},
      {"character worlds before the hats are not found",
       R"(<r><charworlds><charworld worldposx="10"/></charworlds>
            <hats><hat thatname="cetus_player2" posx="4"/></hats></r>)",
       [](PowerHats &hats) {
         // When a hats element is present, charworlds is looked for after it. Out of order, the
         // hats are still read but the worlds keep their starting values.
         EXPECT_EQ(hat(hats).posX, 4.0f);
         expectWorldsUntouched(hats);
       }},
      {"an eighth character world is ignored",
       R"(<r><hats/><charworlds><charworld worldposx="1"/><charworld worldposx="2"/>
            <charworld worldposx="3"/><charworld worldposx="4"/><charworld worldposx="5"/>
            <charworld worldposx="6"/><charworld worldposx="7"/><charworld worldposx="8"/>
            </charworlds></r>)",
       [](PowerHats &hats) {
         // Worlds 0 to 6 take 1 to 7 in turn. The eighth value, 8, has no world and must not
         // overwrite the last one.
         for (int world = 0; world < PowerHats::WORLD_COUNT; ++world)
           EXPECT_EQ(hats.getWorldItem(world)->worldPosX, world + 1.0) << world;
       }},
      {"no hats element: the character worlds still read",
       R"(<r><charworlds><charworld worldposx="6"/></charworlds></r>)",
       [](PowerHats &hats) { EXPECT_EQ(hats.getWorldItem(0)->worldPosX, 6.0); }},
      {"cut off mid-element",
       R"(<r><hats><hat thatname="cetus_player2" posx="5"/></hats><charworlds><charworld worldposx=)",
       [](PowerHats &hats) {
         // The hat element is complete and stands before the break, yet it is not applied: a file
         // that fails to parse changes nothing at all.
         expectUntouched(hats, "cetus_player2");
         expectWorldsUntouched(hats);
       }},
      {"not XML", "\x01\x02 hats", [](PowerHats &hats) { expectUntouched(hats, "cetus_player2"); }},
      {"empty", "", [](PowerHats &hats) { expectUntouched(hats, "cetus_player2"); }},
  };
  for (const FileCase &c : cases) {
    SCOPED_TRACE(c.what);
    writeHats(c.text);
    // The file is read while the instance is being built, so the old one has to go after the write
    // and before getInstance().
    PowerHats::deleteInstance();
    c.check(*PowerHats::getInstance());
  }
}

TEST_F(PowerHatsTest, BrokenFileIsLoggedAndMissingFileIsQuiet) {
  {
    // The inner scope ends this capture before the second begins, so a message from the broken
    // file cannot be taken for one from the absent file.
    LogCapture log;
    PowerHats::getInstance();
    EXPECT_FALSE(log.has("hatsposdata.xml")) << "no file, no message";
  }
  PowerHats::deleteInstance();
  writeHats("<r><hats><hat thatname=");
  LogCapture log;
  PowerHats::getInstance();
  EXPECT_TRUE(log.has("hatsposdata.xml"));
}

TEST_F(PowerHatsTest, MarkingAHatMarksOnlyItsPictures) {
  PowerHats *hats = PowerHats::getInstance();
  // Needed flags stay set until cleared. Starting from none lets a true flag below be traced to
  // the one call before it.
  ImageMaps::getInstance()->setAllNeeded(false);
  hats->findHat("clay_goo_player2")->markImagesNeeded();
  EXPECT_TRUE(ImageMaps::getImageMap("hatclay")->isNeeded());
  EXPECT_FALSE(ImageMaps::getImageMap("hatmip")->isNeeded());
  hats->findHat("cetus_player1")->markImagesNeeded();
  EXPECT_TRUE(ImageMaps::getImageMap("hatmip")->isNeeded());
  // A hat whose pictures the atlas lacks marks nothing and does no harm.
  ImageMaps::getInstance()->setAllNeeded(false);
  // This hat has neither a cell nor a mip set, so the call has to cope with both pointers being
  // null.
  hats->findHat("hippo_player2")->markImagesNeeded();
  EXPECT_FALSE(ImageMaps::getImageMap("hatmip")->isNeeded());
  EXPECT_FALSE(ImageMaps::getImageMap("hatclay")->isNeeded());
}

// A skeleton whose "hat" bone ends 10 units right of the root.
std::unique_ptr<Skeleton> hatSkeleton() {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  std::unique_ptr<Bone> neck(new Bone("hat"));
  neck->length = 10.0f;
  skeleton->getRoot()->addChild(std::move(neck));
  // Levels are derived once the bone has been attached, so that "hat" is part of the tree they are
  // worked out from.
  skeleton->deriveLevels();
  return skeleton;
}

TEST_F(PowerHatsTest, HatDrawsAtTheHatBoneTurnedMovedThenScaled) {
  writeHats(R"(<r><hats><hat thatname="clay_goo_player1" posx="4" posy="0" angle="90" scale="2"/></hats></r>)");
  ASSERT_NE(loaded("hatclay"), nullptr);
  PowerHats *hats = PowerHats::getInstance();
  // Declared before the entity, so it is destroyed after it; the entity is handed a raw pointer.
  std::unique_ptr<Skeleton> skeleton = hatSkeleton();
  ElementEntity entity;
  entity.setSkeleton(skeleton.get(), false);
  entity.createSkeletonPose();
  ASSERT_NE(entity.getSkeletonPose(), nullptr);
  entity.getSkeletonPose()->setRestPose(nullptr, FloatMatrix());
  entity.setColour(Colour(0.0f, 0.0f, 0.0f, 1.0f));

  Matrix screen;
  screen.translate(20, 30);
  KGraphicSDL *t = target(64, 64);
  // With angle 90 the offset of 4 still moves the hat to the right. Had the offset been turned
  // too, the centre would be (30, 38) instead of (38, 30).
  hats->drawHat(hats->findHat("clay_goo_player1"), entity, 1.0f, screen, 0);
  t->endRenderToTarget();
  Pixels px = read(t);
  // The 8-pixel picture at twice its size, centred at screen + bone tip +
  // scaled offset: (20 + 10 + 2 x 4, 30).
  expectBox(opaqueBox(px), Box{30, 22, 45, 37});
  // A black player lightens to three quarters grey.
  EXPECT_NEAR(redOf(px.at(38, 30)), 191, 2);
  EXPECT_NEAR(greenOf(px.at(38, 30)), 191, 2);

  // Without a skeleton the bone is the identity.
  ElementEntity plain;
  // The tip's 10 units drop out: the centre is 20 + 2 x 4 = 28, so the 16-pixel box runs from 20
  // to 35.
  expectBox(drawnBox(64, 64, [&] { hats->drawHat(hats->findHat("clay_goo_player1"), plain, 1.0f, screen, 0); }),
            Box{20, 22, 35, 37});
  // No hat draws nothing.
  EXPECT_TRUE(drawnBox(64, 64, [&] { hats->drawHat(nullptr, plain, 1.0f, screen, 0); }).empty());
}

TEST_F(PowerHatsTest, MipHatDrawsTheLevelClampedIntoItsSet) {
  ASSERT_NE(loaded("hatmip"), nullptr);
  PowerHats *hats = PowerHats::getInstance();
  // Within this test the local name hides the hat() helper above.
  PowerHat *hat = hats->findHat("cetus_player1");
  ASSERT_NE(hat->mipPicture, nullptr);
  ElementEntity entity;
  Matrix screen;
  screen.translate(32, 32);
  struct Case {
    int level;
    Box box;
  };
  // Levels 0 (16 pixels) and 1 (8 pixels); anything above draws level 1,
  // anything below level 0.
  const Case cases[] = {{0, {24, 24, 39, 39}}, {1, {28, 28, 35, 35}}, {5, {28, 28, 35, 35}}, {-3, {24, 24, 39, 39}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    expectBox(drawnBox(64, 64, [&] { hats->drawHat(hat, entity, 1.0f, screen, c.level); }), c.box);
  }
}

TEST_F(PowerHatsTest, WorldPictureFillsItsUntrimmedFrame) {
  ASSERT_NE(loaded("hub"), nullptr);
  CharWorldGUIDraw *item = PowerHats::getInstance()->getWorldItem(0);
  ASSERT_NE(item->picture, nullptr);
  // The 32 x 16 frame drawn on 64 x 32: the stored 16 x 8 part at (8, 4)
  // covers (16, 8) to (48, 24).
  KGraphicSDL *t = target(64, 64);
  // The first four numbers are the frame's place and size, the last four the tint, here pure red.
  // The white atlas then gives red 255 and green 0.
  item->draw(0, 0, 64, 32, 1.0f, 0.0f, 0.0f, 1.0f);
  t->endRenderToTarget();
  Pixels px = read(t);
  expectBox(opaqueBox(px), Box{16, 8, 47, 23});
  EXPECT_EQ(greenOf(px.at(30, 15)), 0) << "tinted";
  EXPECT_EQ(redOf(px.at(30, 15)), 255);
  // An item without a picture draws nothing.
  EXPECT_TRUE(
      drawnBox(64, 64, [&] { PowerHats::getInstance()->getWorldItem(1)->draw(0, 0, 64, 32, 1, 1, 1, 1); }).empty());
}

} // namespace
