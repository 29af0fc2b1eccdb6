#pragma once

#include <string>

#include "world/ElementRect.h"

// What defined areas, paths and point lists share: a named box around the
// position that only the bounds and the developer overlay use, and the head
// of both file forms (name, position and size). Controllers and scripts find
// these elements by name; none has a body or changes in play.
class ElementNamedRect : public ElementRect {
public:
  void setName(const std::string &name) { m_name = name; }
  const std::string &getName() const { return m_name; }
  // Turning (angle 0), scaling one side and resizing do nothing.
  void recalcSize() override {}

protected:
  // 50 by 50 at (0, 0), no name.
  ElementNamedRect();
  ElementNamedRect(const ElementNamedRect &other) = default;

  // Head of the binary record: name, x, y, width, height.
  struct Head {
    std::string name;
    Point2D position;
    double width = 0.0;
    double height = 0.0;
  };
  static Head readHead(BinaryFile &file);
  void applyHead(const Head &head);
  void writeHead(BinaryFile &file) const;
  // "name" (kept when absent), "posx", "posy" (0 when absent), "width",
  // "height" (10 when absent), "priority" (kept when absent).
  void readXmlHead(XmlElement &element);
  void writeXmlHead(XmlElement &element) const;

  // The grey box of the path and point-list overlay.
  void drawBox(const ViewTransform *view) const;
  static double opacityOf(const ViewTransform *view);

  std::string m_name;
};
