#pragma once

#include <bitset>
#include <string>

#include "world/ElementRect.h"

// One body of water: a named rectangle and the settings of its surface. It
// is pure data; the level's water-area list builds the live water from it.
// The corners are relative to the position and kept ordered: corner1 holds
// the smaller x and y, corner2 the larger.
class ElementWater : public ElementRect {
public:
  static const int NUM_POOL_BITS = 3;

  ElementWater();

  std::string getDebugName() const override { return "Water"; }
  int getElementType() const override { return TYPE_WATER; }
  // Width, height and both corners.
  void scale(double factor) override;
  void recalcSize() override {}
  // The element box, then the water, while the water debug flag is on.
  void draw(const ViewTransform *view) override;
  boost::shared_ptr<Element> clone() const override;

  // The content file's record; the version is not used.
  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;
  // Name, position, size, corners and priority: the surface settings and
  // the pool bits have no XML form.
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  // Every surface setting and pool bit at its default; 50 by 50.
  void setDefaults();
  void setName(const std::string &name) { m_name = name; }
  const std::string &getName() const { return m_name; }

  // The surface settings, carried unchanged to the live water area.
  void setSkyGradient(bool on) { m_skyGradient = on; }
  bool hasSkyGradient() const { return m_skyGradient; }
  void setSkyGradientDelayed(bool on) { m_skyGradientDelayed = on; }
  bool isSkyGradientDelayed() const { return m_skyGradientDelayed; }
  void setSkyGradientOffset(double value) { m_skyGradientOffset = value; }
  double getSkyGradientOffset() const { return m_skyGradientOffset; }
  void setSkyGradientHeight(double value) { m_skyGradientHeight = value; }
  double getSkyGradientHeight() const { return m_skyGradientHeight; }
  void setDepthGradient(bool on) { m_depthGradient = on; }
  bool hasDepthGradient() const { return m_depthGradient; }
  void setDepthGradientHeight(double value) { m_depthGradientHeight = value; }
  double getDepthGradientHeight() const { return m_depthGradientHeight; }
  void setSurface(bool on) { m_surface = on; }
  bool hasSurface() const { return m_surface; }
  void setPerspectiveSurface(bool on) { m_perspectiveSurface = on; }
  bool hasPerspectiveSurface() const { return m_perspectiveSurface; }
  void setSoftEdges(bool on) { m_softEdges = on; }
  bool hasSoftEdges() const { return m_softEdges; }
  void setWaveStrength(double value) { m_waveStrength = value; }
  double getWaveStrength() const { return m_waveStrength; }
  void setDriftSize(double value) { m_driftSize = value; }
  double getDriftSize() const { return m_driftSize; }
  void setFoamLineScale(float value) { m_foamLineScale = value; }
  float getFoamLineScale() const { return m_foamLineScale; }
  void setBackLightRays(bool on) { m_backLightRays = on; }
  bool hasBackLightRays() const { return m_backLightRays; }
  void setFrontLightRays(bool on) { m_frontLightRays = on; }
  bool hasFrontLightRays() const { return m_frontLightRays; }
  void setStyle(int style) { m_style = style; }
  int getStyle() const { return m_style; }

  // The first set bit picks the water's particle pool; none set, none.
  // Indexes outside 0..2 are ignored (and read as false).
  void setPoolBit(int index, bool value);
  bool getPoolBit(int index) const;

  // Relative corners; each coordinate is put back in order after a set.
  void setCorner1(const Point2D &corner);
  void setCorner2(const Point2D &corner);
  // Level points: the position is taken off first.
  void setCorner1At(const Point2D &point);
  void setCorner2At(const Point2D &point);
  Point2D getCorner1() const { return m_corner1; }
  Point2D getCorner2() const { return m_corner2; }
  // The water rectangle in level coordinates.
  Point2D getCorner1At() const;
  Point2D getCorner2At() const;
  void setCentre(const Point2D &centre) { m_position = centre; }

private:
  ElementWater(const ElementWater &other) = default;
  void orderCorners();

  Point2D m_corner1;
  Point2D m_corner2;
  std::string m_name;
  bool m_skyGradient;
  bool m_skyGradientDelayed;
  double m_skyGradientOffset;
  double m_skyGradientHeight;
  bool m_depthGradient;
  double m_depthGradientHeight;
  bool m_surface;
  bool m_perspectiveSurface;
  bool m_softEdges;
  double m_waveStrength;
  double m_driftSize;
  float m_foamLineScale;
  bool m_backLightRays;
  bool m_frontLightRays;
  int m_style;
  std::bitset<NUM_POOL_BITS> m_poolBits;
};
