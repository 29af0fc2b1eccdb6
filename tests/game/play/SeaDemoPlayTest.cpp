#include "DemoLevelFixture.h"

#include <map>
#include <set>

#include "ClayLevelWriter.h"
#include "UnderseaLevelWriter.h"
#include "entity/water/WaterAreaList.h"

using namespace graphictest;

namespace {

// A sea level of the tree: its name, what it places, who plays it and what
// its picture is called.
struct SeaLevel {
  const char *test;
  const char *name;
  std::vector<std::string> (*placedVariants)();
  const char *player;
  const char *picture;
};

const SeaLevel kSeaLevels[] = {
    // The clay sea's predator level: hunters and their prey, the clay goo.
    {"ClayPredator", ClayLevel::kName, ClayLevel::placedVariants, "clay_goo", "co_predator1.png"},
    // The undersea level: the shooting divers, the city and the cetus.
    {"UnderseaShootingDivers", UnderseaLevel::kName, UnderseaLevel::placedVariants, "cetus", "at_shootdiver1.png"},
};

void PrintTo(const SeaLevel &level, std::ostream *out) { *out << level.name; }

class SeaDemoPlayTest : public DemoLevelFixture, public ::testing::WithParamInterface<SeaLevel> {};

// The level loads with its sea and its variants in their looks and its
// player; a few seconds of play move the swimmers and nothing that lies
// still.
TEST_P(SeaDemoPlayTest, LoadsAndPlays) {
  const SeaLevel &sea = GetParam();
  screen->loadLevel(sea.name, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  Level *level = screen->getCurrentLevel();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(WaterAreaList::of(level), nullptr);
  EXPECT_EQ(WaterAreaList::of(level)->getNumAreas(), 1);
  std::map<const ElementEntity *, Point2D> start;
  std::set<std::string> placed;
  for (const boost::shared_ptr<ElementEntity> &e : entities()) {
    if (e->isPlayer())
      continue;
    placed.insert(e->getDefinitionName());
    start[e.get()] = e->getPosition();
    // The tree has every look these kinds name.
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getWavyImage()) << e->getDefinitionName();
    EXPECT_NE(e->getDisplayName(), "#####") << e->getDefinitionName();
  }
  for (const std::string &name : sea.placedVariants())
    EXPECT_TRUE(placed.count(name)) << name;
  ASSERT_TRUE(screen->getPlayer(0));
  EXPECT_EQ(screen->getPlayer(0)->getDefinitionName(), sea.player);

  play(180);
  int moved = 0;
  for (const boost::shared_ptr<ElementEntity> &e : entities()) {
    auto found = start.find(e.get());
    if (found == start.end())
      continue;
    const double shift = std::hypot(e->getPosition().x - found->second.x, e->getPosition().y - found->second.y);
    if (e->isStatic())
      EXPECT_EQ(shift, 0.0) << e->getDefinitionName();
    else
      moved += shift > 1.0;
  }
  // Those in and near the view run their controllers and forces.
  EXPECT_GE(moved, 2) << "the swimmers near the player move";

  // The sea's blues fill most of the view.
  const std::pair<int, int> blue =
      countPixels(drawn(sea.picture), [](uint32_t p) { return blueOf(p) > redOf(p) + 20; });
  EXPECT_GT(blue.first, blue.second / 3);
}

INSTANTIATE_TEST_SUITE_P(SeaLevels, SeaDemoPlayTest, ::testing::ValuesIn(kSeaLevels),
                         [](const ::testing::TestParamInfo<SeaLevel> &info) { return std::string(info.param.test); });

} // namespace
