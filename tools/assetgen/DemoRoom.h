#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class Element;
class ElementGooStart;

// One room of the office in the demo levels, in level units (y grows
// downwards): a floor on both sides of a water basin, side walls, a shelf,
// snow with a bare patch, named areas, a path and point lists where
// creatures walk, scenery on nine layers, creatures from the built-in
// catalogue carrying every optional instance record, and the player starts
// on the floor. It is made from the registries of the tree being written:
// pictures, animations and entity definitions.
class DemoRoom {
public:
  struct LayerLook {
    const char *name;
    bool sortedDraw, drawAbove;
    double parallaxX, parallaxY;
    bool horizontalLock;
  };
  static const int kLayerCount = 9;
  // Walls, creatures and the other play elements; the creatures' layer.
  static const int kPlayLayer = 7;
  static const LayerLook &layerLook(int index);
  // The room inside its walls, and the basin's water surface.
  static constexpr double kLeft = -800, kTop = -600, kRight = 800, kBottom = 450;
  static const int kWaterSurface = 320;
  // The floor under the starts.
  static constexpr double kFloorTop = 300.0;

  // OFFICE: the room as described. GAP: the room with a wall across the
  // left floor, right of the starts, that leaves only a slot over the floor
  // lower than the player is tall. CROWD: the room with paperclips hanging
  // in its air until it holds DemoLevels::kBenchEntityCount entities.
  // OFFICE_VARIANTS: the room with the variants of "pc_paperclip3" in place
  // of its creatures.
  enum Variant { OFFICE = 0, GAP = 1, CROWD = 2, OFFICE_VARIANTS = 3 };
  // The GAP wall's sides; its slot reaches from getGapTop down to the floor.
  static constexpr double kGapLeft = -480, kGapRight = -460;

  explicit DemoRoom(Variant variant = OFFICE);

  // The height of the players at their start, that of their bodies, and the
  // GAP wall's lower end: the slot is 0.9 of the body's height, so only a
  // player squeezed to 0.8 of its size fits through it.
  double getPlayerHeight() const { return m_playerHeight; }
  double getPlayerBodyHeight() const { return m_playerBodyHeight; }
  double getGapTop() const;

  // Each layer's elements in file order. Every element of a layer has its
  // own priority, rising in that order, as an editor keeps them.
  std::vector<std::vector<Element *>> getLayers() const;
  // For the play layer's entry of the settings file.
  const std::vector<boost::shared_ptr<ElementGooStart>> &getStarts() const { return m_starts; }
  // What the registries lacked (a picture, an animation, a definition);
  // empty when the room is whole.
  const std::vector<std::string> &getMissing() const { return m_missing; }

private:
  std::vector<std::vector<boost::shared_ptr<Element>>> m_layers;
  std::vector<boost::shared_ptr<ElementGooStart>> m_starts;
  std::vector<std::string> m_missing;
  double m_playerHeight = 0.0;
  double m_playerBodyHeight = 0.0;
};
