/*
 * Checks that a Level takes its settings, layers and growth curve from the right source and keeps
 * its defaults when that source is missing or unreadable. The first tests use a level named
 * without a load; the later ones write files into a temporary levels folder, call load and compare
 * the getters, the element lists and the debug log. Settings come before content: the XML makes
 * the layers, and the binary file can only fill layers that exist. The fixtures rely on singletons
 * for paths, options and logging, which are dropped between tests.
 */
#include "world/Level.h"

#include "game/world/GrowthCurveTestSupport.h"

#include <gtest/gtest.h>

using namespace growthtest;

namespace {

// Gives a level its name directly through the inherited m_name, so the growth curve lookup can be
// tested without load and its files.
class NamedLevel : public Level {
public:
  explicit NamedLevel(const std::string &name) { m_name = name; }
};

// The setters are called with values other than the defaults first, since otherwise setDefaults
// could do nothing and still pass.
TEST(Level, DamageSettingsStartAtTheirDefaults) {
  NamedLevel level("demo_office_1");
  EXPECT_FALSE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 1.0);

  level.setDontShrinkPlayerOnDamage(true);
  level.setGrowthCurveDamageRatio(0.25);
  EXPECT_TRUE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 0.25);

  GrowthCurve curve;
  level.setGrowthCurve(&curve);
  level.setDefaults();
  EXPECT_FALSE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 1.0);
  // setDefaults clears the name as well as the settings, so anything looked up by name is lost
  // with it.
  EXPECT_EQ(level.getName(), "");
}

class LevelGrowthCurve : public CurveFolderTest {};

// The file is written before the manager is first asked, as no loadFile call comes before the
// first find. Each level must get the curve stored under its own name, and an unknown name gives
// null.
TEST_F(LevelGrowthCurve, IsTheCurveOfTheLevelsNameAndAMissIsAskedAgain) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"demo_office_1", {{0, 5}, {100000, 2000}}}, {"demo_office_2", {{0, 9}}}}));
  NamedLevel first("demo_office_1"), second("demo_office_2"), other("no_such_level");
  GrowthCurveManager *curves = GrowthCurveManager::getInstance();
  // Guards the comparisons below: if the file had not been read, both sides would be null and
  // would compare equal.
  ASSERT_NE(curves->find("demo_office_1"), nullptr);

  EXPECT_EQ(first.getGrowthCurve(), curves->find("demo_office_1"));
  EXPECT_EQ(second.getGrowthCurve(), curves->find("demo_office_2"));
  EXPECT_EQ(other.getGrowthCurve(), nullptr);

  // A miss is asked again. (The reload frees the curves handed out before,
  // so only the level that missed is asked afterwards.)
  ASSERT_TRUE(writeCurveFile(m_path, {{"no_such_level", {{0, 1}}}}));
  curves->loadFile(m_path);
  // Equality alone would also hold if both lookups gave null, so the next check demands a real
  // curve. Together they show that the earlier null was not remembered.
  EXPECT_EQ(other.getGrowthCurve(), curves->find("no_such_level"));
  EXPECT_NE(other.getGrowthCurve(), nullptr);
}

// A curve that was set wins over the one found by name. Setting null does not mean "no curve" but
// returns the level to the lookup by name, and only losing the name leaves it with none.
TEST_F(LevelGrowthCurve, SetCurveStandsUntilDefaults) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"demo_office_1", {{0, 5}}}}));
  NamedLevel level("demo_office_1");
  // The curve lives on the stack, so the level may only borrow it; a level that deleted its curve
  // would break here.
  GrowthCurve own;
  level.setGrowthCurve(&own);
  EXPECT_EQ(level.getGrowthCurve(), &own);
  level.setGrowthCurve(nullptr);
  EXPECT_EQ(level.getGrowthCurve(), GrowthCurveManager::getInstance()->find("demo_office_1"));
  level.setDefaults();
  EXPECT_EQ(level.getGrowthCurve(), nullptr) << "a fresh level has no name, so no curve";
}

} // namespace

#include "LevelTestSupport.h"
#include "entity/water/WaterAreaList.h"
#include "world/ElementEngine.h"
#include "world/ElementSnow.h"
#include "world/Layer.h"

#include <boost/make_shared.hpp>

namespace {

class LevelSettings : public LevelFolderTest {
protected:
  // Loads "<name>.xml" with the root attributes given (no root element when
  // attributes is null).
  void loadWith(Level &level, const char *attributes) {
    // With null nothing is written, so a file from an earlier call in the same test would still be
    // there and be loaded.
    if (attributes)
      writeLevelFile("test_level.xml", std::string("<level ") + attributes + "/>");
    // The second argument is the editing flag that load hands on to the createControllers call of
    // the elements; these tests load as for play.
    level.load("test_level", false);
  }
};

// A "viewtype" overrides "sidescroll" whenever it is present, and its presence also moves the
// default art type from 0 to 1. For example, sidescroll="true" alone gives view 1 and art 0, while
// adding viewtype="sidescrollair" gives view 0 and art 1. Unknown names fall back to view 2 and
// art 1.
TEST_F(LevelSettings, ViewAndArtTypeFollowSidescrollViewtypeAndArttype) {
  struct Case {
    const char *attributes;
    int viewType, artType;
  } cases[] = {
      {"", 2, 0},
      {"sidescroll=\"true\"", 1, 0},
      {"sidescroll=\"false\"", 2, 0},
      // Without "viewtype" the art is classic whatever "arttype" says.
      {"sidescroll=\"true\" arttype=\"clay\"", 1, 0},
      {"viewtype=\"topdown\"", 2, 1},
      {"viewtype=\"sidescrollair\" arttype=\"clay\"", 0, 2},
      {"viewtype=\"sidescrollwater\" arttype=\"classic\"", 1, 0},
      {"viewtype=\"sidescrollwater\" arttype=\"cell\"", 1, 1},
      {"sidescroll=\"true\" viewtype=\"sidescrollair\"", 0, 1},
      {"sidescroll=\"false\" viewtype=\"sidescrollwater\"", 1, 1},
      // Names compare exactly.
      {"viewtype=\"SideScrollAir\" arttype=\"Clay\"", 2, 1},
      {"viewtype=\"TopDown\"", 2, 1},
      {"viewtype=\"\" arttype=\"\"", 2, 1},
      {"viewtype=\"underground\" arttype=\"paper\"", 2, 1},
  };
  for (const Case &c : cases) {
    // A new level for each case, so that no setting carries over from the case before.
    Level level;
    loadWith(level, c.attributes);
    EXPECT_EQ(level.getViewType(), c.viewType) << c.attributes;
    EXPECT_EQ(level.getArtType(), c.artType) << c.attributes;
  }
}

// Neighbouring numeric keys get different values, such as -100, -200, 300 and 400 for the edges,
// so that two keys read into each other's fields would show. The spellings are those of the file
// format and must stay as they are, including "waterbutnowinspace" and the capital in
// "scaleAttraction".
TEST_F(LevelSettings, EveryKeyIsReadUnderItsOwnName) {
  Level level;
  loadWith(level, "viewtype=\"sidescrollwater\" arttype=\"clay\" waterlevel=\"-300\" "
                  "worldtype=\"atlantis\" waterbutnowinspace=\"true\" hasshadows=\"false\" "
                  "hasairsky=\"true\" skycolourtype=\"3\" airskybottomworldy=\"11.5\" "
                  "airskymidworldy=\"12.5\" airskytopworldy=\"-13.5\" hasbackgroundcolour=\"true\" "
                  "backgroundr=\"0.25\" backgroundg=\"0.5\" backgroundb=\"0.75\" edgeleft=\"-100\" "
                  "edgetop=\"-200\" edgeright=\"300\" edgebottom=\"400\" smallscreenzoommod=\"1.5\" "
                  "sszoomreducesspeedrat=\"0.5\" forcewaterleveldrag=\"true\" "
                  "scaleAttraction=\"2.5\" dontshrinkplayerondamage=\"true\" "
                  "levelgrowthcurvedamageratio=\"0.3\" usetopdownufo=\"true\" "
                  "growthrate=\"0.2\" mprb=\"false\" characterlayernum=\"5\" "
                  "drawfarbackwaterafterlayer=\"1\" drawbackwaterafterlayer=\"2\" "
                  "hasdrawfrontwaterfadeafterlayer=\"true\" drawfrontwaterfadeafterlayer=\"3\" "
                  "drawfrontwaterafterlayer=\"4\"");
  EXPECT_EQ(level.getName(), "test_level");
  EXPECT_EQ(level.getViewType(), 1);
  EXPECT_EQ(level.getArtType(), 2);
  EXPECT_DOUBLE_EQ(level.getWaterLevel(), -300.0);
  EXPECT_EQ(level.getWorldType(), 1);
  EXPECT_TRUE(level.isWaterButNotInSpace());
  EXPECT_FALSE(level.getHasShadows());
  EXPECT_TRUE(level.getHasAirSky());
  EXPECT_EQ(level.getSkyColourType(), 3);
  EXPECT_DOUBLE_EQ(level.getAirSkyBottomWorldY(), 11.5);
  EXPECT_DOUBLE_EQ(level.getAirSkyMidWorldY(), 12.5);
  EXPECT_DOUBLE_EQ(level.getAirSkyTopWorldY(), -13.5);
  EXPECT_TRUE(level.getHasBackgroundColour());
  EXPECT_DOUBLE_EQ(level.getBackgroundR(), 0.25);
  EXPECT_DOUBLE_EQ(level.getBackgroundG(), 0.5);
  EXPECT_DOUBLE_EQ(level.getBackgroundB(), 0.75);
  EXPECT_DOUBLE_EQ(level.getEdgeLeft(), -100);
  EXPECT_DOUBLE_EQ(level.getEdgeTop(), -200);
  EXPECT_DOUBLE_EQ(level.getEdgeRight(), 300);
  EXPECT_DOUBLE_EQ(level.getEdgeBottom(), 400);
  EXPECT_DOUBLE_EQ(level.getSmallScreenZoomMod(), 1.5);
  EXPECT_DOUBLE_EQ(level.getSmallScreenZoomReducesSpeedRatio(), 0.5);
  EXPECT_TRUE(level.getForceWaterLevelDrag());
  EXPECT_DOUBLE_EQ(level.getScaleAttraction(), 2.5);
  EXPECT_TRUE(level.getDontShrinkPlayerOnDamage());
  EXPECT_DOUBLE_EQ(level.getGrowthCurveDamageRatio(), 0.3);
  EXPECT_TRUE(level.getUseTopDownUfo());
  EXPECT_DOUBLE_EQ(level.getGrowthRate(), 0.2);
  EXPECT_FALSE(level.getMprb());
  EXPECT_EQ(level.getCharacterLayerNum(), 5);
  EXPECT_EQ(level.getDrawFarBackWaterAfterLayer(), 1);
  EXPECT_EQ(level.getDrawBackWaterAfterLayer(), 2);
  EXPECT_TRUE(level.hasDrawFrontWaterFadeAfterLayer());
  EXPECT_EQ(level.getDrawFrontWaterFadeAfterLayer(), 3);
  EXPECT_EQ(level.getDrawFrontWaterAfterLayer(), 4);
  // A settings file that reads gives the level its (empty) water list.
  ASSERT_NE(WaterAreaList::of(&level), nullptr);
  // The list exists but holds no areas. When the settings cannot be read there is no list at all,
  // so callers must be ready for null.
  EXPECT_FALSE(WaterAreaList::of(&level)->hasAreas());
}

// A name that matches nothing, also by letter case alone, gives -1, the same as a file without the
// attribute.
TEST_F(LevelSettings, WorldTypeNamesCompareExactly) {
  struct Case {
    const char *attributes;
    int world;
  } cases[] = {{"worldtype=\"paperclip\"", 0}, {"worldtype=\"clayufo\"", 6},
               {"worldtype=\"Atlantis\"", -1}, {"worldtype=\"\"", -1}, {"", -1}};
  for (const Case &c : cases) {
    Level level;
    loadWith(level, c.attributes);
    EXPECT_EQ(level.getWorldType(), c.world) << c.attributes;
  }
}

// Defaults of the settings a broken file must leave alone.
void expectDefaultSettings(Level &level, const std::string &what) {
  // The art type is left out here because it differs between the callers: a level whose file was
  // not read keeps 1, while a file that reads but has no "viewtype" sets 0.
  EXPECT_EQ(level.getViewType(), 2) << what;
  EXPECT_EQ(level.getWorldType(), -1) << what;
  EXPECT_DOUBLE_EQ(level.getEdgeLeft(), -2000) << what;
  EXPECT_DOUBLE_EQ(level.getEdgeBottom(), 2000) << what;
  EXPECT_DOUBLE_EQ(level.getGrowthRate(), 0.1) << what;
  EXPECT_EQ(level.getCharacterLayerNum(), 7) << what;
  EXPECT_TRUE(level.getMprb()) << what;
}

// Damage anywhere in the file must discard all of it. The "cut short" text has a complete
// edgeleft="5" before the break, yet the left edge has to stay at -2000, so no attribute may be
// applied before the whole text has parsed. The name is set in any case.
TEST_F(LevelSettings, MissingOrDamagedFileKeepsDefaultsWithALogLine) {
  struct Case {
    const char *what;
    const char *text; // null: no file
  } cases[] = {{"missing", nullptr},
               {"empty", ""},
               {"cut short", "<level viewtype=\"sidescrollair\" edgeleft=\"5\" growthrate=\"9"},
               {"not xml", "\x01\x02garbage"}};
  for (const Case &c : cases) {
    // Clears the file of the case before, so that a case without text really runs without a file.
    std::remove((m_levels + "broken.xml").c_str());
    if (c.text)
      writeLevelFile("broken.xml", c.text);
    // Dropping the log object gives each case a new one for its own line.
    DebugLog::deleteInstance();
    Level level;
    level.load("broken", false);
    EXPECT_EQ(level.getName(), "broken") << c.what;
    expectDefaultSettings(level, c.what);
    EXPECT_EQ(level.getArtType(), 1) << c.what;
    EXPECT_EQ(WaterAreaList::of(&level), nullptr) << c.what;
    EXPECT_NE(debugLog().find("Level settings not read, defaults kept: " + m_levels + "broken.xml"),
              std::string::npos)
        << c.what << "\n"
        << debugLog();
  }
}

// Here the file itself is well formed and only single values cannot be read, so each bad value
// must fall back on its own: "far" leaves the left edge at -2000 and "x" leaves the character
// layer at 7.
TEST_F(LevelSettings, UnreadableValuesKeepTheirDefaults) {
  Level level;
  loadWith(level, "edgeleft=\"far\" characterlayernum=\"x\" growthrate=\"\" sidescroll=\"maybe\"");
  expectDefaultSettings(level, "unreadable values");
}

// The limit itself is refused: 1e-19 keeps the scale of 1, while 1e-18 is accepted. A multi-level
// divides one scale by another to convert between sub-levels, so zero must not get in.
TEST(LevelScale, ValuesAtOrBelowTheLimitAreIgnored) {
  struct Case {
    double given, kept;
  } cases[] = {{2.5, 2.5}, {0.0, 1.0}, {-4.0, 1.0}, {1e-19, 1.0}, {1e-18, 1e-18}};
  for (const Case &c : cases) {
    Level level;
    level.setScale(c.given);
    EXPECT_DOUBLE_EQ(level.getScale(), c.kept) << c.given;
  }
}

// An element that notes the engine's whole-level calls.
class ProbeElement : public ElementSnow {
public:
  // The log is borrowed and shared by several probes, so that one list shows the order of calls
  // across elements. It has to outlive them.
  ProbeElement(int type, std::vector<std::string> *log) : m_type(type), m_log(log) {}
  // The type is chosen by the test, which lets the same class stand in the engine as an entity and
  // as a wall.
  int getElementType() const override { return m_type; }
  void markImagesUsed() override { note("images"); }
  bool markSoundsUsed() override {
    note("sounds");
    return true;
  }
  void drawPreview() override { note("preview"); }
  void createControllers(bool editing) override { note(editing ? "controllers:edit" : "controllers"); }
  void startInLevel(bool) override { note("start"); }

private:
  // Entries read "type:call", for example "0:start" for an entity and "4:start" for a wall.
  void note(const std::string &what) { m_log->push_back(std::to_string(m_type) + ":" + what); }
  int m_type;
  std::vector<std::string> *m_log;
};

// Neither a settings nor a content file exists for this name, yet load must still finish the
// elements already in the engine.
TEST_F(LevelSettings, LoadingWithoutFilesRunsTheFinishingStepsAndThePassesReachEveryElement) {
  // Declared before the level so that it is destroyed after it, since the probes keep a pointer to
  // it.
  std::vector<std::string> log;
  Level level;
  ElementEngine *engine = new ElementEngine(nullptr);
  // The link is needed in both directions: the engine must know its level and the level its
  // engine.
  engine->setLevel(&level);
  level.setElementEngine(engine);
  engine->addLayer();
  ASSERT_TRUE(engine->addElement(boost::make_shared<ProbeElement>(Element::TYPE_ENTITY, &log), 0, false));
  ASSERT_TRUE(engine->addElement(boost::make_shared<ProbeElement>(Element::TYPE_WALL, &log), 0, false));
  // Drops whatever adding the elements noted, so that only the calls made by load are compared.
  log.clear();

  level.load("nothing_here", true);
  EXPECT_EQ(level.getName(), "nothing_here");
  // All controllers are created before the first element starts, so an element may count on those
  // of the others when it starts.
  EXPECT_EQ(log, (std::vector<std::string>{"0:controllers:edit", "4:controllers:edit", "0:start", "4:start"}));

  log.clear();
  level.markSoundsUsed();
  level.placeEntityParts();
  level.markImagesUsed();
  // Sounds and images reach both elements, but placeEntityParts draws the preview of the entity
  // only; the wall gets none.
  EXPECT_EQ(log, (std::vector<std::string>{"0:sounds", "4:sounds", "0:preview", "0:images", "4:images"}));
}

} // namespace

#include "data/BinaryFile.h"
#include "world/ElementGooStart.h"

namespace {

// Levels read through a multi-level's steps: an engine given before the
// load, the settings file making the layers, the content file filling them.
class LevelFiles : public LevelSettings {
protected:
  void SetUp() override {
    LevelSettings::SetUp();
    // The base TearDown deletes the Options singleton, so the window size has to be set again for
    // each test.
    Options::getInstance()->setActiveWidth(800);
    Options::getInstance()->setActiveHeight(600);
  }
  void TearDown() override {
    // The level goes first, while the singletons that the base TearDown deletes still exist.
    delete level;
    level = nullptr;
    LevelSettings::TearDown();
  }

  void loadLevel(const std::string &name) {
    // Deleting the former level lets a test load several times in a loop.
    delete level;
    level = new Level();
    ElementEngine *engine = new ElementEngine(nullptr);
    engine->setLevel(level);
    level->setElementEngine(engine);
    level->load(name, false);
  }

  // A content file whose first layer holds one snow area; every later
  // layer is empty.
  void writeContent(const std::string &name, int layers) {
    // The order of writes must match the reader, as the file has no names or tags to find a
    // section by. Two layers make three header integers, then eight counts for each layer, with
    // the snow record placed right after its count in the first one.
    BinaryFile file;
    ASSERT_TRUE(file.openForWrite(m_levels + name + ".bin"));
    file.writeInt(1); // version
    file.writeInt(0); // no picture names
    file.writeInt(0);
    for (int layer = 0; layer < layers; ++layer) {
      file.writeInt(0); // walls
      file.writeInt(layer == 0 ? 1 : 0);
      if (layer == 0) {
        ElementSnow snow;
        snow.setPosition(Point2D(40, 50));
        snow.writeBinary(file);
      }
      // The remaining six sections of a layer are written as empty; a missing count would shift
      // all that follows.
      for (int section = 0; section < 6; ++section)
        file.writeInt(0);
    }
    ASSERT_TRUE(file.close());
  }

  static const char *twoLayers() {
    // One player start stands directly under the root and one inside the layer "back", so a count
    // of 1 shows that the outer one was passed over.
    return "<level viewtype=\"topdown\"><goostart/>"
           "<elementengine><layer name=\"back\"><goostart/></layer><layer name=\"front\"/>"
           "</elementengine></level>";
  }

  Level *level = nullptr;
};

TEST_F(LevelFiles, SettingsMakeTheLayersAndTheContentFillsThem) {
  writeLevelFile("filled.xml", twoLayers());
  writeContent("filled", 2);
  loadLevel("filled");
  ElementEngine *engine = level->getElementEngine();
  ASSERT_EQ(engine->getNumLayers(), 2);
  // Only the player starts inside a layer count.
  EXPECT_EQ(level->getGooStarts().size(), 1u);
  // Stops the test before the list is indexed below.
  ASSERT_EQ(level->getSnowAreas().size(), 1u);
  EXPECT_EQ(engine->findLayerOfElement(level->getSnowAreas()[0].get()), 0);
  EXPECT_EQ(level->getName(), "filled");
}

// A content failure must not undo the settings: both layers and the player start from the XML are
// still there, and only the elements of the binary file are absent. Two bytes are fewer than the
// version number at the start needs.
TEST_F(LevelFiles, AMissingOrTooShortContentFileLeavesTheLayersEmptyWithALogLine) {
  struct Case {
    const char *what;
    std::vector<unsigned char> bytes;
    bool write;
    const char *logged;
  } cases[] = {{"missing", {}, false, "Level content not found, level left empty: "},
               {"two bytes", {1, 0}, true, "Level content too short for its version, level left empty: "}};
  for (const Case &c : cases) {
    const std::string path = m_levels + "bare.bin";
    // Ensures that the "missing" case finds no content file left by an earlier pass.
    std::remove(path.c_str());
    if (c.write)
      writeLevelFile("bare.bin", std::string(c.bytes.begin(), c.bytes.end()));
    writeLevelFile("bare.xml", twoLayers());
    DebugLog::deleteInstance();
    loadLevel("bare");
    EXPECT_EQ(level->getElementEngine()->getNumLayers(), 2) << c.what;
    EXPECT_EQ(level->getGooStarts().size(), 1u) << c.what;
    EXPECT_TRUE(level->getSnowAreas().empty()) << c.what;
    EXPECT_EQ(level->getName(), "bare") << c.what;
    EXPECT_NE(debugLog().find(c.logged + path), std::string::npos) << c.what << "\n" << debugLog();
  }
}

// The content describes one layer with a snow area, but reading it adds no layer to the engine.
// With nowhere to go, the area is dropped.
TEST_F(LevelFiles, WithoutSettingsTheContentFindsNoLayers) {
  writeContent("content_only", 1);
  loadLevel("content_only");
  EXPECT_EQ(level->getElementEngine()->getNumLayers(), 0);
  EXPECT_TRUE(level->getSnowAreas().empty());
  EXPECT_TRUE(level->getGooStarts().empty());
}

} // namespace
