/*
 * Checks which of an entity's controllers ends up driving it. Each case builds a new entity, adds
 * its controllers in order and asks for the driver twice: straight after adding, when a driver
 * exists only if a first controller is among them, and again after three updates. The start and
 * update counts of the controllers then show that the others were neither started nor allowed to
 * move the entity.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <vector>

#include "entity/ElementEntity.h"
#include "game/entity/control/TestController.h"

namespace {

class EntityControllerChoiceTest : public EntityWorldFixture {};

// Controllers added in order, then three updates of the entity in a real
// world: who drives, how often each was started, and the first phase.
TEST_F(EntityControllerChoiceTest, TheDriverFollowsThePriorities) {
  struct Spec {
    double priority;
    bool first;
    double firstPriority;
  };
  struct Case {
    const char *what;
    std::vector<Spec> controllers;
    // An index into controllers, like driver below. Ordinary controllers still wait at this point,
    // since the choice among them falls in an update.
    int driverAfterAdding; // -1: none
    int driver;            // after the updates; -1: none
    std::vector<int> starts;
    bool firstPhase;
  } cases[] = {
      {"one at priority 0 drives", {{0.0, false, 0.0}}, -1, 0, {1}, false},
      {"two at priority 0: none", {{0.0, false, 0.0}, {0.0, false, 0.0}}, -1, -1, {0, 0}, false},
      {"equal priorities: the first, started once",
       {{2.0, false, 0.0}, {2.0, false, 0.0}}, -1, 0, {1, 0}, false},
      {"the higher one, wherever it is", {{1.0, false, 0.0}, {3.0, false, 0.0}}, -1, 1, {0, 1}, false},
      {"a first controller drives at once", {{0.0, true, 0.0}}, 0, 0, {1}, true},
      {"a first controller among others", {{5.0, false, 0.0}, {0.0, true, 1.0}}, 1, 1, {0, 1}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    std::vector<boost::shared_ptr<TestController>> list;
    for (const Spec &s : c.controllers) {
      list.push_back(TestController::make(s.priority, s.first, s.firstPriority));
      e->addController(list.back());
    }
    // An empty pointer stands for no driver. The test for a negative index comes first, because
    // list[-1] would be out of range.
    EXPECT_EQ(e->getDrivingController(),
              c.driverAfterAdding < 0 ? boost::shared_ptr<TestController>() : list[c.driverAfterAdding]);
    for (int i = 0; i < 3; ++i)
      e->update();
    EXPECT_EQ(e->getDrivingController(),
              c.driver < 0 ? boost::shared_ptr<TestController>() : list[c.driver]);
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]->starts, c.starts[i]) << "controller " << i;
      // Only the driver moves the entity.
      if (static_cast<int>(i) == c.driver)
        EXPECT_GT(list[i]->updates, 0) << "controller " << i;
      else
        EXPECT_EQ(list[i]->updates, 0) << "controller " << i;
    }
    EXPECT_EQ(e->isFirstPhase(), c.firstPhase);
  }
}

} // namespace
