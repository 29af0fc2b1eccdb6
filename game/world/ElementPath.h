#pragma once

#include <memory>

#include "world/ElementNamedRect.h"

namespace PGUI {
class Path;
}

// A named spline path that path-following controllers walk. The spline
// points are absolute level coordinates, so moving, scaling or turning the
// element moves them with it. Drawn only while the paths debug flag is on.
class ElementPath : public ElementNamedRect {
public:
  // 50 by 50, no name, no path.
  ElementPath();
  ~ElementPath() override;

  std::string getDebugName() const override { return "Path"; }
  int getElementType() const override { return TYPE_PATH; }
  // Moves every spline point by the change of the centre.
  void setPosition(const Point2D &position) override;
  // About the centre: positions and both handles scale.
  void scale(double factor) override;
  // About the centre: positions and both handles turn.
  void rotate(double degrees) override;
  void draw(const ViewTransform *view) override;
  void reservedHook(const ViewTransform *view) override;
  // Priority, name, position, size and a copy of the path.
  boost::shared_ptr<Element> clone() const override;

  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  // 50 by 50, no path.
  void initDefaults();
  // Stores the centre without moving the points.
  void setCentreOnly(const Point2D &centre) { m_position = centre; }
  // The path as source-code lines; empty without a path.
  std::string writeCode() const;
  // Null when the element has no path.
  PGUI::Path *getPath() const { return m_path.get(); }

private:
  ElementPath(const ElementPath &other);

  std::unique_ptr<PGUI::Path> m_path;
};
