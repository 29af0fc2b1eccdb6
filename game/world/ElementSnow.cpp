/*
 * Gives the shape-area base what is particular to snow: names, overlay flag and colours, all keyed
 * on the inherited m_kind.
 */
#include "world/ElementSnow.h"

#include "core/Cheats.h"

ElementSnow::ElementSnow() : ElementShapeArea(COVERED) {}

boost::shared_ptr<Element> ElementSnow::clone() const {
  return boost::shared_ptr<Element>(new ElementSnow(*this));
}

// Case counts: "Uncovered" reads as covered, so a hole needs the exact lower-case name.
int ElementSnow::snowTypeFromName(const std::string &name) {
  return name == "uncovered" ? UNCOVERED : COVERED;
}

std::string ElementSnow::snowTypeToName(int type) {
  switch (type) {
  case COVERED:
    return "covered";
  case UNCOVERED:
    return "uncovered";
  default:
    return std::string();
  }
}

bool ElementSnow::isDebugDrawn() const { return Cheats::getInstance()->debugDrawSnow; }

Colour ElementSnow::debugColour() const {
  switch (m_kind) {
  case COVERED:
    return Colour(5);
  case UNCOVERED:
    return Colour(3);
  default:
    return Colour(0);
  }
}
