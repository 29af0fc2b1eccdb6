#pragma once

// Every creature and object of a level. So far only the catalogue fields
// that the eatable kinds and the eaten totals read are here; the rest of the
// record joins it with the entity model.
class ElementEntity {
public:
  ElementEntity();
  // A prototype copy takes the catalogue fields along.
  ElementEntity(const ElementEntity &other);
  virtual ~ElementEntity();
  ElementEntity &operator=(const ElementEntity &) = delete;

  // World whose catalogue built the definition; -1 for players and projectiles.
  int getWorldIndex() const { return m_world; }
  void setWorldIndex(int world) { m_world = world; }
  // Index of the entity's eatable kind in EatenEntityDefs; -1 for none.
  int getEatenKindIndex() const { return m_eatenKindIndex; }
  void setEatenKindIndex(int index) { m_eatenKindIndex = index; }

private:
  int m_world = -1;
  int m_eatenKindIndex = -1;
};
