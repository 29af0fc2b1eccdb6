#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

class Element;
class ElementEngine;
class QuadTreeNode;

// The entities of an engine's searched trees (every layer's always-updated
// tree, then its in-view tree) laid out flat in the trees' pre-order, so the
// many searches of a frame walk one array instead of every tree's nodes.
// Only the layout is kept: positions, sizes and flags are read live by the
// searches. Any change to any tree's nodes or lists makes it stale; it is
// rebuilt on the next search. Nodes that hold no entity are left out: a
// node's loose square holds its children's, so a search box no ancestor
// reaches reaches none of the nodes kept below it, and the walk skips them
// exactly as it would have skipped the whole subtree.
class EntitySearchIndex {
public:
  struct Node {
    // The node's loose square, as the tree's own reach test reads it.
    int looseLeft, looseTop, looseRight, looseBottom;
    // Its entities in list order, entries[first] to entries[last - 1].
    int first, last;
    // The index past the kept nodes of its subtree.
    int end;
  };
  struct Entry {
    // Points into the node's own list, unchanged while the index is current.
    const boost::shared_ptr<Element> *element;
    // The same element, an entity: the searches take it as theirs.
    Element *entity;
  };

  // Rebuilt when some tree changed since the last build.
  void refresh(const ElementEngine &engine);
  // The next refresh rebuilds.
  void invalidate() { m_built = false; }
  bool isBuilt() const { return m_built; }

  const std::vector<Node> &getNodes() const { return m_nodes; }
  const std::vector<Entry> &getEntries() const { return m_entries; }
  // How often the layout was built; for tests.
  int getBuildCount() const { return m_builds; }

private:
  void add(const QuadTreeNode *node);

  std::vector<Node> m_nodes;
  std::vector<Entry> m_entries;
  unsigned long m_stamp = 0;
  bool m_built = false;
  int m_builds = 0;
};
