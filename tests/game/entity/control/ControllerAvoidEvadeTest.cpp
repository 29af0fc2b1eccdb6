#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

namespace {

TEST(AvoidEvadeDefaults, PrioritiesAndDistancesOfAFreshController) {
  ControllerAvoid avoid;
  ControllerEvade evade;
  struct Case {
    const EntityController &c;
    int type;
    double priority, affectDist;
  } cases[] = {
      {avoid, EntityController::TYPE_AVOID, 0.8, 1.0},
      {evade, EntityController::TYPE_EVADE, 0.7, 200.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.c.getType(), c.type);
    EXPECT_DOUBLE_EQ(c.c.getBasePriority(), c.priority);
    EXPECT_DOUBLE_EQ(c.c.getFirstPriority(), c.priority);
    EXPECT_DOUBLE_EQ(c.c.getBaseAffectDist(), c.affectDist);
    EXPECT_DOUBLE_EQ(c.c.getFirstAffectDist(), c.affectDist);
    EXPECT_FALSE(c.c.getFirst());
  }
  // Nothing in the way and no threat: neither asks to drive.
  EXPECT_DOUBLE_EQ(avoid.currentPriority(), 0.0);
  EXPECT_DOUBLE_EQ(evade.currentPriority(), 0.0);
}

TEST(AvoidEvadeDefaults, CopiesTakeTheirSettingsAndNothingElse) {
  ControllerAvoid avoid;
  avoid.setNarrowTurn(true);
  avoid.setSpeed(3.5);
  boost::shared_ptr<EntityController> avoidCopy = avoid.clone();
  ASSERT_EQ(avoidCopy->getType(), EntityController::TYPE_AVOID);
  EXPECT_TRUE(static_cast<ControllerAvoid &>(*avoidCopy).getNarrowTurn());
  EXPECT_DOUBLE_EQ(avoidCopy->getSpeed(), 3.5);

  ControllerEvade evade;
  evade.setHoldWhileYoung(true, 1.5);
  boost::shared_ptr<EntityController> evadeCopy = evade.clone();
  ASSERT_EQ(evadeCopy->getType(), EntityController::TYPE_EVADE);
  const ControllerEvade &e = static_cast<const ControllerEvade &>(*evadeCopy);
  EXPECT_TRUE(e.getHoldWhileYoung());
  EXPECT_DOUBLE_EQ(e.getHoldAge(), 1.5);
  EXPECT_FALSE(e.getThreat());
}

} // namespace
