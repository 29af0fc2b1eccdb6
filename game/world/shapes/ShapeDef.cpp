/*
 * Creates a default shape from its exact type name, whose values readXml or readBinary can then
 * fill in.
 */
#include "world/shapes/ShapeDef.h"

#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

boost::shared_ptr<ShapeDef> ShapeDef::createFromTypeName(const std::string &name) {
  if (name == "circle")
    return boost::shared_ptr<ShapeDef>(new ShapeDefCircle());
  if (name == "poly")
    return boost::shared_ptr<ShapeDef>(new ShapeDefConPoly());
  return boost::shared_ptr<ShapeDef>();
}
