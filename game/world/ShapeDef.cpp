/*
 * Maps a type name to a newly allocated shape, or to an empty pointer the caller must test for.
 */
#include "world/ShapeDef.h"

#include "world/ShapeDefCircle.h"
#include "world/ShapeDefConPoly.h"

boost::shared_ptr<ShapeDef> ShapeDef::createFromTypeName(const std::string &name) {
  if (name == "circle")
    return boost::shared_ptr<ShapeDef>(new ShapeDefCircle());
  if (name == "poly")
    return boost::shared_ptr<ShapeDef>(new ShapeDefConPoly());
  return boost::shared_ptr<ShapeDef>();
}
