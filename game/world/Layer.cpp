#include "world/Layer.h"

#include "world/Element.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

namespace {

const int ROOT_SIZE = 65536;
const int ROOT_CORNER = -32768;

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
    const int priority = element->getPriority();
    if (priority >= 0) {
      if (static_cast<int>(m_editorSlots.size()) < priority + 1)
        m_editorSlots.resize(priority + 1);
      if (!m_editorSlots[priority])
        m_editorSlots[priority] = element;
    }
    return;
  }
  element->setWorld(m_engine->getWorld(), element);
  element->setSnowWorld(m_engine->getSnowWorld(), element);
  element->createBody();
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

void Layer::collectEntities(std::vector<boost::shared_ptr<ElementEntity>> &list) const {
  for (QuadTreeNode *tree : m_trees)
    tree->collectEntities(list);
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
