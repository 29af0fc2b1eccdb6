/*
 * Checks how the atlas registry is built from imagemaps.xml, how it loads and unloads pictures,
 * and how it finishes decoded ones step by step. A test first writes the list, and small pictures
 * where loading or pixels matter, into the fixture's graphics folder and only then calls
 * getInstance. That first call reads the list, so a test that wants another list read calls
 * deleteInstance in between. Results are read from the maps and named cells, the debug log, drawn
 * pixels and a counter of loading bar steps.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include <SDL.h>

#include <set>
#include <sstream>

#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"

using namespace atlastest;

namespace {

// Raised through the loading bar hook. Building the registry already adds steps, so tests that
// count the steps of loadNeededMaps alone set this back to 0 after getInstance.
int g_steps = 0;
void countStep() { g_steps++; }

class ImageMapsTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    g_steps = 0;
    // Installed before any test body runs, so the steps taken while the registry is built are
    // counted too. The base TearDown sets the hook back to null.
    ImageMaps::setLoadingBarStep(countStep);
  }

  // The name is the map's name without its extension, because a map looks for a picture of its own
  // name. Maps whose picture is not written stay unloaded.
  void writeSmallPng(const std::string &name) {
    writeAtlas(name + ".png", 2, 2, [](int, int) { return WHITE; });
  }
};

TEST_F(ImageMapsTest, ReadsMapsCellsAndGrids) {
  writeImageMapsXml(R"(
  <imagemap name="grid" width="256" height="128"><cellgrid width="64" height="64"/>
    <fullimagecell/></imagemap>
  <imagemap name="grid5" width="256" height="128" automipmaplevels="3">
    <cellgrid width="64" height="64" number="5"/>
    <cellgridpadded width="62" height="62" number="x"/>
    <cellgrid width="64"/>
  </imagemap>
  <imagemap group="nameless"><cell name="lost" x1="0" y1="0" x2="1" y2="1"/></imagemap>
  <imagemap name="cells" group="hiresfromrawclayimagemap" usemipmaps="false">
    <cell name="a" x1="10" y1="20" x2="74" y2="52"/>
    <cell name="b" x1="0" y1="0" x2="8" y2="4" cropoffsetx="1" cropoffsety="2" origwidth="12"
          origheight="9" scalefromraw="2"/>
    <cell name="incomplete" x1="0" y1="0" x2="8"/>
    <cell name="badscale" x1="0" y1="0" x2="4" y2="4" scalefromraw="0"/>
    <unknown/>
    <cell x1="1" y1="1" x2="2" y2="2"/>
  </imagemap>
  <notamap name="ignored"/>
)");
  ImageMaps *maps = ImageMaps::getInstance();
  // The imagemap without a name and the notamap element make no entry, while the registry adds
  // 0null itself.
  EXPECT_EQ(maps->getMaps().size(), 4u); // grid, grid5, cells and 0null

  ImageMap *grid = ImageMaps::getImageMap("grid");
  ASSERT_NE(grid, nullptr);
  // The grid has no number, so it fills the declared size: 256 / 64 = 4 columns by 128 / 64 = 2
  // rows make 8 cells, and the full picture cell is the ninth, at index 8.
  EXPECT_EQ(grid->getCellCount(), 9);
  EXPECT_EQ(grid->getCell(8).x2, 256); // full picture from the declared size
  EXPECT_EQ(grid->getCell(8).y2, 128);
  // The first grid gives the 5 cells it asks for. The number "x" does not parse, so the padded
  // grid fills the picture: 62 plus a pixel of padding on both sides is 64, which gives 4 x 2 = 8.
  // The last grid has no height and adds nothing.
  EXPECT_EQ(ImageMaps::getImageMap("grid5")->getCellCount(), 5 + 8);

  ImageMap *cells = ImageMaps::getImageMap("cells");
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->getGroup(), "hiresfromrawclayimagemap");
  EXPECT_FALSE(cells->getUseMipmaps());
  EXPECT_FALSE(cells->isAlwaysNeeded());
  // These are a, b, badscale and the cell without a name, at indices 0 to 3. The incomplete cell
  // lacks y2 and takes no index, so badscale comes right after b.
  EXPECT_EQ(cells->getCellCount(), 4);
  NamedCell *a = maps->getNamedCell("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->map, cells);
  EXPECT_EQ(a->index, 0);
  // Without origwidth and origheight the raw size is that of the rectangle: 74 - 10 = 64 and 52 -
  // 20 = 32.
  EXPECT_EQ(cells->getCell(0).origWidth, 64);
  EXPECT_EQ(cells->getCell(0).origHeight, 32);
  const ImageMapCell &b = cells->getCell(maps->getNamedCell("b")->index);
  EXPECT_EQ(b.cropOffsetX, 1);
  EXPECT_EQ(b.cropOffsetY, 2);
  EXPECT_EQ(b.origWidth, 12);
  EXPECT_EQ(b.origHeight, 9);
  EXPECT_EQ(b.scaleFromRaw, 2.0);
  EXPECT_FALSE(maps->hasNamedCell("incomplete"));
  EXPECT_EQ(maps->getNamedCell("badscale")->index, 2);
  // A scale of 0 is replaced by 1 and the cell is kept.
  EXPECT_EQ(cells->getCell(2).scaleFromRaw, 1.0);
  EXPECT_FALSE(maps->hasNamedCell("lost"));

  ImageMap *null = ImageMaps::getImageMap("0null");
  ASSERT_NE(null, nullptr);
  EXPECT_TRUE(null->getSkipDrawing());
  ASSERT_EQ(null->getCellCount(), 1);
  EXPECT_EQ(null->getCell(0).origWidth, 10);
  EXPECT_EQ(null->getCell(0).origHeight, 10);
  ASSERT_TRUE(maps->namedCellExists("0null"));
  EXPECT_EQ(maps->getNamedCell("0null")->map, null);

  // Unknown names are not entered.
  EXPECT_EQ(ImageMaps::getImageMap("nope"), nullptr);
  EXPECT_EQ(maps->getNamedCell("nope"), nullptr);
  EXPECT_EQ(maps->getMipSet("nope"), nullptr);
  EXPECT_EQ(maps->getMaps().size(), 4u);
  EXPECT_FALSE(maps->hasNamedCell("nope"));

  EXPECT_EQ(maps->findNamedCell(cells, 1), maps->getNamedCell("b"));
  // Index 3 is a real cell, but it was declared without a name, so there is no named cell to find.
  EXPECT_EQ(maps->findNamedCell(cells, 3), nullptr);
  EXPECT_EQ(maps->getCellName(maps->getNamedCell("b")), "b");
  // Same map and index as "b", yet no name comes back: getCellName goes by the NamedCell object
  // itself, not by what it points to.
  NamedCell stranger(cells, 1);
  EXPECT_EQ(maps->getCellName(&stranger), "");
  EXPECT_EQ(maps->getSmallObjectHighlight(), nullptr);
}

// Nothing in an atlas reaches past the largest picture the engine loads: a
// huge size with a tiny grid asked for billions of cells, and extreme
// corners overflowed a cell's width.
TEST_F(ImageMapsTest, SizesGridsAndCellsBeyondThePictureLimitAreRefused) {
  // Made before the registry, because the refusals are logged while the list is read.
  LogCapture log;
  writeImageMapsXml(R"(
  <imagemap name="huge" width="200000" height="200000">
    <cellgrid width="1" height="1" number="3"/><fullimagecell/></imagemap>
  <imagemap name="edge" width="16384" height="64">
    <cellgrid width="16384" height="64"/>
    <cellgrid width="16385" height="1" number="1"/>
    <cellgrid width="1" height="16385" number="1"/>
    <cell name="widest" x1="0" y1="0" x2="16384" y2="64"/>
    <cell name="past" x1="0" y1="0" x2="16385" y2="1"/>
    <cell name="below" x1="0" y1="-16385" x2="1" y2="1"/>
    <cell name="wrapping" x1="-2147483648" y1="0" x2="2147483647" y2="1"/>
    <cell name="last" x1="1" y1="2" x2="3" y2="4"/>
  </imagemap>
  <imagemap name="dense" width="4096" height="4096">
    <cellgrid width="8" height="8"/>
    <cellgrid width="8" height="8" number="10"/>
  </imagemap>
)");
  ImageMaps *maps = ImageMaps::getInstance();

  ImageMap *huge = ImageMaps::getImageMap("huge");
  ASSERT_NE(huge, nullptr);
  // 200000 is past the limit of 16384, so both sizes stay at the undeclared -1. The grid then adds
  // nothing, although it asks for just 3 cells.
  EXPECT_EQ(huge->getDeclaredWidth(), -1);
  EXPECT_EQ(huge->getDeclaredHeight(), -1);
  EXPECT_EQ(huge->getCellCount(), 1) << "only the full picture cell, of unknown size";

  ImageMap *edge = ImageMaps::getImageMap("edge");
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->getDeclaredWidth(), 16384);
  // The 16384 x 64 grid gives one cell, and widest and last are the other two. Both grids with a
  // side of 16385 are refused: the limit itself is allowed, one more is not.
  ASSERT_EQ(edge->getCellCount(), 3);
  EXPECT_EQ(edge->getCell(0).width, 16384);
  EXPECT_EQ(maps->getNamedCell("widest")->index, 1);
  // A corner one past the limit is enough, on the negative side too. The width of "wrapping" would
  // be 2147483647 + 2147483648 = 4294967295, which does not fit an int.
  for (const char *refused : {"past", "below", "wrapping"})
    EXPECT_FALSE(maps->hasNamedCell(refused)) << refused;
  // Refused cells use up no index, so last follows widest directly.
  EXPECT_EQ(maps->getNamedCell("last")->index, 2);

  ImageMap *dense = ImageMaps::getImageMap("dense");
  ASSERT_NE(dense, nullptr);
  // 4096 / 8 = 512 cells each way, and 512 x 512 = 262144. Such a grid is dropped whole rather
  // than cut short, and the grid after it is still read.
  EXPECT_EQ(dense->getCellCount(), 10) << "a grid of 262144 cells is refused, ten of them are not";

  for (const char *said : {"huge", "16385", "past", "below", "wrapping", "dense"})
    EXPECT_TRUE(log.has(said)) << said;
}

// Read on the reading thread with the file, a list makes the registry and
// the log lines that reading it on the main thread makes.
TEST_F(ImageMapsTest, AListReadAheadMakesTheSameRegistryAndLines) {
  // Writes out each map with its settings, its cells in index order and the names that lead to
  // them, so two registries can be compared as text. A difference in cell order or in which
  // duplicate name won shows up as well.
  auto describe = [](ImageMaps *maps) {
    std::ostringstream out;
    for (const auto &entry : maps->getMaps()) {
      const ImageMap *m = entry.second;
      out << entry.first << " " << m->getGroup() << " " << m->isAlwaysNeeded() << m->getUseMipmaps()
          << " " << m->getDeclaredWidth() << "x" << m->getDeclaredHeight() << ":";
      for (int i = 0; i < m->getCellCount(); i++) {
        const ImageMapCell &c = m->getCell(i);
        out << " " << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << "," << c.cropOffsetX << ","
            << c.cropOffsetY << "," << c.origWidth << "," << c.origHeight << "," << c.scaleFromRaw;
        const NamedCell *named = maps->findNamedCell(m, i);
        if (named)
          out << "=" << maps->getCellName(named);
      }
      out << "\n";
    }
    return out.str();
  };
  // The first list holds the irregular cases: a map without a name, a grid without a height, a
  // cell name used twice and a map name used twice. Both ways of reading must settle these alike.
  const char *lists[] = {
      R"(<imagemap name="grid" width="256" height="128" alwaysneeded="false">
           <cellgrid width="64" height="64"/><fullimagecell/></imagemap>
         <imagemap name="padded" width="256" height="128" group="g" usemipmaps="false">
           <cellgridpadded width="62" height="62" number="3"/><cellgrid width="64"/></imagemap>
         <imagemap group="nameless"><cell name="lost" x1="0" y1="0" x2="1" y2="1"/></imagemap>
         <imagemap name="cells"><cell name="a" x1="10" y1="20" x2="74" y2="52"/>
           <cell name="b" x1="0" y1="0" x2="8" y2="4" cropoffsetx="1" cropoffsety="2" origwidth="12"
                 origheight="9" scalefromraw="2"/><cell x1="1" y1="1" x2="2" y2="2"/>
           <cell name="a" x1="3" y1="3" x2="5" y2="5"/><unknown/></imagemap>
         <imagemap name="cells"><cell name="again" x1="0" y1="0" x2="2" y2="2"/></imagemap>)",
      // Each of these logs a line.
      R"(<imagemap name="huge" width="200000" height="200000"><fullimagecell/></imagemap>
         <imagemap name="edge" width="16384" height="64"><cellgrid width="16385" height="1"/>
           <cell name="past" x1="0" y1="0" x2="16385" y2="1"/>
           <cell name="badscale" x1="0" y1="0" x2="4" y2="4" scalefromraw="0"/></imagemap>
         <imagemap name="dense" width="4096" height="4096"><cellgrid width="8" height="8"/></imagemap>)",
  };
  for (const char *list : lists) {
    writeImageMapsXml(list);
    std::string plain, plainLines;
    {
      // The inner block ends this capture before the second one starts, so each holds the lines of
      // one reading only.
      LogCapture log;
      plain = describe(ImageMaps::getInstance());
      plainLines = log.all();
    }
    // Without this the next getInstance would return the registry already made, and the comparison
    // would be of one registry with itself.
    ImageMaps::deleteInstance();
    LogCapture log;
    // Has to come before getInstance, which builds the registry from what was read ahead.
    ImageMaps::readAhead();
    const std::string ahead = describe(ImageMaps::getInstance());
    EXPECT_EQ(ahead, plain);
    EXPECT_EQ(log.all(), plainLines);
    // Two empty registries would also compare equal. 0null is entered only when a list was read,
    // so finding it shows that the comparison had something to compare.
    EXPECT_NE(plain.find("0null"), std::string::npos);
    ImageMaps::deleteInstance();
  }
}

TEST_F(ImageMapsTest, LaterEntriesReplaceEarlierOnes) {
  writeImageMapsXml(R"(
  <imagemap name="dup"><cell name="first" x1="0" y1="0" x2="4" y2="4"/>
    <cell name="same" x1="0" y1="0" x2="4" y2="4"/></imagemap>
  <imagemap name="dup"><cell name="same" x1="0" y1="0" x2="8" y2="8"/>
    <cell name="smallobjecthighlight" x1="0" y1="0" x2="2" y2="2"/></imagemap>
)");
  writeSmallPng("dup");
  ImageMaps *maps = ImageMaps::getInstance();
  ImageMap *dup = ImageMaps::getImageMap("dup");
  ASSERT_NE(dup, nullptr);
  // The second entry replaces the first instead of adding to it; merged, the map would hold 4
  // cells.
  EXPECT_EQ(dup->getCellCount(), 2);
  EXPECT_EQ(maps->getNamedCell("same")->map, dup);
  // The name now leads to the 8 x 8 cell of the later map, not to the 4 x 4 one.
  EXPECT_EQ(dup->getCell(maps->getNamedCell("same")->index).width, 8);
  EXPECT_EQ(maps->getSmallObjectHighlight(), maps->getNamedCell("smallobjecthighlight"));
  // A cell of the replaced map still selects and marks without harm.
  NamedCell *first = maps->getNamedCell("first");
  ASSERT_NE(first, nullptr);
  // The cell "first" has no successor in the later map, so its name stays registered and still
  // points to the map that was replaced.
  EXPECT_NE(first->map, dup);
  first->select();
  first->markNeeded();
  maps->setAllNeeded(true);
  maps->loadNeededMaps(true);
  EXPECT_TRUE(dup->isLoaded());
}

TEST_F(ImageMapsTest, MipSetsGroupCellsByBaseName) {
  writeImageMapsXml(R"(
  <imagemap name="m">
    <cell name="tree_dip1" x1="0" y1="0" x2="4" y2="4"/>
    <cell name="tree_dip3" x1="0" y1="0" x2="1" y2="1"/>
    <cell name="a_dip" x1="0" y1="0" x2="4" y2="4"/>
    <cell name="rock" x1="0" y1="0" x2="4" y2="4"/>
    <cell name="rock_dip0" x1="0" y1="0" x2="4" y2="4"/>
    <cell name="rock_dip2" x1="0" y1="0" x2="1" y2="1"/>
    <cell name="x_dip9" x1="0" y1="0" x2="1" y2="1"/>
    <cell name="b_dipq" x1="0" y1="0" x2="1" y2="1"/>
  </imagemap>
)");
  ImageMaps *maps = ImageMaps::getInstance();
  MipSet *tree = maps->getMipSet("tree");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->minLevel, 1);
  EXPECT_EQ(tree->maxLevel, 3);
  // Levels may have gaps: with dip1 and dip3 the range is 1 to 3 and slot 2 is null, so code that
  // walks the range has to check each slot.
  EXPECT_EQ(tree->levels[2], nullptr);
  EXPECT_EQ(tree->levels[1], maps->getNamedCell("tree_dip1"));
  EXPECT_FALSE(tree->hasSingleLevel());
  // finish selected the lowest level.
  EXPECT_EQ(tree->currentCell, maps->getNamedCell("tree_dip1")->index);
  EXPECT_EQ(tree->currentMap, ImageMaps::getImageMap("m"));

  MipSet *a = maps->getMipSet("a");
  ASSERT_NE(a, nullptr);
  // A suffix without a digit counts as level 0, and so does one followed by something other than a
  // digit, as in b_dipq below.
  EXPECT_EQ(a->levels[0], maps->getNamedCell("a_dip"));
  EXPECT_TRUE(a->hasSingleLevel());
  EXPECT_EQ(maps->getMipSet("b")->levels[0], maps->getNamedCell("b_dipq"));

  MipSet *rock = maps->getMipSet("rock");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->levels[0], maps->getNamedCell("rock_dip0")); // later in name order
  EXPECT_EQ(rock->maxLevel, 2);
  // A ninth level has no place: the cell stays out of every set.
  EXPECT_EQ(maps->getMipSet("x"), nullptr);
  EXPECT_TRUE(maps->hasNamedCell("x_dip9"));
  // The cell the registry adds itself is grouped like those from the list.
  EXPECT_NE(maps->getMipSet("0null"), nullptr);
}

TEST_F(ImageMapsTest, MipSetDrawsTheLevelForTheScale) {
  // rock: red 16 x 16; rock_dip1: the same picture at half size, green.
  writeAtlas("mips.png", 24, 16, [](int x, int y) { return x < 16 ? RED : (y < 8 ? GREEN : CLEAR); });
  writeImageMapsXml(R"(
  <imagemap name="mips" alwaysneeded="true">
    <cell name="rock" x1="0" y1="0" x2="16" y2="16"/>
    <cell name="rock_dip1" x1="16" y1="0" x2="24" y2="8" scalefromraw="0.5"/>
  </imagemap>
)");
  MipSet *rock = ImageMaps::getInstance()->getMipSet("rock");
  ASSERT_NE(rock, nullptr);
  ImageMap *mips = ImageMaps::getImageMap("mips");
  ASSERT_TRUE(mips->isLoaded());
  // Nearest filtering keeps the red cell from blending into the green one that touches it at x =
  // 16.
  mips->getGraphic()->setTextureQuality(false);
  struct Case {
    float scale;
    uint32_t colour;
  } cases[] = {{0.2f, RED}, {0.128f, RED}, {0.1f, GREEN}, {0.0005f, GREEN}, {0.0f, GREEN},
               {-1.0f, GREEN}};
  // The change of level falls between 0.128 and 0.1. A scale too small for the levels present,
  // zero and a negative scale all end at level 1, the last one the set has.
  for (const Case &c : cases) {
    // Sets currentMap and selects the level's cell in it, so the drawing and getCellScale below
    // both refer to this level. Level 1 has scale 0.5 and is drawn at 1 / 0.5 = 2, which turns its
    // 8 x 8 pixels into 16 x 16.
    rock->selectLevel(rock->levelForScale(c.scale));
    KGraphicSDL *t = target(64, 64);
    // Each level fills the same 16 x 16 raw square.
    rock->currentMap->drawCentred(32, 32, 0, 1.0f / (float)rock->currentMap->getCellScale(), 1);
    Pixels px = read(t);
    EXPECT_EQ(px.at(32, 32), c.colour) << c.scale;
  }
}

TEST_F(ImageMapsTest, MissingOrBrokenFileGivesAnEmptyRegistry) {
  for (const char *text : {"", "<imagemaps><imagemap name=\"a\">"}) {
    // The pass without text writes nothing, so there is no list in the folder at all. The other
    // text breaks off inside an element and cannot be parsed.
    if (*text)
      writeText(graphics + "imagemaps.xml", text);
    ImageMaps *maps = ImageMaps::getInstance();
    EXPECT_TRUE(maps->getMaps().empty()) << text;
    EXPECT_EQ(ImageMaps::getImageMap("0null"), nullptr);
    EXPECT_EQ(maps->getNamedCell("0null"), nullptr);
    EXPECT_EQ(maps->getSmallObjectHighlight(), nullptr);
    maps->setAllNeeded(true);
    maps->loadNeededMaps(true);
    EXPECT_EQ(g_steps, 2); // the constructor's and the final one
    // The next pass needs a registry built anew from the file it writes. SetUp runs once per test,
    // not once per pass, so the counter is reset here too.
    ImageMaps::deleteInstance();
    g_steps = 0;
  }
}

TEST_F(ImageMapsTest, AlwaysNeededMapsLoadAtOnceAndStay) {
  writeImageMapsXml(R"(
  <imagemap name="always" group="hiresfromrawufoimagemap" alwaysneeded="true"/>
  <imagemap name="clay" group="hiresfromrawclayimagemap"/>
  <imagemap name="medieval" group="hiresfromrawmedievalimagemap"/>
)");
  for (const char *n : {"always", "clay", "medieval"})
    writeSmallPng(n);
  ImageMaps *maps = ImageMaps::getInstance();
  EXPECT_EQ(g_steps, 2); // one always-needed map, then the highlight lookup
  ImageMap *always = ImageMaps::getImageMap("always");
  EXPECT_TRUE(always->isLoaded());
  EXPECT_FALSE(ImageMaps::getImageMap("clay")->isLoaded());

  // Clears the mark on the other maps, but a map declared alwaysneeded keeps it and so survives
  // the unloading below.
  maps->setAllNeeded(false);
  EXPECT_TRUE(always->isNeeded());
  ImageMaps::getImageMap("medieval")->setNeeded(true);
  ImageMaps::getImageMap("clay")->setNeeded(true);
  g_steps = 0;
  maps->loadNeededMaps(true);
  EXPECT_EQ(g_steps, 5); // four maps with 0null, and the final step
  // The always-needed ufo map is not counted: medieval with clay is the only mix.
  EXPECT_EQ(countLogLines("Used hiresfromrawufoimagemap"), 0);
  EXPECT_EQ(countLogLines("Disallowed groups!"), 1);
  EXPECT_TRUE(always->isLoaded());
  EXPECT_EQ(countLogLines("unloading always"), 0);
}

TEST_F(ImageMapsTest, DecodedMapsAreSettledOneAtATime) {
  writeImageMapsXml(R"(
  <imagemap name="first" alwaysneeded="true"/>
  <imagemap name="second" alwaysneeded="true"/>
  <imagemap name="later"/>
)");
  for (const char *n : {"first", "second", "later"})
    writeSmallPng(n);
  ImageMaps *maps = ImageMaps::getInstance();
  ImageMap *first = ImageMaps::getImageMap("first"), *second = ImageMaps::getImageMap("second");
  // Building the registry only starts the loading of always-needed maps. They stay pending until
  // something makes their texture, even once they are decoded.
  ASSERT_TRUE(first->isPending());
  ASSERT_TRUE(second->isPending());
  // The workers decode them; nothing is uploaded meanwhile.
  for (int i = 0; i < 5000 && !(first->isDecodedAndPending() && second->isDecodedAndPending()); i++)
    SDL_Delay(1);
  ASSERT_TRUE(first->isDecodedAndPending());
  ASSERT_TRUE(second->isDecodedAndPending());
  EXPECT_TRUE(maps->settleOneDecoded());
  // Exactly one of the two is finished. Which one comes first is left open.
  EXPECT_NE(first->isPending(), second->isPending());
  EXPECT_TRUE(maps->settleOneDecoded());
  EXPECT_FALSE(first->isPending());
  EXPECT_FALSE(second->isPending());
  EXPECT_FALSE(first->isDecodedAndPending());
  // peekGraphic does not finish a pending map itself, so a texture found through it was made by
  // settleOneDecoded.
  EXPECT_NE(first->peekGraphic()->getTexture(), nullptr);
  EXPECT_NE(second->peekGraphic()->getTexture(), nullptr);
  // Nothing left, and a map never loaded is not loaded for it.
  EXPECT_FALSE(maps->settleOneDecoded());
  EXPECT_FALSE(ImageMaps::getImageMap("later")->isLoaded());
}

TEST_F(ImageMapsTest, MapsWithCellsKeptApartWaitForTheFirstFrameThenComeStepByStep) {
  writeImageMapsXml(R"(
  <imagemap name="cursors" alwaysneeded="true"><cell name="arrow" x1="0" y1="0" x2="2" y2="2"/></imagemap>
  <imagemap name="tiles" alwaysneeded="true"/>
)");
  for (const char *n : {"cursors", "tiles"})
    writeSmallPng(n);
  ImageMaps *maps = ImageMaps::getInstance();
  ImageMap *cursors = ImageMaps::getImageMap("cursors"), *tiles = ImageMaps::getImageMap("tiles");
  cursors->keepCellApart(0);
  // Waits at most 5000 turns of a millisecond or more. If decoding never finishes, the asserts
  // below fail instead of the test hanging.
  for (int i = 0; i < 5000 && !(cursors->isDecodedAndPending() && tiles->isDecodedAndPending()); i++)
    SDL_Delay(1);
  ASSERT_TRUE(cursors->isDecodedAndPending());
  ASSERT_TRUE(tiles->isDecodedAndPending());
  // The waits before the first frame pass the kept-apart map over.
  EXPECT_TRUE(maps->settleOneDecoded(false));
  EXPECT_FALSE(tiles->isPending());
  // False means that nothing was settled, not that nothing is pending: cursors is decoded and
  // still waiting.
  EXPECT_FALSE(maps->settleOneDecoded(false));
  EXPECT_TRUE(cursors->isPending());
  // The empty texture, then its filling: one step a call.
  EXPECT_TRUE(maps->stepKeptApart());
  EXPECT_TRUE(cursors->isPending());
  EXPECT_TRUE(maps->stepKeptApart());
  EXPECT_FALSE(cursors->isPending());
  EXPECT_NE(cursors->peekGraphic()->getTexture(), nullptr);
  EXPECT_FALSE(maps->stepKeptApart());
}

TEST_F(ImageMapsTest, GroupPolicyKeepsTheRowOfTheFirstKeyGroup) {
  const char *worlds[] = {"clay",      "clayocean", "house",   "medieval", "paperclip",
                          "shared",    "tdgreen",   "tdhats",  "topdown"};
  std::string xml;
  for (const char *w : worlds) {
    // Each world gets one map in a group of its own. The prefix m_ is on the map names only, so
    // the group hiresfromrawclayimagemap belongs to m_clay.
    xml += std::string("<imagemap name=\"m_") + w + "\" group=\"hiresfromraw" + w + "imagemap\"/>\n";
    writeSmallPng(std::string("m_") + w);
  }
  xml += "<imagemap name=\"m_none\"/>\n";
  writeSmallPng("m_none");
  writeImageMapsXml(xml);

  struct Case {
    // World names without the m_ prefix. A set is sorted, so its first element is also the first
    // group in name order, which the checks at the end rely on.
    std::set<std::string> needed;
    // The needed maps plus those the kept row spares from unloading. A needed map stays even when
    // it is outside that row, as medieval does beside house.
    std::set<std::string> loadedAfter;
    bool disallowed;
  } cases[] = {
      // Medieval kept: its row holds shared, topdown, tdhats and tdgreen.
      {{"medieval", "shared"}, {"medieval", "shared", "tdgreen", "tdhats", "topdown"}, false},
      // Two keys: the first in name order is kept, and the mix is reported.
      {{"house", "medieval"}, {"house", "medieval", "shared", "topdown", "tdhats"}, true},
      // tdhats is not in paperclip's row.
      {{"paperclip", "tdhats"}, {"paperclip", "tdhats", "shared", "topdown", "tdgreen"}, true},
      // No key among the groups: nothing kept, nothing reported.
      {{"shared", "topdown"}, {"shared", "topdown"}, false},
      // One group only: nothing kept.
      {{"medieval"}, {"medieval"}, false},
      // Maps without a group are not counted.
      {{"none", "clayocean"}, {"none", "clayocean"}, false},
  };
  for (const Case &c : cases) {
    ImageMaps::deleteInstance();
    ImageMaps *maps = ImageMaps::getInstance();
    // Everything is loaded first, because the policy shows only in what is not unloaded
    // afterwards. Passing false keeps this call from unloading anything.
    maps->setAllNeeded(true);
    maps->loadNeededMaps(false);
    // The log grows over all cases, so the lines counted below start at this mark.
    size_t before = logLines().size();
    maps->setAllNeeded(false);
    for (const std::string &n : c.needed)
      ImageMaps::getImageMap("m_" + n)->setNeeded(true);
    maps->loadNeededMaps(true);

    std::set<std::string> loaded;
    // Cutting two characters takes off m_. 0null is expected not to be loaded, otherwise a stray
    // "ull" would turn up in the set.
    for (const auto &entry : maps->getMaps())
      if (entry.second->isLoaded())
        loaded.insert(entry.first.substr(2));
    EXPECT_EQ(loaded, c.loadedAfter) << *c.needed.begin();

    std::vector<std::string> lines = logLines();
    std::vector<std::string> added(lines.begin() + before, lines.end());
    int disallowed = 0, used = 0, unloading = 0;
    for (const std::string &l : added) {
      disallowed += l == "Disallowed groups!";
      used += l.compare(0, 5, "Used ") == 0;
      unloading += l.compare(0, 10, "unloading ") == 0;
    }
    EXPECT_EQ(disallowed, c.disallowed ? 1 : 0) << *c.needed.begin();
    // Each needed group gets one line, and both cases that are reported need two groups.
    EXPECT_EQ(used, c.disallowed ? 2 : 0) << *c.needed.begin();
    // Ten maps have a picture, the nine worlds and m_none, and the first call loaded them all.
    // With medieval alone needed, 10 - 1 = 9 are unloaded.
    EXPECT_EQ(unloading, 10 - (int)c.loadedAfter.size()) << *c.needed.begin();
    if (c.disallowed) {
      auto first = std::find(added.begin(), added.end(), "Disallowed groups!");
      ASSERT_TRUE(first + 2 < added.end());
      // The groups are listed in name order right after the heading, so the first line names the
      // group whose row is kept, with the one map needed from it.
      EXPECT_EQ(first[1], "Used hiresfromraw" + *c.needed.begin() + "imagemap 1 images");
    }
  }
}

TEST_F(ImageMapsTest, NeededMapsLoadAndMissingPicturesAreRetried) {
  writeImageMapsXml(R"(
  <imagemap name="a"/><imagemap name="b"/><imagemap name="c"/><imagemap name="d"/>
  <imagemap name="e"/><imagemap name="f"/><imagemap name="ghost"/>
)");
  for (const char *n : {"a", "b", "c", "d", "e", "f"})
    writeSmallPng(n);
  ImageMaps *maps = ImageMaps::getInstance();
  g_steps = 0;
  maps->setAllNeeded(true);
  maps->loadNeededMaps(false);
  EXPECT_EQ(g_steps, 9); // eight maps with 0null, and the final step
  // The count goes by the start of the line and by case, so neither "unloading a" nor the
  // "Loading" line with the file's path is included.
  EXPECT_EQ(countLogLines("loading a"), 1);
  EXPECT_TRUE(ImageMaps::getImageMap("f")->isLoaded());
  EXPECT_FALSE(ImageMaps::getImageMap("ghost")->isLoaded());
  maps->loadNeededMaps(false);
  EXPECT_EQ(countLogLines("loading a"), 1);
  // A map without a picture never becomes loaded, so every call tries it again, while a is loaded
  // already and left alone.
  EXPECT_EQ(countLogLines("loading ghost"), 2);

  maps->setAllNeeded(false);
  g_steps = 0;
  maps->loadNeededMaps(true);
  EXPECT_EQ(g_steps, 9);
  // Only a to f were loaded. ghost and 0null still take a step each but have nothing to unload.
  EXPECT_EQ(countLogLines("unloading "), 6);
  EXPECT_FALSE(ImageMaps::getImageMap("a")->isLoaded());
}

} // namespace
