#pragma once

// Blood shown over the mouth cells of an entity that has been eating.
class BloodyMouth {
public:
  BloodyMouth();
  void addBlood(double amount) { m_blood += amount; }
  double getBlood() const { return m_blood; }

private:
  double m_blood = 0.0;
};
