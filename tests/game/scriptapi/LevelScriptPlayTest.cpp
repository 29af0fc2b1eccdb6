#include "EntityScriptTestSupport.h"

#include <string>
#include <vector>

#include "DemoLevels.h"
#include "StartupScriptWriter.h"
#include "core/script/ScriptCoroutines.h"
#include "entity/control/ControllerScriptableGoTo.h"

using namespace entityscripttest;

namespace {

// The generated start-up scripts over a played sub-level with real Box2D
// worlds: the demo level's script makes its paperclip, sends it across and
// waits a frame at a time for it to arrive, as the frame of play runs it.
class LevelScriptPlayTest : public EntityScriptTest {
protected:
  void SetUp() override {
    EntityScriptTest::SetUp();
    // The host reads the start-up scripts when it is made.
    ScriptManager::deleteInstance();
    std::vector<std::string> errors;
    ASSERT_TRUE(writeStartupScripts(m_dir + "/", errors));
    ScriptManager::getInstance()->registerGameWindowScriptFunctions(&runner);
    startPlay();
    // The paperclip with a go-to controller of its own.
    boost::shared_ptr<ElementEntity> clip = roundEntity("paperclip_base", 20.0);
    clip->setAlwaysUpdated(true);
    ControllerScriptableGoTo *goTo = new ControllerScriptableGoTo();
    goTo->setSpeed(10.0);
    goTo->setAccel(40.0);
    clip->addController(goTo);
    ElementEntityDefs::getInstance()->add(clip);
  }
  // One frame of play as far as scripts see it.
  void frame() {
    step();
    ScriptableEntities::getInstance()->update();
    runner.resumeAll();
    runner.runMessages();
  }
  int logLinesWith(const std::string &text) const {
    std::istringstream in(debugLog());
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  ScriptCoroutines runner;
};

TEST_F(LevelScriptPlayTest, TheDemoScriptSendsItsEntityAndWaitsForItsArrival) {
  run("function broken_levelscript() coroutine.yield() error('broken on purpose') end");
  runner.start("broken_levelscript");
  runner.start(std::string(DemoLevels::kMultiLevelParts[0]) + "_levelscript");
  EXPECT_EQ(run("return getScriptVariable('demoClip')"), "'cse0'");
  boost::shared_ptr<ElementEntity> clip = ScriptableEntities::getInstance()->findEntity("cse0");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->getDefinitionName(), "paperclip_base");
  EXPECT_EQ(run("return entContGoToFinished('cse0')"), "false");

  int frames = 0;
  while (run("return getScriptVariable('demoClipArrived')").empty() && frames < 2000) {
    frame();
    ++frames;
  }
  EXPECT_EQ(run("return getScriptVariable('demoClipArrived')"), "true");
  EXPECT_NEAR(clip->getPosition().x, 200.0, 50.0);
  EXPECT_NEAR(clip->getPosition().y, 250.0, 50.0);
  // The broken script said so once; the frames go on without it.
  for (int i = 0; i < 3; ++i)
    frame();
  EXPECT_EQ(logLinesWith("broken on purpose"), 1);
  EXPECT_EQ(run("return entityIsAlive('cse0')"), "true");
}

} // namespace
