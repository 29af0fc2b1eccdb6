/*
 * Files a level layer's elements into three quadtrees by update class, so that updating and
 * drawing can walk just the trees and the area they need. In play, add also gives an element its
 * worlds and body; collectAlwaysUpdated, collectVisible and collectDecorations read one tree each,
 * while the whole-layer visits run over all three. draw turns the camera into a world rectangle
 * first, then either draws straight from the trees or gathers, sorts and draws in two passes. The
 * trees exist from constructor to destructor, so no method tests them for null.
 */
#include "world/Layer.h"

#include <algorithm>
#include <cmath>

#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "world/Element.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

namespace {

// The root square runs from -32768 to 32768 on both axes, as -32768 + 65536 = 32768.
const int ROOT_SIZE = 65536;
const int ROOT_CORNER = -32768;
const size_t SORTED_DRAW_ROOM = 4096;

// One array for every sorted layer, reused from draw to draw. It grows when
// a view holds more elements and keeps that room.
std::vector<Element *> &sortedDrawList() {
  // The list is shared by all layers, so an element's draw must not start another sorted layer's
  // draw: that would clear the list while it is being walked.
  static std::vector<Element *> list;
  if (list.capacity() < SORTED_DRAW_ROOM)
    list.reserve(SORTED_DRAW_ROOM);
  return list;
}

// Removed elements too: an unsorted layer draws them until the sweep.
void drawNodes(const QuadTreeNode *node, const ViewTransform &view, double left, double top,
               double right, double bottom) {
  // A node out of reach ends the descent, so its whole subtree is skipped without testing an
  // element.
  if (!node->reaches(left, top, right, bottom))
    return;
  for (const boost::shared_ptr<Element> &element : node->getElements())
    if (elementOverlaps(*element, left, top, right, bottom))
      element->draw(&view);
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    if (const QuadTreeNode *child = node->getChild(quadrant))
      drawNodes(child, view, left, top, right, bottom);
}

void outlineNodes(const QuadTreeNode *node, const ViewTransform &view, double left, double top,
                  double right, double bottom) {
  if (!node->reaches(left, top, right, bottom))
    return;
  Shapes::getInstance()->drawRect(&view, node->getX(), node->getY(),
                                  node->getX() + node->getSize(),
                                  node->getY() + node->getSize(), 1.0, 0.0, 0.0, 0.3);
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    if (const QuadTreeNode *child = node->getChild(quadrant))
      outlineNodes(child, view, left, top, right, bottom);
}

} // namespace

Layer::Layer(ElementEngine *engine)
    : m_engine(engine), m_editing(engine ? engine->isEditing() : false) {
  for (QuadTreeNode *&tree : m_trees)
    tree = new QuadTreeNode(nullptr, ROOT_SIZE, ROOT_CORNER, ROOT_CORNER);
}

Layer::~Layer() {
  for (QuadTreeNode *&tree : m_trees) {
    delete tree;
    tree = nullptr;
  }
}

// add and findNode both pick the tree from the element's current update class, so after a change
// of class that maps to another tree, findNode would search one that does not hold the element.
QuadTreeNode *Layer::getTree(int updateClass) const {
  if (updateClass == Element::UPDATE_IN_VIEW || updateClass == Element::UPDATE_NEVER)
    return m_trees[updateClass];
  return m_trees[Element::UPDATE_ALWAYS];
}

void Layer::add(const boost::shared_ptr<Element> &element) {
  if (!element)
    return;
  getTree(element->getUpdateClass())->insert(element);
  if (m_editing) {
    // Keyed by the priority at the time of adding; a later element of the same priority goes into
    // the tree but not into the map.
    boost::shared_ptr<Element> &slot = m_editorSlots[element->getPriority()];
    if (!slot)
      slot = element;
    return;
  }
  // Reached only in play, where m_engine must not be null. The body is made last, once the element
  // has been given both worlds.
  element->setWorld(m_engine->getWorld(), element);
  element->setSnowWorld(m_engine->getSnowWorld(), element);
  element->createBody();
}

boost::shared_ptr<Element> Layer::getEditorSlot(int priority) const {
  auto found = m_editorSlots.find(priority);
  return found != m_editorSlots.end() ? found->second : boost::shared_ptr<Element>();
}

bool Layer::findNode(const Element *element, QuadTreeNode *&node) const {
  return getTree(element->getUpdateClass())->find(element, node);
}

void Layer::collectAlwaysUpdated(std::vector<Element *> &list) const {
  m_trees[Element::UPDATE_ALWAYS]->collectAll(list);
}

void Layer::collectVisible(double left, double top, double right, double bottom,
                           std::vector<Element *> &list) const {
  m_trees[Element::UPDATE_IN_VIEW]->collectInRect(left, top, right, bottom, list);
}

void Layer::sweepRemoved(double left, double top, double right, double bottom,
                         std::vector<QuadTreeNode *> &nodes) {
  for (QuadTreeNode *tree : m_trees)
    tree->sweepRemoved(left, top, right, bottom, nodes);
}

void Layer::collectDecorations(double left, double top, double right, double bottom,
                               std::vector<boost::shared_ptr<Element>> &list) const {
  m_trees[Element::UPDATE_NEVER]->collectInRect(left, top, right, bottom, list);
}

void Layer::createControllers(bool editing) {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([editing](Element &element) { element.createControllers(editing); });
}

void Layer::startInLevel() {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([](Element &element) { element.startInLevel(false); });
}

void Layer::joinLinkGroup() {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([](Element &element) { element.joinLinkGroup(); });
}

void Layer::markImagesUsed() {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([](Element &element) { element.markImagesUsed(); });
}

void Layer::markSoundsUsed() {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([](Element &element) { element.markSoundsUsed(); });
}

void Layer::drawPreview() {
  for (QuadTreeNode *tree : m_trees)
    tree->forEach([](Element &element) {
      if (element.getElementType() == Element::TYPE_ENTITY)
        element.drawPreview();
    });
}

void Layer::draw(const Camera &camera, int viewportX, int viewportY, int viewportWidth,
                 int viewportHeight, const ViewParams &params) {
  ViewTransform view;
  setFromCameraWithParallax(view, camera, *this, viewportX, viewportY, viewportWidth,
                            viewportHeight, params);
  const double left = std::round(view.getLeft());
  const double top = std::round(view.getTop());
  const double right = std::round(view.getRight());
  const double bottom = std::round(view.getBottom());

  if (!m_sortedDraw) {
    for (QuadTreeNode *tree : m_trees)
      drawNodes(tree, view, left, top, right, bottom);
    return;
  }
  std::vector<Element *> &list = sortedDrawList();
  list.clear();
  // These are plain pointers; the trees keep the elements alive, so nothing may be swept until the
  // list is cleared below.
  for (QuadTreeNode *tree : m_trees)
    tree->collectInRect(left, top, right, bottom, list);
  // std::sort does not keep the order of elements that compare equal, so a fixed order among equal
  // priorities has to come from elementPriorityLess itself.
  std::sort(list.begin(), list.end(), elementPriorityLess);
  // All shadows go down before the first body, so no shadow in this layer covers a neighbour's
  // body. Removed elements stay in the trees until a sweep and are passed over here.
  for (Element *element : list)
    if (!element->isRemoved())
      element->drawShadow(&view);
  for (Element *element : list)
    if (!element->isRemoved())
      element->drawBody(&view);
  list.clear();
}

void Layer::drawDebug(const Camera &camera, int viewportX, int viewportY, int viewportWidth,
                      int viewportHeight) {
  ViewTransform view;
  // Default ViewParams are used here, so the outlines ignore whatever parameters draw was given.
  setFromCameraWithParallax(view, camera, *this, viewportX, viewportY, viewportWidth,
                            viewportHeight, ViewParams());
  const double left = std::round(view.getLeft());
  const double top = std::round(view.getTop());
  const double right = std::round(view.getRight());
  const double bottom = std::round(view.getBottom());
  for (QuadTreeNode *tree : m_trees)
    outlineNodes(tree, view, left, top, right, bottom);
}
