/*
 * Calls the Lua globals that a play screen offers to level scripts and checks their answers and
 * their effects on the screen, its players, cameras, particles, tip window and points. The helper
 * eval returns a call's results as text, number returns one as a double, and run executes
 * statements. Many tests first call play with a level and a player count, since both decide how an
 * index is read and whether a level global answers more than its default. The Lua state outlives
 * the screen, which the last test relies on.
 */
#include "game/play/ScriptedScreenTestSupport.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "entity/looks/ParticleEngine.h"
#include "play/PointsRecord.h"
#include "play/TipWindow.h"
#include "text/StringTable.h"
#include "world/ElementDefinedArea.h"
#include "world/MultiLevel.h"

namespace {

TEST_F(ScriptFunctionsTest, TwoPlayerControlNamesTheOptionOfEachPlayer) {
  Options::getInstance()->setPlayer1Control(2);
  Options::getInstance()->setPlayer2Control(3);
  // Index 0 reads player 1's option, 2 for "arrows", and index 1 player 2's, 3 for "asdf". The
  // index 0.6 rounds to 1 and a missing one counts as 0. Unlike the player getters, this function
  // does not clamp: 2 gives empty text and -1 gives "all".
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
    // The array is indexed by the control value itself, so 1 gives "mouse" and 4 "keyboard", while
    // 0 and 7 both land on "all".
    const char *names[] = {"all", "mouse", "arrows", "asdf", "keyboard", "all", "all", "all"};
    EXPECT_EQ(eval("get2PlayerControl(0)"), names[control]) << control;
  }
}

TEST_F(ScriptFunctionsTest, APlayerIndexIsRoundedAndClampedToThePlayers) {
  screen->play(level, 2);
  // The helper player() also puts the entity in the screen's list, so the order of creation
  // decides the index: one is 0 and two is 1.
  boost::shared_ptr<ElementEntity> one = player(10, 20), two = player(-30, 40);
  one->setArea(500.0);
  two->setArea(800.0);
  // With two players 5 clamps to 1 and -3 to 0; 0.4 rounds down to 0 and 0.5 up to 1. The text 'x'
  // is no number and counts as 0, while '1' converts to 1.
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
  // The search for the largest area starts from 0.0001, so players of area 0 leave that floor as
  // the answer.
  EXPECT_EQ(number("getBiggestGreyGooArea()"), 0.0001);

  // In one-player play every index means the one player.
  screen->play(level, 1);
  EXPECT_EQ(number("getPlayerArea(1)"), 0.0);
  // Only the first player's area is raised, and two's is still 0, so the 70 read at index 1 must
  // come from player one.
  one->setArea(70.0);
  EXPECT_EQ(number("getPlayerArea(1)"), 70.0);
}

TEST_F(ScriptFunctionsTest, PlayerVelocitiesAreSetAndComparedWithTheStepsStart) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> one = player(0, 0), two = player(100, 0);
  // The vector (30, -40) has length 50, which is the change from a step that began at rest. The
  // comparison includes its limit: 50 passes and 50.01 does not.
  eval("setPlayerVel(1, 30, -40)");
  EXPECT_NEAR(two->getLinearVelocity().x, 30.0, 1e-3);
  EXPECT_NEAR(two->getLinearVelocity().y, -40.0, 1e-3);
  EXPECT_EQ(eval("getAPlayerVelChangedBy(50)"), "true") << "player 2 changed by 50";
  EXPECT_EQ(eval("getAPlayerVelChangedBy(50.01)"), "false");
  // Making the step's starting velocity equal to the present one brings the change to 0, so even
  // 0.01 is no longer reached.
  screen->setPlayerVelocityAtStep(1, Point2D(30, -40));
  EXPECT_EQ(eval("getAPlayerVelChangedBy(0.01)"), "false");
  run("setPlayerEntityGoThroughEdge(0, false)");
  EXPECT_FALSE(one->getGoThroughEdge());
  EXPECT_TRUE(two->getGoThroughEdge());
}

TEST_F(ScriptFunctionsTest, ViewExtentsFallBackToTheFirstCameraAndSpanAllCameras) {
  screen->play(level, 2);
  // The view is 800 by 600 level units at 1.0, centred on the camera: x runs from 100 - 400 to 100
  // + 400 and y from 50 - 300 to 50 + 300.
  screen->addCamera(Point2D(100, 50), 1.0);
  const std::string first = "-300.0 -250.0 500.0 350.0";
  EXPECT_EQ(eval("getViewExtents()"), first);
  EXPECT_EQ(eval("getViewExtents(3)"), first) << "an index past the cameras means camera 0";
  EXPECT_EQ(eval("getViewExtents(-1)"), first);
  EXPECT_EQ(eval("getViewExtentsAllCameras()"), first);

  // Split screen: the lower view's bottom, in level units.
  screen->addCamera(Point2D(0, 1000), 2.0);
  // At 2.0 the half extents double to 800 and 600, so around (0, 1000) y runs from 400 to 1600.
  // The span of both cameras then takes the smaller left and top and the larger right and bottom
  // of the two views.
  EXPECT_EQ(eval("getViewExtents(1)"), "-800.0 400.0 800.0 1600.0");
  EXPECT_EQ(eval("getViewExtentsAllCameras()"), "-800.0 -250.0 800.0 1600.0");
  EXPECT_EQ(number("getViewBottomExtentAllCameras()"), 1600.0);
}

TEST_F(ScriptFunctionsTest, WithoutACameraTheViewsAnswerTheirEmptyValues) {
  EXPECT_EQ(eval("getViewExtents(0)"), "0.0 0.0 0.0 0.0");
  // The results are read from the Lua stack as exact doubles instead of through eval's text. Index
  // -4 is the first value returned, the left, and -1 the last, the bottom; lua_settop(s, 0) then
  // clears them before the next call.
  lua_State *s = L();
  ASSERT_EQ(luaL_dostring(s, "return getViewExtentsAllCameras()"), LUA_OK);
  const double most = std::numeric_limits<double>::max();
  // With no camera to narrow them, the bounds keep their starting values: the largest double for
  // left and top, its negative for right and bottom.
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
  // The second call replaces crab's 40 with 90, so the smallest is 90 with eel at 120, and
  // removing crab leaves 120.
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
  // For a size of 40 the scale may lie anywhere from 30 to 40, so the call is repeated to test
  // those bounds on more than one particle.
  for (int i = 0; i < 20; ++i) {
    const int before = pool->getActiveCount();
    eval("createSubSmokeParticles(120, -35, 40)");
    ASSERT_EQ(pool->getActiveCount(), before + 1);
    // Taking back() relies on the pool putting its newest active particle at the end of the list.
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
  // The reach is the greatest distance allowed from (10, 20). The two bursts given a size of 60
  // stay within half of it, 30; the goal's particles all start on the point itself.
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
    // The pool is emptied first so that the active count belongs to this burst alone.
    pool->releaseAll();
    eval(c.call);
    ASSERT_EQ(pool->getActiveCount(), c.count);
    for (const Particle *p : pool->getActiveParticles())
      EXPECT_LE(std::hypot(p->position.x - 10.0, p->position.y - 20.0), c.reach + 1e-9);
  }
}

TEST_F(ScriptFunctionsTest, BeforeALevelTheLevelGlobalsAnswerDefaultsAndChangeNothing) {
  // The specials still needed default to 1, not 0, so a script comparing that number with 0 does
  // not find the goal met before a level exists. A velocity change of at least 0 would hold for
  // any player, but there is none to answer, so that call gives false.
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
  // Each of these calls must return without a level or a player to work on. The two checks that
  // follow show that none of them started a level or left a tutorial arrow behind.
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
  // Two-player play is needed here: with one player, index 1 would mean the first entry and the
  // empty one would not be reached.
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  one->setArea(300.0);
  EXPECT_EQ(eval("getPlayerArea(1)"), "0.0");
  EXPECT_EQ(eval("getPlayerPos(1)"), "0.0 0.0");
  EXPECT_EQ(eval("getPlayerAnimalName(1)"), "error");
  EXPECT_EQ(eval("getBiggestGreyGooArea()"), "300.0");
  EXPECT_EQ(eval("getAPlayerVelChangedBy(0)"), "true") << "player 1 answers; the empty entry is skipped";
  run("setPlayerVel(1, 9, 9) setPlayerEntityGoThroughEdge(1, false) playerEatenSound(1) playerYumYumSound(1) "
       "playerAddEntityReactionLargerSensorNoneEvenAgainstEat('fish')");
  // The call above named index 1, so the false must be lost on the empty entry and not fall
  // through to player one.
  EXPECT_TRUE(one->getGoThroughEdge());

  // A first entry that is empty leaves the radius at 0.
  screen->clearPlayers();
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  EXPECT_EQ(eval("getPlayerCollideRadius()"), "0.0");
}

TEST_F(ScriptFunctionsTest, NamesThatAreNoTextChangeNothing) {
  screen->play(level, 1);
  player(0, 0);
  // The title is set beforehand so that a nil wrongly taken as empty text would show up as a
  // changed title.
  screen->getTipWindow()->setTitle("kept");
  run("setTipTitle(nil) setTipText({}) setTipImage() tipAddEatEntity(nil, 1, 1, 1, 1, 1) "
       "addScriptedEntityEmitting(nil, 5) removeScriptedEntityEmitting(nil) setFailedByScript(nil) "
       "startOnSubLevel(nil) createTutArrow(nil, nil) addTutArrowPoint(nil, 1, 1) removeTutArrow(nil) "
       "addAllowedSong(nil) playerAddEntityReactionLargerSensorNoneEvenAgainstEat(nil)");
  EXPECT_EQ(screen->getTipWindow()->getTitleText(), "kept");
  EXPECT_EQ(screen->getTipWindow()->getEatEntityCount(), 0);
  // The largest double is the answer with no emitter registered, so the nil name added nothing.
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
  EXPECT_FALSE(screen->failedByScript());
  EXPECT_EQ(eval("getDefinedAreaPoint(nil)"), "0.0 0.0");
  EXPECT_EQ(eval("countNumEntity(false)"), "0.0");

  run("setFailedByScript('failure_sunk') setTipTitle(7)");
  EXPECT_TRUE(screen->failedByScript());
  EXPECT_EQ(screen->scriptFailText(), "failure_sunk");
  EXPECT_EQ(screen->getTipWindow()->getTitleText(), StringTable::getInstance()->getString("7"))
      << "a number is a key to Lua";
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
  // The expected centre goes through eval too, so both sides get the same number formatting and
  // can be compared as text.
  EXPECT_EQ(eval("getDefinedAreaPoint('door')"), eval(std::to_string(centre.x) + ", " + std::to_string(centre.y)));
  // Area names are matched with their case, so 'Door' finds nothing and gives the default point.
  EXPECT_EQ(eval("getDefinedAreaPoint('Door')"), "0.0 0.0");

  // Only the level's character layer counts.
  const int characters = level->getCharacterLayerNum();
  // Layers are added until the index in characters exists, because place() below puts entities on
  // that layer.
  while (engine->getNumLayers() <= characters)
    engine->addLayer();
  // Of these five only the first two count: the others are on layer 0, named 'crabs', or already
  // removed. The third tells something only while the character layer is not layer 0.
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
  // The answer adds up the special values, 2 + 1, and is not the number of entities that have one.
  EXPECT_EQ(number("getNumSpecialsInLevel()"), 3.0);
  run("addSpecialEntityEaten() addSpecialEntityEaten()");
  EXPECT_EQ(number("getSpecialEntitiesEatenLevel()"), 2.0);
  EXPECT_EQ(screen->specialsInSubLevel(), 2);

  // The score of 40 comes from addPoints alone; the 500 given to addPointsNoPopUp do not show in
  // it.
  run("addPoints(40, 0, 0) addPointsNoPopUp(500)");
  EXPECT_EQ(number("getScore()"), 40.0);
  // A removal takes at least one point, so asking for 0 turns 40 into 39, and the direct call
  // below turns 39 into 38.
  eval("removePoints(0, 0, 0)");
  EXPECT_EQ(number("getScore()"), 39.0) << "nothing taken still takes one point";
  EXPECT_EQ(screen->getPointsRecord()->getEatingBalance(), 39);
  screen->removePoints(0, Point2D(), false);
  EXPECT_EQ(screen->getPointsRecord()->getPoints(), 38);
}

TEST_F(ScriptFunctionsTest, TheMultiLevelsFunctionsRunByNameAndTheTipLaysOutWithoutOne) {
  const std::string path = Paths::getInstance()->getUserFolder() + "scripted_multilevel.xml";
  // The unnamed stream closes at the end of this statement, so the file is fully written before
  // readMultiLevel opens it.
  std::ofstream(path) << "<multilevel tipscriptfunction=\"tip_fn\" comicstartfunction=\"comic_fn\" "
                         "numspecialentities=\"3\"/>";
  screen->readMultiLevel(path);
  // The file holds only the functions' names. They can be defined after it is read because each is
  // looked up when it is run.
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
  // The file asks for 3 and 4 were eaten, so the answer is 3 - 4 = -1; it is not held at 0.
  EXPECT_EQ(number("getNumSpecialsMoreToBeatLevel()"), -1.0);

  // With no tip function nothing runs, but the window is still laid out.
  std::ofstream(path) << "<multilevel tipscriptfunction=\"\"/>";
  screen->readMultiLevel(path);
  screen->getTipWindow()->clear();
  screen->showTip();
  EXPECT_EQ(number("tipRuns"), 1.0);
  // A width other than the default WIDTH shows that the layout ran, and the empty tip may be at
  // most as wide as the one with an entity.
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
  // This first call shows the global answering while the screen lives, so the empty answers below
  // come from the screen's end.
  eval("getPlayerPos()");
  screen.reset();
  // Empty text means no result at all, unlike the "0.0 0.0" that a live screen without players
  // returns.
  EXPECT_EQ(eval("getPlayerPos()"), "");
  EXPECT_EQ(eval("getNumPlayers()"), "");
}

} // namespace
