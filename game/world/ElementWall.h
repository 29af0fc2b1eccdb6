#pragma once

#include "world/ElementShapeArea.h"

// A fixed physical boundary: a static body in the main world, built from its
// shape list. Its wall type says which entities it stops; the contact filter
// asks the entity room (EntityTouches) before Box2D lets a pair touch.
class ElementWall : public ElementShapeArea {
public:
  enum WallType { GOO_ONLY = 0, EVERYTHING = 1, EDGE = 2 };

  // 50 by 50, type "everything", no body, an empty shape list.
  ElementWall();

  std::string getDebugName() const override { return "Wall"; }
  int getElementType() const override { return TYPE_WALL; }
  void setWorld(const boost::shared_ptr<b2World> &world,
                const boost::shared_ptr<Element> &self) override {
    keepWorld(world, self);
  }
  boost::shared_ptr<Element> clone() const override;

  void setWallType(int type) { m_kind = type; }
  int getWallType() const { return m_kind; }

  // "goo_only" 0, "edge" 2, any other text 1 (the comparison is exact).
  static int wallTypeFromName(const std::string &name);
  // Empty for a code without a name.
  static std::string wallTypeToName(int type);

protected:
  const char *kindKey() const override { return "walltype"; }
  std::string kindToName(int kind) const override { return wallTypeToName(kind); }
  int kindFromName(const std::string &name) const override { return wallTypeFromName(name); }
  bool isDebugDrawn() const override;
  Colour debugColour() const override;
};
