/*
 * Checks how the particle engines behind a water area are lent out, handed back and emptied. One
 * test goes through WaterArea, whose start and stop take engines from the shared WavePoolEngines
 * and return them; another calls that pool directly and watches its free and used counts. The last
 * builds small engines without the pool, to see what a take does when no particle is left.
 */
#include "game/entity/water/WaterEffectsTestSupport.h"

#include "entity/water/AirBubbleParticles.h"
#include "entity/water/FoamParticles.h"
#include "entity/water/SplashParticles.h"

namespace {

using namespace watertest;

class WaterPoolsTest : public ::testing::Test {
protected:
  // The pool is a singleton that outlives a test body, so it is dropped here; otherwise engines
  // left by one test would shift the counts of the next.
  void TearDown() override { WavePoolEngines::deleteInstance(); }
};

// A second sub-level's areas take the engines the first one gave back, in
// the order they came back, and find them empty.
TEST_F(WaterPoolsTest, StartingAgainReusesTheEnginesGivenBackAndEmptiesThem) {
  const auto element = waterElement(0, 100, 1000, 600);
  WaterArea first(*element, nullptr), second(*element, nullptr);
  first.start();
  FoamParticles *foam = first.getFoamEngine();
  AirBubbleParticles *bubbles = first.getBubbleEngine();
  SplashParticles *splash = first.getSplashEngine();
  ASSERT_TRUE(foam && bubbles && splash);
  EXPECT_EQ(foam->getOwner(), &first);
  EXPECT_EQ(foam->getCount(), 2000);
  EXPECT_EQ(bubbles->getCount(), 1000);
  EXPECT_EQ(splash->getCount(), 200);
  // One live particle in each engine, so that the zero active counts after the second start show a
  // real emptying.
  foam->addParticle(foam->takeParticle());
  bubbles->addParticle(bubbles->takeParticle());
  splash->addParticle(splash->takeParticle());

  first.stop();
  EXPECT_EQ(first.getFoamEngine(), nullptr);
  WavePoolEngines *pool = WavePoolEngines::getInstance();
  EXPECT_EQ(pool->getFreeFoamCount(), 1);
  EXPECT_EQ(pool->getUsedFoamCount(), 0);

  second.start();
  EXPECT_EQ(second.getFoamEngine(), foam);
  EXPECT_EQ(second.getBubbleEngine(), bubbles);
  EXPECT_EQ(second.getSplashEngine(), splash);
  EXPECT_EQ(foam->getOwner(), &second);
  EXPECT_EQ(bubbles->getOwner(), &second);
  EXPECT_EQ(splash->getOwner(), &second);
  EXPECT_EQ(foam->getActiveCount(), 0);
  EXPECT_EQ(bubbles->getActiveCount(), 0);
  EXPECT_EQ(splash->getActiveCount(), 0);
  // The sum is zero only if the second start took all three kinds from the free lists.
  EXPECT_EQ(pool->getFreeFoamCount() + pool->getFreeBubbleCount() + pool->getFreeSplashCount(), 0);
  EXPECT_EQ(pool->getUsedFoamCount(), 1);

  // A started area never starts again, not even after it stopped.
  second.stop();
  second.start();
  EXPECT_EQ(second.getFoamEngine(), nullptr);
}

TEST_F(WaterPoolsTest, OnlyAnEngineLentOutComesBack) {
  WavePoolEngines *pool = WavePoolEngines::getInstance();
  // Built here and never lent by the pool. If the pool kept it, a later take could hand out an
  // engine that died with this test.
  FoamParticles stranger(nullptr, 4);
  pool->releaseFoamEngine(&stranger);
  pool->releaseFoamEngine(nullptr);
  pool->releaseBubbleEngine(nullptr);
  pool->releaseSplashEngine(nullptr);
  EXPECT_EQ(pool->getFreeFoamCount(), 0);

  FoamParticles *lent = pool->takeFoamEngine(nullptr);
  pool->releaseFoamEngine(lent);
  // By now the engine is no longer among the used ones. Were it accepted twice, the free count
  // would be 2 and two takers could share one engine.
  pool->releaseFoamEngine(lent);
  EXPECT_EQ(pool->getFreeFoamCount(), 1);
  EXPECT_EQ(pool->getUsedFoamCount(), 0);
  // Two areas in play at once get two engines.
  EXPECT_EQ(pool->takeFoamEngine(nullptr), lent);
  EXPECT_NE(pool->takeFoamEngine(nullptr), lent);
  EXPECT_EQ(pool->getUsedFoamCount(), 2);
}

// Foam and bubbles drop what finds no room; the swim trail takes over its
// oldest particle.
TEST_F(WaterPoolsTest, FullPoolsRecycleOnlyTheSplashTrail) {
  FoamParticles foam(nullptr, 3);
  AirBubbleParticles bubbles(nullptr, 3);
  SplashParticles splash(nullptr, 3);
  std::vector<void *> taken;
  for (int i = 0; i < 3; ++i) {
    FoamParticle *f = foam.takeParticle();
    AirBubbleParticle *b = bubbles.takeParticle();
    SplashParticle *s = splash.takeParticle();
    ASSERT_TRUE(f && b && s);
    // A nonzero life, so the check on the reused splash particle can see that taking it sets life
    // back to 0.
    f->life = b->lifetime = s->life = 10.0f;
    foam.addParticle(f);
    bubbles.addParticle(b);
    splash.addParticle(s);
    taken.push_back(s);
  }
  EXPECT_EQ(foam.takeParticle(), nullptr);
  EXPECT_EQ(bubbles.takeParticle(), nullptr);
  EXPECT_EQ(foam.getActiveCount(), 3);
  EXPECT_EQ(bubbles.getActiveCount(), 3);

  SplashParticle *reused = splash.takeParticle();
  EXPECT_EQ(reused, taken[0]);
  EXPECT_EQ(reused->life, 0.0f);
  // The reused particle has left the active list and rejoins it only through addParticle, so 3
  // live become 2.
  EXPECT_EQ(splash.getActiveCount(), 2);

  // A particle that ends makes room again.
  foam.getActiveParticles()[0]->life = 0.0f;
  foam.update(0.016);
  EXPECT_NE(foam.takeParticle(), nullptr);
}

} // namespace
