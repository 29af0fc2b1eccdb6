#pragma once

#include <atomic>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "world/Element.h"


// One node of a layer's loose quadtree over integer squares. An element
// sits in the deepest node along its centre's quadrants that is more than
// twice its extent and more than 400 units wide; every node reaches one
// size beyond its own square on each side, so no element sticks out of its
// node's loose bounds. The nodes' lists hold the layer's owning references.
class QuadTreeNode {
public:
  QuadTreeNode(QuadTreeNode *parent, int size, int x, int y);
  // Releases every element still held (after its destroyBody) and the
  // children.
  ~QuadTreeNode();
  QuadTreeNode(const QuadTreeNode &) = delete;
  QuadTreeNode &operator=(const QuadTreeNode &) = delete;

  // Inserts from this node down.
  void insert(const boost::shared_ptr<Element> &element);
  // Takes the element out of this node's own list; empty when not there.
  boost::shared_ptr<Element> remove(const Element *element);
  // The element's centre lies in this square and its extent is smaller.
  bool fits(const Element &element) const;
  // The node of this subtree that holds the element; false when none.
  bool find(const Element *element, QuadTreeNode *&node);

  QuadTreeNode *getParent() const { return m_parent; }
  QuadTreeNode *getChild(int quadrant) const { return m_children[quadrant]; }
  // No elements and no children.
  bool isEmpty() const;
  // Deletes the child with its subtree when it is one of this node's.
  void deleteChild(QuadTreeNode *child);

  int getSize() const { return m_size; }
  int getX() const { return m_x; }
  int getY() const { return m_y; }
  const std::vector<boost::shared_ptr<Element>> &getElements() const { return m_elements; }

  // True when the loose square reaches into the rectangle.
  bool reaches(double left, double top, double right, double bottom) const;
  int getLooseLeft() const { return m_looseLeft; }
  int getLooseTop() const { return m_looseTop; }
  int getLooseRight() const { return m_looseRight; }
  int getLooseBottom() const { return m_looseBottom; }

  // Counts every change to any tree's nodes or element lists, so a layout
  // copied from the trees knows when it is stale.
  static unsigned long getChangeCount() { return s_changes.load(std::memory_order_relaxed); }

  // The walks, all pre-order: own elements in list order, then children
  // 0 to 3. The rectangle walks skip nodes that do not reach into it and
  // take only the elements that overlap it.
  void collectAll(std::vector<Element *> &list) const;
  void collectInRect(double left, double top, double right, double bottom,
                     std::vector<Element *> &list) const;
  void collectInRect(double left, double top, double right, double bottom,
                     std::vector<boost::shared_ptr<Element>> &list) const;
  // The elements of type entity, as the caller's entity class: the world
  // itself never needs to know it.
  template <class Entity>
  void collectEntities(std::vector<boost::shared_ptr<Entity>> &list) const {
    for (const boost::shared_ptr<Element> &element : m_elements)
      if (element->getElementType() == Element::TYPE_ENTITY)
        list.push_back(boost::static_pointer_cast<Entity>(element));
    for (QuadTreeNode *child : m_children)
      if (child)
        child->collectEntities(list);
  }
  // Drops every removed element (after its destroyBody) from the nodes
  // that reach into the rectangle; each drop lists its node once.
  void sweepRemoved(double left, double top, double right, double bottom,
                    std::vector<QuadTreeNode *> &nodes);
  // Calls f on every element.
  template <typename F> void forEach(F &&f) const {
    for (const boost::shared_ptr<Element> &element : m_elements)
      f(*element);
    for (QuadTreeNode *child : m_children)
      if (child)
        child->forEach(f);
  }

private:
  QuadTreeNode *m_parent;
  int m_size;
  int m_x, m_y;
  int m_right, m_bottom;
  int m_centreX, m_centreY;
  int m_looseLeft, m_looseTop, m_looseRight, m_looseBottom;
  QuadTreeNode *m_children[4] = {nullptr, nullptr, nullptr, nullptr};
  std::vector<boost::shared_ptr<Element>> m_elements;

  static void noteChange() { s_changes.fetch_add(1, std::memory_order_relaxed); }
  static std::atomic<unsigned long> s_changes;
};

// True when the element's box overlaps the rectangle (touching edges do not).
bool elementOverlaps(const Element &element, double left, double top, double right, double bottom);
