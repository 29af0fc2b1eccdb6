#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "DemoLevels.h"
#include "catalogue/CatalogueSupport.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/control/TestController.h"
#include "KGraphicSDL.h"
#include "world/Camera.h"
#include "world/ViewParams.h"
#include "play/GameWindow.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const int kPlayLayer = 7;
const double kFrame = 0.016;

// The play screen as far as the level's entities need it: the current
// sub-level (its growth rate) and the player list.
class PlayScreen : public GameWindow {
public:
  void play(Level *level) { m_currentLevel = level; }
};

// The demo level's first room started as the level start starts it, with a
// player made at its start and steered by a test controller, played frame
// by frame through the element engine: bodies step, contacts are applied and
// every entity in view updates.
class EntitiesInPlayTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = kFrame;
    m_multi.reset(new MultiLevel(nullptr));
    m_multi->load(DemoLevels::kMultiLevelName);
    ASSERT_GE(m_multi->getNumLevels(), 1);
    m_level = m_multi->getLevel(0);
    m_engine = m_level->getElementEngine();
    m_screen.reset(new PlayScreen());
    m_screen->play(m_level);
    m_engine->finishLoad(false);
    m_engine->finishLoadLayers(false);
    // The whole room in one view.
    m_camera.setPosition(Point2D(0.0, 0.0));
    m_camera.setScale(1.0);
  }
  void TearDown() override {
    m_player.reset();
    m_screen.reset();
    m_multi.reset();
    g_stepTime = m_savedStep;
    DemoTreeFixture::TearDown();
  }

  boost::shared_ptr<ElementEntity> placed(const std::string &name) const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    m_engine->collectEntities(all);
    for (const boost::shared_ptr<ElementEntity> &entity : all)
      if (entity->getScriptName() == name)
        return entity;
    return boost::shared_ptr<ElementEntity>();
  }

  // A round test player of the player category at the one-player start's
  // area and height, at x: its mouth eats what is smaller, and a test
  // controller steers it.
  void addPlayer(double x) {
    boost::shared_ptr<ElementGooStart> start;
    for (const boost::shared_ptr<ElementGooStart> &s : m_level->getGooStarts())
      if (s->isSinglePlayer())
        start = s;
    ASSERT_TRUE(start);
    m_player = boost::make_shared<ElementEntity>();
    m_player->setNameAndCategory("test_player", "player");
    m_player->setPlayerFlag(true);
    m_player->setGrowsByEating(true);
    m_player->setAlwaysUpdated(true);
    m_player->addEatRuleSimple(catalogue::SMALLER, catalogue::EAT, catalogue::MOUTH);
    m_player->setNatWidth(100);
    m_player->setNatDiameter(100);
    m_player->setCoverage(0.785);
    for (ShapeDefs *shapes : {m_player->getCollisionShapes().get(), m_player->getMouthShapes().get()}) {
      boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
      circle->setRadius(0.5);
      shapes->addShape(circle);
    }
    m_player->setArea(start->getArea());
    m_player->setInitialArea(start->getArea());
    m_player->setDisplayArea(start->getArea());
    m_player->setWidth(m_player->calcWidthFromArea(start->getArea()));
    m_player->recalcSize();
    m_player->setPosition(Point2D(x, start->getY() - m_player->getHeight()));
    m_steer = TestController::make(1.0);
    m_steer->setSpeed(3.0);
    m_steer->setAccel(3.0);
    m_player->addController(m_steer);
    m_player->setLevel(m_level);
    ASSERT_TRUE(m_engine->addElement(m_player, kPlayLayer, true));
    m_screen->addPlayer(m_player);
  }

  void steerAt(const ElementEntity &target) {
    m_steer->steer = true;
    m_steer->aim = target.getPosition();
    m_steer->target = &target;
  }

  void frame() {
    Camera *cameras[] = {&m_camera};
    if (m_steer && m_steer->target && !m_steer->target->isOutOfPlay())
      m_steer->aim = m_steer->target->getPosition();
    m_engine->update(cameras, 1);
  }
  // Frames until done answers true, at most seconds of play; whether it did.
  template <class Done> bool playUntil(double seconds, Done done) {
    for (int i = 0; i * kFrame < seconds; ++i) {
      frame();
      if (done())
        return true;
    }
    return false;
  }

  double m_savedStep = 0.0;
  std::unique_ptr<MultiLevel> m_multi;
  Level *m_level = nullptr;
  ElementEngine *m_engine = nullptr;
  std::unique_ptr<PlayScreen> m_screen;
  Camera m_camera;
  boost::shared_ptr<ElementEntity> m_player;
  boost::shared_ptr<TestController> m_steer;
};

TEST_F(EntitiesInPlayTest, CreaturesDrivenByTheirLevelRecordsMove) {
  std::map<std::string, Point2D> before;
  for (const char *name : {"worker_1", "gold_1", "clip_a", "clip_b"}) {
    boost::shared_ptr<ElementEntity> entity = placed(name);
    ASSERT_TRUE(entity) << name;
    EXPECT_GT(entity->getNumControllers(), 0) << name;
    before[name] = entity->getPosition();
  }
  playUntil(4.0, [] { return false; });
  for (const auto &start : before) {
    boost::shared_ptr<ElementEntity> entity = placed(start.first);
    ASSERT_TRUE(entity) << start.first;
    const Point2D now = entity->getPosition();
    EXPECT_GT(std::hypot(now.x - start.second.x, now.y - start.second.y), 5.0) << start.first;
    EXPECT_TRUE(entity->getDrivingController()) << start.first;
  }
}

TEST_F(EntitiesInPlayTest, ThePlayerEatsASmallerCreatureGrowsAndIsHurtNoSmallerThanItStarted) {
  // Beside the ants on the right floor, away from the office workers
  // that would eat it.
  addPlayer(430.0);
  ASSERT_FALSE(HasFatalFailure());
  const double startArea = m_player->getArea();

  // An ant half its size: swallowed, then digested into growth.
  boost::shared_ptr<ElementEntity> clip = placed("clip_a");
  ASSERT_TRUE(clip);
  ASSERT_LT(clip->getArea(), startArea);
  steerAt(*clip);
  ASSERT_TRUE(playUntil(30.0, [&] { return clip->isBeingEaten(); }))
      << "the player at " << m_player->getX() << ", " << m_player->getY() << " never reached the clip";
  EXPECT_TRUE(clip->isOutOfPlay());
  EXPECT_FALSE(clip->getBody());
  playUntil(1.0, [] { return false; });
  EXPECT_GT(m_player->getArea(), startArea);
  EXPECT_GT(m_player->getDigestTotal(), 0.0);
  const double grown = m_player->getArea();

  // The car is far bigger and hurts what it runs into: chased, it shrinks
  // the player, but never below the area it started with.
  boost::shared_ptr<ElementEntity> car = placed("car_1");
  ASSERT_TRUE(car);
  ASSERT_GT(car->getArea(), grown);
  ASSERT_TRUE(car->doesDamage());
  m_steer->setSpeed(8.0);
  m_steer->setAccel(8.0);
  steerAt(*car);
  double smallest = grown;
  playUntil(20.0, [&] {
    smallest = std::min(smallest, m_player->getArea());
    return false;
  });
  EXPECT_LT(smallest, grown);
  EXPECT_GE(smallest, startArea);
  EXPECT_FALSE(car->isOutOfPlay());
  EXPECT_FALSE(m_player->isOutOfPlay());
}

// The spawner beside the right floor took over its two placed clips; in
// play it fills its five with copies of itself, each a plain ant with
// a body in its layer, and then stops.
TEST_F(EntitiesInPlayTest, TheClipSpawnerFillsItsLimitWithCopiesOfItself) {
  boost::shared_ptr<ElementEntity> spawner = placed("clip_spawner");
  ASSERT_TRUE(spawner);
  ASSERT_TRUE(spawner->getEmitter());
  const EntityEmitter &emitter = *spawner->getEmitter();
  ASSERT_EQ(emitter.getEmitted().size(), 2u);
  ASSERT_EQ(emitter.getSettings().maxEntities, 5);
  auto clips = [this] {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    m_engine->collectEntities(all);
    int count = 0;
    for (const boost::shared_ptr<ElementEntity> &entity : all)
      count += entity->getDefinitionName() == "pc_ant_base" ? 1 : 0;
    return count;
  };
  const int before = clips();

  // The longest period is 6 s; the first comes within one.
  ASSERT_TRUE(playUntil(30.0, [&] { return emitter.getEmitted().size() == 5u; }))
      << emitter.getEmitted().size() << " of 5";
  playUntil(12.0, [] { return false; });
  EXPECT_EQ(emitter.getEmitted().size(), 5u);
  EXPECT_EQ(clips(), before + 3);
  EXPECT_FALSE(spawner->getBody());
  for (size_t i = 2; i < 5; ++i) {
    const boost::shared_ptr<ElementEntity> &copy = emitter.getEmitted()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(copy->getDefinitionName(), "pc_ant_base");
    EXPECT_FALSE(copy->getEmitter());
    EXPECT_EQ(copy->getScriptName(), "");
    EXPECT_TRUE(copy->getBody());
    EXPECT_EQ(m_engine->findLayerOfElement(copy.get()), kPlayLayer);
    EXPECT_GE(copy->getWidth(), spawner->getWidth() * 0.8 - 1e-9);
    EXPECT_LE(copy->getWidth(), spawner->getWidth() * 1.25 + 1e-9);
  }
}

// The room after a second of play, drawn through a player's camera with
// every pass of the engine; MUNCH_ROOM_PNG names a file to keep it in.
TEST_F(EntitiesInPlayTest, TheRoomInPlayDrawsThroughAPlayersCamera) {
  const int width = 640, height = 360;
  Options::getInstance()->setActiveWidth(width);
  Options::getInstance()->setActiveHeight(height);
  addPlayer(430.0);
  ASSERT_FALSE(HasFatalFailure());
  playUntil(1.0, [] { return false; });

  KGraphicSDL *canvas = target(width, height);
  Camera camera;
  camera.setPosition(Point2D(0.0, 0.0));
  camera.setScale(2.6);
  const ViewParams params;
  ElementEngine &engine = *m_engine;
  engine.drawBackdrop(&camera, 0, 0, width, height, params);
  engine.drawFarBackLayer0(&camera, 0, 0, width, height, params);
  engine.drawFarBackLayer1(&camera, 0, 0, width, height, params);
  engine.drawFarBackLayer2(&camera, 0, 0, width, height, params);
  engine.drawFarBackLayersRest(&camera, 0, 0, width, height, params);
  engine.drawFarBackWaterPass(&camera, 0, 0, width, height, params);
  engine.drawLayersBeforeBackWater(&camera, 0, 0, width, height, params);
  engine.drawBackWater(&camera, 0, 0, width, height, params);
  engine.drawLayerAfterBackWater1(&camera, 0, 0, width, height, params);
  engine.drawLayerAfterBackWater2(&camera, 0, 0, width, height, params);
  engine.drawLayersBeforeFrontWaterFade(&camera, 0, 0, width, height, params);
  engine.drawLayersBeforeFrontWater(&camera, 0, 0, width, height, params);
  engine.drawFrontWaterPass(&camera, 0, 0, width, height, params);
  engine.drawLayersAfterFrontWater(&camera, 0, 0, width, height, params);
  const Pixels drawn = read(canvas);
  std::set<uint32_t> colours(drawn.data.begin(), drawn.data.end());
  EXPECT_GT(colours.size(), 20u);
  if (const char *png = getenv("MUNCH_ROOM_PNG")) {
    EXPECT_TRUE(canvas->savePicture(png, 3)) << png;
  }
}

} // namespace
