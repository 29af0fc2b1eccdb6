#pragma once

#include <string>

class ElementEntity;

// The air bubbles an entity breathes out under water: single bubbles on a
// steady timer and bursts paid from a budget that refills over time. They
// leave from the tip of a skeleton bone or from a fixed offset, and only
// near a camera in a side-view water level.
class AirBubbleEmitter {
public:
  AirBubbleEmitter();
  // Copies the settings and draws fresh timers, so copies do not bubble in
  // step.
  AirBubbleEmitter(const AirBubbleEmitter &other);
  AirBubbleEmitter &operator=(const AirBubbleEmitter &) = delete;
  virtual ~AirBubbleEmitter() = default;

  // In units of the entity's natural width, in its own frame.
  virtual void setOffset(double x, double y);
  virtual void setBoneName(const std::string &name);
  virtual void setRates(double sizeFactor, double budgetRate, double burstInterval,
                        double regularInterval);
  virtual void setLifetimeRange(float minimum, float maximum);
  // One bubble of that area, when the entity is near a camera and in water
  // and a bubble engine has room.
  virtual void emitBubble(ElementEntity &entity, double bubbleArea);
  // One bubble paid from the budget.
  virtual void emitBurst(ElementEntity &entity);
  virtual void update(ElementEntity &entity);

  bool isOffsetMode() const { return m_offsetMode; }
  const std::string &getBoneName() const { return m_boneName; }
  double getOffsetX() const { return m_offsetX; }
  double getOffsetY() const { return m_offsetY; }
  double getBudget() const { return m_budget; }
  void setBudget(double budget) { m_budget = budget; }
  double getSizeFactor() const { return m_sizeFactor; }
  double getBudgetRate() const { return m_budgetRate; }
  double getBurstInterval() const { return m_burstInterval; }
  double getBurstTimer() const { return m_burstTimer; }
  bool isBursting() const { return m_bursting; }
  double getRegularInterval() const { return m_regularInterval; }
  double getRegularTimer() const { return m_regularTimer; }
  float getLifetimeMin() const { return m_lifetimeMin; }
  float getLifetimeMax() const { return m_lifetimeMax; }

private:
  // Where the bubble leaves, in level units; false when the skeleton lacks
  // the bone.
  bool findOrigin(const ElementEntity &entity, double &x, double &y) const;

  bool m_offsetMode = false;
  std::string m_boneName;
  double m_offsetX = 0.0;
  double m_offsetY = 0.0;
  double m_budget = 0.0;
  double m_sizeFactor = 0.004;
  double m_budgetRate = 0.02;
  double m_burstInterval = 1.0;
  double m_burstTimer;
  bool m_bursting = false;
  double m_regularInterval = 0.7;
  double m_regularTimer;
  float m_lifetimeMin = 4.0f;
  float m_lifetimeMax = 6.0f;
};
