#include "game/entity/control/ControllerTestSupport.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include <lua.hpp>

#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "core/script/ScriptableEntities.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRep.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "play/Camera.h"
#include "play/PointsRecord.h"
#include "play/ViewFromCamera.h"
#include "screens/TipWindow.h"
#include "shell/Manager.h"
#include "world/ElementDefinedArea.h"
#include "world/Layer.h"
#include "world/MultiLevel.h"

namespace {

// A play screen whose level, cameras, players and multi-level the test
// sets; the globals reach it through the one Lua state.
class ScriptedScreen : public GameWindow {
public:
  void play(Level *level, int numPlayers) {
    m_currentLevel = level;
    m_numPlayers = numPlayers;
  }
  Camera &addCamera(const Point2D &position, double scale) {
    m_cameras.push_back(new Camera());
    m_cameras.back()->setPosition(position);
    m_cameras.back()->setScale(scale);
    return *m_cameras.back();
  }
  // A multi-level read from a file of no sub-levels.
  void readMultiLevel(const std::string &path) {
    delete m_multiLevel;
    m_multiLevel = new MultiLevel(this);
    m_multiLevel->readXml(path);
  }
  void setPlayerVelocityAtStep(int index, const Point2D &velocity) { m_playerVelocities[index] = velocity; }
  bool failedByScript() const { return m_failedByScript; }
  const std::string &scriptFailText() const { return m_scriptFailText; }
  int specialsInSubLevel() const { return m_specialsEatenInSubLevel; }
};

// A look that keeps the colours the scripts give it.
class ColouredLook : public VisualRep {
public:
  explicit ColouredLook(bool ball) : ball(ball) {}
  VisualRep *clone() const override { return new ColouredLook(*this); }
  bool isPaperclipBall() const override { return ball; }
  bool isUfoSide() const override { return !ball; }
  void setBaseColour(bool on, bool alsoDynamic, const Colour &c) override {
    baseOn = on;
    dynamic = alsoDynamic;
    colour = c;
  }
  void setDomeColour(const Colour &c) override { colour = c; }
  bool ball;
  bool baseOn = false, dynamic = false;
  Colour colour;
};

// An 800 x 600 display; players are round creatures of width 40.
class ScriptFunctionsTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    Manager::setScreenInsets(0, 0, 0, 0);
    clock.reset();
    screen.reset(new ScriptedScreen());
  }
  void TearDown() override {
    screen.reset();
    ScriptableEntities::deleteInstance();
    ScriptManager::deleteInstance();
    ControllerWorld::TearDown();
  }

  lua_State *L() { return ScriptManager::getInstance()->getState(); }

  // The results of a chunk, joined by blanks; a Lua error fails the test.
  std::string eval(const std::string &chunk) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_loadstring(s, ("return " + chunk).c_str()), LUA_OK) << chunk;
    EXPECT_EQ(lua_pcall(s, 0, LUA_MULTRET, 0), LUA_OK) << chunk << ": " << lua_tostring(s, -1);
    std::string text;
    for (int i = top + 1; i <= lua_gettop(s); ++i) {
      size_t length = 0;
      const char *value = luaL_tolstring(s, i, &length);
      text += (i > top + 1 ? " " : "") + std::string(value, length);
      lua_pop(s, 1);
    }
    lua_settop(s, top);
    return text;
  }
  double number(const std::string &chunk) { return std::stod(eval(chunk)); }
  // Statements; a Lua error fails the test.
  void run(const std::string &chunk) {
    lua_State *s = L();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_dostring(s, chunk.c_str()), LUA_OK) << chunk << ": " << lua_tostring(s, -1);
    lua_settop(s, top);
  }

  boost::shared_ptr<ElementEntity> player(double x, double y) {
    boost::shared_ptr<ElementEntity> p = place("goo", x, y, 40.0);
    screen->addPlayer(p);
    return p;
  }

  std::unique_ptr<ScriptedScreen> screen;
};

TEST_F(ScriptFunctionsTest, TwoPlayerControlNamesTheOptionOfEachPlayer) {
  Options::getInstance()->setPlayer1Control(2);
  Options::getInstance()->setPlayer2Control(3);
  struct Case {
    const char *call, *answer;
  } cases[] = {
      {"get2PlayerControl(0)", "arrows"}, {"get2PlayerControl(1)", "asdf"}, {"get2PlayerControl(0.6)", "asdf"},
      {"get2PlayerControl(2)", ""},       {"get2PlayerControl(-1)", "all"}, {"get2PlayerControl()", "arrows"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(eval(c.call), c.answer) << c.call;
  for (int control : {1, 4, 0, 7}) {
    Options::getInstance()->setPlayer1Control(control);
    const char *names[] = {"all", "mouse", "arrows", "asdf", "keyboard", "all", "all", "all"};
    EXPECT_EQ(eval("get2PlayerControl(0)"), names[control]) << control;
  }
}

TEST_F(ScriptFunctionsTest, APlayerIndexIsRoundedAndClampedToThePlayers) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> one = player(10, 20), two = player(-30, 40);
  one->setArea(500.0);
  two->setArea(800.0);
  struct Case {
    const char *call;
    double area;
  } cases[] = {
      {"getPlayerArea()", 500},   {"getPlayerArea(0)", 500}, {"getPlayerArea(1)", 800},
      {"getPlayerArea(5)", 800},  {"getPlayerArea(-3)", 500}, {"getPlayerArea(0.4)", 500},
      {"getPlayerArea(0.5)", 800}, {"getPlayerArea('x')", 500}, {"getPlayerArea('1')", 800},
  };
  for (const Case &c : cases)
    EXPECT_EQ(number(c.call), c.area) << c.call;
  EXPECT_EQ(eval("getPlayerPos(1)"), "-30.0 40.0");
  EXPECT_EQ(number("getBiggestGreyGooArea()"), 800.0);
  one->setArea(0.0);
  two->setArea(0.0);
  EXPECT_EQ(number("getBiggestGreyGooArea()"), 0.0001);

  // In one-player play every index means the one player.
  screen->play(level, 1);
  EXPECT_EQ(number("getPlayerArea(1)"), 0.0);
  one->setArea(70.0);
  EXPECT_EQ(number("getPlayerArea(1)"), 70.0);
}

TEST_F(ScriptFunctionsTest, PlayerVelocitiesAreSetAndComparedWithTheStepsStart) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> one = player(0, 0), two = player(100, 0);
  eval("setPlayerVel(1, 30, -40)");
  EXPECT_NEAR(two->getLinearVelocity().x, 30.0, 1e-3);
  EXPECT_NEAR(two->getLinearVelocity().y, -40.0, 1e-3);
  EXPECT_EQ(eval("getAPlayerVelChangedBy(50)"), "true") << "player 2 changed by 50";
  EXPECT_EQ(eval("getAPlayerVelChangedBy(50.01)"), "false");
  screen->setPlayerVelocityAtStep(1, Point2D(30, -40));
  EXPECT_EQ(eval("getAPlayerVelChangedBy(0.01)"), "false");
  run("setPlayerEntityGoThroughEdge(0, false)");
  EXPECT_FALSE(one->getGoThroughEdge());
  EXPECT_TRUE(two->getGoThroughEdge());
}

TEST_F(ScriptFunctionsTest, LooksOfEveryPlayerTakeTheScriptsColours) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> ball = player(0, 0), saucer = player(100, 0);
  ball->setMoveModePaperclipBall();
  ball->addVisualRep(new ColouredLook(true));
  saucer->setMoveModeUfoPlayer();
  saucer->addVisualRep(new ColouredLook(false));
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  eval("setPlayerPaperclipBaseColour(true, 0.25, 0.5, 0.75)");
  const ColouredLook *ballLook = static_cast<const ColouredLook *>(ball->getPaperclipBallRep());
  EXPECT_TRUE(ballLook->baseOn);
  EXPECT_TRUE(ballLook->dynamic);
  EXPECT_FLOAT_EQ(ballLook->colour.g, 0.5f);
  EXPECT_FLOAT_EQ(ballLook->colour.a, 1.0f);
  // Whatever player the index names, every saucer changes.
  eval("setPlayerTractorBeamColour(0, 0.1, 0.2, 0.3, 0.4)");
  const ColouredLook *saucerLook = static_cast<const ColouredLook *>(saucer->getUfoSideRep());
  EXPECT_FLOAT_EQ(saucerLook->colour.r, 0.1f);
  EXPECT_FLOAT_EQ(saucerLook->colour.a, 0.4f);
}

TEST_F(ScriptFunctionsTest, ViewExtentsFallBackToTheFirstCameraAndSpanAllCameras) {
  screen->play(level, 2);
  screen->addCamera(Point2D(100, 50), 1.0);
  const std::string first = "-300.0 -250.0 500.0 350.0";
  EXPECT_EQ(eval("getViewExtents()"), first);
  EXPECT_EQ(eval("getViewExtents(3)"), first) << "an index past the cameras means camera 0";
  EXPECT_EQ(eval("getViewExtents(-1)"), first);
  EXPECT_EQ(eval("getViewExtentsAllCameras()"), first);

  // Split screen: the lower view's bottom, in level units.
  screen->addCamera(Point2D(0, 1000), 2.0);
  EXPECT_EQ(eval("getViewExtents(1)"), "-800.0 400.0 800.0 1600.0");
  EXPECT_EQ(eval("getViewExtentsAllCameras()"), "-800.0 -250.0 800.0 1600.0");
  EXPECT_EQ(number("getViewBottomExtentAllCameras()"), 1600.0);
}

TEST_F(ScriptFunctionsTest, WithoutACameraTheViewsAnswerTheirEmptyValues) {
  EXPECT_EQ(eval("getViewExtents(0)"), "0.0 0.0 0.0 0.0");
  lua_State *s = L();
  ASSERT_EQ(luaL_dostring(s, "return getViewExtentsAllCameras()"), LUA_OK);
  const double most = std::numeric_limits<double>::max();
  EXPECT_EQ(lua_tonumber(s, -4), most);
  EXPECT_EQ(lua_tonumber(s, -3), most);
  EXPECT_EQ(lua_tonumber(s, -2), -most);
  EXPECT_EQ(lua_tonumber(s, -1), -most);
  lua_settop(s, 0);
  ASSERT_EQ(luaL_dostring(s, "return getViewBottomExtentAllCameras()"), LUA_OK);
  EXPECT_EQ(lua_tonumber(s, -1), -most);
  lua_settop(s, 0);
}

TEST_F(ScriptFunctionsTest, AScriptedEmitterKeepsItsLastAreaAndAnAbsentNameRemovesNothing) {
  eval("addScriptedEntityEmitting('crab', 40)");
  eval("addScriptedEntityEmitting('crab', 90)");
  eval("addScriptedEntityEmitting('eel', 120)");
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), 90.0);
  eval("removeScriptedEntityEmitting('shark')");
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), 90.0);
  eval("removeScriptedEntityEmitting('crab')");
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), 120.0);
}

TEST_F(ScriptFunctionsTest, TheSmokeParticleStandsStillWhereItIsMadeAtItsSize) {
  ParticleEngine *pool = screen->getParticlePool();
  for (int i = 0; i < 20; ++i) {
    const int before = pool->getActiveCount();
    eval("createSubSmokeParticles(120, -35, 40)");
    ASSERT_EQ(pool->getActiveCount(), before + 1);
    const Particle *smoke = pool->getActiveParticles().back();
    EXPECT_EQ(smoke->position.x, 120.0);
    EXPECT_EQ(smoke->position.y, -35.0);
    EXPECT_EQ(smoke->velocity.x, 0.0);
    EXPECT_EQ(smoke->velocity.y, 0.0);
    EXPECT_GE(smoke->scale, 30.0f);
    EXPECT_LE(smoke->scale, 40.0f);
    EXPECT_EQ(smoke->red, smoke->blue) << "grey";
    EXPECT_FALSE(smoke->additive);
    EXPECT_EQ(smoke->scaleSpeed, 0.0f);
  }
}

TEST_F(ScriptFunctionsTest, EachBurstMakesItsCountOfParticlesAroundItsPoint) {
  struct Case {
    const char *call;
    int count;
    double reach;
  } cases[] = {
      {"createCornParticles(10, 20)", 40, 20.0},
      {"createHockeyGoalParticles(10, 20, true)", 20, 0.0},
      {"createSubExplodeParticles(10, 20, 60)", 10, 30.0},
      {"createTreeCutDownParticles(10, 20, 60)", 50, 30.0},
  };
  ParticleEngine *pool = screen->getParticlePool();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    pool->releaseAll();
    eval(c.call);
    ASSERT_EQ(pool->getActiveCount(), c.count);
    for (const Particle *p : pool->getActiveParticles())
      EXPECT_LE(std::hypot(p->position.x - 10.0, p->position.y - 20.0), c.reach + 1e-9);
  }
}

TEST_F(ScriptFunctionsTest, BeforeALevelTheLevelGlobalsAnswerDefaultsAndChangeNothing) {
  struct Case {
    const char *call, *answer;
  } cases[] = {
      {"getLevelBounds()", "0.0 0.0 0.0 0.0"},
      {"getDefinedAreaPoint('door')", "0.0 0.0"},
      {"countNumEntity('goo')", "0.0"},
      {"getNumSpecialsInLevel()", "0.0"},
      {"getNumSpecialsMoreToBeatLevel()", "1.0"},
      {"isUnderwaterLevel()", "false"},
      {"getPlayerPos()", "0.0 0.0"},
      {"getPlayerVel(1)", "0.0 0.0"},
      {"getPlayerArea()", "0.0"},
      {"getPlayerAnimalName()", "error"},
      {"getPlayerCollideRadius()", "0.0"},
      {"getAPlayerVelChangedBy(0)", "false"},
      {"getCurrentSongName()", "unknown"},
      {"isTipWindowVisible()", "false"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(eval(c.call), c.answer) << c.call;
  run("setNextLevelTriggerArea(800) setMoreVisibleHelperArrow(true) nextInMultiLevel() startOnSubLevel('x') "
       "createTutArrow('a', 'p') addTutArrowPoint('a', 1, 2) removeTutArrow('a') setPlayerVel(0, 5, 5) "
       "playerEatenSound() playerDamageSound() playerVictorySound() playerYumYumSound() "
       "addAllowedSong('redcat') playerAddEntityReactionLargerSensorNoneEvenAgainstEat('fish') "
       "setPlayerPaperclipBaseColour(false, 1, 0, 0) setPlayerTractorBeamColour(0, 1, 0, 0, 1)");
  EXPECT_EQ(screen->getCurrentLevel(), nullptr);
  EXPECT_TRUE(screen->getTutorialArrows().empty());
}

TEST_F(ScriptFunctionsTest, EmptyPlayerEntriesGiveTheDefaults) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> one = player(10, 0);
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  one->setArea(300.0);
  EXPECT_EQ(eval("getPlayerArea(1)"), "0.0");
  EXPECT_EQ(eval("getPlayerPos(1)"), "0.0 0.0");
  EXPECT_EQ(eval("getPlayerAnimalName(1)"), "error");
  EXPECT_EQ(eval("getBiggestGreyGooArea()"), "300.0");
  EXPECT_EQ(eval("getAPlayerVelChangedBy(0)"), "true") << "player 1 answers; the empty entry is skipped";
  run("setPlayerVel(1, 9, 9) setPlayerEntityGoThroughEdge(1, false) playerEatenSound(1) playerYumYumSound(1) "
       "playerAddEntityReactionLargerSensorNoneEvenAgainstEat('fish')");
  EXPECT_TRUE(one->getGoThroughEdge());

  // A first entry that is empty leaves the radius at 0.
  screen->clearPlayers();
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  EXPECT_EQ(eval("getPlayerCollideRadius()"), "0.0");
}

TEST_F(ScriptFunctionsTest, NamesThatAreNoTextChangeNothing) {
  screen->play(level, 1);
  player(0, 0);
  screen->getTipWindow()->setTitle("kept");
  run("setTipTitle(nil) setTipText({}) setTipImage() tipAddEatEntity(nil, 1, 1, 1, 1, 1) "
       "addScriptedEntityEmitting(nil, 5) removeScriptedEntityEmitting(nil) setFailedByScript(nil) "
       "startOnSubLevel(nil) createTutArrow(nil, nil) addTutArrowPoint(nil, 1, 1) removeTutArrow(nil) "
       "addAllowedSong(nil) playerAddEntityReactionLargerSensorNoneEvenAgainstEat(nil)");
  EXPECT_EQ(screen->getTipWindow()->getTitleText(), "kept");
  EXPECT_EQ(screen->getTipWindow()->getEatEntityCount(), 0);
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
  EXPECT_FALSE(screen->failedByScript());
  EXPECT_EQ(eval("getDefinedAreaPoint(nil)"), "0.0 0.0");
  EXPECT_EQ(eval("countNumEntity(false)"), "0.0");

  run("setFailedByScript('failure_sunk') setTipTitle(7)");
  EXPECT_TRUE(screen->failedByScript());
  EXPECT_EQ(screen->scriptFailText(), "failure_sunk");
  EXPECT_EQ(screen->getTipWindow()->getTitleText(), "7") << "a number is text to Lua";
}

TEST_F(ScriptFunctionsTest, TheDefinedAreaPointIsTheAreasCentreAndEntitiesAreCountedByName) {
  screen->play(level, 1);
  boost::shared_ptr<ElementDefinedArea> door = boost::make_shared<ElementDefinedArea>();
  door->setName("door");
  door->setPosition(Point2D(150, -60));
  door->setWidth(80);
  door->setHeight(40);
  level->getDefinedAreas().push_back(door);
  const Point2D centre = door->getCentre();
  EXPECT_EQ(eval("getDefinedAreaPoint('door')"), eval(std::to_string(centre.x) + ", " + std::to_string(centre.y)));
  EXPECT_EQ(eval("getDefinedAreaPoint('Door')"), "0.0 0.0");

  // Only the level's character layer counts.
  const int characters = level->getCharacterLayerNum();
  while (engine->getNumLayers() <= characters)
    engine->addLayer();
  place("crab", 0, 0, 20, characters);
  place("crab", 50, 0, 20, characters);
  place("crab", 0, 90, 20, 0);
  place("crabs", 90, 90, 20, characters);
  place("crab", 300, 300, 20, characters)->setRemoved(true);
  EXPECT_EQ(number("countNumEntity('crab')"), 2.0);
  EXPECT_EQ(number("countNumEntity('cra')"), 0.0);
}

TEST_F(ScriptFunctionsTest, SpecialsAndPointsGoToTheRun) {
  screen->play(level, 1);
  place("pearl", 0, 0, 20)->setSpecial(2);
  place("pearl", 60, 0, 20)->setSpecial(1);
  EXPECT_EQ(number("getNumSpecialsInLevel()"), 3.0);
  run("addSpecialEntityEaten() addSpecialEntityEaten()");
  EXPECT_EQ(number("getSpecialEntitiesEatenLevel()"), 2.0);
  EXPECT_EQ(screen->specialsInSubLevel(), 2);

  run("addPoints(40, 0, 0) addPointsNoPopUp(500)");
  EXPECT_EQ(number("getScore()"), 40.0);
  eval("removePoints(0, 0, 0)");
  EXPECT_EQ(number("getScore()"), 39.0) << "nothing taken still takes one point";
  EXPECT_EQ(screen->getPointsRecord()->getEatingBalance(), 39);
  screen->removePoints(0, Point2D(), false);
  EXPECT_EQ(screen->getPointsRecord()->getPoints(), 38);
}

TEST_F(ScriptFunctionsTest, TheMultiLevelsFunctionsRunByNameAndTheTipLaysOutWithoutOne) {
  const std::string path = Paths::getInstance()->getUserFolder() + "scripted_multilevel.xml";
  std::ofstream(path) << "<multilevel tipscriptfunction=\"tip_fn\" comicstartfunction=\"comic_fn\" "
                         "numspecialentities=\"3\"/>";
  screen->readMultiLevel(path);
  run("tipRuns = 0 function tip_fn() tipRuns = tipRuns + 1 tipAddEatEntity('goo', 2, 1, 1, 1, 1) end "
       "function comic_fn() createComicCalled = true end");
  addPrototype("goo", 30.0);
  screen->showTip();
  EXPECT_EQ(number("tipRuns"), 1.0);
  EXPECT_EQ(screen->getTipWindow()->getEatEntityCount(), 1);
  const int tipWidth = screen->getTipWindow()->getPixelWidth();
  screen->runComicStartScript();
  EXPECT_EQ(eval("createComicCalled"), "true");

  run("addSpecialEntityEaten() addSpecialEntityEaten() addSpecialEntityEaten() addSpecialEntityEaten()");
  EXPECT_EQ(number("getNumSpecialsMoreToBeatLevel()"), -1.0);

  // With no tip function nothing runs, but the window is still laid out.
  std::ofstream(path) << "<multilevel tipscriptfunction=\"\"/>";
  screen->readMultiLevel(path);
  screen->getTipWindow()->clear();
  screen->showTip();
  EXPECT_EQ(number("tipRuns"), 1.0);
  EXPECT_NE(screen->getTipWindow()->getPixelWidth(), TipWindow::WIDTH);
  EXPECT_LT(screen->getTipWindow()->getPixelWidth(), tipWidth + 1);
}

TEST_F(ScriptFunctionsTest, ActivatingTheTipFreezesPlayUntilItCloses) {
  EXPECT_FALSE(screen->isTipShown());
  eval("activateTipWindow()");
  EXPECT_TRUE(screen->isTipShown());
  EXPECT_NE(screen->getTipWindow()->getTransition(), nullptr);
  EXPECT_TRUE(screen->getTipWindow()->isAlwaysActive());
}

TEST_F(ScriptFunctionsTest, AfterTheScreenGoesItsGlobalsAnswerNothing) {
  eval("getPlayerPos()");
  screen.reset();
  EXPECT_EQ(eval("getPlayerPos()"), "");
  EXPECT_EQ(eval("getNumPlayers()"), "");
}

} // namespace
