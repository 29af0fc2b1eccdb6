#include <box2d/box2d.h>

#include "world/BodyOwner.h"
#include "world/ElementContactFilter.h"
#include "world/ElementContactListener.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "WorldTestSupport.h"

namespace {

class ContactsTest : public EngineFixture {
protected:
  // Two bodies of radius 10 heading at each other along x.
  void headOn(const std::string &first, const std::string &second) {
    // Centres 30 apart less two radii of 10 leave a gap of 10, closed at a combined speed of 600.
    // The bodies do not exist until start(), so the codes can still be set first.
    a = place(first, -15, 0);
    b = place(second, 15, 0);
    a->setVelocity(300, 0);
    b->setVelocity(-300, 0);
  }
  // Needs a and b to be placed already. The codes are directional: each entity stores its own code
  // towards the other, separately for each list.
  void codes(int aTowardsB, int bTowardsA, int list = 0) {
    a->setCode(b.get(), list, aTowardsB);
    b->setCode(a.get(), list, bTowardsA);
  }
  void start() {
    add(a);
    add(b);
  }
  float velocityX(const boost::shared_ptr<StandInEntity> &e) const {
    return e->getBody()->GetLinearVelocity().x;
  }
  static bool touching(b2Body *body) {
    // Box2D lists a contact as soon as the bounding boxes overlap, so a listed edge alone does not
    // prove that the shapes meet.
    for (b2ContactEdge *edge = body->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching())
        return true;
    return false;
  }

  // Shared pointers, so that a test can reset one and see what happens to weak references to the
  // element.
  boost::shared_ptr<StandInEntity> a, b;
};

TEST_F(ContactsTest, CodesZeroAndZeroPassWithoutAnyCallback) {
  headOn("A", "B");
  codes(0, 0, 0);
  codes(0, 0, 1);
  start();
  const float before = velocityX(a);
  step(5);
  // No contact at all, not merely an untouching one: the pair is refused before Box2D creates a
  // contact. The ten log entries are 5 steps times 2 entities.
  EXPECT_EQ(a->getBody()->GetContactList(), nullptr);
  EXPECT_EQ(countLog("update:A"), 5);
  EXPECT_EQ(log.size(), 10u) << "nothing but updates";
  EXPECT_FLOAT_EQ(velocityX(a), before);
}

TEST_F(ContactsTest, CodesThreeAndZeroEatWithoutAPush) {
  headOn("A", "B");
  codes(3, 0);
  start();
  const float before = velocityX(b);
  step(3);
  EXPECT_GE(countLog("eat:A:B"), 1);
  EXPECT_EQ(countLog("eat:B:A"), 0);
  // B keeps its speed although it was touched, so the eating contact gives no physical response.
  EXPECT_FLOAT_EQ(velocityX(b), before);
}

TEST_F(ContactsTest, CodesThreeAndThreePassThroughAndNobodyEats) {
  headOn("A", "B");
  codes(3, 3);
  start();
  const float before = velocityX(a);
  step(3);
  // Proves that the bodies really met; otherwise the missing eat events and the unchanged speed
  // would show nothing.
  EXPECT_TRUE(touching(a->getBody()));
  EXPECT_EQ(countLog("eat:A:B") + countLog("eat:B:A"), 0);
  EXPECT_FLOAT_EQ(velocityX(a), before);
}

TEST_F(ContactsTest, CodesTwoAndTwoPushEveryStepWhileTheyTouch) {
  headOn("A", "B");
  codes(2, 2);
  start();
  const float before = velocityX(a);
  int touchingSteps = 0;
  for (int i = 0; i < 10; ++i) {
    // Counts are compared step by step, so a bump missed in one step cannot be hidden by a double
    // one in another.
    const int bumpsBefore = countLog("bump:A:B");
    step();
    const bool touches = touching(a->getBody());
    touchingSteps += touches ? 1 : 0;
    EXPECT_EQ(countLog("bump:A:B") - bumpsBefore, touches ? 1 : 0) << "step " << i;
    EXPECT_EQ(countLog("bump:B:A"), countLog("bump:A:B"));
  }
  EXPECT_GT(touchingSteps, 0);
  EXPECT_LT(velocityX(a), before) << "the push was answered physically";
}

TEST_F(ContactsTest, AMouthTouchUsesTheMouthSidesListOneAndTheOtherSidesListZero) {
  // The mouth (radius 30) reaches B; the bodies (radius 10) stay apart.
  a = place("A", 0, 0, 10, 30);
  // At distance 35 the mouth overlaps B by 5 (30 + 10 - 35), while the bodies are 15 apart (35 -
  // 10 - 10).
  b = place("B", 35, 0);
  a->setCode(b.get(), 0, 0);
  a->setCode(b.get(), 1, 3);
  b->setCode(a.get(), 0, 2);
  b->setCode(a.get(), 1, 3);
  // Table: (3, B's list 0 = 2) eats; (3, B's list 1 = 3) would not; A's
  // list 0 (0, 2) would not either.
  start();
  step(5);
  EXPECT_EQ(countLog("eat:A:B"), 1) << "a mouth touch counts once, when it begins";
  EXPECT_EQ(countLog("eat:B:A"), 0);
}

TEST_F(ContactsTest, AWallDestroysAnEntityMarkedForItAndStaysItself) {
  // The unit square is scaled by the wall's size, so the wall covers x from 50 to 150 and y from
  // -50 to 50. Both entities start inside it, and at 30 apart they do not touch each other; the
  // mark is what sets their fates apart.
  auto wall = boost::make_shared<ElementWall>();
  wall->setPosition(Point2D(100, 0));
  wall->setWidth(100);
  wall->setHeight(100);
  auto square = boost::make_shared<ShapeDefConPoly>();
  for (Point2D p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
    square->addPoint(p, true);
  wall->getShapes()->addShape(square);
  auto doomed = place("doomed", 60, 0);
  auto sturdy = place("sturdy", 60, 30);
  doomed->setDestroyedOnWallContact();
  add(wall);
  add(doomed);
  add(sturdy);
  step();
  EXPECT_EQ(countLog("destroyed:doomed"), 1);
  EXPECT_EQ(countLog("destroyed:sturdy"), 0);
  EXPECT_NE(wall->getBody(), nullptr);
}

TEST_F(ContactsTest, ARecordWhoseElementIsGoneIsSkipped) {
  ElementContactListener *listener = engine->getContactListener();
  headOn("A", "B");
  codes(3, 0);
  // A and B are not added to the engine, so the reset below drops B's last owner. The record must
  // therefore hold its elements weakly and cope with one that has expired.
  listener->recordContact(a, b, 0, 0);
  b.reset();
  listener->processContacts();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(listener->getRecords().empty());
}

TEST_F(ContactsTest, RecordContactComparesOnlyTheLastRecord) {
  ElementContactListener listener;
  auto x = place("x", 0, 0), y = place("y", 0, 0), z = place("z", 0, 0);
  listener.recordContact(x, y, 0, 0);
  listener.recordContact(x, y, 0, 0);
  EXPECT_EQ(listener.getRecords().size(), 1u);
  listener.recordContact(x, y, 1, 0);
  EXPECT_EQ(listener.getRecords().size(), 2u);
  listener.recordContact(x, z, 0, 0);
  // Equal to the second record, yet stored again because the x and z record now lies between them.
  // A null element, as in the next call, adds no record.
  listener.recordContact(x, y, 1, 0);
  EXPECT_EQ(listener.getRecords().size(), 4u);
  listener.recordContact(x, boost::shared_ptr<Element>(), 0, 0);
  EXPECT_EQ(listener.getRecords().size(), 4u);
}

TEST_F(ContactsTest, TheFilterAsksTheWallByItsTypeAndTheEntitysFlags) {
  // Passing walls overrules the wall's type in each row that sets it. A GOO_ONLY wall stops the
  // player even with goThroughEdge set, and a type outside the known ones, here 7, stops nobody.
  struct Case {
    int wallType;
    bool player, goThroughEdge, passesWalls, collides;
  } cases[] = {
      {ElementWall::EVERYTHING, false, true, false, true},
      {ElementWall::EVERYTHING, true, true, true, false},
      {ElementWall::GOO_ONLY, true, true, false, true},
      {ElementWall::GOO_ONLY, false, true, false, false},
      {ElementWall::GOO_ONLY, true, false, true, false},
      {ElementWall::EDGE, false, true, false, false},
      {ElementWall::EDGE, true, false, false, true},
      {ElementWall::EDGE, true, false, true, false},
      {7, true, false, false, false},
  };
  ElementContactFilter filter;
  for (const Case &c : cases) {
    auto wall = boost::make_shared<ElementWall>();
    wall->setWallType(c.wallType);
    // The shape has to be there before the wall is added, or its body would have no fixture to
    // hand to the filter.
    wall->getShapes()->addShape(boost::make_shared<ShapeDefCircle>());
    auto entity = place("e", 0, 0);
    entity->setPlayerFlag(c.player);
    entity->setGoThroughEdge(c.goThroughEdge);
    if (c.passesWalls)
      entity->setPassesWalls();
    add(wall);
    add(entity);
    b2Fixture *wallFixture = wall->getBody()->GetFixtureList();
    b2Fixture *entityFixture = entity->getBody()->GetFixtureList();
    // Both argument orders are tried because Box2D does not promise which fixture comes first.
    EXPECT_EQ(filter.ShouldCollide(entityFixture, wallFixture), c.collides) << c.wallType;
    EXPECT_EQ(filter.ShouldCollide(wallFixture, entityFixture), c.collides) << c.wallType;
  }
}

TEST_F(ContactsTest, TheFilterRefusesBodiesWithoutALivingElement) {
  ElementContactFilter filter;
  auto entity = place("e", 0, 0);
  add(entity);
  b2BodyDef def;
  b2Body *bare = engine->getWorld()->CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 1.0f;
  b2Fixture *bareFixture = bare->CreateFixture(&circle, 1.0f);
  b2Fixture *entityFixture = entity->getBody()->GetFixtureList();
  // A body with no element attached is refused, although its shape is valid.
  EXPECT_FALSE(filter.ShouldCollide(entityFixture, bareFixture));

  auto gone = place("gone", 0, 0);
  // Attaching does not keep the element alive: after the reset the same body is refused again.
  BodyOwner::attach(bare, gone);
  EXPECT_TRUE(filter.ShouldCollide(entityFixture, bareFixture));
  gone.reset();
  EXPECT_FALSE(filter.ShouldCollide(entityFixture, bareFixture));
  BodyOwner::destroyBody(*engine->getWorld(), bare);
}

TEST_F(ContactsTest, SnowTouchesNothingYetTheSnowWorldFindsIt) {
  auto snow = boost::make_shared<ElementSnow>();
  snow->setWidth(100);
  snow->setHeight(100);
  auto circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  snow->getShapes()->addShape(circle);
  auto walker = place("walker", 0, 0);
  walker->setVelocity(100, 0);
  add(snow);
  add(walker);
  step(5);
  EXPECT_EQ(walker->getBody()->GetContactList(), nullptr);
  // The walker's body is the one counted; the snow's body lives in the separate snow world.
  EXPECT_EQ(engine->getWorld()->GetBodyCount(), 1);

  struct Finder : b2QueryCallback {
    boost::shared_ptr<Element> found;
    bool ReportFixture(b2Fixture *fixture) override {
      found = BodyOwner::lock(fixture->GetBody());
      // Returning false ends the query at the first fixture reported.
      return false;
    }
  } finder;
  // A small box around the origin, where the snow lies because its position was not set.
  b2AABB box;
  box.lowerBound.Set(-0.1f, -0.1f);
  box.upperBound.Set(0.1f, 0.1f);
  engine->getSnowWorld()->QueryAABB(&finder, box);
  EXPECT_EQ(finder.found, snow);
}

} // namespace
