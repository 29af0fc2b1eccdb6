#pragma once

#include <map>
#include <memory>
#include <string>

#include "entity/HatDrawing.h"

class CharWorldGUIDraw;
class ElementEntity;
class Matrix;
class PowerHat;

// The hats that tell two players apart, and the world pictures of the hub.
// Built on first use: one character picture per world, one hat per world
// and player, then the placements of "hatsposdata.xml".
class PowerHats : public HatDrawing {
public:
  static const int WORLD_COUNT = 7;
  // Picture kinds of a world's hats.
  enum { STYLE_TOP = 0, STYLE_SIDE = 1, STYLE_CLAY = 2 };

  static PowerHats *getInstance();
  static void deleteInstance();

  // Null for a world outside 0..6.
  CharWorldGUIDraw *getWorldItem(int world) const;
  // The world's player creature, "_" and the player ("cetus_player1").
  static std::string hatKey(int world, const std::string &player);
  // Null when no hat has exactly that key.
  PowerHat *findHat(const std::string &key) const;
  int getHatStyle(int world) const;
  const std::string &getFileName() const { return m_fileName; }

  // Draws the hat at the entity's "hat" bone through the screen matrix,
  // tinted lightly with the entity's colour; level picks the picture size.
  void drawHat(PowerHat *hat, ElementEntity &entity, float alpha, const Matrix &matrix, int level) override;

private:
  PowerHats();
  ~PowerHats() override;
  PowerHats(const PowerHats &) = delete;
  PowerHats &operator=(const PowerHats &) = delete;

  // A missing or broken file leaves every value as it is.
  void readPositions();

  std::string m_fileName;
  std::map<std::string, std::unique_ptr<PowerHat>> m_hats;
  std::unique_ptr<CharWorldGUIDraw> m_worldItems[WORLD_COUNT];
  int m_hatStyle[WORLD_COUNT];

  static PowerHats *s_instance;
};
