/*
 * Gives the shape-area base what is particular to walls: kind names, overlay flag and colours, all
 * keyed on the inherited m_kind.
 */
#include "world/ElementWall.h"

#include "core/Cheats.h"

ElementWall::ElementWall() : ElementShapeArea(EVERYTHING) {}

boost::shared_ptr<Element> ElementWall::clone() const {
  return boost::shared_ptr<Element>(new ElementWall(*this));
}

int ElementWall::wallTypeFromName(const std::string &name) {
  if (name == "goo_only")
    return GOO_ONLY;
  if (name == "edge")
    return EDGE;
  return EVERYTHING;
}

std::string ElementWall::wallTypeToName(int type) {
  switch (type) {
  case GOO_ONLY:
    return "goo_only";
  case EVERYTHING:
    return "everything";
  case EDGE:
    return "edge";
  default:
    return std::string();
  }
}

bool ElementWall::isDebugDrawn() const { return Cheats::getInstance()->debugDraw; }

// EVERYTHING has no case here, so it shares the default colour with codes outside the enum and the
// overlay can't tell them apart.
Colour ElementWall::debugColour() const {
  switch (m_kind) {
  case GOO_ONLY:
    return Colour(5);
  case EDGE:
    return Colour(4);
  default:
    return Colour(0);
  }
}
