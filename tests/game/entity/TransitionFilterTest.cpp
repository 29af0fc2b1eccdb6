/*
 * Tests which old entities a TransitionFilter takes at a change of sub-level and what it builds
 * from them in the next one. The fixture writes a chain of five sub-levels to disk, loads it and
 * puts old entities into one of them. A test offers these to a filter, moves the multi-level on,
 * calls apply and reads the replacements from the new current sub-level. That order matters,
 * because apply works on whatever sub-level is current at that moment. Definitions live in a
 * singleton that outlasts a reloaded chain and goes at teardown.
 */
#include "entity/TransitionFilter.h"

#include "game/world/LevelTestSupport.h"
#include "entity/ScriptableEntities.h"
#include "data/RandomNumbers.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Five nested sub-levels of two layers each. The scale ratios between
// neighbours all differ (0.5, 0.25, 0.4, 0.2), so a conversion through the
// wrong pair of sub-levels shows.
const double kScale[] = {1.0, 2.0, 8.0, 20.0, 100.0};
// Entry i is the place of sub-level i inside sub-level i + 1. The offsets differ, so a lookup
// under the wrong index shows as a shifted position. The last sub-level has no next one, and
// intoNext does not use its entry.
const Point2D kPlace[] = {Point2D(100, 200), Point2D(-40, 30), Point2D(15, -25), Point2D(7, 9),
                          Point2D(0, 0)};
const int kLayer = 1;

class TransitionFilterTest : public LevelFolderTest {
protected:
  void SetUp() override {
    LevelFolderTest::SetUp();
    g_stepTime = 0.016;
    std::string multi = "<multilevel>";
    for (int i = 0; i < 5; ++i) {
      const std::string name = "sub" + std::to_string(i);
      writeLevelFile(name + ".xml", "<level><elementengine><layer/><layer/></elementengine></level>");
      std::ostringstream level;
      level << "<level name=\"" << name << "\" mantissa=\"" << kScale[i] << "\" posx=\""
            << kPlace[i].x << "\" posy=\"" << kPlace[i].y << "\"/>";
      multi += level.str();
    }
    writeLevelFile("multilevels/chain.xml", multi + "</multilevel>");
    loadChain();
    ElementEntityDefs::getInstance();
  }
  void TearDown() override {
    // The entities go first, as they were given pointers to sub-levels of the multi-level.
    old.clear();
    multiLevel.reset();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    LevelFolderTest::TearDown();
  }

  // The chain afresh, at its first sub-level and without entities.
  void loadChain() {
    old.clear();
    multiLevel.reset(new MultiLevel(nullptr));
    multiLevel->load("chain");
    ASSERT_EQ(multiLevel->getNumLevels(), 5);
  }
  // A round entity of that name whose collision circle is its width.
  static boost::shared_ptr<ElementEntity> round(const std::string &name, double width) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(name, false);
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(width);
    e->setSizeFromWidth();
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    // The radius is a share of the width: 0.5 with a width of 40 gives a circle of radius 20.
    circle->setRadius(0.5);
    e->getCollisionShapes()->addShape(circle);
    return e;
  }
  // Every replacement definition, less the one named.
  void addPrototypes(const std::string &missing = "") {
    // The width of 30 is neither the 40 of the entities in play nor the 10 that rule 2 must reach,
    // so a width left as the definition has it shows.
    for (const char *name :
         {"proton_base", "neutron_base", "proton_opaque", "neutron_opaque", "hydrogen", "oxygen",
          "h2o_opaque", "balloon_balloon1_2", "cardboardbox_gravnoplay", "brick_gravnoplay",
          "biplane_biplaneshoot1_2"})
      if (name != missing)
        ElementEntityDefs::getInstance()->add(round(name, 30.0));
  }
  // An entity in play in that sub-level's layer, moving.
  boost::shared_ptr<ElementEntity> inPlay(int sub, const std::string &name, const Point2D &at,
                                          const Point2D &velocity, double width = 40.0) {
    boost::shared_ptr<ElementEntity> e = round(name, width);
    e->setPosition(at);
    e->setLevel(multiLevel->getLevel(sub));
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The velocity
    // is set after this step, once the body it acts on is there.
    EXPECT_TRUE(multiLevel->getLevel(sub)->getElementEngine()->addElement(e, kLayer, false));
    EXPECT_NE(e->getBody(), nullptr);
    e->setLinearVelocity(velocity);
    old.push_back(e);
    return e;
  }
  // Moves the multi-level on from that sub-level to the next.
  void changeFrom(int sub) {
    // From sub-level 0, changeFrom(2) takes three steps and ends at index 3. The highest usable
    // sub is 3, as the chain ends at index 4.
    while (multiLevel->getCurrentLevelIndex() <= sub)
      multiLevel->startNextLevel();
    ASSERT_EQ(multiLevel->getCurrentLevelIndex(), sub + 1);
  }
  // Belongs after changeFrom: called earlier, it would hand the filter the sub-level of the old
  // entities.
  void apply(TransitionFilter &filter) {
    filter.apply(multiLevel.get(), multiLevel->getCurrentLevel(), kLayer);
  }
  // What the change built in the current sub-level, by priority.
  std::vector<boost::shared_ptr<ElementEntity>> built() const {
    std::vector<boost::shared_ptr<ElementEntity>> list;
    multiLevel->getCurrentLevel()->getElementEngine()->collectEntities(list);
    // Tests index this list by priority, which is the rank of the first quark for nucleons and the
    // place among the kept for the other rules.
    std::stable_sort(list.begin(), list.end(),
                     [](const boost::shared_ptr<ElementEntity> &a,
                        const boost::shared_ptr<ElementEntity> &b) {
                       return a->getPriority() < b->getPriority();
                     });
    return list;
  }
  // Where a point of sub-level sub lies in the next one.
  static Point2D intoNext(int sub, const Point2D &p) {
    // The offset is that of sub itself, not of the next one. For sub 0 the ratio is 1 / 2, so (30,
    // -60) goes to (30 * 0.5 + 100, -60 * 0.5 + 200) = (115, 170).
    const double r = kScale[sub] / kScale[sub + 1];
    return Point2D(p.x * r + kPlace[sub].x, p.y * r + kPlace[sub].y);
  }
  int logLinesWith(const std::string &text) const {
    std::istringstream in(debugLog());
    int n = 0;
    std::string line;
    while (std::getline(in, line))
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::unique_ptr<MultiLevel> multiLevel;
  // In order of creation, which the quark test uses as its offer order. Holding the entities here
  // lets tests read their bodies after the change.
  std::vector<boost::shared_ptr<ElementEntity>> old;
};

// The type is not the digit after the underscore: mars1_5 is 4, while mars1_4 names no rule. An
// unknown name gives 0, the same as "none", so a wrong letter case switches the rules off without
// an error.
TEST(TransitionFilterNamesTest, NamesCompareExactlyAndInLetterCase) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {
      {"none", 0},       {"mars1_1", 1},    {"mars1_2", 2},    {"mars1_3", 3},
      {"mars1_5", 4},    {"balloon1_1", 5}, {"penguin1_4", 6}, {"biplaneshoot1_1", 7},
      {"Mars1_1", 0},    {"MARS1_1", 0},    {"mars1_1 ", 0},   {"Penguin1_4", 0},
      {"mars1_4", 0},    {"", 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TransitionFilter::parseType(c.name), c.type) << '"' << c.name << '"';
}

// A new filter per case means that the kept list holds one entity or none. Types 0 and 8 lie on
// either side of the rules 1 to 7 and keep nothing.
TEST(TransitionFilterOfferTest, EachRuleKeepsOnlyTheDefinitionsItSelects) {
  struct Case {
    int type;
    const char *name;
    bool kept;
  } cases[] = {
      {0, "quark_base", false},
      {0, "none", false},
      {1, "quark_base", true},
      {1, "Quark_base", false},
      {1, "proton_base", false},
      {2, "proton_base", true},
      {2, "neutron_base", true},
      {2, "quark_base", false},
      {3, "hydrogen_nucleus", true},
      {3, "oxygen_nucleus", true},
      {3, "hydrogen", false},
      {4, "h2o", true},
      {4, "H2O", false},
      {5, "balloon_balloon1_1", true},
      {5, "balloon_balloon1_2", false},
      // Rule 6 takes the cardboard box alone, not its heavy neighbours.
      {6, "cardboardbox_grav", true},
      {6, "brick_grav", false},
      {6, "cinderblock_grav", false},
      {6, "bubbleteacup_grav", false},
      {6, "cardboardbox_gravnoplay", false},
      {7, "biplane_biplaneshoot1_1", true},
      {7, "balloon_balloon1_1", false},
      {8, "quark_base", false},
  };
  for (const Case &c : cases) {
    TransitionFilter filter(c.type);
    boost::shared_ptr<ElementEntity> entity = boost::make_shared<ElementEntity>();
    entity->setName(c.name, false);
    EXPECT_EQ(filter.offer(entity), c.kept) << c.type << " " << c.name;
    EXPECT_EQ(filter.getKept().size(), c.kept ? 1u : 0u) << c.type << " " << c.name;
  }
  // There is no fixture here to delete these singletons.
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

// Quarks are sorted by direction of motion before they are grouped, so the
// offer order is shuffled against it: a group is three quarks in a row of
// that order whose second and third lie within 120 of the first.
TEST_F(TransitionFilterTest, QuarksInThreesBecomeNucleons) {
  struct Quark {
    double x, y;
    int rank; // place in the order of motion
  };
  // The sums run over the three quarks of a group. In the first case ranks 0 to 2 lie at (0, 0),
  // (50, 0) and (0, 60), which gives 50 and 60. Ranks 3 and 4 are left over, as two make no group.
  struct Group {
    int first; // rank of the first quark; the priority
    double sumX, sumY;
  };
  // If the first of three has no close pair, the search moves on by one quark, not three: with
  // rank 0 far away, the group starts at rank 1. Distances count from the first quark alone: in
  // the second group of six, ranks 4 and 5 are about 141 apart, but both are 100 from rank 3.
  struct Case {
    const char *what;
    std::vector<Quark> quarks;
    std::vector<Group> groups;
  } cases[] = {
      {"five, only the first three close",
       {{300, 0, 3}, {0, 0, 0}, {310, 0, 4}, {0, 60, 2}, {50, 0, 1}},
       {{0, 50, 60}}},
      {"two", {{0, 0, 1}, {10, 0, 0}}, {}},
      {"five, the first far away",
       {{50, 0, 2}, {400, 400, 4}, {-500, 0, 0}, {0, 60, 3}, {0, 0, 1}},
       {{1, 50, 60}}},
      {"six in two groups",
       {{1000, 100, 5}, {0, 0, 0}, {1100, 0, 4}, {50, 0, 1}, {1000, 0, 3}, {0, 60, 2}},
       {{0, 50, 60}, {3, 3100, 100}}},
      {"exactly 120 apart is not close", {{0, 0, 0}, {120, 0, 1}, {0, 10, 2}}, {}},
  };
  addPrototypes();
  const double ratio = kScale[0] / kScale[1];
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    loadChain();
    std::vector<boost::shared_ptr<ElementEntity>> byRank(c.quarks.size());
    TransitionFilter filter(TransitionFilter::parseType("mars1_1"));
    for (const Quark &q : c.quarks) {
      // -30 degrees and up in steps of 15, measured with y up.
      const double angle = (-30.0 + 15.0 * q.rank) * M_PI / 180.0;
      // The sine is negated because y grows downwards in a level. Ranks 0 and 1 have negative
      // angles, so sorting by angles from 0 to 360 would put them last and break the expected
      // groups.
      byRank[q.rank] = inPlay(0, "quark_base", Point2D(q.x, q.y),
                              Point2D(90.0 * std::cos(angle), -90.0 * std::sin(angle)));
    }
    for (const boost::shared_ptr<ElementEntity> &quark : old)
      EXPECT_TRUE(filter.offer(quark));
    changeFrom(0);

    // One draw per group picks a neutron on true.
    seedRandomNumbers(1234);
    std::vector<std::string> names;
    for (size_t i = 0; i < c.groups.size(); ++i)
      names.push_back(randomBool() ? "neutron_base" : "proton_base");
    // The same seed again makes apply repeat the draws above. This holds as long as apply draws
    // once per group, in group order, and makes no other draw before or between them.
    seedRandomNumbers(1234);
    apply(filter);

    const std::vector<boost::shared_ptr<ElementEntity>> nucleons = built();
    ASSERT_EQ(nucleons.size(), c.groups.size());
    for (size_t i = 0; i < c.groups.size(); ++i) {
      const Group &g = c.groups[i];
      const ElementEntity &n = *nucleons[i];
      EXPECT_EQ(n.getDefinitionName(), names[i]);
      EXPECT_EQ(n.getPriority(), g.first);
      // The centre uses 0.333 and not a third: a sum of 50 gives 16.65, which lands at 108.325. An
      // exact third would be off by about 0.008, far beyond the tolerance.
      const Point2D at = intoNext(0, Point2D(g.sumX * 0.333, g.sumY * 0.333));
      EXPECT_NEAR(n.getX(), at.x, 1e-9);
      EXPECT_NEAR(n.getY(), at.y, 1e-9);
      EXPECT_DOUBLE_EQ(n.getArea(), 5500.0);
      EXPECT_DOUBLE_EQ(n.getDisplayArea(), 5500.0);
      EXPECT_EQ(n.getTransitionLevels(), 1);
      EXPECT_EQ(n.getSpecial(), 0);
      EXPECT_DOUBLE_EQ(n.getDisplayTarget(), 5500.0);
      // The first quark's motion, per width, scaled, twice over.
      const Point2D v = byRank[g.first]->getBodyVelocity();
      // The ratio of 0.5 and the factor of 2 cancel out here, which leaves v / width, with the
      // width of the nucleon and not of the quark.
      EXPECT_NEAR(n.getInitialVelocityX(), v.x / n.getWidth() * ratio * 2.0, 1e-9);
      EXPECT_NEAR(n.getInitialVelocityY(), v.y / n.getWidth() * ratio * 2.0, 1e-9);
      EXPECT_EQ(n.getLevel(), multiLevel->getCurrentLevel());
      EXPECT_EQ(multiLevel->getCurrentLevel()->getElementEngine()->findLayerOfElement(&n), kLayer);
    }
  }
}

// Every rule but the quarks'. The old entity has area 400 and width 40,
// moves and spins, is flipped and tinted. Rules 5 to 7 convert the area
// between fixed sub-levels (0 to 1, 3 to 4), whatever the change: here they
// run on other changes, so the previous pair would give another area.
TEST_F(TransitionFilterTest, EachRuleBuildsItsReplacement) {
  // Real areas are not negative, so this mark cannot be taken for one.
  const double fromWidth = -1.0;
  // Rule 2 converts the width by the change at hand: 40 * 0.25 = 10 from sub-level 1. Rules 5 and
  // 7 expect 400 * 0.5 * 0.5 = 100, where the 0.4 of their change would give 64. Rule 6 expects
  // 16, where 0.25 would give 25. Rules 3 and 4 expect constant areas.
  struct Case {
    int type;
    const char *oldName;
    const char *newName;
    int oldSub;
    double factor;
    double area;  // fromWidth: from the converted width
    double width; // checked when above 0
    int transitionLevels;
    bool angle, flip, growthReset, colour;
  } cases[] = {
      {2, "proton_base", "proton_opaque", 1, 2.0, fromWidth, 10.0, 0, false, false, true, false},
      {2, "neutron_base", "neutron_opaque", 1, 2.0, fromWidth, 10.0, 0, false, false, true, false},
      {3, "hydrogen_nucleus", "hydrogen", 2, 5.0, 1944.154, 0, 1, false, false, true, false},
      {3, "oxygen_nucleus", "oxygen", 2, 5.0, 5665.75, 0, 1, false, false, true, false},
      {4, "h2o", "h2o_opaque", 3, 2.0, 3000.0, 0, 1, true, false, true, false},
      {5, "balloon_balloon1_1", "balloon_balloon1_2", 2, 2.0, 400 * 0.5 * 0.5, 0, 0, true, false,
       false, true},
      {6, "cardboardbox_grav", "cardboardbox_gravnoplay", 1, 2.0, 400 * 0.2 * 0.2, 0, 0, true,
       false, false, true},
      {7, "biplane_biplaneshoot1_1", "biplane_biplaneshoot1_2", 2, 2.0, 400 * 0.5 * 0.5, 0, 0,
       true, true, false, true},
  };
  const Colour tint(0.2f, 0.4f, 0.6f, 1.0f);
  addPrototypes();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.newName);
    loadChain();
    const boost::shared_ptr<ElementEntity> prototype =
        ElementEntityDefs::getInstance()->find(c.newName);
    ASSERT_TRUE(prototype);
    // Set on the definition before apply, so the lookup below proves that the replacement took the
    // name over and is registered under it. The names differ per case because ScriptableEntities
    // lives on until teardown.
    prototype->setInstanceName(std::string("script_") + c.newName);

    boost::shared_ptr<ElementEntity> e =
        inPlay(c.oldSub, c.oldName, Point2D(30, -60), Point2D(120, -80), 40.0);
    e->setArea(400.0);
    e->setAngle(37.0);
    e->getBody()->SetAngularVelocity(1.5f);
    e->setFlipY(true);
    e->setColour(tint);
    // This 3 and the 7 below differ from the expected results, so values copied from the old
    // entity would be noticed.
    e->setTransitionLevels(3);
    e->setSpecial(7);
    TransitionFilter filter(c.type);
    ASSERT_TRUE(filter.offer(e));
    changeFrom(c.oldSub);
    apply(filter);

    const std::vector<boost::shared_ptr<ElementEntity>> list = built();
    ASSERT_EQ(list.size(), 1u);
    const ElementEntity &n = *list[0];
    EXPECT_EQ(n.getDefinitionName(), c.newName);
    EXPECT_EQ(ScriptableEntities::getInstance()->findEntity(std::string("script_") + c.newName),
              list[0]);
    EXPECT_EQ(n.getLevel(), multiLevel->getCurrentLevel());
    EXPECT_EQ(multiLevel->getCurrentLevel()->getElementEngine()->findLayerOfElement(&n), kLayer);
    EXPECT_EQ(n.getPriority(), 0);
    EXPECT_EQ(n.getTransitionLevels(), c.transitionLevels);
    EXPECT_EQ(n.getSpecial(), 0);
    const Point2D at = intoNext(c.oldSub, Point2D(30, -60));
    EXPECT_NEAR(n.getX(), at.x, 1e-9);
    EXPECT_NEAR(n.getY(), at.y, 1e-9);

    if (c.width > 0.0) {
      EXPECT_NEAR(n.getWidth(), c.width, 1e-9);
    }
    const double area = c.area == fromWidth ? prototype->calcAreaFromWidth(c.width) : c.area;
    EXPECT_NEAR(n.getArea(), area, 1e-9);
    EXPECT_NEAR(n.getDisplayArea(), area, 1e-9);

    // Velocity goes by the actual change, even for the rules whose area goes by a fixed pair. For
    // hydrogen that makes 0.4 * 5 = 2 times the old velocity per new width.
    const double ratio = kScale[c.oldSub] / kScale[c.oldSub + 1];
    const Point2D v = e->getBodyVelocity();
    EXPECT_NEAR(n.getInitialVelocityX(), v.x / n.getWidth() * ratio * c.factor, 1e-9);
    EXPECT_NEAR(n.getInitialVelocityY(), v.y / n.getWidth() * ratio * c.factor, 1e-9);

    EXPECT_DOUBLE_EQ(n.getAngle(), c.angle ? 37.0 : prototype->getAngle());
    EXPECT_DOUBLE_EQ(n.getInitialAngularVelocity(), c.angle ? e->getBodyAngleDegrees() : 0.0);
    if (c.angle) {
      EXPECT_NEAR(n.getBody()->GetAngularVelocity(), 1.5, 1e-6);
    }
    EXPECT_EQ(n.getFlipY(), c.flip);
    // With growthReset the display target is the new area itself; otherwise the definition's own
    // target stays.
    EXPECT_DOUBLE_EQ(n.getDisplayTarget(),
                     c.growthReset ? n.getArea() : prototype->getDisplayTarget());
    const Colour got = n.getColour();
    const Colour want = c.colour ? tint : prototype->getColour();
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);

    // The old entity stays as it was in the old sub-level.
    EXPECT_EQ(e->getTransitionLevels(), 3);
    EXPECT_EQ(multiLevel->getLevel(c.oldSub)->getElementEngine()->findLayerOfElement(e.get()),
              kLayer);
  }
}

// A brick is refused even though its no-play stage exists, so the play
// screen copies it; the boxes keep their order among the kept.
TEST_F(TransitionFilterTest, TheBoxRuleTurnsCardboardBoxesOnly) {
  addPrototypes();
  TransitionFilter filter(TransitionFilter::parseType("penguin1_4"));
  const char *offered[] = {"cardboardbox_grav", "brick_grav", "cinderblock_grav",
                           "cardboardbox_grav", "bubbleteacup_grav"};
  std::vector<bool> kept;
  double x = 0.0;
  // The position moves on for refused entities too, so the second cardboard box stands at 300.
  for (const char *name : offered) {
    kept.push_back(filter.offer(inPlay(3, name, Point2D(x, 0), Point2D(0, 0))));
    x += 100.0;
  }
  EXPECT_EQ(kept, (std::vector<bool>{true, false, false, true, false}));
  changeFrom(3);
  apply(filter);

  const std::vector<boost::shared_ptr<ElementEntity>> list = built();
  ASSERT_EQ(list.size(), 2u);
  // Priorities count the kept entities and not the offered ones, so the second box has 1 and not
  // 3. Its x goes from 300 to 300 * 0.2 + 7 = 67.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(list[k]->getDefinitionName(), "cardboardbox_gravnoplay");
    EXPECT_EQ(list[k]->getPriority(), k);
    EXPECT_NEAR(list[k]->getX(), intoNext(3, Point2D(k == 0 ? 0.0 : 300.0, 0)).x, 1e-9);
  }
}

// A replacement whose definition is missing is left out with one log line;
// the others of the same change are still built.
TEST_F(TransitionFilterTest, AMissingDefinitionIsSkippedWithALogLine) {
  addPrototypes("hydrogen");
  TransitionFilter filter(TransitionFilter::parseType("mars1_3"));
  EXPECT_TRUE(filter.offer(inPlay(2, "hydrogen_nucleus", Point2D(0, 0), Point2D(10, 0))));
  EXPECT_TRUE(filter.offer(inPlay(2, "oxygen_nucleus", Point2D(200, 0), Point2D(10, 0))));
  changeFrom(2);
  apply(filter);

  const std::vector<boost::shared_ptr<ElementEntity>> list = built();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->getDefinitionName(), "oxygen");
  // The oxygen keeps its place among the kept, although nothing was built for place 0.
  EXPECT_EQ(list[0]->getPriority(), 1);
  // The quotes are part of the searched text: without them a line about hydrogen_nucleus would
  // count too.
  EXPECT_EQ(logLinesWith("\"hydrogen\""), 1);
}

TEST_F(TransitionFilterTest, NoRuleKeepsAndBuildsNothing) {
  addPrototypes();
  // The capital letter makes this type 0. The three quarks are close together and move the same
  // way, so rule 1 would join them; the empty result is due to the type.
  TransitionFilter filter(TransitionFilter::parseType("Mars1_1"));
  EXPECT_FALSE(filter.offer(inPlay(0, "quark_base", Point2D(0, 0), Point2D(10, 0))));
  EXPECT_FALSE(filter.offer(inPlay(0, "quark_base", Point2D(10, 0), Point2D(10, 0))));
  EXPECT_FALSE(filter.offer(inPlay(0, "quark_base", Point2D(0, 10), Point2D(10, 0))));
  changeFrom(0);
  apply(filter);
  EXPECT_TRUE(built().empty());
  // An empty filter needs neither a multi-level nor a level.
  TransitionFilter(TransitionFilter::MARS1_3).apply(nullptr, nullptr, 0);
}

} // namespace
