#include "WorldTestSupport.h"

#include <cmath>
#include <functional>
#include <set>

#include "entity/control/EntityController.h"
#include "maths/Geometry.h"
#include "world/EntitySearchIndex.h"
#include "entity/EntitySearches.h"
#include "world/QuadTreeNode.h"

// The searches walk a flat copy of the trees. These cases hold them to the
// answer of the trees themselves, walked node by node as they were before
// the copy: ties, entities deep and high in the trees, entities that stick
// out of their node, and trees that change between two searches of a frame.

namespace {

class AnyController : public EntityController {
public:
  int getType() const override { return TYPE_EVADE; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new AnyController(*this));
  }
  bool canAffect(const ElementEntity &other) const override { return !refused.count(&other); }
  std::set<const ElementEntity *> refused;
};

typedef boost::shared_ptr<StandInEntity> Entity;

struct Box {
  double left, top, right, bottom;
};

// The trees' own walk: a node its loose square keeps out of the box is
// passed over with its whole subtree.
template <typename Visit>
void walkNode(const QuadTreeNode *node, const Box &box, Visit &visit) {
  if (!node || !node->reaches(box.left, box.top, box.right, box.bottom))
    return;
  for (const boost::shared_ptr<Element> &element : node->getElements())
    if (element->getElementType() == Element::TYPE_ENTITY &&
        elementOverlaps(*element, box.left, box.top, box.right, box.bottom))
      visit(static_cast<ElementEntity &>(*element));
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    walkNode(node->getChild(quadrant), box, visit);
}

template <typename Visit>
void walkTrees(const ElementEngine &engine, const Box &box, Visit &visit) {
  for (int i = 0; i < engine.getNumLayers(); ++i) {
    walkNode(engine.getLayer(i)->getTree(Element::UPDATE_ALWAYS), box, visit);
    walkNode(engine.getLayer(i)->getTree(Element::UPDATE_IN_VIEW), box, visit);
  }
}

Box around(const Point2D &p, double half) {
  return Box{p.x - half, p.y - half, p.x + half, p.y + half};
}

// The nearest-entity search over the trees, box shrinking as it finds.
std::string treeNearest(const ElementEngine &engine, const EntityController &controller,
                        double distance) {
  const ElementEntity *centre = controller.getEntity();
  double best = distance;
  const ElementEntity *found = nullptr;
  Box box = around(centre->getPosition(), centre->getRadius() + distance);
  auto visit = [&](ElementEntity &c) {
    if (&c == centre)
      return;
    const double gap = centre->distanceTo(&c);
    if (!(gap < best) || c.isRemoved() || c.hasLeftPlay() || c.getEmitter())
      return;
    if (!controller.canAffect(c))
      return;
    found = &c;
    best = gap;
    box = around(centre->getPosition(), centre->getRadius() + best + 1.0);
  };
  walkTrees(engine, box, visit);
  return found ? found->getDefinitionName() : "none";
}

// Every entity the trees' walk meets in a fixed box, in order.
std::vector<std::string> treeOrder(const ElementEngine &engine, const Point2D &point,
                                   double radius) {
  std::vector<std::string> names;
  auto visit = [&](ElementEntity &c) {
    if (!c.isBeingEaten() && !c.isRemoved() && !c.hasLeftPlay() &&
        distanceBetween(point.x, point.y, c.getX(), c.getY()) - c.getRadius() < radius)
      names.push_back(c.getDefinitionName());
  };
  walkTrees(engine, around(point, radius), visit);
  return names;
}

std::string nameOf(const boost::shared_ptr<ElementEntity> &e) {
  return e ? e->getDefinitionName() : "none";
}

// Public: the rows' changes reach in.
class EntitySearchIndexTest : public EngineFixture {
public:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->addLayer();
    controller = AnyController();
    entities.clear();
  }

  Entity put(const std::string &name, double x, double y, double radius, int layer = 0,
             bool still = false) {
    Entity e = boost::make_shared<StandInEntity>(name, radius, &log);
    e->setPosition(Point2D(x, y));
    e->setStatic(still);
    add(e, layer);
    entities[name] = e;
    return e;
  }

  std::string nearest(const std::string &seeker, double distance) {
    controller.setEntity(entities.at(seeker).get());
    return nameOf(EntitySearches::findNearestEntity(*engine, &controller, distance, false));
  }

  // The search, the trees' answer and the collecting order agree for the
  // seeker; the search's answer is returned.
  std::string checked(const std::string &seeker, double distance) {
    const std::string found = nearest(seeker, distance);
    EXPECT_EQ(found, treeNearest(*engine, controller, distance)) << "seeker " << seeker;
    const Point2D at = entities.at(seeker)->getPosition();
    std::vector<ElementEntity *> near;
    EntitySearches::collectEntitiesNear(*engine, at, distance, 1e18, near);
    std::vector<std::string> names;
    for (const ElementEntity *e : near)
      names.push_back(e->getDefinitionName());
    EXPECT_EQ(names, treeOrder(*engine, at, distance)) << "seeker " << seeker;
    return found;
  }

  void frame() { step(); }

  std::map<std::string, Entity> entities;
  AnyController controller;
};

struct Placement {
  const char *name;
  double x, y, radius;
  int layer;
  bool still;
};

TEST_F(EntitySearchIndexTest, TheSearchMatchesTheTreesBeforeAndAfterAChangeInTheFrame) {
  // The seeker "s" (radius 10) searches 500 around; the first search is
  // made, the frame changes the level, and the second search follows.
  struct Case {
    const char *what;
    std::vector<Placement> placements;
    const char *before;
    std::function<void(EntitySearchIndexTest &)> change;
    const char *after;
  } cases[] = {
      {"a tie in one node goes to the first in the list; removing it leaves the other",
       {{"s", 128, 128, 10, 0, false}, {"a", 28, 128, 10, 0, false}, {"b", 228, 128, 10, 0, false}},
       "a", [](EntitySearchIndexTest &t) { t.entities["a"]->setRemoved(true); }, "b"},
      {"a tie across sibling nodes goes by the tree's order, not the insertion",
       {{"s", 1, 1, 10, 0, false}, {"b", 81, 1, 10, 0, false}, {"a", -79, 1, 10, 0, false}},
       "a", [](EntitySearchIndexTest &t) { t.entities["a"]->setLeftPlay(true); }, "b"},
      {"a tie across layers goes to the first layer",
       {{"s", 1, 1, 10, 0, false}, {"up", -79, 1, 10, 1, false}, {"down", 81, 1, 10, 0, false}},
       "down", [](EntitySearchIndexTest &t) { t.entities["down"]->setRemoved(true); }, "up"},
      {"a tie across trees goes to the always-updated one",
       {{"s", 1, 1, 10, 0, false}, {"still", -79, 1, 10, 0, true}, {"moving", 81, 1, 10, 0, false}},
       "moving", [](EntitySearchIndexTest &t) { t.entities["moving"]->setLeftPlay(true); },
       "still"},
      {"a big entity high in the tree ties a small one deep down and is met first",
       {{"s", 1, 1, 10, 0, false}, {"small", 1, 121, 10, 0, false}, {"big", 411, 1, 300, 0, false}},
       "big", [](EntitySearchIndexTest &t) { t.entities["big"]->setRemoved(true); }, "small"},
      {"moving the tie's winner out of its node and back puts it last in the list",
       {{"s", 128, 128, 10, 0, false}, {"a", 28, 128, 10, 0, false}, {"b", 228, 128, 10, 0, false}},
       "a",
       [](EntitySearchIndexTest &t) {
         t.entities["a"]->setPosition(Point2D(-1000, 128));
         t.entities["a"]->setPosition(Point2D(28, 128));
       },
       "b"},
      {"moving within a node is read at once",
       {{"s", 128, 128, 10, 0, false}, {"a", 28, 128, 10, 0, false}, {"b", 228, 128, 10, 0, false}},
       "a", [](EntitySearchIndexTest &t) { t.entities["b"]->setPosition(Point2D(200, 128)); },
       "b"},
      {"a spawn added mid-frame is found",
       {{"s", 1, 1, 10, 0, false}, {"far", 300, 1, 10, 0, false}},
       "far", [](EntitySearchIndexTest &t) { t.put("spawn", 1, 100, 10); }, "spawn"},
      {"an entity grown past its node's loose square is kept out with its node",
       {{"s", -600, 384, 10, 0, false}, {"grown", 384, 384, 5, 0, false}},
       "none",
       [](EntitySearchIndexTest &t) {
         // Not moved, so not put back into the tree: its box reaches the
         // search box, its node's loose square does not.
         t.entities["grown"]->setWidth(1000);
         t.entities["grown"]->recalcSize();
       },
       "none"},
      {"an entity swept out of the tree is gone",
       {{"s", 1, 1, 10, 0, false}, {"a", 60, 1, 10, 0, false}, {"b", 1, 90, 10, 1, true}},
       "a",
       [](EntitySearchIndexTest &t) {
         t.entities["a"]->setRemoved(true);
         // The first update sweeps.
         t.frame();
       },
       "b"},
      {"a refused nearest leaves the next",
       {{"s", 1, 1, 10, 0, false}, {"a", 60, 1, 10, 0, false}, {"b", 1, 90, 10, 0, false}},
       "a",
       [](EntitySearchIndexTest &t) { t.controller.refused.insert(t.entities["a"].get()); }, "b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    for (const Placement &p : c.placements)
      put(p.name, p.x, p.y, p.radius, p.layer, p.still);
    EXPECT_EQ(checked("s", 500), c.before);
    c.change(*this);
    EXPECT_EQ(checked("s", 500), c.after);
  }
}

TEST_F(EntitySearchIndexTest, EverySeekerOfAFrameSharesOneLayout) {
  // A crowd over both layers and trees, some of it in nodes high up, with
  // ties: every member in turn searches as the creatures of a frame do.
  std::vector<std::string> names;
  for (int i = 0; i < 24; ++i) {
    const std::string name = "e" + std::to_string(i);
    const double x = -700.0 + 60.0 * (i % 8) + (i % 3 == 0 ? 0.0 : 0.5);
    const double y = -300.0 + 250.0 * (i / 8);
    put(name, x, y, i % 5 == 0 ? 150.0 : 10.0, i % 2, i % 7 == 0);
    names.push_back(name);
  }
  nearest("e0", 400);
  const int builds = engine->getSearchIndex().getBuildCount();
  for (const std::string &name : names)
    for (double distance : {30.0, 61.0, 400.0, 5000.0})
      checked(name, distance);
  EXPECT_EQ(engine->getSearchIndex().getBuildCount(), builds);

  // Eaten and removed in the middle of the frame: the later seekers pass
  // over them without a new layout.
  entities["e9"]->setLeftPlay(true);
  entities["e10"]->setRemoved(true);
  for (const std::string &name : names)
    checked(name, 400);
  EXPECT_EQ(engine->getSearchIndex().getBuildCount(), builds);
  // A move into another node makes a new one.
  entities["e3"]->setPosition(Point2D(2000, 2000));
  checked("e4", 5000);
  EXPECT_EQ(engine->getSearchIndex().getBuildCount(), builds + 1);
}

TEST_F(EntitySearchIndexTest, TheUpdateListFollowsTheTreesFromFrameToFrame) {
  // The always-updated part of the list is kept between frames while the
  // trees stay as they were; each row changes them between two frames.
  struct Case {
    const char *what;
    std::function<void(EntitySearchIndexTest &)> change;
    int movingUpdates, spawnUpdates;
  } cases[] = {
      {"nothing changes", [](EntitySearchIndexTest &) {}, 2, 0},
      {"a spawn joins the mover's node",
       [](EntitySearchIndexTest &t) { t.put("spawn", 150, 150, 10); }, 2, 1},
      {"the mover is removed",
       [](EntitySearchIndexTest &t) { t.entities["moving"]->setRemoved(true); }, 1, 0},
      {"the mover crosses into another node",
       [](EntitySearchIndexTest &t) { t.entities["moving"]->setPosition(Point2D(-3000, 0)); },
       2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put("moving", 100, 100, 10);
    put("other", -2000, 100, 10, 1);
    step();
    c.change(*this);
    step();
    EXPECT_EQ(entities["moving"]->getUpdates(), c.movingUpdates);
    EXPECT_EQ(entities["other"]->getUpdates(), 2);
    if (entities.count("spawn")) {
      EXPECT_EQ(entities["spawn"]->getUpdates(), c.spawnUpdates);
    }
  }
}

} // namespace
