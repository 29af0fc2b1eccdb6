#pragma once

#include <string>
#include <vector>

#include "entity/looks/Bone.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"

class ElementEntity;
class Matrix;
class NamedCell;

// Blood over the mouth cells of an entity that has been eating: each meal
// adds to the amount, the shown level follows the amount against the
// entity's area, and water washes it off, faster the faster the entity
// swims.
class BloodyMouth {
public:
  BloodyMouth();
  // The two mouth bones and the pictures drawn over their cells; an unknown
  // picture name leaves none.
  virtual void setMouthCells(const std::string &boneNameA, const std::string &boneNameB,
                             const std::string &pictureNameA, const std::string &pictureNameB);
  // Over the cells of boneName, draws picture through the cells of
  // targetBoneName (the cell itself when the two names are the same).
  virtual void addSubstitution(const std::string &boneName, const std::string &targetBoneName,
                               const std::string &pictureName);
  // In area units.
  virtual void addBlood(double amount) { m_amount += amount; }
  // One simulation step.
  virtual void update(const ElementEntity &entity);
  // The entity's turn after drawing each cell of its skeleton: the blood
  // over that cell, when blood is switched on.
  virtual void drawCell(const std::vector<CellPose *> &sortedCells, const Matrix &view, CellPose *cell,
                        float alpha);
  virtual ~BloodyMouth();

  double getAmount() const { return m_amount; }
  double getLevel() const { return m_level; }

  // Calls draw(cell pose, picture) for every blood picture that goes over
  // cell, in drawing order.
  template <class Draw>
  void forEachPicture(const std::vector<CellPose *> &sortedCells, const CellPose &cell, Draw draw) const;

private:
  struct Substitution {
    std::string boneName;
    std::string targetBoneName;
    const NamedCell *picture = nullptr;
  };

  std::string m_boneNameA;
  std::string m_boneNameB;
  const NamedCell *m_pictureA = nullptr; // the image maps', not owned
  const NamedCell *m_pictureB = nullptr;
  std::vector<Substitution> m_substitutions;
  double m_amount = 0.0;
  double m_level = 0.0;
};

template <class Draw>
void BloodyMouth::forEachPicture(const std::vector<CellPose *> &sortedCells, const CellPose &cell,
                                 Draw draw) const {
  const std::string &bone = cell.getBonePose()->getBone()->name;
  if (bone == m_boneNameA) {
    if (m_pictureA)
      draw(cell, m_pictureA);
  } else if (bone == m_boneNameB) {
    if (m_pictureB)
      draw(cell, m_pictureB);
  }
  for (const Substitution &s : m_substitutions) {
    if (s.boneName != bone || !s.picture)
      continue;
    if (s.targetBoneName == s.boneName) {
      draw(cell, s.picture);
      continue;
    }
    for (const CellPose *other : sortedCells)
      if (other->getBonePose()->getBone()->name == s.targetBoneName)
        draw(*other, s.picture);
  }
}
