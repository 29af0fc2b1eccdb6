/*
 * Flattens the trees' entities into two arrays: refresh compares the trees' shared change count
 * with its stamp, and add appends each tree, parents before children.
 */
#include "world/EntitySearchIndex.h"

#include "world/Element.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/QuadTreeNode.h"

void EntitySearchIndex::refresh(const ElementEngine &engine) {
  const unsigned long stamp = QuadTreeNode::getChangeCount();
  if (m_built && stamp == m_stamp)
    return;
  m_nodes.clear();
  m_entries.clear();
  for (int i = 0; i < engine.getNumLayers(); ++i) {
    const Layer *layer = engine.getLayer(i);
    add(layer->getTree(Element::UPDATE_ALWAYS));
    add(layer->getTree(Element::UPDATE_IN_VIEW));
  }
  m_stamp = stamp;
  m_built = true;
  ++m_builds;
}

void EntitySearchIndex::add(const QuadTreeNode *node) {
  if (!node)
    return;
  int kept = -1;
  // Bound by reference because the entry keeps the address of the pointer inside the node's list;
  // a copy's address would dangle.
  for (const boost::shared_ptr<Element> &element : node->getElements()) {
    if (element->getElementType() != Element::TYPE_ENTITY)
      continue;
    if (kept < 0) {
      kept = static_cast<int>(m_nodes.size());
      const int entries = static_cast<int>(m_entries.size());
      m_nodes.push_back(Node{node->getLooseLeft(), node->getLooseTop(), node->getLooseRight(),
                             node->getLooseBottom(), entries, entries, 0});
    }
    m_entries.push_back(Entry{&element, element.get()});
  }
  // Closed before the children append their own entries, so the range covers this node alone.
  if (kept >= 0)
    m_nodes[(size_t)kept].last = static_cast<int>(m_entries.size());
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    add(node->getChild(quadrant));
  // Indexed afresh, since the recursion can reallocate m_nodes. A node kept at 3 with two kept
  // descendants gets end 6.
  if (kept >= 0)
    m_nodes[(size_t)kept].end = static_cast<int>(m_nodes.size());
}
