#pragma once

class ElementEntity;

// Chooses an entity's skeletal animations: idle or its moving animation on
// the first track, and while it bites an open mouth blended in on the
// second, as wide as the meal needs.
class MoveBiteAnim {
public:
  MoveBiteAnim();
  // The cross-fade and blend times, in seconds.
  virtual void setTimes(float moveFade, float idleFade, float biteBlendIn, float biteFade, float biteBlendOut);
  // Takes the other's biting flag.
  virtual void copyPlayingFrom(const MoveBiteAnim &other);
  // A copy belongs to the entity it is attached to.
  virtual void setEntity(ElementEntity *owner);
  virtual void setMode(int mode) { m_mode = mode; }
  virtual int getMode() const { return m_mode; }
  // Swim, fly or walk by the owner's movement; nothing for other movers.
  virtual void playMove(float speed);
  virtual void playIdle(float speed);
  // openness: how far the mouth must open against the owner's wide-mouth
  // threshold (below 0: barely); wide: the louder, wider choice.
  virtual void startBite(double openness, bool wide);
  // Blends the mouth out; once it is out, the bite has ended.
  virtual void endBite();
  virtual ~MoveBiteAnim();

  ElementEntity *getEntity() const { return m_owner; }
  bool isBiting() const { return m_biting; }
  // The mouth animation a bite of that openness plays.
  int chooseMouth(double openness, bool wide) const;

private:
  ElementEntity *m_owner = nullptr;
  bool m_biting = false;
  float m_moveFade = 0.1f;
  float m_idleFade = 0.2f;
  float m_biteBlendIn = 0.15f;
  float m_biteFade = 0.15f;
  float m_biteBlendOut = 0.15f;
  int m_mode = 0;
};
