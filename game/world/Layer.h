#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "world/QuadTreeNode.h"

class BinaryFile;
class Camera;
class Element;
class ElementEngine;
class Level;
class XmlElement;
struct ViewParams;

// One drawing layer of a level: its elements in three quadtrees, one per
// update class (always updated, updated in view, never updated), with how
// it scrolls against the camera.
class Layer {
public:
  static const int NUM_TREES = 3;

  explicit Layer(ElementEngine *engine);
  // Deletes the trees; their nodes release what they hold.
  ~Layer();
  Layer(const Layer &) = delete;
  Layer &operator=(const Layer &) = delete;

  void setEditing(bool editing) { m_editing = editing; }
  bool isEditing() const { return m_editing; }
  const std::string &getName() const { return m_name; }

  // Puts the element into the tree of its update class; outside editing it
  // then gets the engine's worlds and its body.
  void add(const boost::shared_ptr<Element> &element);

  // The layer's entry of the level settings: its attributes and its player
  // start points, which also go to the level's list.
  void readXml(XmlElement &element, Level *level);
  // The layer's sections of the level content file. False when the file
  // ended inside them (with a log line): what was read whole stays in the
  // layer and the rest of the file is not read.
  bool readBinary(BinaryFile &file, int version, Level *level);
  // Loaded elements sit 1000 above their file priority in a top-down
  // level and 1000 below it otherwise; not in editing. The level is the one
  // being loaded; without one the published view type decides.
  void adjustLoadedPriority(Element &element, const Level *level) const;
  // Spawners set to adopt take over the placed entities they would spawn.
  void linkEmitters();

  // The elements in the view of the camera, seen with the layer's
  // parallax: sorted by priority with the shadows first, or in tree order.
  void draw(const Camera &camera, int viewportX, int viewportY, int viewportWidth,
            int viewportHeight, const ViewParams &params);
  // Outlines of the tree nodes that reach into that view.
  void drawDebug(const Camera &camera, int viewportX, int viewportY, int viewportWidth,
                 int viewportHeight);

  // Editing only: the first element put in at that priority; empty when
  // none.
  boost::shared_ptr<Element> getEditorSlot(int priority) const;

  // The tree for an update class; any class but 1 and 2 means 0.
  QuadTreeNode *getTree(int updateClass) const;
  // The node of the element's own tree that holds it; false when none.
  bool findNode(const Element *element, QuadTreeNode *&node) const;

  // Every element of the first tree, wherever it lies.
  void collectAlwaysUpdated(std::vector<Element *> &list) const;
  // The elements of the second tree that overlap the rectangle.
  void collectVisible(double left, double top, double right, double bottom,
                      std::vector<Element *> &list) const;
  // Every entity of the three trees, removed ones included.
  template <class Entity>
  void collectEntities(std::vector<boost::shared_ptr<Entity>> &list) const {
    for (QuadTreeNode *tree : m_trees)
      tree->collectEntities(list);
  }
  // Drops the removed elements of all three trees inside the rectangle,
  // listing the node of each.
  void sweepRemoved(double left, double top, double right, double bottom,
                    std::vector<QuadTreeNode *> &nodes);
  // The elements of the third tree that overlap the rectangle.
  void collectDecorations(double left, double top, double right, double bottom,
                          std::vector<boost::shared_ptr<Element>> &list) const;

  // Whole-layer visits, trees 0, 1 and 2 in turn.
  void createControllers(bool editing);
  void startInLevel();
  void joinLinkGroup();
  void markImagesUsed();
  void markSoundsUsed();
  // Entities only.
  void drawPreview();

  bool isSortedDraw() const { return m_sortedDraw; }
  bool isDrawAbove() const { return m_drawAbove; }
  double getParallaxX() const { return m_parallaxX; }
  double getParallaxY() const { return m_parallaxY; }
  bool isHorizontalLock() const { return m_horizontalLock; }

private:
  // The entity section; false when the file ended inside it.
  bool readEntities(BinaryFile &file, int version, Level *level);

  ElementEngine *m_engine;
  std::string m_name = "Unnamed Layer";
  bool m_editing;
  QuadTreeNode *m_trees[NUM_TREES];
  bool m_sortedDraw = true;
  // Read and kept; the play does not consult it.
  bool m_drawAbove = false;
  double m_parallaxX = 1.0;
  double m_parallaxY = 1.0;
  bool m_horizontalLock = false;
  // Editing only: element by priority. A map, as file priorities can be
  // negative or huge.
  std::map<int, boost::shared_ptr<Element>> m_editorSlots;
};
