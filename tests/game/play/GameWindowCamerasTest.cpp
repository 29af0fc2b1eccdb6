/*
 * Checks how the play screen moves its cameras, keeps players inside a shared view and answers an
 * injury with a flash and a rumble. The fixture gives each test a fresh CameraScreen on its level;
 * a test then adds cameras and players and calls updateCameras, keepPlayersInView or
 * flashPlayerInjury directly. Results are read back from the cameras, from the players' bodies and
 * from the list of recorded rumbles. The order in which players are added matters, since the first
 * one sets the zoom and, in split screen, each camera goes with the player of its own index.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include <cmath>
#include <vector>

#include "entity/control/ControllerGreyGoo.h"
#include "entity/control/ControllerStationary.h"
#include "world/Camera.h"
#include "world/InjuryOverlay.h"
#include "shell/Manager.h"

namespace {

// A play screen on the fixture's level with cameras and players the test
// gives it, recording the rumbles it asks for.
class CameraScreen : public GameWindow {
public:
  struct Rumble {
    int pad;
    double strength, seconds;
  };
  // Sets the level and the player count without loading anything. It has to come before addCamera,
  // which hands the current level to the new camera.
  void play(Level *level, int numPlayers) {
    m_currentLevel = level;
    m_numPlayers = numPlayers;
  }
  // The cameras are allocated one by one and the list holds pointers, so a returned reference
  // stays good when another camera is added.
  Camera &addCamera(const Point2D &position) {
    m_cameras.push_back(new Camera());
    m_cameras.back()->setPosition(position);
    m_cameras.back()->setLevel(m_currentLevel);
    return *m_cameras.back();
  }
  std::vector<Rumble> rumbles;

protected:
  void rumblePad(int pad, double strength, double seconds) override {
    rumbles.push_back({pad, strength, seconds});
  }
};

// An 800 x 600 display: camera 0 at (0, 0) and scale 1 sees x -400..400 and
// y -300..300. Players of width 40 have a box of 10 each side of their centre.
class CamerasTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    Manager::setScreenInsets(0, 0, 0, 0);
    clock.reset();
    screen.reset(new CameraScreen());
    screen->play(level, 2);
  }
  // The screen points at the fixture's level, so it goes before the base class takes the world
  // down.
  void TearDown() override {
    screen.reset();
    ControllerWorld::TearDown();
  }

  // Players take their index from the order of these calls: the first call after SetUp or
  // clearPlayers makes player 0.
  boost::shared_ptr<ElementEntity> player(double x, double y) {
    boost::shared_ptr<ElementEntity> p = place("player", x, y, 40.0);
    screen->addPlayer(p);
    return p;
  }
  static Point2D bodyAt(const ElementEntity &e) { return e.getBodyCentre(); }

  std::unique_ptr<CameraScreen> screen;
};

TEST_F(CamerasTest, ASharedViewSlowsPlayersNearItsEdgesAndMovesBackThoseBeyond) {
  // Speed toward an edge is limited to ten times the gap between the player's box and that edge,
  // for each axis on its own. At x -340 the box starts at -350, 50 inside the edge at -400, so
  // -800 becomes -500 while y keeps its 20. A box past the edge is moved back until it touches: a
  // centre at 400 reaches to 410 and ends at 390, with no speed left toward the edge.
  struct Case {
    const char *what;
    Point2D position, velocity;
    Point2D wantVelocity, wantPosition;
  } cases[] = {
      {"on the left edge: no speed to the left", {-390, 0}, {-300, 0}, {0, 0}, {-390, 0}},
      {"50 inside the left edge: at most 500 to the left", {-340, 0}, {-800, 20}, {-500, 20}, {-340, 0}},
      {"50 inside, slower than the limit", {-340, 0}, {-200, 0}, {-200, 0}, {-340, 0}},
      {"50 inside, moving away from the edge", {-340, 0}, {900, 0}, {900, 0}, {-340, 0}},
      {"10 beyond the right edge: moved back 10", {400, 0}, {0, 0}, {0, 0}, {390, 0}},
      {"10 beyond the right edge and moving on", {400, 0}, {250, 0}, {0, 0}, {390, 0}},
      {"50 inside the bottom edge", {0, 240}, {0, 700}, {0, 500}, {0, 240}},
      {"20 above the top edge", {0, -310}, {0, -50}, {0, 0}, {0, -290}},
      {"well inside", {100, 50}, {-900, 900}, {-900, 900}, {100, 50}},
  };
  Camera camera;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    boost::shared_ptr<ElementEntity> moved = player(c.position.x, c.position.y);
    boost::shared_ptr<ElementEntity> still = player(0, 0);
    moved->setLinearVelocity(c.velocity);
    std::vector<boost::shared_ptr<ElementEntity>> both = {moved, still};
    screen->keepPlayersInView(camera, both);
    EXPECT_NEAR(moved->getLinearVelocity().x, c.wantVelocity.x, 1e-3);
    EXPECT_NEAR(moved->getLinearVelocity().y, c.wantVelocity.y, 1e-3);
    EXPECT_NEAR(bodyAt(*moved).x, c.wantPosition.x, 1e-3);
    EXPECT_NEAR(bodyAt(*moved).y, c.wantPosition.y, 1e-3);
    EXPECT_NEAR(bodyAt(*still).x, 0.0, 1e-9) << "the other player is inside";
    // Without this the screen's list would grow by two players with each case.
    screen->clearPlayers();
  }
}

TEST_F(CamerasTest, PlayersWithoutABodyAndEmptyEntriesAreLeftAlone) {
  Camera camera;
  boost::shared_ptr<ElementEntity> loose = creature("player", 40.0);
  loose->setPosition(Point2D(450, 0));
  boost::shared_ptr<ElementEntity> held = player(-390, 0);
  held->setLinearVelocity(Point2D(-300, 0));
  // The two entries to be skipped stand before the held player. Were the loop to stop at one of
  // them instead of passing over it, the held player would keep its -300.
  std::vector<boost::shared_ptr<ElementEntity>> list = {loose, boost::shared_ptr<ElementEntity>(), held};
  screen->keepPlayersInView(camera, list);
  EXPECT_EQ(loose->getPosition().x, 450.0);
  EXPECT_NEAR(held->getLinearVelocity().x, 0.0, 1e-3) << "the players after them are still kept in";
}

TEST_F(CamerasTest, TheCameraChasesSixteenTimesItsDistanceAndAimsAtTheSizersZoom) {
  screen->play(level, 1);
  Camera &camera = screen->addCamera(Point2D(0, 0));
  boost::shared_ptr<ElementEntity> p = player(100, 0);
  p->setArea(4000.0);
  screen->updateCameras();
  EXPECT_NEAR(camera.getVelocity().x, 16.0 * 100.0, 1e-6);
  EXPECT_NEAR(camera.getVelocity().y, 0.0, 1e-9);
  // The camera already moves with its new speed in the same call, by one step of 1600 times
  // g_stepTime.
  EXPECT_NEAR(camera.getPosition().x, 1600.0 * g_stepTime, 1e-6);
  // Comparing with computeCameraScale checks which area the zoom is taken from, not the formula
  // behind it.
  EXPECT_DOUBLE_EQ(camera.getTargetScale(), screen->computeCameraScale(-1, 4000.0));

  // Standing still or fast, a player of one size aims at one scale.
  p->setLinearVelocity(Point2D(3000, -2000));
  screen->updateCameras();
  EXPECT_DOUBLE_EQ(camera.getTargetScale(), screen->computeCameraScale(-1, 4000.0));
}

TEST_F(CamerasTest, TwoPlayersOnOneCameraShareItAndTheFirstSetsTheZoom) {
  Camera &camera = screen->addCamera(Point2D(0, 0));
  boost::shared_ptr<ElementEntity> first = player(-100, 0), second = player(700, 0);
  first->setArea(1000.0);
  second->setArea(90000.0);
  screen->updateCameras();
  // The middle of -100 and 700 is 300, and sixteen times that is 4800. The second player's area is
  // ninety times the first's and must have no say in the zoom.
  EXPECT_NEAR(camera.getVelocity().x, 16.0 * 300.0, 1e-6) << "toward the middle of both";
  EXPECT_DOUBLE_EQ(camera.getTargetScale(), screen->computeCameraScale(-1, 1000.0));
  // The view moved 4800 x 0.016 = 76.8 to the right: the second player's
  // box (690..710) is moved back inside it.
  EXPECT_NEAR(bodyAt(*second).x, camera.getPosition().x + 400.0 - 10.0, 0.05);
  // The left edge has moved to -400 + 76.8 = -323.2, and the first player's box starts at -110, so
  // it is not touched.
  EXPECT_NEAR(bodyAt(*first).x, -100.0, 1e-9);
}

TEST_F(CamerasTest, InSplitScreenEachCameraFollowsItsOwnPlayerAlone) {
  Options::getInstance()->setSavedSplitScreen(true);
  Options::getInstance()->applyDisplayChoice();
  // Both cameras start at the same point, so a difference in speed can only come from whom they
  // follow. A shared camera would head for the middle, (-50, 100), at -800 and 1600 instead of the
  // speeds expected here.
  Camera &zero = screen->addCamera(Point2D(0, 0));
  Camera &one = screen->addCamera(Point2D(0, 0));
  boost::shared_ptr<ElementEntity> first = player(-100, 0), second = player(0, 200);
  first->setArea(1000.0);
  second->setArea(90000.0);
  screen->updateCameras();
  EXPECT_NEAR(zero.getVelocity().x, -1600.0, 1e-6);
  EXPECT_NEAR(zero.getVelocity().y, 0.0, 1e-6);
  EXPECT_NEAR(one.getVelocity().x, 0.0, 1e-6);
  EXPECT_NEAR(one.getVelocity().y, 3200.0, 1e-6) << "camera 1 heads for player 2 only";
  EXPECT_DOUBLE_EQ(one.getTargetScale(), screen->computeCameraScale(-1, 90000.0));
  // Each camera keeps its own player in its box; no shared-view clamp.
  EXPECT_NEAR(bodyAt(*second).y, 200.0, 1e-9);

  // An empty second entry leaves its camera where it is.
  screen->clearPlayers();
  screen->addPlayer(first);
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  // The camera was sent off at 3200 by the update above, so staying at 7 also shows that no
  // earlier speed carries it on.
  one.setPosition(Point2D(7, 7));
  screen->updateCameras();
  EXPECT_EQ(one.getPosition().x, 7.0);
}

TEST_F(CamerasTest, ANewSmallerZoomEndsTheSubLevelChangesFastZoomOut) {
  screen->play(level, 1);
  Camera &camera = screen->addCamera(Point2D(0, 0));
  // Scale and target start out equal, so the camera is not shrinking until updateCameras sets a
  // new target for the small player.
  camera.setScale(5.0);
  camera.setTargetScale(5.0);
  camera.setZoomOutAcceleration(3.0);
  player(0, 0)->setArea(100.0);
  screen->updateCameras();
  // The next check means something only if the new target is below 5; then the acceleration drops
  // from 3.0 to 0.1.
  ASSERT_TRUE(camera.isShrinking());
  EXPECT_DOUBLE_EQ(camera.getZoomOutAcceleration(), 0.1);
}

TEST_F(CamerasTest, WithoutAFirstPlayerNoCameraMoves) {
  screen->play(level, 1);
  Camera &camera = screen->addCamera(Point2D(5, 5));
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  // A real player in the second place does not stand in for the empty first one, although it is
  // 295 away from the camera.
  player(300, 0);
  screen->updateCameras();
  EXPECT_EQ(camera.getPosition().x, 5.0);
  EXPECT_EQ(camera.getVelocity().x, 0.0);
}

TEST_F(CamerasTest, AnInjuryFlashesThePlayersCameraAndRumblesItsPadWithinHalfToFull) {
  Camera &camera = screen->addCamera(Point2D());
  boost::shared_ptr<ElementEntity> p = player(0, 0);
  ControllerGreyGoo *goo = attach(*p, new ControllerGreyGoo());
  struct Case {
    double strength;
    int kind;
    double rumble;
    int pad;
  } cases[] = {
      {0.2, ControllerGreyGoo::KIND_ALL, 0.5, 0},
      {3.0, ControllerGreyGoo::KIND_ALL, 1.0, 0},
      {0.75, ControllerGreyGoo::KIND_MOUSE, 0.75, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.strength);
    goo->setControlKind(c.kind);
    screen->rumbles.clear();
    screen->flashPlayerInjury(c.strength, p.get());
    ASSERT_EQ(screen->rumbles.size(), 1u);
    EXPECT_DOUBLE_EQ(screen->rumbles[0].strength, c.rumble);
    EXPECT_EQ(screen->rumbles[0].pad, c.pad);
    EXPECT_DOUBLE_EQ(screen->rumbles[0].seconds, 0.33);
  }
  camera.getInjuryOverlay()->update();
  EXPECT_GT(camera.getInjuryOverlay()->getFlashAlpha(), 0.0) << "flashed";

  // Another kind of first controller rumbles pad 0; no controller, none; not
  // a player, nothing at all.
  boost::shared_ptr<ElementEntity> other = player(50, 0);
  attach(*other, new ControllerStationary());
  screen->rumbles.clear();
  screen->flashPlayerInjury(1.0, other.get());
  ASSERT_EQ(screen->rumbles.size(), 1u);
  EXPECT_EQ(screen->rumbles[0].pad, 0);
  // The recorder is cleared once for the three calls below, so the single check at the end covers
  // a player without a controller, an entity that is no player and a null pointer.
  screen->rumbles.clear();
  screen->flashPlayerInjury(1.0, player(-50, 0).get());
  boost::shared_ptr<ElementEntity> stranger = place("stranger", 0, 80, 40.0);
  screen->flashPlayerInjury(1.0, stranger.get());
  screen->flashPlayerInjury(1.0, nullptr);
  EXPECT_TRUE(screen->rumbles.empty());
}

} // namespace
