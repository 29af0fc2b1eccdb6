/*
 * Writes level content files and reads them back through ElementEngine, to check which elements
 * end up in which layer and what a bad record or a cut file leaves. A test calls makeLevel for a
 * fresh level and engine, describes its layers as LayerContent, and passes the path from
 * writeContent to read; contents then gives a layer as a comparable set. makeLevel may run again
 * within a test and replaces the level before. A separate fixture checks on the shared engine how
 * spawners adopt entities that are placed already.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>

#include <boost/make_shared.hpp>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/water/WaterAreaList.h"
#include "world/SubLevelGlobals.h"
#include "world/ContentRecordState.h"
#include "world/ElementGooStart.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"
#include "LevelContentWriter.h"
#include "WorldTestSupport.h"

namespace {

// Counts restarts over every copy.
class CountingBlink : public BoneLinkBlink {
public:
  // The copy has to be of this class, or its start would not be counted.
  BoneLinkBlink *clone() const override { return new CountingBlink(*this); }
  void start() override { ++restarts; }
  static int restarts;
};
int CountingBlink::restarts = 0;

// One layer's records, written as the content file holds them.
struct LayerContent {
  std::vector<boost::shared_ptr<Element>> walls, snow, entities, waters;
};

// A level of a given view type, with a water list unless told otherwise.
class TestLevel : public Level {
public:
  explicit TestLevel(int viewType, bool water = true) {
    m_viewType = viewType;
    m_water = water ? new WaterAreaList() : nullptr;
  }
  // Clears the pointer after the delete, because the base destructor runs next and must not find a
  // freed list.
  ~TestLevel() {
    delete m_water;
    m_water = nullptr;
  }
};

// A level with an engine whose layers a settings entry made, and content
// files written into a scratch folder.
class LayerFilesTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
    folder = std::string(getenv("XDG_DATA_HOME")) + "/";
  }
  void TearDown() override {
    // The engine goes first, since it was given a pointer to the level.
    delete levelEngine;
    levelEngine = nullptr;
    delete level;
    level = nullptr;
    SubLevelGlobals::reset();
    EngineFixture::TearDown();
  }

  // A new level of that view type (0, 1 or 2) with that many layers, each
  // with the body given.
  void makeLevel(int viewType, int layers, const std::string &layerBody = "",
                 bool editing = false, bool water = true) {
    // On the first call both pointers are null, which delete accepts.
    delete levelEngine;
    delete level;
    level = new TestLevel(viewType, water);
    levelEngine = new ElementEngine(nullptr);
    // Set before any record is read: the priority shift depends on it, and elements from the
    // layers' XML take the same shift as those from the content file.
    levelEngine->setEditing(editing);
    levelEngine->setLevel(level);
    std::ostringstream xml;
    xml << "<elementengine>";
    for (int i = 0; i < layers; ++i)
      xml << "<layer name=\"layer" << i << "\">" << layerBody << "</layer>";
    xml << "</elementengine>";
    XmlDocument document;
    document.parse(xml.str());
    XmlElement root = document.getRoot();
    levelEngine->readXml(root, level);
  }

  static boost::shared_ptr<ElementWall> wall(double x, int priority) {
    boost::shared_ptr<ElementWall> w = boost::make_shared<ElementWall>();
    w->setPosition(Point2D(x, 0));
    w->setPriority(priority);
    return w;
  }
  static boost::shared_ptr<ElementSnow> snow(double x, int priority) {
    boost::shared_ptr<ElementSnow> s = boost::make_shared<ElementSnow>();
    s->setPosition(Point2D(x, 0));
    s->setPriority(priority);
    return s;
  }
  // The level's water list refuses an empty rectangle.
  static boost::shared_ptr<ElementWater> water(double x, int priority, double height = 50) {
    boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
    w->setPosition(Point2D(x, 0));
    // The corners lie evenly about the middle, so a height of 0 puts both at y = 0 and leaves a
    // rectangle without area.
    w->setCorner1(Point2D(-25, -height / 2));
    w->setCorner2(Point2D(25, height / 2));
    w->setPriority(priority);
    return w;
  }
  static boost::shared_ptr<ElementEntity> entity(const std::string &definition, double x,
                                                 int priority) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(definition, false);
    e->setPosition(Point2D(x, 20));
    // A spawner and its placed copy both get 400, which puts their size ratio at 1, inside the
    // range that the emitters in these tests adopt.
    e->setArea(400.0);
    e->setPriority(priority);
    return e;
  }

  static void writeSection(BinaryFile &file, const std::vector<boost::shared_ptr<Element>> &list) {
    // The running state is static and would carry over from the section before, so each section
    // begins by resetting it.
    ContentRecordState::resetRunning();
    file.writeInt(static_cast<int>(list.size()));
    for (const boost::shared_ptr<Element> &element : list)
      element->writeBinary(file);
  }
  // The content file after its version: two pictures, the ignored int,
  // then the layers' sections (areas, paths, point lists and decorations
  // empty); extra ints after that.
  std::string writeContent(const std::vector<LayerContent> &layers,
                           const std::vector<int> &trailer = {}) {
    // One path for every call: a second call replaces the first file, so a test reads one file
    // before it writes the next.
    const std::string path = folder + "content.bin";
    BinaryFile file;
    EXPECT_TRUE(file.openForWrite(path));
    // The version is left out, since read passes 1 for it and starts at the picture count.
    file.writeInt(2);
    file.writeString("nosuchpicture");
    file.writeString("another");
    file.writeInt(0);
    const std::vector<boost::shared_ptr<Element>> none;
    for (const LayerContent &layer : layers) {
      // A section is headed by no more than its count, so its kind follows from its place in the
      // file. The empty ones must be written too, or the sections after them would be read as the
      // wrong kind.
      writeSection(file, layer.walls);
      writeSection(file, layer.snow);
      writeSection(file, none);
      writeSection(file, none);
      writeSection(file, none);
      writeSection(file, layer.entities);
      writeSection(file, none);
      writeSection(file, layer.waters);
    }
    for (int value : trailer)
      file.writeInt(value);
    EXPECT_TRUE(file.close());
    return path;
  }
  // Reads the file into the level's engine; the file stays open.
  void read(BinaryFile &file, const std::string &path) {
    // A failed open ends this helper but not the test, which then sees a level without the file's
    // elements.
    ASSERT_TRUE(file.openForRead(path));
    levelEngine->readBinary(file, 1, level);
  }
  void read(const std::string &path) {
    BinaryFile file;
    read(file, path);
  }

  // What a layer holds: type, centre and priority of every element.
  typedef std::tuple<int, int, int, int> Entry;
  // A multiset, because two equal elements must count as two while their order within the trees
  // does not matter. Coordinates are cut to whole numbers, so these tests place elements at whole
  // positions.
  std::multiset<Entry> contents(int layer) const {
    std::multiset<Entry> set;
    Layer *l = levelEngine->getLayer(layer);
    for (int tree = 0; tree < Layer::NUM_TREES; ++tree)
      l->getTree(tree)->forEach([&set](Element &e) {
        set.insert(Entry(e.getElementType(), int(e.getX()), int(e.getY()), e.getPriority()));
      });
    return set;
  }
  std::vector<boost::shared_ptr<ElementEntity>> entitiesOf(int layer) const {
    std::vector<boost::shared_ptr<ElementEntity>> list;
    levelEngine->getLayer(layer)->collectEntities(list);
    return list;
  }

  std::string folder;
  TestLevel *level = nullptr;
  ElementEngine *levelEngine = nullptr;
};

// ---- Emitter adoption ----

class EmitterAdoptionTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->setEditing(true);
    engine->getLayer(0)->setEditing(true);
  }
  boost::shared_ptr<ElementEntity> entity(const std::string &definition, double width,
                                          double x = 0.0) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(definition, false);
    e->setWidth(width);
    e->setPosition(Point2D(x, 0));
    engine->getLayer(0)->add(e);
    return e;
  }
  boost::shared_ptr<ElementEntity> spawner(const std::string &definition, double width,
                                           bool autoLink) {
    boost::shared_ptr<ElementEntity> e = entity(definition, width);
    // The entity is in the layer before it has its emitter. That is early enough, as adoption
    // waits for linkEmitters.
    giveEmitter(*e, autoLink);
    return e;
  }
public:
  static void giveEmitter(ElementEntity &e, bool autoLink) {
    boost::shared_ptr<EntityEmitter> emitter = boost::make_shared<EntityEmitter>(&e);
    EntityEmitter::Settings settings;
    settings.autoLink = autoLink;
    // The multipliers set the range of sizes that a spawner accepts: at a width of 100, from 50 to
    // 200.
    settings.minSizeMult = 0.5;
    settings.maxSizeMult = 2.0;
    emitter->setSettings(settings);
    e.setEmitter(emitter);
  }
protected:
  static std::vector<ElementEntity *> emitted(const boost::shared_ptr<ElementEntity> &e) {
    std::vector<ElementEntity *> list;
    for (const boost::shared_ptr<ElementEntity> &each : e->getEmitter()->getEmitted())
      list.push_back(each.get());
    return list;
  }
};

// The first spawner takes the widths 150 and 60, in the order they were placed, and leaves 250 as
// above 200. The spawners are fish of width 100 themselves and yet appear in no list, so an entity
// with an emitter is no candidate.
TEST_F(EmitterAdoptionTest, LinkingSpawnersAdoptEachMatchingPlacedEntityOnce) {
  boost::shared_ptr<ElementEntity> first = spawner("fish", 100, true);
  boost::shared_ptr<ElementEntity> second = spawner("fish", 100, true);
  boost::shared_ptr<ElementEntity> idle = spawner("fish", 100, false);
  boost::shared_ptr<ElementEntity> match = entity("fish", 150, 500);
  boost::shared_ptr<ElementEntity> tooBig = entity("fish", 250, 600);
  boost::shared_ptr<ElementEntity> otherKind = entity("crab", 100, 700);
  boost::shared_ptr<ElementEntity> match2 = entity("fish", 60, 800);

  engine->getLayer(0)->linkEmitters();

  EXPECT_EQ(emitted(first), (std::vector<ElementEntity *>{match.get(), match2.get()}));
  EXPECT_TRUE(emitted(second).empty()) << "an adopted entity leaves the candidates";
  EXPECT_TRUE(emitted(idle).empty()) << "a spawner without autolink adopts nothing";
}

// ---- The content file ----

TEST_F(LayerFilesTest, SettingsWithoutLayersReadTheContentFileUpToItsPictureTableOnly) {
  makeLevel(2, 0);
  ASSERT_EQ(levelEngine->getNumLayers(), 0);
  // The test holds the file itself, so that it can see where the reader stopped. With no layer to
  // fill, the next int must be the 12345 written after the picture names and the ignored int.
  BinaryFile file;
  read(file, writeContent({}, {12345}));
  EXPECT_EQ(file.readInt(), 12345) << "the reader went past the picture table";
  EXPECT_TRUE(ContentRecordState::pictureTable.empty()) << "the table lives only while reading";
}

TEST_F(LayerFilesTest, SectionsFillTheirLayersAndTheLevelsLists) {
  makeLevel(2, 2);
  LayerContent first, second;
  first.walls = {wall(10, 1), wall(20, 2)};
  first.snow = {snow(30, 3)};
  second.waters = {water(40, 4)};
  second.entities = {entity("sand_smelt_base", 50, 5)};
  read(writeContent({first, second}));

  // View type 2 outside editing adds 1000 to each stored priority.
  EXPECT_EQ(contents(0), (std::multiset<Entry>{Entry(Element::TYPE_WALL, 10, 0, 1001),
                                               Entry(Element::TYPE_WALL, 20, 0, 1002),
                                               Entry(Element::TYPE_SNOW, 30, 0, 1003)}));
  EXPECT_EQ(contents(1), (std::multiset<Entry>{Entry(Element::TYPE_ENTITY, 50, 20, 1005),
                                               Entry(Element::TYPE_WATER, 40, 0, 1004)}));
  EXPECT_EQ(level->getSnowAreas().size(), 1u);
  ASSERT_NE(WaterAreaList::of(level), nullptr);
  EXPECT_EQ(WaterAreaList::of(level)->getNumAreas(), 1);
}

// The layers and the water list agree on the level's waters: one that the
// list refuses is no water in play and stays out of its layer. Without a
// water list every water is kept as read.
TEST_F(LayerFilesTest, AWaterTheWaterListRefusesStaysOutOfItsLayer) {
  LayerContent layer;
  layer.waters = {water(40, 4), water(60, 6, 0), water(80, 8)};
  const std::string path = writeContent({layer});
  const std::multiset<Entry> kept = {Entry(Element::TYPE_WATER, 40, 0, 1004),
                                     Entry(Element::TYPE_WATER, 80, 0, 1008)};

  // Both halves read the same file, so the water of height 0 is missing because of the list and
  // not because of its record.
  makeLevel(2, 1);
  read(path);
  EXPECT_EQ(contents(0), kept);
  EXPECT_EQ(WaterAreaList::of(level)->getNumAreas(), 2);

  makeLevel(2, 1, "", false, false);
  read(path);
  std::multiset<Entry> all = kept;
  all.insert(Entry(Element::TYPE_WATER, 60, 0, 1006));
  EXPECT_EQ(contents(0), all);
}

TEST_F(LayerFilesTest, UnknownDefinitionIsSkippedAndTheRecordsAfterItReadRight) {
  makeLevel(2, 1);
  LayerContent layer;
  // The unknown entity stands between two known ones, and a water section follows: if its record
  // were not read to the end, everything after it would come out wrong.
  layer.entities = {entity("sand_smelt_base", 100, 7), entity("no_such_creature", 300, 9),
                    entity("sand_smelt_base", 500, 11)};
  layer.waters = {water(40, 4)};
  // Without the fallback definition the file must read all the same.
  read(writeContent({layer}));

  EXPECT_EQ(contents(0), (std::multiset<Entry>{Entry(Element::TYPE_ENTITY, 100, 20, 1007),
                                               Entry(Element::TYPE_ENTITY, 500, 20, 1011),
                                               Entry(Element::TYPE_WATER, 40, 0, 1004)}));
  for (const boost::shared_ptr<ElementEntity> &e : entitiesOf(0))
    EXPECT_EQ(e->getDefinitionName(), "sand_smelt_base");
}

TEST_F(LayerFilesTest, AnEntityWhoseAreaCannotSizeItIsLeftOut) {
  // A negative area, an infinite one and one that is not a number, each between two good entities.
  // NaN fails every ordered comparison, so a check such as area <= 0 would not catch it.
  for (double area : {-400.0, HUGE_VAL, double(NAN)}) {
    makeLevel(2, 1);
    LayerContent layer;
    boost::shared_ptr<ElementEntity> damaged = entity("sand_smelt_base", 300, 9);
    damaged->setArea(area);
    layer.entities = {entity("sand_smelt_base", 100, 7), damaged, entity("sand_smelt_base", 500, 11)};
    layer.waters = {water(40, 4)};
    read(writeContent({layer}));
    EXPECT_EQ(contents(0), (std::multiset<Entry>{Entry(Element::TYPE_ENTITY, 100, 20, 1007),
                                                 Entry(Element::TYPE_ENTITY, 500, 20, 1011),
                                                 Entry(Element::TYPE_WATER, 40, 0, 1004)}))
        << area;
    for (const boost::shared_ptr<ElementEntity> &e : entitiesOf(0))
      EXPECT_EQ(e->getArea(), 400.0) << area;
  }
}

TEST_F(LayerFilesTest, EachPlacedCopyStartsItsBlinkAfresh) {
  ElementEntity *prototype = ElementEntityDefs::getInstance()->findPointer("sand_smelt_base");
  ASSERT_NE(prototype, nullptr);
  prototype->setBlink(new CountingBlink());
  CountingBlink::restarts = 0;
  makeLevel(2, 1);
  LayerContent layer;
  layer.entities = {entity("sand_smelt_base", 100, 7), entity("sand_smelt_base", 500, 11)};
  read(writeContent({layer}));
  // The definition outlives this test, so its blink is taken off again, and before the ASSERT,
  // which could leave the test early.
  prototype->setBlink(nullptr);
  ASSERT_EQ(entitiesOf(0).size(), 2u);
  EXPECT_EQ(CountingBlink::restarts, 2);
}

TEST_F(LayerFilesTest, LoadedPrioritiesShiftByTheLevelsOwnViewTypeNotThePublishedOne) {
  struct Case {
    int viewType, published;
    bool editing;
    int shift;
  } cases[] = {
      {2, 0, false, 1000},  {2, 2, false, 1000},  {0, 2, false, -1000},
      {1, 2, false, -1000}, {0, 0, false, -1000}, {2, 0, true, 0},
  };
  // Types 0 and 1 shift down by 1000, type 2 up by 1000, and editing turns the shift off. The
  // first case tells the two sources apart: the level's own type 2 gives the wall 1 + 1000 = 1001,
  // where the published 0 would give -999.
  for (const Case &c : cases) {
    SubLevelGlobals::set(c.published, 0, -1);
    // The goo start comes from the settings XML and takes the same shift, 3 + 1000 = 1003 in the
    // first case. The unknown tag beside it must add no element.
    makeLevel(c.viewType, 1, "<goostart x=\"5\" y=\"6\" priority=\"3\"/><other/>", c.editing);
    LayerContent layer;
    layer.walls = {wall(10, 1)};
    layer.entities = {entity("sand_smelt_base", 50, 2)};
    read(writeContent({layer}));
    EXPECT_EQ(contents(0),
              (std::multiset<Entry>{Entry(Element::TYPE_GOO_START, 5, 6, 3 + c.shift),
                                    Entry(Element::TYPE_WALL, 10, 0, 1 + c.shift),
                                    Entry(Element::TYPE_ENTITY, 50, 20, 2 + c.shift)}))
        << c.viewType << " published " << c.published;
    EXPECT_EQ(level->getGooStarts().size(), 1u);
  }
  // Elements that join at run time keep their own priority.
  boost::shared_ptr<ElementWall> late = wall(0, 42);
  levelEngine->addElement(late, 0, false);
  EXPECT_EQ(late->getPriority(), 42);
}

TEST_F(LayerFilesTest, SpawnersInTheFileAdoptTheirPlacedCopies) {
  makeLevel(2, 1);
  boost::shared_ptr<ElementEntity> spawner = entity("sand_smelt_base", 100, 1);
  EmitterAdoptionTest::giveEmitter(*spawner, true);
  LayerContent layer;
  layer.entities = {spawner, entity("sand_smelt_base", 300, 2)};
  // Nothing here calls linkEmitters: reading the file has to bring the adoption about.
  read(writeContent({layer}));
  // The entities read are new objects, so the spawner is found by its emitter instead of by
  // pointer.
  int adopted = 0;
  for (const boost::shared_ptr<ElementEntity> &e : entitiesOf(0))
    if (e->getEmitter())
      adopted += static_cast<int>(e->getEmitter()->getEmitted().size());
  EXPECT_EQ(adopted, 1);
}

// The asset tool's content writer stores a spawner's whole emitter, the
// minimum player area only while its rule is on, and the game reads it back.
TEST_F(LayerFilesTest, TheAssetToolsWriterKeepsEverySpawnerSetting) {
  for (bool hasMin : {true, false}) {
    SCOPED_TRACE(hasMin);
    makeLevel(2, 1);
    boost::shared_ptr<ElementEntity> spawner = entity("sand_smelt_base", 100, 1);
    boost::shared_ptr<EntityEmitter> emitter = boost::make_shared<EntityEmitter>(spawner.get());
    // The numbers differ from one another, so that two fields read in the wrong order would show.
    EntityEmitter::Settings s;
    s.minSizeMult = 0.75;
    s.maxSizeMult = 1.5;
    s.emitWidth = 320.5;
    s.emitHeight = 64.25;
    s.redRange = 0.1;
    s.greenRange = 0.2;
    s.blueRange = 0.3;
    s.opacityRange = 0.4;
    s.initialAngularVelRange = 33.0;
    s.initialAngleRange = 12.5;
    // A third has no exact binary form and is compared with EXPECT_EQ, so storing it with less
    // than double precision would fail.
    s.emitMinPeriod = 1.0 / 3.0;
    s.emitMaxPeriod = 7.0;
    s.priorityRange = -3;
    s.maxEntities = 0;
    s.autoLink = true;
    s.emittingFromScriptable = "queen";
    s.onlyEmitUnderPlayerArea = 2500.0;
    s.hasMinPlayerAreaToEmit = hasMin;
    s.minPlayerAreaToEmit = 75.0;
    emitter->setSettings(s);
    spawner->setEmitter(emitter);
    boost::shared_ptr<ElementEntity> placedCopy = entity("sand_smelt_base", 300, 2);
    const std::string path = folder + "tool.bin";
    ASSERT_TRUE(writeLevelContent(path, 1, {{spawner.get(), placedCopy.get()}}));
    BinaryFile file;
    ASSERT_TRUE(file.openForRead(path));
    // This writer puts the version into the file, unlike writeContent, so it is taken off before
    // readBinary.
    ASSERT_EQ(file.readInt(), 1) << "the version the level reader takes first";
    levelEngine->readBinary(file, 1, level);

    boost::shared_ptr<ElementEntity> readSpawner;
    for (const boost::shared_ptr<ElementEntity> &e : entitiesOf(0))
      if (e->getEmitter())
        readSpawner = e;
    ASSERT_TRUE(readSpawner);
    const EntityEmitter &r = *readSpawner->getEmitter();
    const EntityEmitter::Settings &g = r.getSettings();
    EXPECT_EQ(r.getOwner(), readSpawner.get());
    EXPECT_EQ(g.minSizeMult, s.minSizeMult);
    EXPECT_EQ(g.maxSizeMult, s.maxSizeMult);
    EXPECT_EQ(g.emitWidth, s.emitWidth);
    EXPECT_EQ(g.emitHeight, s.emitHeight);
    EXPECT_EQ(g.redRange, s.redRange);
    EXPECT_EQ(g.greenRange, s.greenRange);
    EXPECT_EQ(g.blueRange, s.blueRange);
    EXPECT_EQ(g.opacityRange, s.opacityRange);
    EXPECT_EQ(g.initialAngularVelRange, s.initialAngularVelRange);
    EXPECT_EQ(g.initialAngleRange, s.initialAngleRange);
    EXPECT_EQ(g.emitMinPeriod, s.emitMinPeriod);
    EXPECT_EQ(g.emitMaxPeriod, s.emitMaxPeriod);
    EXPECT_EQ(g.priorityRange, s.priorityRange);
    EXPECT_EQ(g.maxEntities, 0);
    EXPECT_TRUE(g.autoLink);
    EXPECT_EQ(g.emittingFromScriptable, "queen");
    EXPECT_TRUE(r.hasScriptableSource());
    EXPECT_EQ(g.onlyEmitUnderPlayerArea, s.onlyEmitUnderPlayerArea);
    EXPECT_EQ(g.hasMinPlayerAreaToEmit, hasMin);
    EXPECT_EQ(g.minPlayerAreaToEmit, hasMin ? 75.0 : 10000.0) << "off, the default stays";
    // maxentities 0 still adopts the placed copy.
    ASSERT_EQ(r.getEmitted().size(), 1u);
    // The adopted entity has no emitter, so it is the placed copy and not the spawner itself.
    EXPECT_FALSE(r.getEmitted()[0]->getEmitter());
  }
}

TEST_F(LayerFilesTest, DamagedFileKeepsWhatWasReadWholeAndTheLevelStillFinishes) {
  LayerContent first, second;
  first.walls = {wall(10, 1), wall(20, 2)};
  first.snow = {snow(30, 3)};
  // The unknown entity takes up bytes but gives no element, so a cut inside or just after its
  // record must not lower the count.
  first.entities = {entity("sand_smelt_base", 50, 5), entity("no_such_creature", 60, 6),
                    entity("sand_smelt_base", 70, 7)};
  first.waters = {water(80, 8)};
  second.walls = {wall(90, 9)};
  second.entities = {entity("sand_smelt_base", 100, 10)};
  second.waters = {water(110, 11)};
  const std::string whole = writeContent({first, second});

  makeLevel(2, 2);
  read(whole);
  // The whole file gives 6 elements in layer 0, the unknown one left out, and 3 in layer 1.
  const std::multiset<Entry> all0 = contents(0), all1 = contents(1);

  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string cutPath = folder + "cut.bin";
  size_t previous = 0;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before read opens the file.
    std::ofstream(cutPath, std::ios::binary | std::ios::trunc).write(bytes.data(), cut);
    makeLevel(2, 2);
    read(cutPath);
    const std::multiset<Entry> got0 = contents(0), got1 = contents(1);
    // std::includes needs sorted ranges, which a multiset gives. A cut file may bring no element
    // that the whole file lacks, such as one with half-read values.
    EXPECT_TRUE(std::includes(all0.begin(), all0.end(), got0.begin(), got0.end())) << cut;
    EXPECT_TRUE(std::includes(all1.begin(), all1.end(), got1.begin(), got1.end())) << cut;
    // Layers are read in file order, so an element in the second means that the first is complete.
    EXPECT_TRUE(got1.empty() || got0 == all0) << "the second layer before the first " << cut;
    const size_t count = got0.size() + got1.size();
    // The cut moves on byte by byte: a record may add its element once it is whole, but a longer
    // prefix may not lose one.
    EXPECT_GE(count, previous) << "a longer file gave fewer elements at " << cut;
    previous = count;
    EXPECT_TRUE(ContentRecordState::pictureTable.empty());
    // There is nothing to compare here: the calls must get through for a level cut at any length.
    levelEngine->finishLoad(false);
    levelEngine->finishLoadLayers(false);
  }
  // The last cut is one byte short of the file: 9 elements less the water that ends it leaves 8.
  EXPECT_EQ(previous, all0.size() + all1.size() - 1) << "the last record needs the whole file";
}

} // namespace
