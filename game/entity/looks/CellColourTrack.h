#pragma once

#include <vector>

#include "entity/looks/CellColourKey.h"

// One cell's colour keys for one animation, in ascending time.
class CellColourTrack {
public:
  CellColourTrack();

  std::vector<CellColourKey> &getKeys() { return m_keys; }
  const std::vector<CellColourKey> &getKeys() const { return m_keys; }
  bool isEmpty() const { return m_keys.empty(); }

private:
  std::vector<CellColourKey> m_keys;
};
