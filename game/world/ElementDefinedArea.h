#pragma once

#include <boost/shared_ptr.hpp>

#include "world/ElementNamedRect.h"

class MultiLevel;
class ShapeDefs;

// A named region made of shapes, stored in fractions of the width as for
// walls: wander controllers pick points inside it and scripts ask for it by
// name. It has no body; the shapes are drawn while the physics debug flag is
// on.
class ElementDefinedArea : public ElementNamedRect {
public:
  // 50 by 50, no name, an empty shape list.
  ElementDefinedArea();

  std::string getDebugName() const override { return "DefinedArea"; }
  int getElementType() const override { return TYPE_DEFINED_AREA; }
  void scale(double factor) override;
  void draw(const ViewTransform *view) override;
  // Priority, name, position, size and a copy of every shape (not the small
  // shape).
  boost::shared_ptr<Element> clone() const override;

  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  // 50 by 50, no name, a new empty shape list.
  void initDefaults();
  const boost::shared_ptr<ShapeDefs> &getShapes() const { return m_shapes; }

  // A point inside the shapes, in level units; the position itself for an
  // area without shapes.
  Point2D getRandomPoint() const;
  // The position plus the width times the centre of the shapes' bounding
  // box; the position for an area without shapes.
  Point2D getCentre() const;
  // Into the coordinates of the sub-level the multi-level just moved to. The
  // height stays: only the width scales the shapes.
  void convertFromPreviousLevel(const MultiLevel &multiLevel);

private:
  ElementDefinedArea(const ElementDefinedArea &other);

  boost::shared_ptr<ShapeDefs> m_shapes;
};
