/*
 * Checks the snow area's type through its names, XML and binary records and clones, and then its
 * physics body. The type survives as a name in XML, and a record without one leaves the current
 * type alone. The body test uses two Box2D worlds to show that createBody needs the snow world,
 * and that destroying the element removes its body and its BodyOwner record.
 */
#include "game/world/ShapeTestSupport.h"

#include <box2d/box2d.h>

#include "data/XmlElement.h"
#include "world/BodyOwner.h"
#include "world/ElementSnow.h"
#include "world/shapes/ShapeDefs.h"

namespace {

TEST(ElementSnowTest, NewSnow) {
  ElementSnow s;
  EXPECT_EQ(s.getWidth(), 50);
  EXPECT_EQ(s.getHeight(), 50);
  EXPECT_EQ(s.getSnowType(), ElementSnow::COVERED);
  EXPECT_EQ(s.getDebugName(), "Snow");
  EXPECT_EQ(s.getElementType(), 5);
  EXPECT_EQ(s.getUpdateClass(), 0);
  EXPECT_EQ(s.getBody(), nullptr);
}

// Names compare exactly: anything but "uncovered" is covered.
TEST(ElementSnowTest, SnowTypeNames) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {{"covered", 0}, {"uncovered", 1}, {"Uncovered", 0}, {"UNCOVERED", 0}, {"ice", 0}};
  for (const Case &c : cases) {
    XmlElement record("snow");
    record.setString("snowtype", c.name);
    ElementSnow s;
    // Starting from uncovered makes the expected 0 meaningful: the reader has to set covered for
    // unknown names, not merely leave the type as it was.
    s.setSnowType(1);
    s.readXml(record);
    EXPECT_EQ(s.getSnowType(), c.type) << c.name;
  }
  // With no attributes the type stays 1, but the size falls back to 10, not to the 50 of a new
  // element.
  XmlElement record("snow");
  ElementSnow s;
  s.setSnowType(1);
  s.readXml(record);
  EXPECT_EQ(s.getSnowType(), 1);
  EXPECT_EQ(s.getWidth(), 10);
  EXPECT_EQ(s.getHeight(), 10);
  EXPECT_EQ(ElementSnow::snowTypeToName(0), "covered");
  EXPECT_EQ(ElementSnow::snowTypeToName(1), "uncovered");
  // A number outside the two types yields an empty name.
  EXPECT_EQ(ElementSnow::snowTypeToName(2), "");
}

class ElementSnowFileTest : public ShapeFileTest {};

TEST_F(ElementSnowFileTest, RecordsKeepTheSnowType) {
  ElementSnow s;
  s.setPosition(Point2D(-4, 8));
  s.setWidth(64);
  s.setHeight(32);
  s.setSnowType(ElementSnow::UNCOVERED);
  s.setPriority(2);
  s.getShapes()->addShape(makeCircle(0, 0, 0.25));

  XmlElement record("snow");
  s.writeXml(record);
  std::string name;
  record.getString("snowtype", name);
  EXPECT_EQ(name, "uncovered");
  ElementSnow fromXml;
  fromXml.readXml(record);
  EXPECT_EQ(fromXml.getSnowType(), ElementSnow::UNCOVERED);
  EXPECT_EQ(fromXml.getShapes()->getShapes().size(), 1u);

  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("snow.bin")));
  s.writeBinary(out);
  ASSERT_TRUE(out.close());
  ElementSnow fromBinary;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("snow.bin")));
  fromBinary.readBinary(in, 0);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(fromBinary.getSnowType(), ElementSnow::UNCOVERED);
  EXPECT_EQ(fromBinary.getWidth(), 64);
  EXPECT_EQ(fromBinary.getPriority(), 2);
  EXPECT_EQ(fromBinary.getShapes()->getShapes().size(), 1u);

  boost::shared_ptr<Element> copy = s.clone();
  EXPECT_EQ(static_cast<ElementSnow &>(*copy).getSnowType(), ElementSnow::UNCOVERED);
  EXPECT_EQ(static_cast<ElementSnow &>(*copy).getShapes()->getShapes().size(), 1u);
}

TEST(ElementSnowBodyTest, LivesOnlyInTheSnowWorld) {
  // The count is compared with this starting value, so records that already exist do not matter.
  int records = BodyOwner::getLiveCount();
  boost::shared_ptr<b2World> mainWorld(new b2World(b2Vec2(0, 0)));
  boost::shared_ptr<b2World> snowWorld(new b2World(b2Vec2(0, 0)));
  {
    boost::shared_ptr<ElementSnow> s(new ElementSnow());
    s->setPosition(Point2D(100, 100));
    s->setWidth(100);
    s->getShapes()->addShape(makeCircle(0, 0, 0.5));
    s->setWorld(mainWorld, s);
    s->createBody();
    // Having just the main world is not enough: createBody leaves the body null.
    EXPECT_EQ(s->getBody(), nullptr);
    s->setSnowWorld(snowWorld, s);
    s->createBody();
    ASSERT_NE(s->getBody(), nullptr);
    EXPECT_EQ(mainWorld->GetBodyCount(), 0);
    EXPECT_EQ(snowWorld->GetBodyCount(), 1);
    EXPECT_EQ(s->getBody()->GetType(), b2_staticBody);
    EXPECT_EQ(BodyOwner::lock(s->getBody()), s);
  }
  // The block's end released the last shared pointer. If the body's record kept the element alive,
  // the body would still be counted here.
  EXPECT_EQ(snowWorld->GetBodyCount(), 0);
  EXPECT_EQ(BodyOwner::getLiveCount(), records);
}

} // namespace
