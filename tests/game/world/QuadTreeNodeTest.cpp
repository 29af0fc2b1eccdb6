/*
 * Checks where QuadTreeNode files elements, how it walks and searches them, and how ElementEngine
 * prunes emptied branches. Insertion starts at the root, makes nodes on the way down and records
 * the final node in the element, where the tests read it back. Children are numbered 0 for low x
 * and low y, 1 for high x, 2 for high y and 3 for both high. Taking an element out and pruning are
 * separate steps, except in setPosition, which does both when an element leaves its node.
 */
#include <gtest/gtest.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

namespace {

// An entity whose extent is its diameter; counts its destroyBody calls.
class Probe : public ElementEntity {
public:
  // A natural width and diameter of 1 make the scale equal to the width, so a width of 50 gives a
  // diameter of 50 once recalcSize has run.
  Probe(double x, double y, double extent) {
    setNatWidth(1);
    setNatDiameter(1.0);
    setWidth(extent);
    recalcSize();
    setPosition(Point2D(x, y));
  }
  // Replaces the real body release, so no physics world is needed and a sweep can be counted.
  void destroyBody() override { ++destroyed; }
  int destroyed = 0;
};

boost::shared_ptr<Probe> probe(double x, double y, double extent) {
  return boost::make_shared<Probe>(x, y, extent);
}

struct Root {
  // Spans -32768 to 32768 on both axes, with its centre at 0. Eight halvings lead from 65536 to
  // 256, with whole-number corners throughout.
  QuadTreeNode node{nullptr, 65536, -32768, -32768};
};

// Both comparisons are strict. Extent 300 leaves 1024 (over 600) and stays in 512. Extent 200
// leaves 512 (over 400) and stays in 256.
TEST(QuadTreeNodeTest, InsertionDescendsWhileTheNodeIsTwiceTheExtentAndWiderThan400) {
  // A centre outside the root is still filed by comparing it with each node's centre: 40000 takes
  // the high half each time and ends at corner 32768 - 256 = 32512.
  struct Case {
    const char *what;
    double x, y, extent;
    int size, cornerX, cornerY;
  } cases[] = {
      {"300 stops at 512, not greater than 600", 0, 0, 300, 512, 0, 0},
      {"200 goes on to 256, which is not over 400", 0, 0, 200, 256, 0, 0},
      {"tiny still stops at 256", 10, 10, 1, 256, 0, 0},
      {"just below the root centre goes low", -1, -1, 10, 256, -256, -256},
      {"on a centre line goes high", 512, 0, 100, 256, 512, 0},
      {"on both centre lines of 1024 goes high", 512, 512, 300, 512, 512, 512},
      {"larger than half the root stays at the root", 0, 0, 40000, 65536, -32768, -32768},
      {"centre outside the root follows its quadrant", 40000, 40000, 10, 256, 32512, 32512},
      {"centre outside to the left", -40000, 100, 10, 256, -32768, 0},
  };
  for (const Case &c : cases) {
    Root root;
    boost::shared_ptr<Probe> element = probe(c.x, c.y, c.extent);
    root.node.insert(element);
    QuadTreeNode *node = element->getQuadTreeNode();
    ASSERT_NE(node, nullptr) << c.what;
    EXPECT_EQ(node->getSize(), c.size) << c.what;
    EXPECT_EQ(node->getX(), c.cornerX) << c.what;
    EXPECT_EQ(node->getY(), c.cornerY) << c.what;
  }
}

TEST(QuadTreeNodeTest, FitsAndFindTreatTheEdgesDifferently) {
  Root root;
  boost::shared_ptr<Probe> element = probe(10, 10, 50);
  root.node.insert(element);
  QuadTreeNode *node = element->getQuadTreeNode();
  ASSERT_EQ(node->getSize(), 256);

  EXPECT_TRUE(node->fits(*element));
  Probe loose(256, 0, 50);
  EXPECT_FALSE(node->fits(loose)); // the right edge is outside for fits
  Probe big(10, 10, 256);
  EXPECT_FALSE(node->fits(big)); // extent must be smaller than the size

  // find counts the right and bottom edges as inside. A node of 256 never
  // splits, so it keeps whatever it is given.
  QuadTreeNode leaf(nullptr, 256, 0, 0);
  boost::shared_ptr<Probe> onEdge = probe(256, 256, 10);
  boost::shared_ptr<Probe> beyond = probe(256.5, 0, 10);
  leaf.insert(onEdge);
  leaf.insert(beyond);
  QuadTreeNode *found = nullptr;
  EXPECT_TRUE(leaf.find(onEdge.get(), found));
  EXPECT_EQ(found, &leaf);
  // The element is in the leaf's own list, but its centre at 256.5 lies past the edge at 256, so
  // find misses it by position.
  EXPECT_FALSE(leaf.find(beyond.get(), found));
  // The opposite case: inside the bounds, but never inserted.
  Probe stranger(10, 10, 10);
  EXPECT_FALSE(leaf.find(&stranger, found));

  // Deeper: the children are searched too.
  boost::shared_ptr<Probe> deep = probe(100, 100, 50);
  root.node.insert(deep);
  EXPECT_TRUE(root.node.find(deep.get(), found));
  EXPECT_EQ(found, deep->getQuadTreeNode());
}

TEST(QuadTreeNodeTest, WalksVisitOwnElementsThenChildrenZeroToThree) {
  Root root;
  // At extent 40000, a and f stay in the root, since twice that exceeds 65536. The other four go
  // to one quadrant each.
  boost::shared_ptr<Probe> a = probe(0, 0, 40000), f = probe(5, 5, 40000);
  boost::shared_ptr<Probe> b = probe(-100, -100, 10), c = probe(100, -100, 10);
  boost::shared_ptr<Probe> d = probe(-100, 100, 10), e = probe(100, 100, 10);
  // Inserted out of walk order, so the result shows that quadrant order comes from the tree, while
  // a before f comes from insertion.
  for (auto element : {e, d, c, b, a, f})
    root.node.insert(element);
  std::vector<Element *> all;
  root.node.collectAll(all);
  std::vector<Element *> expected = {a.get(), f.get(), b.get(), c.get(), d.get(), e.get()};
  EXPECT_EQ(all, expected);

  std::vector<boost::shared_ptr<ElementEntity>> entities;
  root.node.collectEntities(entities);
  ASSERT_EQ(entities.size(), 6u);
  EXPECT_EQ(entities[2], b);

  // A rectangle around c alone; d's box only touches its edge.
  std::vector<Element *> inRect;
  // The arguments are left, top, right and bottom. The box of e starts at y 95, exactly where the
  // rectangle ends, and equal edges do not count as overlap. The big a and f cover the whole area.
  root.node.collectInRect(90, -110, 110, 95, inRect);
  std::vector<Element *> expectedInRect = {a.get(), f.get(), c.get()};
  EXPECT_EQ(inRect, expectedInRect);
  std::vector<Element *> touching;
  root.node.collectInRect(105, -100, 200, -50, touching); // c's right edge is 105
  EXPECT_EQ(touching, (std::vector<Element *>{a.get(), f.get()}));
}

TEST(QuadTreeNodeTest, MoveAcrossAnEdgePrunesTheEmptiedBranchAndTheRootStays) {
  Root root;
  boost::shared_ptr<Probe> mover = probe(10, 10, 50);
  boost::shared_ptr<Probe> stayer = probe(600, 10, 50);
  root.node.insert(mover);
  root.node.insert(stayer);
  QuadTreeNode *start = mover->getQuadTreeNode();
  QuadTreeNode *node512 = start->getParent();
  ASSERT_EQ(node512->getSize(), 512);
  QuadTreeNode *node1024 = node512->getParent();
  ASSERT_EQ(node1024->getSize(), 1024);

  // To the 256 node at (256, 0): the emptied 256 node, and every ancestor
  // that empties with it, go before the insertion from the root.
  mover->setPosition(Point2D(300, 10));
  // The node has to be fetched again: the move deleted the branch that start and node512 point
  // into, so neither may be used from here on.
  QuadTreeNode *now = mover->getQuadTreeNode();
  EXPECT_EQ(now->getX(), 256);
  EXPECT_EQ(now->getY(), 0);
  QuadTreeNode *parent512 = now->getParent();
  EXPECT_EQ(parent512->getChild(0), nullptr);
  EXPECT_EQ(parent512->getChild(1), now);
  // The stayer's branch under the same 1024 node survived.
  EXPECT_EQ(stayer->getQuadTreeNode()->getParent()->getParent(), parent512->getParent());

  // Taking everything out prunes up to the root, which stays.
  QuadTreeNode *stayNode = stayer->getQuadTreeNode();
  // The node was fetched first because remove clears the element's link to it. remove leaves an
  // emptied node in the tree; the prune call deletes it, and the pointer is dead afterwards.
  ASSERT_TRUE(stayNode->remove(stayer.get()));
  ElementEngine::pruneQuadTreeUpward(stayNode);
  QuadTreeNode *moverNode = mover->getQuadTreeNode();
  ASSERT_TRUE(moverNode->remove(mover.get()));
  EXPECT_EQ(mover->getQuadTreeNode(), nullptr);
  ElementEngine::pruneQuadTreeUpward(moverNode);
  EXPECT_TRUE(root.node.isEmpty());
  // The root has no parent and is a plain member of Root, so pruning must leave it alone even when
  // it is empty.
  ElementEngine::pruneQuadTreeUpward(&root.node);
  EXPECT_TRUE(root.node.isEmpty());
}

TEST(QuadTreeNodeTest, RemoveSearchesOnlyTheNodesOwnList) {
  Root root;
  boost::shared_ptr<Probe> deep = probe(10, 10, 10);
  root.node.insert(deep);
  EXPECT_FALSE(root.node.remove(deep.get()));
  EXPECT_EQ(deep->getQuadTreeNode()->getSize(), 256);
  // deleteChild ignores a node that is not a child.
  QuadTreeNode stranger(nullptr, 512, 0, 0);
  root.node.deleteChild(&stranger);
  EXPECT_FALSE(root.node.isEmpty());
}

TEST(QuadTreeNodeTest, SweepDropsRemovedElementsAndListsTheirNodes) {
  Root root;
  boost::shared_ptr<Probe> kept = probe(10, 10, 10);
  boost::shared_ptr<Probe> goneA = probe(20, 20, 10);
  boost::shared_ptr<Probe> goneB = probe(3000, 3000, 10);
  for (auto element : {kept, goneA, goneB})
    root.node.insert(element);
  goneA->setRemoved(true);
  goneB->setRemoved(true);
  // Both nodes are noted before the sweep, which clears the links in the removed elements.
  QuadTreeNode *shared = kept->getQuadTreeNode();
  QuadTreeNode *lonely = goneB->getQuadTreeNode();

  std::vector<QuadTreeNode *> nodes;
  root.node.sweepRemoved(-1e6, -1e6, 1e6, 1e6, nodes);
  // The list names nodes that lost an element, not just empty ones: shared still holds kept.
  // Pruning decides which of them go.
  EXPECT_EQ(nodes, (std::vector<QuadTreeNode *>{shared, lonely}));
  EXPECT_EQ(goneA->destroyed, 1);
  EXPECT_EQ(goneB->destroyed, 1);
  EXPECT_EQ(kept->destroyed, 0);
  EXPECT_EQ(goneA->getQuadTreeNode(), nullptr);

  // The emptied branch goes, the shared node stays.
  ElementEngine::pruneEmptyQuadTreeNodes(nodes);
  EXPECT_TRUE(nodes.empty());
  std::vector<Element *> all;
  root.node.collectAll(all);
  EXPECT_EQ(all, (std::vector<Element *>{kept.get()}));
  // Four steps up from 256: 512, 1024, 2048, 4096. This node's centre is (2048, 2048), so kept
  // lies under child 0 and goneB, at (3000, 3000), was under child 3.
  QuadTreeNode *node4096 = shared->getParent()->getParent()->getParent()->getParent();
  ASSERT_EQ(node4096->getSize(), 4096);
  EXPECT_NE(node4096->getChild(0), nullptr);
  EXPECT_EQ(node4096->getChild(3), nullptr);
}

TEST(QuadTreeNodeTest, DeletingANodeReleasesWhatItHolds) {
  boost::shared_ptr<Probe> held = probe(10, 10, 10);
  boost::weak_ptr<Probe> watch = held;
  {
    Root root;
    root.node.insert(held);
    // The tree now holds the last strong reference, so watch expires only when the nodes are
    // destroyed with Root.
    held.reset();
    ASSERT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

} // namespace
