#pragma once

#include <string>

#include "world/ElementRect.h"

// Where a player's creature starts in a sub-level, for which player slots,
// and which creature it is. Invisible and bodiless; it exists only in the
// level settings file. Its size is the creature's: width and area convert
// through the creature's definition.
class ElementGooStart : public ElementRect {
public:
  // Area, width and height 10, single player only, entity type 14 (the
  // clay blob).
  ElementGooStart();

  std::string getDebugName() const override { return "Goo Start"; }
  int getElementType() const override { return TYPE_GOO_START; }
  // The width times the factor; the area follows, the height only at the
  // next recalcSize.
  void scale(double factor) override;
  void recalcSize() override { m_height = m_width; }
  void draw(const ViewTransform *) override {}
  boost::shared_ptr<Element> clone() const override;

  // "area" is turned into a width before "entitytype" is read, so the width
  // comes from the creature the start had until then.
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  // A width of 100.
  void setDefaultWidth() { setWidth(100.0); }
  // Each keeps the other member as it was when the registry has no
  // definition of the creature's name.
  void setWidth(double width);
  void setArea(double area);
  double getArea() const { return m_area; }
  bool isSinglePlayer() const { return m_singlePlayer; }
  bool isMultiplayer1() const { return m_multiplayer1; }
  bool isMultiplayer2() const { return m_multiplayer2; }
  void setSinglePlayer(bool on) { m_singlePlayer = on; }
  void setMultiplayer1(bool on) { m_multiplayer1 = on; }
  void setMultiplayer2(bool on) { m_multiplayer2 = on; }
  int getEntityType() const { return m_entityType; }
  void setEntityType(int type) { m_entityType = type; }
  std::string getEntityDefinitionName() const;
  // The player kind the entity type stands for.
  int getPlayerType() const;
  std::string getPlayerDefinitionName() const;
  // The start as the attributes of a placed entity: "x", "y", "area" and a
  // shadow offset of 3, 3.
  void writeAsEntityXml(XmlElement &element) const;

private:
  ElementGooStart(const ElementGooStart &other) = default;

  double m_area = 10.0;
  bool m_singlePlayer = true;
  bool m_multiplayer1 = false;
  bool m_multiplayer2 = false;
  int m_entityType = 14;
};

// The definition name of a player start's entity type; "none" for a type
// without one.
std::string playerEntityDefinitionName(int entityType);
// The first world (0..6) whose player creature the entity type names; -1
// when none does.
int worldOfPlayerEntityType(int entityType);
// The display place of that world; -1 when none.
int worldDisplayIndexOfPlayerEntityType(int entityType);
