#include "DemoLevelFixture.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "ClayLevelWriter.h"
#include "ClayUfoLevelWriter.h"
#include "DemoLevels.h"
#include "FarmDemoLevel.h"
#include "MedievalDemoLevel.h"
#include "SnowDemoLevel.h"
#include "UnderseaLevelWriter.h"
#include "data/Paths.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/MoveBiteAnim.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "world/Camera.h"

#include <box2d/box2d.h>

using namespace graphictest;

namespace {

// Each player creature as it plays in a demo level of its world, the view
// zoomed in until the creature fills most of the display's height. With
// MUNCH_PLAY_PNG set, the frames are kept as pictures named after it.
struct LookCase {
  const char *creature;
  const char *level;
  // The level's sub-level is read with "usetopdownufo" set.
  bool topDown;
  bool hasEyes;
  // With two players, each wears its world's hat.
  bool wearsHats;
};

const LookCase kCases[] = {
    {"paperclipball", DemoLevels::kPlayMultiLevelName, false, false, false},
    {"dragon", MedievalDemo::kMultiLevelName, false, true, true},
    {"hippo", SnowDemo::kMultiLevelName, false, true, true},
    {"ufo", FarmDemo::kName, false, false, false},
    {"ufo_top_down", FarmDemo::kName, true, false, false},
    {"clay_ufo", ClayUfoLevel::kName, false, false, false},
};

const LookCase kSeaCases[] = {
    {"clay_goo", ClayLevel::kName, false, true, true},
    {"cetus", UnderseaLevel::kName, false, true, true},
};

class PlayerLooksPlayTest : public DemoLevelFixture, public ::testing::WithParamInterface<LookCase> {
protected:
  void TearDown() override {
    if (!m_settingsPath.empty()) {
      std::ofstream(m_settingsPath, std::ios::binary) << m_savedSettings;
      m_settingsPath.clear();
    }
    DemoLevelFixture::TearDown();
  }

  // The first sub-level of the farm level reads "usetopdownufo" set; the
  // tree's file comes back at tear-down.
  void useTopDownUfo(const std::string &subLevel) {
    m_settingsPath = Paths::getInstance()->getLevelsFolder() + subLevel + ".xml";
    std::ifstream in(m_settingsPath, std::ios::binary);
    ASSERT_TRUE(in) << m_settingsPath;
    m_savedSettings.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string text = m_savedSettings;
    const std::string root = "<level ";
    ASSERT_EQ(text.find("usetopdownufo"), std::string::npos);
    const size_t at = text.find(root);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 400);
    text.insert(at + root.size(), "usetopdownufo=\"true\" ");
    std::ofstream(m_settingsPath, std::ios::binary) << text;
  }

  void start(int players) {
    Options *options = Options::getInstance();
    // Two players share one view, so each can be zoomed on in turn.
    options->setSavedSplitScreen(false);
    screen->loadLevel(GetParam().level, players, -1);
    ASSERT_TRUE(screen->hasMultiLevel());
    ASSERT_EQ(screen->getPlayerEntityCount(), players);
    player = screen->getPlayer(0);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->getDefinitionName(), GetParam().creature);
  }

  // The case's level for that many players, its tip closed.
  void startCase(int players = 1) {
    if (GetParam().topDown)
      useTopDownUfo(std::string(GetParam().level));
    ASSERT_FALSE(HasFatalFailure());
    start(players);
    ASSERT_FALSE(HasFatalFailure());
    closeTip();
  }

  // Bites on for a while, the mouth held wide open. The entity's own update
  // ends a bite on every frame with nothing in the mouth, so only the
  // animation is played on here, as a meal in the mouth would keep it.
  void holdMouthOpen() {
    MoveBiteAnim *bite = player->getMoveBiteAnim();
    ASSERT_NE(bite, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
      bite->startBite(1.0, true);
      player->poseSkeleton(0.016);
    }
  }

  // A skeletal creature opens its mouth as it bites; the ball has none.
  bool hasMouth() const { return player->getMoveBiteAnim() && player->getSkeletonPose(); }

  // The corners of the posed cell of that picture, in the skeleton's units.
  bool cellQuad(const std::string &picture, Point2D corners[4]) const {
    const SkeletonPose *pose = player->getSkeletonPose();
    if (!pose || !pose->getSkeleton())
      return false;
    for (const CellPose *cell : pose->getSortedCellPoses())
      if (cell->getCell()->pictureName == picture &&
          cell->getQuad(pose->getSkeleton()->getMinMipLevel(), corners))
        return true;
    return false;
  }

  // The cell that opens as the mouth: the jaw, the goo's mouth, the saucer's
  // hatch door.
  bool mouthCell(Point2D corners[4]) const {
    const std::string skeleton = GetParam().topDown ? "ufo_topdown" : GetParam().creature;
    for (const char *part : {"_jaw", "_mouth", "_hatch"})
      if (cellQuad(skeleton + part, corners))
        return true;
    return false;
  }

  // How far the mouth's cell has moved from those corners, against its size.
  double mouthMoved(const Point2D before[4]) const {
    Point2D after[4];
    if (!mouthCell(after))
      return 0.0;
    double moved = 0.0;
    for (int i = 0; i < 4; ++i)
      moved = std::max(moved, std::hypot(after[i].x - before[i].x, after[i].y - before[i].y));
    const double size = std::hypot(before[2].x - before[0].x, before[2].y - before[0].y);
    return size > 0.0 ? moved / size : 0.0;
  }

  // Whether a lid is over an eye of the player, or about to be.
  bool blinking() const {
    if (const VisualRepPaperclipBall *ball = player->getPaperclipBallRep())
      if (ball->isBlinking())
        return true;
    for (int i = 0; i < player->getNumEyeballs(); ++i)
      if (player->getEyeball(i)->isLidClosed() || player->getEyeball(i)->isLidHalfClosed())
        return true;
    return false;
  }

  // Plays on to a frame between blinks: the pictures taken next, with no
  // play between them, show the eyes open.
  void playToOpenEyes() {
    for (int frame = 0; frame < 600 && blinking(); ++frame)
      play(1);
    EXPECT_FALSE(blinking()) << "the eyes open again after a blink";
  }

  // Frames of play, the tip already seen.
  void playFor(double seconds) { play((int)std::lround(seconds / 0.016)); }

  // The view of camera `index` centred on `who` at a scale that shows it
  // `pixels` wide, drawn and kept as "<creature>_<what>.png".
  Pixels zoomed(const std::string &what, const ElementEntity &who, int index = 0, double pixels = 400.0) {
    Camera *camera = screen->getCamera(index);
    EXPECT_NE(camera, nullptr);
    if (camera) {
      camera->setPosition(who.getPosition());
      camera->setScale(who.getWidth() / pixels);
      camera->setTargetScale(camera->getScale());
      camera->setScaleRate(0.0);
      camera->setVelocity(Point2D());
    }
    return drawn(std::string(GetParam().creature) + "_" + what + ".png");
  }

  // Distinct colours in the box of that half size round the display's centre.
  static size_t coloursNearCentre(const Pixels &pixels, int halfWidth, int halfHeight) {
    std::set<uint32_t> seen;
    for (int y = H / 2 - halfHeight; y < H / 2 + halfHeight; y += 4)
      for (int x = W / 2 - halfWidth; x < W / 2 + halfWidth; x += 4)
        seen.insert(pixels.at(x, y) & 0xf0f0f0);
    return seen.size();
  }

  boost::shared_ptr<ElementEntity> player;
  std::string m_settingsPath, m_savedSettings;
};

TEST_P(PlayerLooksPlayTest, TheCreatureIsDrawnWithItsLooksInPlay) {
  const LookCase &c = GetParam();
  startCase();
  ASSERT_FALSE(HasFatalFailure());

  playFor(1.5);
  drawn(std::string(c.creature) + "_start.png");
  playToOpenEyes();
  const Pixels rest = zoomed("rest", *player);
  EXPECT_GT(coloursNearCentre(rest, 200, 120), 12u) << "the creature fills the middle of the view";

  // The mouth opens wide as the creature bites. Its idle sway moves the
  // mouth's cell by a fifth of its size at most.
  if (hasMouth()) {
    Point2D shut[4];
    ASSERT_TRUE(mouthCell(shut));
    holdMouthOpen();
    EXPECT_GT(mouthMoved(shut), 0.3) << "the mouth opens";
    zoomed("mouth", *player);
  }

  if (c.hasEyes) {
    // Play on until an eye has shut; it shows the closed lid.
    bool shut = false;
    for (int frame = 0; frame < 600 && !shut; ++frame) {
      play(1);
      for (int i = 0; i < player->getNumEyeballs() && !shut; ++i)
        shut = player->getEyeball(i)->isLidClosed();
    }
    EXPECT_TRUE(shut) << "the eyes blink";
    zoomed("blink", *player);
  }
}

TEST_P(PlayerLooksPlayTest, TheTwoPlayersAreToldApart) {
  const LookCase &c = GetParam();
  startCase(2);
  ASSERT_FALSE(HasFatalFailure());
  boost::shared_ptr<ElementEntity> second = screen->getPlayer(1);
  ASSERT_NE(second, nullptr);
  playFor(1.0);
  EXPECT_EQ(player->getHat() != nullptr, c.wearsHats);
  EXPECT_EQ(second->getHat() != nullptr, c.wearsHats);
  zoomed("player1", *player, 0, 300.0);
  zoomed("player2", *second, 0, 300.0);
}

std::string caseName(const ::testing::TestParamInfo<LookCase> &info) { return info.param.creature; }

// The saucers as they play, and the creatures' mouths. These draw nothing
// except under a real X server, where the pictures are taken.
class PlayerMouthPlayTest : public PlayerLooksPlayTest {
protected:
  // The posed cell's picture as drawn in the level: the box round its quad.
  bool cellBox(const std::string &picture, double box[4]) const {
    Point2D corners[4];
    if (!cellQuad(picture, corners))
      return false;
    const Matrix world = player->getWorldMatrix();
    box[0] = box[1] = 1e9;
    box[2] = box[3] = -1e9;
    for (const Point2D &c : corners) {
      const Point2D p = world.transformPoint(c);
      box[0] = std::min(box[0], p.x);
      box[1] = std::min(box[1], p.y);
      box[2] = std::max(box[2], p.x);
      box[3] = std::max(box[3], p.y);
    }
    return true;
  }

  // The centre of the body's one mouth sensor, in level units.
  bool mouthCentre(Point2D &centre) const {
    const b2Body *body = player->getBody();
    int found = 0;
    for (const b2Fixture *f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
      if (!f->IsSensor() || f->GetShape()->GetType() != b2Shape::e_circle)
        continue;
      const b2Vec2 p = body->GetWorldPoint(static_cast<const b2CircleShape *>(f->GetShape())->m_p);
      centre = Point2D(p.x / 0.03, p.y / 0.03);
      ++found;
    }
    return found == 1;
  }

  // Facing right, or turned round: upside down and mirrored, as a turn
  // leaves it.
  void face(bool left) {
    player->setFlipY(left);
    player->setAngle(left ? 180.0 : 0.0);
    player->getBody()->SetTransform(player->getBody()->GetPosition(), left ? -3.14159265f : 0.0f);
    player->rebuildBody();
  }

  static bool inside(double x, double y, const double box[4]) {
    return x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3];
  }
  static Point2D middle(const double box[4]) { return Point2D(0.5 * (box[0] + box[2]), 0.5 * (box[1] + box[3])); }
};

// A saucer eats where its mouth is drawn: the side saucers under the belly
// hatch, the top saucer over its front opening, either way round and at
// its natural size. The door covers the opening while shut and leaves it
// as the mouth opens.
TEST_P(PlayerMouthPlayTest, TheSaucerEatsThroughItsHatch) {
  const LookCase &c = GetParam();
  startCase();
  ASSERT_FALSE(HasFatalFailure());
  const std::string skeleton = c.topDown ? "ufo_topdown" : c.creature;
  player->setWidth(player->getNatWidth());
  player->recalcSize();
  playFor(0.5);
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    face(left);
    play(1);
    Point2D mouth;
    ASSERT_TRUE(mouthCentre(mouth));
    double hole[4], door[4], hull[4];
    ASSERT_TRUE(cellBox(skeleton + "_hatch_hole", hole));
    ASSERT_TRUE(cellBox(skeleton + "_hatch", door));
    ASSERT_TRUE(cellBox(skeleton + "_hull", hull));
    EXPECT_TRUE(inside(middle(door).x, middle(door).y, hole)) << "the door is shut over the opening";
    EXPECT_GE(mouth.x, hole[0]);
    EXPECT_LE(mouth.x, hole[2]);
    if (c.topDown)
      EXPECT_TRUE(inside(mouth.x, mouth.y, hole)) << "the mouth is over the opening";
    else
      EXPECT_GT(mouth.y, hull[3]) << "the mouth is below the hull";
  }
  holdMouthOpen();
  double hole[4], door[4];
  ASSERT_TRUE(cellBox(skeleton + "_hatch_hole", hole));
  ASSERT_TRUE(cellBox(skeleton + "_hatch", door));
  EXPECT_FALSE(inside(middle(door).x, middle(door).y, hole)) << "the door has left the opening";
}

const LookCase kSaucerCases[] = {kCases[3], kCases[4], kCases[5]};
INSTANTIATE_TEST_SUITE_P(Saucers, PlayerMouthPlayTest, ::testing::ValuesIn(kSaucerCases), caseName);

// Pictures of each creature with its mouth shut and held open, kept as
// "<creature>_shut.png" and "<creature>_open.png" in MUNCH_PLAY_PNG's
// folder. Run under Xvfb with SDL_VIDEODRIVER=x11; elsewhere it skips.
class PlayerMouthPictures : public PlayerMouthPlayTest {};

TEST_P(PlayerMouthPictures, TheMouthShutAndOpen) {
  const char *driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) != "x11")
    GTEST_SKIP() << "pictures are taken under a real X server";
  startCase();
  ASSERT_FALSE(HasFatalFailure());
  playFor(1.5);
  playToOpenEyes();
  zoomed("shut", *player);
  if (!hasMouth())
    return;
  holdMouthOpen();
  zoomed("open", *player);
}

const LookCase kAllCases[] = {kCases[0], kCases[1], kCases[2], kCases[3], kCases[4], kCases[5], kSeaCases[0], kSeaCases[1]};
INSTANTIATE_TEST_SUITE_P(EachPlayer, PlayerMouthPictures, ::testing::ValuesIn(kAllCases), caseName);

INSTANTIATE_TEST_SUITE_P(EachPlayer, PlayerLooksPlayTest, ::testing::ValuesIn(kCases), caseName);
INSTANTIATE_TEST_SUITE_P(SeaPlayers, PlayerLooksPlayTest, ::testing::ValuesIn(kSeaCases), caseName);

} // namespace
