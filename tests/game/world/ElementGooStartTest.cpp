#include "game/world/ShapeTestSupport.h"

#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/ElementGooStart.h"

namespace {

// Starts over the registry of the built-in catalogue. The geometry file
// gives the creatures their coverage; without it the test gives the clay
// blob 0.7 and the dragon 0.45, so a width read through the wrong creature
// shows.
class ElementGooStartTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    // Without the geometry file the creatures would share the default.
    definition("clay_goo")->setCoverage(0.7);
    definition("dragon")->setCoverage(0.45);
  }
  void TearDown() override {
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    ShapeFileTest::TearDown();
  }

  static boost::shared_ptr<ElementEntity> definition(const std::string &name) {
    return ElementEntityDefs::getInstance()->find(name);
  }
};

// Entity types name the creature's definition; the player type folds the
// types onto the player kinds.
TEST(ElementGooStartTypesTest, EntityTypesAndPlayerTypes) {
  struct Case {
    int type;
    const char *name;
    int playerType;
    const char *playerName;
    int world;
    int displayIndex;
  } cases[] = {
      {0, "goo", 1, "goo", -1, -1},
      {1, "goo", 2, "goo", -1, -1},
      {2, "goo", 0, "goo", -1, -1},
      {3, "bee", 3, "bee", -1, -1},
      {4, "cat", 4, "cat", -1, -1},
      {5, "goo", 5, "goo", -1, -1},
      {6, "octopusplayer", 8, "octopusplayer", -1, -1},
      {7, "rat", 7, "rat", -1, -1},
      {8, "octopusplayer", 8, "octopusplayer", -1, -1},
      {9, "baskingshark", 9, "baskingshark", -1, -1},
      {10, "pellam", 10, "pellam", -1, -1},
      {11, "penguin", 11, "penguin", -1, -1},
      {12, "paperclipball", 12, "paperclipball", 0, 0},
      {13, "clay_ufo", 13, "clay_ufo", 6, 5},
      {14, "clay_goo", 14, "clay_goo", 5, 5},
      {15, "dragon", 15, "dragon", 4, 4},
      {16, "hippo", 16, "hippo", 2, 2},
      {17, "ufo", 17, "ufo", 3, 3},
      {18, "cetus", 18, "cetus", 1, 1},
      {19, "none", 2, "goo", -1, -1},
      {-1, "none", 2, "goo", -1, -1},
  };
  for (const Case &c : cases) {
    ElementGooStart s;
    s.setEntityType(c.type);
    EXPECT_EQ(s.getEntityDefinitionName(), c.name) << c.type;
    EXPECT_EQ(playerEntityDefinitionName(c.type), c.name) << c.type;
    EXPECT_EQ(s.getPlayerType(), c.playerType) << c.type;
    EXPECT_EQ(s.getPlayerDefinitionName(), c.playerName) << c.type;
    EXPECT_EQ(worldOfPlayerEntityType(c.type), c.world) << c.type;
    EXPECT_EQ(worldDisplayIndexOfPlayerEntityType(c.type), c.displayIndex) << c.type;
  }
}

TEST(ElementGooStartTypesTest, NewStart) {
  ElementGooStart s;
  EXPECT_EQ(s.getDebugName(), "Goo Start");
  EXPECT_EQ(s.getElementType(), 2);
  EXPECT_EQ(s.getArea(), 10);
  EXPECT_EQ(s.getWidth(), 10);
  EXPECT_EQ(s.getHeight(), 10);
  EXPECT_TRUE(s.isSinglePlayer());
  EXPECT_FALSE(s.isMultiplayer1());
  EXPECT_FALSE(s.isMultiplayer2());
  EXPECT_EQ(s.getEntityType(), 14);
  s.setAngle(40);
  s.rotate(40);
  EXPECT_EQ(s.getAngle(), 0);
  struct Case {
    double x, y;
    bool valid;
  } cases[] = {{0, 0, true},         {32767.9, -32767.9, true}, {32768, 0, false},
               {0, -32768, false},   {-40000, 0, false}};
  for (const Case &c : cases)
    EXPECT_EQ(s.isPositionValid(Point2D(c.x, c.y)), c.valid) << c.x << "," << c.y;
}

// "area" turns into a width through the creature the start has when it is
// read, before "entitytype" changes the creature.
TEST_F(ElementGooStartTest, AreaIsReadBeforeTheEntityType) {
  XmlElement record("goostart");
  record.setInt("entitytype", 15);
  ElementGooStart s;
  s.readXml(record);
  EXPECT_EQ(s.getEntityType(), 15);
  EXPECT_EQ(s.getArea(), 10);
  const double clayWidth = definition("clay_goo")->calcWidthFromArea(10);
  const double dragonWidth = definition("dragon")->calcWidthFromArea(10);
  ASSERT_GT(std::fabs(clayWidth - dragonWidth), 0.1);
  EXPECT_DOUBLE_EQ(s.getWidth(), clayWidth);
  EXPECT_DOUBLE_EQ(s.getHeight(), clayWidth);
}

TEST_F(ElementGooStartTest, WidthAndAreaConvertThroughTheCreature) {
  ElementGooStart s;
  s.setEntityType(15);
  s.setDefaultWidth();
  EXPECT_EQ(s.getWidth(), 100);
  EXPECT_DOUBLE_EQ(s.getArea(), definition("dragon")->calcAreaFromWidth(100));
  s.setArea(5000);
  EXPECT_DOUBLE_EQ(s.getWidth(), definition("dragon")->calcWidthFromArea(5000));

  // Scaling doubles the width and recomputes the area; the height follows
  // only at recalcSize.
  s.setWidth(40);
  s.recalcSize();
  s.scale(2);
  EXPECT_EQ(s.getWidth(), 80);
  EXPECT_DOUBLE_EQ(s.getArea(), definition("dragon")->calcAreaFromWidth(80));
  EXPECT_EQ(s.getHeight(), 40);
  s.scaleWidth(3);
  s.scaleHeight(3);
  EXPECT_EQ(s.getWidth(), 80);
  s.recalcSize();
  EXPECT_EQ(s.getHeight(), 80);
  EXPECT_EQ(s.getLeft(), -40);
  EXPECT_EQ(s.getBottom(), 40);

  // A creature the registry does not have leaves the other value alone.
  s.setEntityType(19);
  s.setWidth(12);
  EXPECT_DOUBLE_EQ(s.getArea(), definition("dragon")->calcAreaFromWidth(80));
  s.setArea(3);
  EXPECT_EQ(s.getWidth(), 12);
  EXPECT_EQ(s.getArea(), 3);
}

TEST_F(ElementGooStartTest, XmlRecordRoundTrips) {
  ElementGooStart s;
  s.setPosition(Point2D(-120.5, 64.25));
  s.setArea(2500);
  s.setSinglePlayer(false);
  s.setMultiplayer1(true);
  s.setMultiplayer2(true);
  s.setEntityType(16);
  s.setPriority(-3);
  XmlElement record("goostart");
  s.writeXml(record);

  ElementGooStart r;
  r.readXml(record);
  EXPECT_EQ(r.getX(), -120.5);
  EXPECT_EQ(r.getY(), 64.25);
  EXPECT_EQ(r.getArea(), 2500);
  // The width came from the clay blob, the creature before "entitytype".
  EXPECT_DOUBLE_EQ(r.getWidth(), definition("clay_goo")->calcWidthFromArea(2500));
  EXPECT_FALSE(r.isSinglePlayer());
  EXPECT_TRUE(r.isMultiplayer1());
  EXPECT_TRUE(r.isMultiplayer2());
  EXPECT_EQ(r.getEntityType(), 16);
  EXPECT_EQ(r.getPriority(), -3);

  // Missing flags, type and priority keep their values; position and area
  // fall back to 0 and 10.
  XmlElement empty("goostart");
  r.readXml(empty);
  EXPECT_EQ(r.getX(), 0);
  EXPECT_EQ(r.getArea(), 10);
  EXPECT_TRUE(r.isMultiplayer2());
  EXPECT_EQ(r.getEntityType(), 16);
  EXPECT_EQ(r.getPriority(), -3);

  XmlElement invalid;
  r.setPosition(Point2D(5, 5));
  r.readXml(invalid);
  EXPECT_EQ(r.getX(), 5);

  XmlElement entity("entity");
  s.writeAsEntityXml(entity);
  double area = 0;
  int shadow = 0;
  EXPECT_EQ(entity.getDouble("area", area), 0);
  EXPECT_EQ(area, 2500);
  EXPECT_EQ(entity.getInt("shadowx", shadow), 0);
  EXPECT_EQ(shadow, 3);
  EXPECT_EQ(entity.getInt("shadowy", shadow), 0);
  EXPECT_EQ(shadow, 3);

  boost::shared_ptr<Element> copy = s.clone();
  const ElementGooStart &c = static_cast<const ElementGooStart &>(*copy);
  EXPECT_EQ(c.getArea(), 2500);
  EXPECT_EQ(c.getWidth(), s.getWidth());
  EXPECT_EQ(c.getEntityType(), 16);
  EXPECT_TRUE(c.isMultiplayer2());
  EXPECT_EQ(c.getPriority(), -3);
}

} // namespace
