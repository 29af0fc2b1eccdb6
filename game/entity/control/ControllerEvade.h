#pragma once

#include <boost/shared_ptr.hpp>

#include "entity/control/EntityController.h"

// Flees straight away from the nearest entity it may affect within its
// affect distance.
class ControllerEvade : public EntityController {
public:
  ControllerEvade();
  ~ControllerEvade() override;

  void considerEntity(EntityController *driver) override;
  // 0 without a threat.
  double currentPriority() override;
  void update() override;
  int getType() const override { return TYPE_EVADE; }
  // The hold setting is copied; the threat starts empty.
  boost::shared_ptr<EntityController> clone() const override;

  // While the owner is a spawn younger than seconds, the threat is kept as
  // it is (a fresh shot or emitted creature does not flee its maker).
  virtual void setHoldWhileYoung(bool on, double seconds);

  const boost::shared_ptr<ElementEntity> &getThreat() const { return m_threat; }
  bool getHoldWhileYoung() const { return m_holdWhileYoung; }
  double getHoldAge() const { return m_holdAge; }

protected:
  ControllerEvade(const ControllerEvade &) = default;

private:
  boost::shared_ptr<ElementEntity> m_threat;
  bool m_holdWhileYoung = false;
  double m_holdAge = 0.0;
};
