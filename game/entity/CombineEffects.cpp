/*
 * Creates one CombineEffect for each table cell on the first getInstance and owns them all.
 * Pointers from get are borrowed and dangle after deleteInstance.
 */
#include "entity/CombineEffects.h"

#include "entity/CombineEffect.h"

CombineEffects *CombineEffects::s_instance = nullptr;

namespace {

// Swapping the two entities must give the mirrored code: row 2, column 3 holds 2 (second eats
// first), and row 3, column 2 holds 1 (first eats second). Change both cells together.
const int TABLE[CombineEffects::SIZE][CombineEffects::SIZE] = {
    {0, 0, 0, 2, 0, 0, 0, 0},     {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 4, 2, 6, 9, 11, 12},   {1, 0, 1, 3, 1, 1, 1, 12},
    {0, 0, 5, 2, 7, 9, 11, 12},   {0, 0, 8, 2, 8, 12, 12, 12},
    {0, 0, 10, 2, 10, 12, 12, 12}, {0, 0, 12, 12, 12, 12, 12, 12},
};

} // namespace

CombineEffects *CombineEffects::getInstance() {
  if (!s_instance)
    s_instance = new CombineEffects();
  return s_instance;
}

void CombineEffects::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

CombineEffects::CombineEffects() {
  for (int row = 0; row < SIZE; ++row)
    for (int column = 0; column < SIZE; ++column)
      m_cells[row][column] = new CombineEffect(TABLE[row][column]);
}

CombineEffects::~CombineEffects() {
  for (int row = 0; row < SIZE; ++row)
    for (int column = 0; column < SIZE; ++column)
      delete m_cells[row][column];
}
