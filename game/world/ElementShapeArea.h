#pragma once

#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "maths/Colour.h"
#include "world/ElementRect.h"

class b2Body;
class ShapeDefs;

// What walls and snow areas share: a rectangle with a shape list, stored in
// fractions of the width, that becomes a static body in one of the engine's
// worlds once a layer gives the world; a kind number stored by name in both
// file forms; and a developer overlay of the shapes.
class ElementShapeArea : public ElementRect {
public:
  ~ElementShapeArea() override;

  // Width and height through the setters; the body stays as it was.
  void scale(double factor) override;
  // Rebuilds the body when there is one.
  void recalcSize() override;
  // A static body from the shape list, owned by the element itself.
  void createBody() override;
  // Frees the body's owner record, then destroys the body.
  void destroyBody() override;
  b2Body *getBody() const { return m_body; }

  const boost::shared_ptr<ShapeDefs> &getShapes() const { return m_shapes; }

  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;
  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;

  // The shapes, filled, while the kind's developer flag is on.
  void draw(const ViewTransform *view) override;

protected:
  explicit ElementShapeArea(int kind);
  // Priority, position, size and kind; the shapes but not the small shape;
  // no body, world or self.
  ElementShapeArea(const ElementShapeArea &other);

  // Keeps the world the body goes into and the element's own pointer.
  void keepWorld(const boost::shared_ptr<b2World> &world, const boost::shared_ptr<Element> &self);

  // The attribute that holds the kind's name.
  virtual const char *kindKey() const = 0;
  // The name stored for a kind; empty for a kind without one.
  virtual std::string kindToName(int kind) const = 0;
  // The kind a non-empty name reads as.
  virtual int kindFromName(const std::string &name) const = 0;
  virtual bool isDebugDrawn() const = 0;
  virtual Colour debugColour() const = 0;

  int m_kind;

private:
  b2Body *m_body = nullptr;
  boost::shared_ptr<b2World> m_world;
  boost::weak_ptr<Element> m_self;
  boost::shared_ptr<ShapeDefs> m_shapes;
};
