#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class b2World;
class Camera;
class Element;
class ElementContactFilter;
class ElementContactListener;
class ElementEntity;
class Layer;
class Level;
class QuadTreeNode;
class Sprite;

namespace PGUI {
class DebugDraw;
}

// The world of one playable sub-level: its layers of elements, the main
// physics world (stepped every frame, holding walls and entities), the
// snow world (never stepped, asked only where snow lies), the contact
// filter and listener, and the per-frame step and element update.
class ElementEngine {
public:
  // A view rectangle of the last update, in level units.
  struct FrameView {
    double left, top, right, bottom;
  };
  static const int MAX_VIEWS = 2;

  // The owner is the play screen; it is kept, not used.
  explicit ElementEngine(void *owner);
  ~ElementEngine();
  ElementEngine(const ElementEngine &) = delete;
  ElementEngine &operator=(const ElementEngine &) = delete;

  void *getOwner() const { return m_owner; }
  void setEditing(bool editing) { m_editing = editing; }
  bool isEditing() const { return m_editing; }
  void setLevel(Level *level) { m_level = level; }
  Level *getLevel() const { return m_level; }

  // Appends a new layer with the engine's editing flag; the settings
  // reader makes one per "layer" entry.
  Layer *addLayer();
  int getNumLayers() const { return static_cast<int>(m_layers.size()); }
  // Null outside 0..count-1.
  Layer *getLayer(int index) const;

  // One frame: step the main world, apply the contacts, sweep removed
  // elements every 10 s, then update the always-updated elements and those
  // in the cameras' views. Of more than two cameras the first two count.
  void update(Camera *const *cameras, int count);

  // Puts the element into the layer and starts it. A layer that does not
  // exist refuses it with a log line (false).
  bool addElement(const boost::shared_ptr<Element> &element, int layerIndex, bool start);
  // Every entity of every layer, removed ones included.
  void collectEntities(std::vector<boost::shared_ptr<ElementEntity>> &list) const;
  // Index of the first layer holding the element, or -1.
  int findLayerOfElement(const Element *element) const;

  boost::shared_ptr<b2World> getWorld() const { return m_world; }
  boost::shared_ptr<b2World> getSnowWorld() const { return m_snowWorld; }
  ElementContactListener *getContactListener() const { return m_contactListener; }

  // The two steps after reading the level files. Outside editing the first
  // gives decorations of one animation one shared sprite.
  void finishLoad(bool editing);
  void finishLoadLayers(bool editing);
  // Whole-level passes when a multi-level starts.
  void joinLinkGroups();
  void markImagesUsed();
  void markSoundsUsed();
  void drawPreviewEntities();

  // Decorations with the same animation play one sprite, owned by the
  // engine and advanced once a frame, so they always show the same frame.
  void shareDecorationAnimations();
  // The shared sprite of an animation name; null when none.
  Sprite *getSharedAnimation(const std::string &name) const;
  int getNumSharedAnimations() const { return static_cast<int>(m_sharedAnimations.size()); }

  // Deletes the node and every ancestor that becomes empty; never a root.
  static void pruneQuadTreeUpward(QuadTreeNode *node);
  // Prunes the nodes a sweep listed (a node may be listed several times).
  static void pruneEmptyQuadTreeNodes(std::vector<QuadTreeNode *> &nodes);

  // The views of the last update, read by entity drawing.
  static int getNumFrameViews() { return s_numFrameViews; }
  static const FrameView &getFrameView(int index) { return s_frameViews[index]; }

  // Seconds between two sweeps, and since the last one.
  double getPruneInterval() const { return m_pruneInterval; }
  double getPruneTimer() const { return m_pruneTimer; }

private:
  void sweepRemoved();
  void updateDebugDrawing();
  void collectVisible(Camera *const *cameras, int count);
  // The view of one camera over the active screen.
  FrameView viewRectOf(const Camera &camera) const;

  void *m_owner;
  bool m_editing = false;
  Level *m_level = nullptr;
  double m_pruneInterval = 10.0;
  // Starts high so the first update sweeps at once.
  double m_pruneTimer = 1000.0;
  std::vector<Layer *> m_layers;
  // By animation name; advanced in name order.
  std::map<std::string, Sprite *> m_sharedAnimations;
  boost::shared_ptr<b2World> m_world;
  boost::shared_ptr<b2World> m_snowWorld;
  PGUI::DebugDraw *m_debugDraw = nullptr;
  bool m_debugDrawOn = false;
  ElementContactListener *m_contactListener = nullptr;
  ElementContactFilter *m_contactFilter = nullptr;

  // Reused every frame; they grow when a frame needs more and keep their
  // room, so a steady frame allocates nothing.
  std::vector<Element *> m_updateList;
  std::vector<Element *> m_viewScratch;
  std::vector<QuadTreeNode *> m_sweepNodes;

  static int s_numFrameViews;
  static FrameView s_frameViews[MAX_VIEWS];
};
