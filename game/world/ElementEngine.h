#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"
#include "world/EntitySearchIndex.h"
#include "world/Layer.h"

class b2World;
class BinaryFile;
class Camera;
class Element;
class ElementContactFilter;
class ElementContactListener;
class Level;
class QuadTreeNode;
class Sprite;
class XmlElement;
struct ViewParams;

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
  // Updates each element of the list that is not removed, in order, asking
  // for the memory of the next ones while the current one updates.
  static void updateElements(Element *const *elements, size_t count);

  // Puts the element into the layer and starts it. A layer that does not
  // exist refuses it with a log line (false).
  bool addElement(const boost::shared_ptr<Element> &element, int layerIndex, bool start);
  // Every entity of every layer, removed ones included.
  template <class Entity>
  void collectEntities(std::vector<boost::shared_ptr<Entity>> &list) const {
    for (Layer *layer : m_layers)
      layer->collectEntities(list);
  }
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

  // The flat layout the entity searches walk (EntitySearches), brought up
  // to date with the trees.
  const EntitySearchIndex &getSearchIndex() const;

  // ---- Level files (ElementEngineFiles.cpp) ----
  // The "elementengine" entry of the level settings: one new layer per
  // "layer" child, after the layers already there.
  void readXml(XmlElement &element, Level *level);
  // The level content file after its version: the picture table, then each
  // layer's sections. A file that ends early leaves what was read whole.
  void readBinary(BinaryFile &file, int version, Level *level);

  // ---- Draw passes (ElementEngineDraw.cpp) ----
  // The play screen draws a level through each camera in these passes, in
  // this order, with the viewport of the active screen. The level's
  // draw-after-layer settings put the water passes between the layers
  // (an engine without a level uses their defaults: 3, 4, 6 and 7, no
  // fade). A camera at visibility 0.0001 or below draws nothing; above it,
  // everything is drawn at that visibility. Layers a range names that do
  // not exist are left out.
  // 0: the sky backdrop and the water behind everything.
  void drawBackdrop(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                    int viewportHeight, const ViewParams &params);
  // 1 to 3: layers 0, 1 and 2, each when it lies at or before the far-back
  // water; 4: the far-back layers after them.
  void drawFarBackLayer0(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                         int viewportHeight, const ViewParams &params);
  void drawFarBackLayer1(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                         int viewportHeight, const ViewParams &params);
  void drawFarBackLayer2(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                         int viewportHeight, const ViewParams &params);
  void drawFarBackLayersRest(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                             int viewportHeight, const ViewParams &params);
  // 5: the far-back water and the play screen's ground prints.
  void drawFarBackWaterPass(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                            int viewportHeight, const ViewParams &params);
  // 6: the layers up to the back water; 7: the back water.
  void drawLayersBeforeBackWater(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                                 int viewportHeight, const ViewParams &params);
  void drawBackWater(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                     int viewportHeight, const ViewParams &params);
  // 8 and 9: the first and second layer after the back water, each when it
  // lies at or before the front-water fade.
  void drawLayerAfterBackWater1(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                                int viewportHeight, const ViewParams &params);
  void drawLayerAfterBackWater2(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                                int viewportHeight, const ViewParams &params);
  // 10: the other layers up to the front-water fade, then the fade when
  // the level has one.
  void drawLayersBeforeFrontWaterFade(Camera *camera, int viewportX, int viewportY,
                                      int viewportWidth, int viewportHeight,
                                      const ViewParams &params);
  // 11: the layers up to the front water, then the tutorial arrows.
  void drawLayersBeforeFrontWater(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                                  int viewportHeight, const ViewParams &params);
  // 12: the front water with the play screen's two particle pools between
  // its two parts; the pools are left out of a transition view that is not
  // the reverse one.
  void drawFrontWaterPass(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                          int viewportHeight, const ViewParams &params);
  // 13: the layers after the front water.
  void drawLayersAfterFrontWater(Camera *camera, int viewportX, int viewportY, int viewportWidth,
                                 int viewportHeight, const ViewParams &params);

  // One layer inside a pass, with the developer overlays that are switched
  // on; nothing for a layer that does not exist.
  void drawLayer(int index, Camera *camera, int viewportX, int viewportY, int viewportWidth,
                 int viewportHeight, const ViewParams &params);
  // Whether the back, fade and front water are drawn for the camera: every
  // camera is a play camera.
  bool shouldDrawWater(const Camera *camera) const;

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
  // The draw-after-layer settings of the level; wide enough that the
  // neighbours of any int stay exact.
  struct WaterLayers {
    long long farBack, back, frontFade, front;
    bool hasFrontFade;
  };
  WaterLayers getWaterLayers() const;
  // Layers first..last that exist.
  void drawLayers(long long first, long long last, Camera *camera, int viewportX, int viewportY,
                  int viewportWidth, int viewportHeight, const ViewParams &params);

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
  // The length of the update list's always-updated part and the tree
  // change count it was collected at.
  size_t m_alwaysListLength = 0;
  unsigned long m_alwaysListStamp = 0;
  bool m_alwaysListValid = false;
  // Rebuilt by the first search after a tree changed.
  mutable EntitySearchIndex m_searchIndex;

  static int s_numFrameViews;
  static FrameView s_frameViews[MAX_VIEWS];
};
