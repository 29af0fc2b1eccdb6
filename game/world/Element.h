#pragma once

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class b2World;
class BinaryFile;
class MipSet;
class NamedCell;
class QuadTreeNode;
class ViewTransform;
class XmlElement;

// Base of everything a level holds. The engine keeps elements in layers and
// reaches them only through these operations. Elements are owned through
// shared pointers: the layer's quadtree nodes own them, physics bodies only
// observe them (see BodyOwner).
class Element {
public:
  // Type codes of getElementType.
  enum Type {
    TYPE_ENTITY = 0,
    TYPE_DECORATION = 1,
    TYPE_GOO_START = 2,
    TYPE_WALL = 4,
    TYPE_SNOW = 5,
    TYPE_DEFINED_AREA = 6,
    TYPE_PATH = 7,
    TYPE_WATER = 8,
    TYPE_POINT_LIST = 9
  };
  // Update classes of getUpdateClass: which of a layer's quadtrees holds it.
  enum UpdateClass { UPDATE_ALWAYS = 0, UPDATE_IN_VIEW = 1, UPDATE_NEVER = 2 };

  Element() = default;
  Element(const Element &other) : priority(other.priority) {}
  Element &operator=(const Element &) = delete;
  virtual ~Element() = default;

  virtual std::string getDebugName() const { return "No Debug Name"; }
  virtual void markImagesUsed() {}
  // True when any sound was marked.
  virtual bool markSoundsUsed() { return false; }

  virtual Point2D getPosition() const = 0;
  virtual void setPosition(const Point2D &position) = 0;
  // Both coordinates strictly inside +-32768: the guard before placing an
  // element at a computed point.
  virtual bool isPositionValid(const Point2D &point) const;
  virtual double getAngle() const = 0;
  virtual void setAngle(double) {}
  virtual double getWidth() const = 0;
  virtual double getHeight() const = 0;
  virtual void scale(double) {}
  virtual void scaleWidth(double) {}
  virtual void scaleHeight(double) {}
  virtual void rotate(double) {}
  virtual void recalcSize() = 0;
  virtual double getLeft() const = 0;
  virtual double getRight() const = 0;
  virtual double getTop() const = 0;
  virtual double getBottom() const = 0;
  virtual double getX() const = 0;
  virtual double getY() const = 0;
  // The element's extent as the quadtree sees it.
  virtual double getBoundsMaxSide() const = 0;
  virtual double getDiagonal() const = 0;
  virtual double getRadius() const = 0;
  virtual double getMaxSide() const = 0;
  virtual int getElementType() const = 0;
  // True once the element has left the level and waits for the sweep.
  virtual bool isRemoved() const = 0;
  // The engine's update loop calls this a little ahead of update, so the
  // element can ask for the memory its update will read: stage 1 may read
  // only the element's first cache line, stage 0 all of the element. It
  // changes nothing.
  virtual void prefetchForUpdate(int /*stage*/) const {}
  // Releases what ties the element to the level; called by the quadtree
  // when it sweeps the element out or deletes the node holding it.
  virtual void destroyBody() {}

  int getPriority() const { return priority; }
  void setPriority(int value) { priority = value; }

  // The engine's main world and the element's own shared pointer; kinds
  // that keep neither let them go.
  virtual void setWorld(const boost::shared_ptr<b2World> &, const boost::shared_ptr<Element> &) {}
  // The same for the second world, which only snow uses.
  virtual void setSnowWorld(const boost::shared_ptr<b2World> &,
                            const boost::shared_ptr<Element> &) {}
  virtual void createBody() {}
  // Told by the quadtree which node holds the element; null when taken out.
  virtual void setQuadTreeNode(QuadTreeNode *) {}
  virtual int reservedQuery() const { return 0; }

  virtual void readXml(XmlElement &) {}
  virtual void writeXml(XmlElement &) {}
  virtual void readBinary(BinaryFile &, int /*version*/) {}
  virtual void writeBinary(BinaryFile &) {}

  virtual void createControllers(bool /*editing*/) {}
  // Called once the element has been put into a layer at run time.
  virtual void startInLevel(bool /*start*/) {}
  virtual void joinLinkGroup() {}
  virtual void drawPreview() {}
  virtual int getUpdateClass() const { return UPDATE_ALWAYS; }
  virtual void update() = 0;

  virtual void drawAlternate(const ViewTransform *view) { draw(view); }
  virtual void draw(const ViewTransform *view) = 0;
  virtual void reservedHook(const ViewTransform *) {}
  // Second pass of sorted drawing.
  virtual void drawBody(const ViewTransform *view) { draw(view); }
  // First pass of sorted drawing.
  virtual void drawShadow(const ViewTransform *) {}
  // How often each picture is used, and the largest width it is drawn at,
  // so that level start can prepare the right picture sizes.
  virtual void collectImageUseCounts(std::map<NamedCell *, int> &, std::map<MipSet *, int> &) {}
  virtual void collectImageSizes(std::map<NamedCell *, double> &, std::map<MipSet *, double> &) {}

  virtual boost::shared_ptr<Element> clone() const = 0;

private:
  int priority = 0;
};

// Ascending priority, ties left equivalent: for sorting the update and
// draw lists.
bool elementPriorityLess(const Element *a, const Element *b);
bool elementPriorityLessShared(const boost::shared_ptr<Element> &a,
                               const boost::shared_ptr<Element> &b);
