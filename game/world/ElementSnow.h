#pragma once

#include "world/ElementShapeArea.h"

// Where the ground of a level is snow: a static body in the snow world, which
// is never stepped and only asked, point by point, whether a place is snow.
// Uncovered areas cut holes into covered ones. Nothing collides with snow.
class ElementSnow : public ElementShapeArea {
public:
  enum SnowType { COVERED = 0, UNCOVERED = 1 };

  // 50 by 50, covered, no body, an empty shape list.
  ElementSnow();

  std::string getDebugName() const override { return "Snow"; }
  int getElementType() const override { return TYPE_SNOW; }
  // Snow never enters the main world.
  void setSnowWorld(const boost::shared_ptr<b2World> &world,
                    const boost::shared_ptr<Element> &self) override {
    keepWorld(world, self);
  }
  boost::shared_ptr<Element> clone() const override;

  void setSnowType(int type) { m_kind = type; }
  int getSnowType() const { return m_kind; }

  // "uncovered" 1, any other text 0 (the comparison is exact).
  static int snowTypeFromName(const std::string &name);
  // Empty for a code without a name.
  static std::string snowTypeToName(int type);

protected:
  const char *kindKey() const override { return "snowtype"; }
  std::string kindToName(int kind) const override { return snowTypeToName(kind); }
  int kindFromName(const std::string &name) const override { return snowTypeFromName(name); }
  bool isDebugDrawn() const override;
  Colour debugColour() const override;
};
