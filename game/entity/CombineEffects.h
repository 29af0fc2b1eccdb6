#pragma once

class CombineEffect;

// The 8 by 8 contact table: row = the first entity's interaction code
// towards the second, column = the second's code towards the first.
class CombineEffects {
public:
  static const int SIZE = 8;

  static CombineEffects *getInstance();
  static void deleteInstance();

  // Row and column must be 0..7.
  const CombineEffect *get(int row, int column) const { return m_cells[row][column]; }

private:
  CombineEffects();
  ~CombineEffects();
  CombineEffects(const CombineEffects &) = delete;
  CombineEffects &operator=(const CombineEffects &) = delete;

  CombineEffect *m_cells[SIZE][SIZE];

  static CombineEffects *s_instance;
};
