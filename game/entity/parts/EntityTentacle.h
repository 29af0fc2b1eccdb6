#pragma once

class ElementEntity;
class Matrix;

// A tentacle of segments hanging from a bone of its entity.
class EntityTentacle {
public:
  EntityTentacle();

  // The tentacle's bounds in pixels about the entity's centre at scale 1;
  // false when it has none.
  bool getBounds(int &left, int &top, int &right, int &bottom) const;
  // Makes the tentacle's sprite again from its picture, on that layer.
  void createSprite(int layer);
  // Its place among the skeleton's cells: drawn before the first cell of a
  // higher draw order.
  int getLayer() const { return m_layer; }
  void drawSprite(ElementEntity *entity, const Matrix &matrix, float alpha);

private:
  int m_layer = 0;
};
