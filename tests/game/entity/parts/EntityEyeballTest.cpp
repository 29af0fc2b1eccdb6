#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "KInput.h"
#include "atlas/ImageMaps.h"
#include "data/RandomNumbers.h"
#include "entity/parts/EntityEyeball.h"
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/control/SyntheticInput.h"
#include "game/entity/parts/PartSkeletonSupport.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Geometry.h"
#include "play/HelperArrows.h"
#include "shell/Timer.h"

namespace {

// The catalogue's octagon of radius r, closed.
void octagon(EntityEyeball &eye, double r) {
  const double d = r * std::sqrt(0.5);
  const double points[8][2] = {{r, 0}, {d, d}, {0, r}, {-d, d}, {-r, 0}, {-d, -d}, {0, -r}, {d, -d}};
  for (const auto &p : points)
    eye.addLimitPoint(p[0], p[1]);
  eye.finishLimitPoints();
}

void expectPoint(const Point2D &got, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(got.x, x, tolerance);
  EXPECT_NEAR(got.y, y, tolerance);
}

// ---- Look offsets ----

TEST(EyeLookOffset, ALookBetweenTwoVerticesFollowsTheirEdgeLessThePupilRadius) {
  EntityEyeball eye;
  octagon(eye, 100);
  expectPoint(eye.computeLookOffset(0), 100, 0);
  // y up in the catalogue, down in the eye.
  expectPoint(eye.computeLookOffset(90), 0, -100);
  expectPoint(eye.computeLookOffset(360 + 180), -100, 0);
  // Half way along the edge from angle 0 to angle 45.
  const double d = 100 * std::sqrt(0.5);
  const Point2D half = eye.computeLookOffset(22.5);
  expectPoint(half, (100 + d) / 2, -d / 2);
  eye.setPupilRadius(10);
  const Point2D shortened = eye.computeLookOffset(22.5);
  EXPECT_NEAR(std::hypot(shortened.x, shortened.y), std::hypot(half.x, half.y) - 10, 1e-9);
  EXPECT_NEAR(atan2Degrees(-shortened.y, shortened.x), 22.5, 1e-9);
}

TEST(EyeLookOffset, AnAngleBelowTheFirstVertexUsesTheEdgeFromTheLastBackToTheFirst) {
  EntityEyeball eye;
  // Vertices at 30, 120, 210 and 300 degrees on a circle of radius 50.
  for (double a : {30.0, 120.0, 210.0, 300.0})
    eye.addLimitPoint(50 * std::cos(a * M_PI / 180), 50 * std::sin(a * M_PI / 180));
  eye.finishLimitPoints();
  const std::vector<Point2D> &v = eye.getLimitPoints();
  const double t = 70.0 / 90.0; // 10 degrees is 70 of the 90 from 300 on to 30
  expectPoint(eye.computeLookOffset(10), v[3].x + t * (v[0].x - v[3].x), v[3].y + t * (v[0].y - v[3].y));
}

TEST(EyeLookOffset, ACopyLooksAlongTheSameOutlineAndPointsAddedLaterCount) {
  EntityEyeball eye;
  octagon(eye, 100);
  const EntityEyeball copy(eye);
  // A point past the last vertex, added after the finish, in the eye's own
  // y-down sense: 315 degrees, further out.
  eye.addLimitPoint(200, 200);
  for (double a : {0.0, 22.5, 100.0, 300.0, 314.0, 359.0}) {
    SCOPED_TRACE(a);
    EntityEyeball fresh;
    octagon(fresh, 100);
    const Point2D want = fresh.computeLookOffset(a);
    expectPoint(copy.computeLookOffset(a), want.x, want.y);
  }
  // Past 315 degrees the look follows the edge from the added point back to
  // the first.
  expectPoint(eye.computeLookOffset(337.5), 150, 100, 1e-6);
  expectPoint(eye.computeLookOffset(324), 180, 160, 1e-6);
}

TEST(EyeLookOffset, OutlinesWithoutAnEdgeToDivideGiveTheVertexItself) {
  EntityEyeball empty;
  expectPoint(empty.computeLookOffset(45), 0, 0);

  EntityEyeball single;
  single.addLimitPoint(30, 40);
  single.finishLimitPoints();
  for (double a : {0.0, 53.13, 200.0})
    expectPoint(single.computeLookOffset(a), 30, -40);

  // Two vertices on one ray: the edge between them spans no angle.
  EntityEyeball ray;
  ray.addLimitPoint(10, 0);
  ray.addLimitPoint(20, 0);
  ray.finishLimitPoints();
  const Point2D p = ray.computeLookOffset(90);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  expectPoint(p, 20, 0);
}

TEST(EyeFrames, TheDetailLevelIsClampedAndReselectingKeepsASetRadius) {
  EntityEyeball eye;
  for (int i = 0; i < 8; ++i)
    eye.setFrameRadius(10 + i, i);
  eye.selectFrame(-1);
  EXPECT_EQ(eye.getFrameIndex(), 0);
  EXPECT_EQ(eye.getPupilRadius(), 10);
  eye.selectFrame(12);
  EXPECT_EQ(eye.getFrameIndex(), 7);
  EXPECT_EQ(eye.getPupilRadius(), 17);
  eye.setPupilRadius(66);
  eye.selectFrame(7);
  EXPECT_EQ(eye.getPupilRadius(), 66);
}

// ---- Blinking ----

// A lone eye, stepped at 1/128 s (exact in binary) with the keys up.
class EyeBlinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_stepTime = 1.0 / 128.0;
    releaseKeys();
  }
  void TearDown() override {
    releaseKeys();
    g_stepTime = 0.01;
  }
  // The engine's key table, as the window's event pump fills it.
  static void releaseKeys() {
    KInput::setKeyState(32, false);
    KInput::setKeyState(34, false);
  }

  // The lid's phases of the next blink: the picture shown ('h' half,
  // 'c' closed) and for how long, until the lid is open again.
  std::vector<std::pair<char, double>> nextBlink(EntityEyeball &eye) {
    std::vector<std::pair<char, double>> phases;
    ElementEntity entity;
    for (int i = 0; i < 1000 && !eye.isBlinking(); ++i)
      eye.update(entity);
    for (int i = 0; i < 1000 && eye.isBlinking(); ++i) {
      eye.update(entity);
      const char shown = eye.isLidClosed() ? 'c' : eye.isLidHalfClosed() ? 'h' : 'o';
      EXPECT_FALSE(eye.isLidClosed() && eye.isLidHalfClosed());
      if (phases.empty() || phases.back().first != shown)
        phases.push_back(std::make_pair(shown, 0.0));
      phases.back().second += g_stepTime;
    }
    eye.update(entity);
    EXPECT_FALSE(eye.isLidClosed() || eye.isLidHalfClosed()) << "open after the blink";
    return phases;
  }
  // Each phase lasts its length to within the frame that ends it.
  void expectPhases(const std::vector<std::pair<char, double>> &phases, const std::string &kinds,
                    double length) {
    std::string got;
    for (const auto &p : phases)
      got += p.first;
    ASSERT_EQ(got, kinds);
    for (const auto &p : phases) {
      EXPECT_GE(p.second, length - g_stepTime);
      EXPECT_LE(p.second, length + 2 * g_stepTime);
    }
  }
};

TEST_F(EyeBlinkTest, WithoutAHalfLidABlinkIsOneClosedPhase) {
  EntityEyeball eye;
  expectPhases(nextBlink(eye), "c", 0.05);
  expectPhases(nextBlink(eye), "c", 0.05);
}

// Blinks stay between one and four seconds apart, and each eye draws its
// own wait.
TEST_F(EyeBlinkTest, TheWaitBetweenBlinksIsDrawnFromOneToFourSeconds) {
  seedRandomNumbers(99u);
  EntityEyeball first, second;
  EXPECT_NE(first.getNextBlink(), second.getNextBlink());
  ElementEntity entity;
  for (int blink = 0; blink < 5; ++blink) {
    const double wait = first.getNextBlink();
    EXPECT_GE(wait, 1.0);
    EXPECT_LE(wait, 4.0);
    int frames = 0;
    while (!first.isBlinking() && frames < 1000) {
      first.update(entity);
      ++frames;
    }
    EXPECT_NEAR(frames * g_stepTime, wait, g_stepTime);
    while (first.isBlinking())
      first.update(entity);
  }
}

// The lid pictures come from a registry, since a half lid only counts when
// it has a picture.
class EyePictureTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    g_stepTime = 1.0 / 128.0;
    KInput::setKeyState(32, false);
    KInput::setKeyState(34, false);
    // A 12 x 2 bar and a 4 x 4 square, white.
    writeAtlas("eyes.png", 32, 8, [](int x, int y) {
      return (x < 12 && y < 2) || (x >= 16 && x < 20 && y < 4) ? graphictest::WHITE : graphictest::CLEAR;
    });
    writeImageMapsXml("<imagemap name=\"eyes\" usemipmaps=\"false\">\n"
                      "<cell name=\"eye_bar\" x1=\"0\" y1=\"0\" x2=\"12\" y2=\"2\"/>\n"
                      "<cell name=\"eye_lid\" x1=\"16\" y1=\"0\" x2=\"20\" y2=\"4\"/>\n"
                      "</imagemap>\n");
    ImageMaps *maps = ImageMaps::getInstance();
    maps->setAllNeeded(true);
    maps->loadNeededMaps(false);
  }
  void TearDown() override {
    KInput::setKeyState(32, false);
    KInput::setKeyState(34, false);
    g_stepTime = 0.01;
    AtlasFixture::TearDown();
  }
};

// The H and J keys arrive as SDL key events through the window's pump.
TEST_F(EyePictureTest, AHalfLidGivesHalfClosedHalfAndTheHAndJKeysChangeTheBlink) {
  EntityEyeball eye;
  eye.setHalfLidImage("eye_lid");
  eye.setClosedLidImage("eye_lid");
  ASSERT_NE(eye.getHalfLidImage(), nullptr);
  ElementEntity entity;
  // The lids shown through the next blink, one letter a phase, and how
  // long the closed lid stays.
  auto blink = [&](double &closedFor) {
    std::string shown;
    closedFor = 0.0;
    for (int i = 0; i < 1000 && !eye.isBlinking(); ++i)
      eye.update(entity);
    while (eye.isBlinking()) {
      eye.update(entity);
      const char c = eye.isLidClosed() ? 'c' : eye.isLidHalfClosed() ? 'h' : 'o';
      closedFor += c == 'c' ? g_stepTime : 0.0;
      if (shown.empty() || shown.back() != c)
        shown += c;
    }
    return shown;
  };
  auto press = [&](SDL_Scancode key, bool down) {
    synthetic::key(key, down);
    window->processEvents();
  };
  double closedFor = 0.0;
  EXPECT_EQ(blink(closedFor), "hch");
  EXPECT_NEAR(closedFor, 0.05, g_stepTime);

  press(SDL_SCANCODE_J, true);
  EXPECT_EQ(blink(closedFor), "hch");
  EXPECT_NEAR(closedFor, 0.1, g_stepTime) << "J holds each phase twice as long";

  press(SDL_SCANCODE_H, true);
  EXPECT_EQ(blink(closedFor), "c") << "H leaves the half lid out";
  EXPECT_NEAR(closedFor, 0.1, 2 * g_stepTime);
  press(SDL_SCANCODE_J, false);
  EXPECT_EQ(blink(closedFor), "c");
  EXPECT_NEAR(closedFor, 0.05, 2 * g_stepTime);
  press(SDL_SCANCODE_H, false);
  EXPECT_EQ(blink(closedFor), "hch");
}

TEST_F(EyePictureTest, ThePupilStaysUprightUnlessItTurnsWithTheEye) {
  Skeleton skeleton;
  partskeleton::build(skeleton, 0.0, "eye", 0.0);
  ElementEntity entity;
  partskeleton::pose(entity, skeleton, Point2D(0, 0), 0.0);
  EntityEyeball eye;
  eye.setBoneName("eye");
  eye.setPupilImage("eye_bar");
  ASSERT_NE(eye.getPupilImage(), nullptr);
  for (bool rotates : {false, true}) {
    SCOPED_TRACE(rotates ? "turning" : "upright");
    eye.setPupilRotates(rotates);
    // The skeleton drawn a quarter turn round.
    Matrix view;
    view.translate(32, 32);
    view.rotate(90);
    const Box box = drawnBox(64, 64, [&] { eye.drawOnSkeleton(entity, view, 1.0f); });
    ASSERT_FALSE(box.empty());
    const int w = box.x2 - box.x1 + 1, h = box.y2 - box.y1 + 1;
    EXPECT_EQ(std::make_pair(w, h), rotates ? std::make_pair(2, 12) : std::make_pair(12, 2));
  }
  // An eye whose bone the pose lacks draws nothing.
  eye.setBoneName("no_such_bone");
  EXPECT_TRUE(drawnBox(64, 64, [&] { eye.drawOnSkeleton(entity, Matrix(), 1.0f); }).empty());
}

// ---- Looking ----

// Eyes on a 100-wide entity whose bone "eye" sits at its origin, on a
// recording play screen.
class EyeLookTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    window.reset(new RecordingGameWindow());
    partskeleton::build(skeleton, 0.0, "eye", 0.0);
    entity = boost::make_shared<ElementEntity>();
    partskeleton::pose(*entity, skeleton, Point2D(100, 0), 0.0);
    eye.setBoneName("eye");
    octagon(eye, 100);
    eye.resetLook();
  }
  void TearDown() override {
    window.reset();
    entity.reset();
    EntityWorldFixture::TearDown();
  }

  std::unique_ptr<RecordingGameWindow> window;
  Skeleton skeleton;
  boost::shared_ptr<ElementEntity> entity;
  EntityEyeball eye;
};

TEST_F(EyeLookTest, AFixedPointIsLookedAtAtOnceThroughTheEntitysTurn) {
  expectPoint(eye.getPupilOffset(), 100, 0);
  eye.setLookTarget(true, Point2D(100, -500)); // straight above
  eye.update(*entity);
  expectPoint(eye.getPupilOffset(), 0, -100, 1e-6);
  // Turned a quarter counter-clockwise, the eye's own right points up.
  entity->setAngle(90);
  eye.update(*entity);
  expectPoint(eye.getPupilOffset(), 100, 0, 1e-6);
}

TEST_F(EyeLookTest, APlayersEyeGlidesTowardItsHelperArrowsLookPoint) {
  HelperArrows *arrows = new HelperArrows(window.get());
  window->addHelperArrows(arrows);
  // Not a player yet: the eye stays where it is.
  eye.update(*entity);
  expectPoint(eye.getPupilOffset(), 100, 0);

  window->addPlayer(entity);
  // The arrows' look point rests at the origin, to the left of the eye.
  const double perFrame = g_stepTime * eye.getLimitSpan() / 0.3;
  eye.update(*entity);
  expectPoint(eye.getPupilOffset(), 100 - perFrame, 0, 1e-9);
  int frames = 1;
  while (eye.getPupilOffset().x > -100 + 1e-9 && frames < 100) {
    eye.update(*entity);
    ++frames;
  }
  EXPECT_EQ(frames, static_cast<int>(std::ceil(200 / perFrame)));
  expectPoint(eye.getPupilOffset(), -100, 0, 1e-9);
}

TEST_F(EyeLookTest, ACopyBlinksOnItsOwnScheduleFromWhereTheOriginalWas) {
  eye.setLookTarget(true, Point2D(100, 500));
  eye.update(*entity);
  eye.setBlinking(true);
  eye.setLidClosed(true);
  entity->addEyeball(new EntityEyeball(eye));
  seedRandomNumbers(7u);
  const ElementEntity copy(*entity);
  const EntityEyeball &original = *entity->getEyeball(0);
  const EntityEyeball &copied = *copy.getEyeball(0);
  EXPECT_NE(copied.getNextBlink(), original.getNextBlink());
  EXPECT_EQ(copied.isBlinking(), original.isBlinking());
  EXPECT_EQ(copied.isLidClosed(), original.isLidClosed());
  EXPECT_EQ(copied.getBlinkTimer(), original.getBlinkTimer());
  expectPoint(copied.getPupilOffset(), original.getPupilOffset().x, original.getPupilOffset().y);
  EXPECT_EQ(copied.getLimitPoints().size(), 8u);
  EXPECT_EQ(copied.getBoneName(), "eye");
}

} // namespace
