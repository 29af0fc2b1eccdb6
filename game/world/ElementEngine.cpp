/*
 * Runs one sub-level frame by frame: the physics step comes first, then the contacts it produced,
 * then now and then a sweep of removed elements, and last the element updates. The update list has
 * two parts, an always-updated front that is kept until a quad tree changes and an in-view tail
 * collected again from the cameras every frame. The layers hold the elements, while this class
 * owns the layers, the contact objects, the debug drawer and the sprites that decorations share
 * after loading. Lists hold raw pointers, so sweeping has to happen before collecting.
 */
#include "world/ElementEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "animation/AnimationDefs.h"
#include "animation/AnimationPlayer.h"
#include "animation/Sprite.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "graphics/DebugDraw.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/Element.h"
#include "world/ElementContactFilter.h"
#include "world/ElementContactListener.h"
#include "world/ElementDecoration.h"
#include "world/Layer.h"
#include "world/QuadTreeNode.h"

namespace {

const int VELOCITY_ITERATIONS = 8;
const int POSITION_ITERATIONS = 3;
// The sweep covers every node of the trees.
const double SWEEP_EXTENT = 1000000.0;
// Starting capacity, not a limit; a longer list grows past it.
const size_t UPDATE_LIST_ROOM = 4096;

// Left in the worlds while the engine goes, so that bodies destroyed later
// by elements that outlive it call nothing of the engine's.
b2ContactFilter s_defaultFilter;
b2ContactListener s_defaultListener;

} // namespace

// Static, so all engines share one table and it holds the views of whichever engine updated last.
int ElementEngine::s_numFrameViews = 0;
ElementEngine::FrameView ElementEngine::s_frameViews[ElementEngine::MAX_VIEWS] = {};

// Both worlds have zero gravity and share one debug drawer, but the contact listener and filter go
// to the main world alone.
ElementEngine::ElementEngine(void *owner) : m_owner(owner) {
  m_world.reset(new b2World(b2Vec2(0.0f, 0.0f)));
  m_world->SetAllowSleeping(true);
  m_snowWorld.reset(new b2World(b2Vec2(0.0f, 0.0f)));
  m_snowWorld->SetAllowSleeping(true);

  m_contactListener = new ElementContactListener();
  m_contactFilter = new ElementContactFilter();
  m_world->SetContactListener(m_contactListener);
  m_world->SetContactFilter(m_contactFilter);

  m_debugDraw = new PGUI::DebugDraw();
  m_debugDraw->SetFlags(0);
  m_world->SetDebugDraw(m_debugDraw);
  m_snowWorld->SetDebugDraw(m_debugDraw);
  m_debugDrawOn = false;

  m_updateList.reserve(UPDATE_LIST_ROOM);
  m_viewScratch.reserve(UPDATE_LIST_ROOM);
  // Clears the views a previous engine published, so drawing before the first update finds none.
  s_numFrameViews = 0;
}

// The order matters. Layers go while the listener and filter still exist, because destroying a
// body in contact calls back into them. The worlds are held by shared pointers and may outlive the
// engine, so they get the static defaults and no debug drawer before the engine's own objects are
// deleted.
ElementEngine::~ElementEngine() {
  for (Layer *layer : m_layers)
    delete layer;
  m_layers.clear();
  // After the layers: their decorations only borrowed these.
  for (auto &shared : m_sharedAnimations)
    delete shared.second;
  m_sharedAnimations.clear();

  m_world->SetContactListener(&s_defaultListener);
  m_world->SetContactFilter(&s_defaultFilter);
  delete m_contactListener;
  delete m_contactFilter;

  m_world->SetDebugDraw(nullptr);
  m_snowWorld->SetDebugDraw(nullptr);
  delete m_debugDraw;
}

Layer *ElementEngine::addLayer() {
  Layer *layer = new Layer(this);
  layer->setEditing(m_editing);
  m_layers.push_back(layer);
  return layer;
}

Layer *ElementEngine::getLayer(int index) const {
  if (index < 0 || index >= getNumLayers())
    return nullptr;
  return m_layers[index];
}

void ElementEngine::update(Camera *const *cameras, int count) {
  const float step = static_cast<float>(g_stepTime);

  // Box2D 2.4 cannot exempt one body from the time-of-impact pass; a marked
  // body turns the pass off for its whole world for this one step.
  const bool skipTimeOfImpact = BodyOwner::anyMarked(*m_world);
  if (skipTimeOfImpact)
    m_world->SetContinuousPhysics(false);
  m_world->Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  // The step has used up and cleared every body's force.
  BodyOwner::clearTallies(*m_world);
  if (skipTimeOfImpact) {
    m_world->SetContinuousPhysics(true);
    BodyOwner::clearMarks(*m_world);
  }

  // Has to follow Step: Box2D locks the world during its callbacks, and bodies can be created or
  // destroyed again only once the step is over.
  m_contactListener->processContacts();

  m_pruneTimer += g_stepTime;
  if (m_pruneTimer >= m_pruneInterval) {
    // Set to zero instead of reduced by the interval: from the starting value of 1000, subtracting
    // 10 at a time would sweep on about a hundred updates in a row.
    m_pruneTimer = 0.0;
    sweepRemoved();
  }

  updateDebugDrawing();

  // The always-updated part of the list stands while no tree has changed
  // since it was collected; the in-view part follows the cameras.
  const unsigned long stamp = QuadTreeNode::getChangeCount();
  if (m_alwaysListValid && stamp == m_alwaysListStamp) {
    // Cuts off last frame's in-view tail: with 40 always-updated elements and 200 in view, 240
    // entries shrink to the first 40. The kept pointers are raw, so this relies on tree changes
    // moving the count.
    m_updateList.resize(m_alwaysListLength);
  } else {
    m_updateList.clear();
    for (Layer *layer : m_layers)
      layer->collectAlwaysUpdated(m_updateList);
    m_alwaysListLength = m_updateList.size();
    m_alwaysListStamp = stamp;
    m_alwaysListValid = true;
  }
  collectVisible(cameras, count);

  // An element added by another one's update is not in this list; the next update can pick it up.
  updateElements(m_updateList.data(), m_updateList.size());

  for (auto &shared : m_sharedAnimations)
    shared.second->updateAnimation();
}

// Each element is approached in three stages: its own memory three places ahead, then stage 1 two
// ahead and stage 0 one ahead. At index 0 that touches elements 3, 2 and 1. The bounds tests drop
// the stages that would run past the end.
void ElementEngine::updateElements(Element *const *elements, size_t count) {
  // A creature's update waits mostly on the first reads of its memory;
  // asked for a few elements ahead, those trips overlap the work before.
  for (size_t i = 0; i < count; ++i) {
    if (i + 3 < count)
      __builtin_prefetch(elements[i + 3]);
    if (i + 2 < count)
      elements[i + 2]->prefetchForUpdate(1);
    if (i + 1 < count)
      elements[i + 1]->prefetchForUpdate(0);
    Element *element = elements[i];
    // Tested right before the update, since an element earlier in the list may have removed this
    // one during the same pass.
    if (!element->isRemoved())
      element->update();
  }
}

// Nodes are gathered from all layers first and deleted afterwards, so no tree loses nodes while it
// is being walked.
void ElementEngine::sweepRemoved() {
  m_sweepNodes.clear();
  for (Layer *layer : m_layers)
    layer->sweepRemoved(-SWEEP_EXTENT, -SWEEP_EXTENT, SWEEP_EXTENT, SWEEP_EXTENT, m_sweepNodes);
  pruneEmptyQuadTreeNodes(m_sweepNodes);
}

void ElementEngine::updateDebugDrawing() {
  const bool on = Cheats::getInstance()->debugDraw;
  if (on == m_debugDrawOn)
    return;
  m_debugDrawOn = on;
  m_debugDraw->SetFlags(on ? b2Draw::e_shapeBit : 0);
  m_world->SetDebugDraw(m_debugDraw);
  m_snowWorld->SetDebugDraw(m_debugDraw);
}

ElementEngine::FrameView ElementEngine::viewRectOf(const Camera &camera) const {
  const Options *options = Options::getInstance();
  ViewTransform view;
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, options->getActiveWidth(),
                options->getActiveHeight(), false, ViewParams());
  return FrameView{std::floor(view.getLeft()), std::floor(view.getTop()),
                   std::ceil(view.getRight()), std::ceil(view.getBottom())};
}

void ElementEngine::collectVisible(Camera *const *cameras, int count) {
  // One view appends straight to the update list in the order the layers give, with no sort and no
  // duplicate check.
  if (count == 1) {
    const FrameView rect = viewRectOf(*cameras[0]);
    for (Layer *layer : m_layers)
      layer->collectVisible(rect.left, rect.top, rect.right, rect.bottom, m_updateList);
    s_numFrameViews = 1;
    s_frameViews[0] = rect;
    return;
  }
  // The published table has room for two views; a third camera would
  // write past it.
  count = std::max(0, std::min(count, static_cast<int>(MAX_VIEWS)));
  // With no cameras this publishes 0, the scratch list stays empty and the always-updated elements
  // are the whole list.
  s_numFrameViews = count;
  m_viewScratch.clear();
  for (int i = 0; i < count; ++i) {
    const FrameView rect = viewRectOf(*cameras[i]);
    s_frameViews[i] = rect;
    for (Layer *layer : m_layers)
      layer->collectVisible(rect.left, rect.top, rect.right, rect.bottom, m_viewScratch);
  }
  // Ascending priority; the address only brings the copies that both views
  // saw next to each other, so each element is taken once.
  std::sort(m_viewScratch.begin(), m_viewScratch.end(), [](const Element *a, const Element *b) {
    if (a->getPriority() != b->getPriority())
      return a->getPriority() < b->getPriority();
    return a < b;
  });
  const Element *previous = nullptr;
  for (Element *element : m_viewScratch) {
    if (element != previous)
      m_updateList.push_back(element);
    previous = element;
  }
}

bool ElementEngine::addElement(const boost::shared_ptr<Element> &element, int layerIndex,
                               bool start) {
  Layer *layer = getLayer(layerIndex);
  if (!layer) {
    // Indexing past the layer list would write into freed memory.
    DebugLog::getInstance()->write("addElement: no layer " + std::to_string(layerIndex) +
                                   " for " + (element ? element->getDebugName() : "nothing"));
    return false;
  }
  if (!element)
    return false;
  // The layer holds the element before it starts, so a lookup made during the start can already
  // find it.
  layer->add(element);
  element->startInLevel(start);
  return true;
}

// Refreshed on each call, so ask again after a tree change instead of keeping the reference for
// later searches.
const EntitySearchIndex &ElementEngine::getSearchIndex() const {
  m_searchIndex.refresh(*this);
  return m_searchIndex;
}

int ElementEngine::findLayerOfElement(const Element *element) const {
  for (int i = 0; i < getNumLayers(); ++i) {
    QuadTreeNode *node = nullptr;
    if (m_layers[i]->findNode(element, node))
      return i;
  }
  return -1;
}

void ElementEngine::finishLoad(bool editing) {
  for (Layer *layer : m_layers)
    layer->createControllers(editing);
  if (!editing)
    shareDecorationAnimations();
}

// The first decoration of each animation name hands its sprite to the engine; later ones have
// theirs deleted and borrow that one. Three decorations of one animation end with one sprite in
// the map and two deleted. The shared flag marks the sprite as borrowed, which lets the engine
// delete it once.
void ElementEngine::shareDecorationAnimations() {
  std::vector<boost::shared_ptr<Element>> decorations;
  for (Layer *layer : m_layers)
    layer->collectDecorations(-SWEEP_EXTENT, -SWEEP_EXTENT, SWEEP_EXTENT, SWEEP_EXTENT,
                              decorations);
  for (const boost::shared_ptr<Element> &element : decorations) {
    // The cast below is unchecked and depends on this type test.
    if (element->getElementType() != Element::TYPE_DECORATION)
      continue;
    ElementDecoration *decoration = static_cast<ElementDecoration *>(element.get());
    Sprite *sprite = decoration->getSprite();
    // Already shared (a second run): the engine owns it.
    if (!sprite || !sprite->getAnimationPlayer() || decoration->isSpriteShared())
      continue;
    const std::string name =
        AnimationDefs::getAnimationName(sprite->getAnimationPlayer()->getAnimation());
    auto found = m_sharedAnimations.find(name);
    if (found == m_sharedAnimations.end()) {
      m_sharedAnimations[name] = sprite;
    } else {
      delete sprite;
      decoration->setSprite(found->second);
    }
    decoration->setSpriteShared(true);
  }
}

// The engine keeps ownership; the pointer holds until the engine is destroyed.
Sprite *ElementEngine::getSharedAnimation(const std::string &name) const {
  auto found = m_sharedAnimations.find(name);
  return found == m_sharedAnimations.end() ? nullptr : found->second;
}

void ElementEngine::finishLoadLayers(bool) {
  for (Layer *layer : m_layers)
    layer->startInLevel();
}

void ElementEngine::joinLinkGroups() {
  for (Layer *layer : m_layers)
    layer->joinLinkGroup();
}

void ElementEngine::markImagesUsed() {
  for (Layer *layer : m_layers)
    layer->markImagesUsed();
}

void ElementEngine::markSoundsUsed() {
  for (Layer *layer : m_layers)
    layer->markSoundsUsed();
}

void ElementEngine::drawPreviewEntities() {
  for (Layer *layer : m_layers)
    layer->drawPreview();
}

// Reads the parent before deleting the child and stops at the first node that is not empty, or at
// the root. The caller's pointer may be dangling afterwards.
void ElementEngine::pruneQuadTreeUpward(QuadTreeNode *node) {
  while (node && node->isEmpty() && node->getParent()) {
    QuadTreeNode *parent = node->getParent();
    parent->deleteChild(node);
    node = parent;
  }
}

void ElementEngine::pruneEmptyQuadTreeNodes(std::vector<QuadTreeNode *> &nodes) {
  while (!nodes.empty()) {
    QuadTreeNode *last = nodes.back();
    QuadTreeNode *current = last;
    while (current->isEmpty() && current->getParent()) {
      // Every copy goes before the node is deleted, so the list never holds a dangling pointer.
      // With C under P under a root, all empty, the list P, C, P, C first loses both C, then both
      // P, and the climb ends at the root.
      nodes.erase(std::remove(nodes.begin(), nodes.end(), current), nodes.end());
      QuadTreeNode *parent = current->getParent();
      parent->deleteChild(current);
      current = parent;
    }
    // A surviving node is still at the back and is dropped here; a deleted one has no copies left,
    // so nothing else is popped. Each round shortens the list, which ends the loop.
    if (!nodes.empty() && nodes.back() == last)
      nodes.pop_back();
  }
}
