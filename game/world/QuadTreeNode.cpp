/*
 * Stores elements in a quadtree whose child nodes are made on demand, and finds them again by
 * walking down from a node. insert chooses one node from the element's centre and extent, puts the
 * shared pointer in its list and gives the element a back pointer to it. remove, sweepRemoved and
 * the destructor clear that back pointer when the element leaves. Neither remove nor sweepRemoved
 * deletes a node it has emptied; isEmpty and deleteChild let a caller prune. Changes to nodes and
 * lists raise one counter shared by all trees.
 */
#include "world/QuadTreeNode.h"

#include <algorithm>

#include "world/Element.h"

namespace {

// Nodes this wide or narrower are never split.
const int SMALLEST_SPLIT = 400;

} // namespace

// Relaxed increments keep the count exact across threads but order no other memory, so the counter
// does not guard the tree itself.
std::atomic<unsigned long> QuadTreeNode::s_changes{0};

// Each test rules out one side on which the element lies wholly outside. A left edge of 10 against
// a rectangle ending at 10 gives 10 >= 10, so the two do not overlap.
bool elementOverlaps(const Element &element, double left, double top, double right,
                     double bottom) {
  return !(top >= element.getBottom()) && !(element.getTop() >= bottom) &&
         !(element.getRight() <= left) && !(element.getLeft() >= right);
}

// A node of size 800 at x 0 gets centre 400 and loose bounds -800 to 1600. The constructor does
// not enter the node in its parent; insert stores the pointer in the parent's slot.
QuadTreeNode::QuadTreeNode(QuadTreeNode *parent, int size, int x, int y)
    : m_parent(parent), m_size(size), m_x(x), m_y(y), m_right(x + size), m_bottom(y + size),
      m_centreX(x + size / 2), m_centreY(y + size / 2), m_looseLeft(x - size),
      m_looseTop(y - size), m_looseRight(x + 2 * size), m_looseBottom(y + 2 * size) {
  noteChange();
}

// The parent's slot is not touched here, so a child should be deleted through deleteChild, which
// also nulls the slot.
QuadTreeNode::~QuadTreeNode() {
  noteChange();
  for (const boost::shared_ptr<Element> &element : m_elements) {
    element->destroyBody();
    // Someone else may still hold the element; it must not keep this node.
    element->setQuadTreeNode(nullptr);
  }
  m_elements.clear();
  noteChange();
  for (QuadTreeNode *&child : m_children) {
    delete child;
    child = nullptr;
  }
}

// The centre is not checked against this node's square: one outside it still goes down the nearest
// quadrants. Callers can ask fits first.
void QuadTreeNode::insert(const boost::shared_ptr<Element> &element) {
  const double cx = element->getX();
  const double cy = element->getY();
  const double extent = element->getBoundsMaxSide();
  QuadTreeNode *node = this;
  // The test is on the current node and the step goes to its half-sized child. From a root of
  // 1600, an extent of 150 passes 1600 and 800 and stops at 400; an extent of 500 stops at 800,
  // since 800 is not more than 1000.
  while (node->m_size > 2 * extent && node->m_size > SMALLEST_SPLIT) {
    // A centre exactly on the dividing line goes to the higher side, as in fits, where the low
    // edge belongs to the square. Quadrant 1 is right of the centre, 2 is below it and 3 is both.
    const bool high_x = !(cx < node->m_centreX);
    const bool high_y = !(cy < node->m_centreY);
    const int quadrant = (high_x ? 1 : 0) + (high_y ? 2 : 0);
    if (!node->m_children[quadrant]) {
      const int half = node->m_size / 2;
      node->m_children[quadrant] =
          new QuadTreeNode(node, half, high_x ? node->m_centreX : node->m_x,
                           high_y ? node->m_centreY : node->m_y);
    }
    node = node->m_children[quadrant];
  }
  node->m_elements.push_back(element);
  noteChange();
  element->setQuadTreeNode(node);
}

boost::shared_ptr<Element> QuadTreeNode::remove(const Element *element) {
  for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
    if (it->get() == element) {
      // The copy is taken before the erase, which might otherwise drop the last reference to the
      // element.
      boost::shared_ptr<Element> found = *it;
      found->setQuadTreeNode(nullptr);
      m_elements.erase(it);
      noteChange();
      return found;
    }
  }
  return boost::shared_ptr<Element>();
}

// The square is half open, so a centre on a shared edge fits one neighbour and not both: at x 0
// with size 400, 0 fits and 400 does not.
bool QuadTreeNode::fits(const Element &element) const {
  const double cx = element.getX();
  const double cy = element.getY();
  return m_x <= cx && cx < m_right && m_y <= cy && cy < m_bottom &&
         element.getBoundsMaxSide() < m_size;
}

// The search goes by the element's present centre, so an element that has moved out of its node's
// square since insert is not found there. When the result is false, node is left as it was.
bool QuadTreeNode::find(const Element *element, QuadTreeNode *&node) {
  const double cx = element->getX();
  const double cy = element->getY();
  if (cx < m_x || cx > m_right || cy < m_y || cy > m_bottom)
    return false;
  for (const boost::shared_ptr<Element> &held : m_elements) {
    if (held.get() == element) {
      node = this;
      return true;
    }
  }
  for (QuadTreeNode *child : m_children)
    if (child && child->find(element, node))
      return true;
  return false;
}

bool QuadTreeNode::isEmpty() const {
  if (!m_elements.empty())
    return false;
  for (QuadTreeNode *child : m_children)
    if (child)
      return false;
  return true;
}

void QuadTreeNode::deleteChild(QuadTreeNode *child) {
  for (QuadTreeNode *&slot : m_children) {
    // Empty slots are null too, so the first test keeps a null child from matching one of them.
    if (slot && slot == child) {
      delete slot;
      slot = nullptr;
      return;
    }
  }
}

bool QuadTreeNode::reaches(double left, double top, double right, double bottom) const {
  return top < m_looseBottom && bottom > m_looseTop && left < m_looseRight &&
         right > m_looseLeft;
}

void QuadTreeNode::collectAll(std::vector<Element *> &list) const {
  for (const boost::shared_ptr<Element> &element : m_elements)
    list.push_back(element.get());
  for (QuadTreeNode *child : m_children)
    if (child)
      child->collectAll(list);
}

void QuadTreeNode::collectInRect(double left, double top, double right, double bottom,
                                 std::vector<Element *> &list) const {
  // Skipping here drops the whole subtree, which loses nothing because a child's loose bounds lie
  // inside its parent's: 0 to 1200 for a child of 400 at 400, within -800 to 1600.
  if (!reaches(left, top, right, bottom))
    return;
  for (const boost::shared_ptr<Element> &element : m_elements)
    if (elementOverlaps(*element, left, top, right, bottom))
      list.push_back(element.get());
  for (QuadTreeNode *child : m_children)
    if (child)
      child->collectInRect(left, top, right, bottom, list);
}

// The shared pointers keep the collected elements alive after they leave the tree; the raw
// pointers of the other overload do not.
void QuadTreeNode::collectInRect(double left, double top, double right, double bottom,
                                 std::vector<boost::shared_ptr<Element>> &list) const {
  if (!reaches(left, top, right, bottom))
    return;
  for (const boost::shared_ptr<Element> &element : m_elements)
    if (elementOverlaps(*element, left, top, right, bottom))
      list.push_back(element);
  for (QuadTreeNode *child : m_children)
    if (child)
      child->collectInRect(left, top, right, bottom, list);
}

// The rectangle selects nodes, not elements: a removed element is dropped wherever it lies in a
// node that is reached. A node that drops two elements appears twice in nodes, so a caller that
// deletes nodes from the list must allow for repeats.
void QuadTreeNode::sweepRemoved(double left, double top, double right, double bottom,
                                std::vector<QuadTreeNode *> &nodes) {
  if (!reaches(left, top, right, bottom))
    return;
  for (auto it = m_elements.begin(); it != m_elements.end();) {
    if ((*it)->isRemoved()) {
      nodes.push_back(this);
      boost::shared_ptr<Element> element = *it;
      element->destroyBody();
      // An entity still held elsewhere (an eater's list) must not keep a
      // node the prune may delete.
      element->setQuadTreeNode(nullptr);
      // erase returns the next element's position, so the iterator moves on by itself only in the
      // other branch.
      it = m_elements.erase(it);
      noteChange();
    } else {
      ++it;
    }
  }
  for (QuadTreeNode *child : m_children)
    if (child)
      child->sweepRemoved(left, top, right, bottom, nodes);
}
