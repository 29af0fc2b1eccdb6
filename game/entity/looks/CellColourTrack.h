#pragma once

#include <vector>

#include "entity/looks/CellColourKey.h"

class BoneCell;
class IndexedCellColours;

// One cell's colour keys for one animation, in ascending time.
class CellColourTrack {
public:
  CellColourTrack();

  std::vector<CellColourKey> &getKeys() { return m_keys; }
  const std::vector<CellColourKey> &getKeys() const { return m_keys; }
  bool isEmpty() const { return m_keys.empty(); }

  // The four corner colours at t, each times the key colour and the cell's
  // base colour; colours may be none.
  void evaluateColours(float t, const IndexedCellColours *colours, const BoneCell &cell, Colour corners[4]) const;
  // Both at once, with one search for the keys around t.
  void evaluate(float t, const IndexedCellColours *colours, const BoneCell &cell, Colour corners[4], float &scaleX,
                float &scaleY) const;
  // The two scale factors at t; (1, 1) without keys.
  void evaluateScales(float t, float &scaleX, float &scaleY) const;
  // Has keys and the first one holds its values instead of mixing.
  bool isStepped() const;

private:
  // The keys around t; next is none when prev alone gives the values, and f
  // is how far from prev toward next.
  void findKeys(float t, const CellColourKey *&prev, const CellColourKey *&next, float &f) const;
  // The same after prev's repeat, when above 1, has folded t.
  void findRepeatedKeys(float t, const CellColourKey *&prev, const CellColourKey *&next, float &f) const;

  std::vector<CellColourKey> m_keys;
};
