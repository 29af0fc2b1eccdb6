/*
 * Checks that finishing a load for play gives decorations of one animation a single sprite, owned
 * and advanced by the engine, while finishing it for editing leaves each decoration its own.
 * place() adds decorations to an engine with two layers. Sharing happens in finishLoad(false), so
 * decorations have to be in place before that call or wait for a later
 * shareDecorationAnimations().
 */
#include "game/world/DecorationTestSupport.h"

#include "animation/AnimationPlayer.h"
#include "core/Options.h"
#include "core/Cheats.h"
#include "shell/Timer.h"
#include "entity/CombineEffects.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"

using namespace decotest;

namespace {

// An engine with two layers holding decorations of the fixture's animations.
class DecorationAnimationSharingTest : public DecorationFixture {
protected:
  void SetUp() override {
    DecorationFixture::SetUp();
    // A fatal failure in the base SetUp() only returns from that function, so without this check
    // the engine would be built on an unfinished fixture. It stays null then, which delete
    // accepts.
    if (HasFatalFailure())
      return;
    g_stepTime = 0.016;
    engine = new ElementEngine(nullptr);
    engine->addLayer();
    engine->addLayer();
  }
  void TearDown() override {
    delete engine;
    Options::deleteInstance();
    Cheats::deleteInstance();
    CombineEffects::deleteInstance();
    DecorationFixture::TearDown();
  }

  boost::shared_ptr<ElementDecoration> place(const std::string &animation, double x, int layer) {
    boost::shared_ptr<ElementDecoration> d(new ElementDecoration());
    // "square" is a cell of the picture atlas; other names are taken as animations.
    if (animation == "square")
      d->setPictureByName(animation);
    else
      d->setAnimationByName(animation);
    d->setPosition(Point2D(x, 0));
    EXPECT_TRUE(engine->addElement(d, layer, false));
    return d;
  }

  ElementEngine *engine = nullptr;
};

TEST_F(DecorationAnimationSharingTest, LikeDecorationsPlayOneSprite) {
  // Three walks in different layers and far apart: sharing goes by the animation, not by where a
  // decoration lies.
  boost::shared_ptr<ElementDecoration> walk1 = place("testwalk", 0, 0);
  boost::shared_ptr<ElementDecoration> walk2 = place("testwalk", 500, 1);
  boost::shared_ptr<ElementDecoration> walk3 = place("testwalk", -900, 0);
  boost::shared_ptr<ElementDecoration> pop = place("testpop", 100, 1);
  boost::shared_ptr<ElementDecoration> picture = place("square", 200, 0);

  engine->finishLoad(false);

  EXPECT_EQ(engine->getNumSharedAnimations(), 2);
  Sprite *walk = engine->getSharedAnimation("testwalk");
  ASSERT_NE(walk, nullptr);
  for (const auto &d : {walk1, walk2, walk3}) {
    EXPECT_EQ(d->getSprite(), walk);
    EXPECT_TRUE(d->isSpriteShared());
  }
  EXPECT_EQ(pop->getSprite(), engine->getSharedAnimation("testpop"));
  EXPECT_TRUE(pop->isSpriteShared());
  EXPECT_EQ(picture->getSprite(), nullptr);
  EXPECT_FALSE(picture->isSpriteShared());

  // The engine advances each shared animation once a frame.
  for (int frame = 1; frame <= 3; ++frame) {
    engine->update(nullptr, 0);
    // Three decorations play this sprite, yet it gains one step a frame; a step for each of them
    // would give 0.048 after the first frame.
    EXPECT_NEAR(walk->getAnimationPlayer()->getElapsed(), frame * 0.016, 1e-9) << frame;
  }

  // Decorations leave the level without deleting what the engine owns; the
  // engine deletes it with itself (the sanitizer build checks both).
  walk1.reset();
  walk2.reset();
}

// With finishLoad(true) nothing is shared, and the engine's update leaves the decoration's own
// sprite at its start.
TEST_F(DecorationAnimationSharingTest, EditingKeepsEverySpriteOwn) {
  boost::shared_ptr<ElementDecoration> a = place("testwalk", 0, 0);
  boost::shared_ptr<ElementDecoration> b = place("testwalk", 10, 0);
  engine->finishLoad(true);
  EXPECT_EQ(engine->getNumSharedAnimations(), 0);
  EXPECT_NE(a->getSprite(), b->getSprite());
  EXPECT_FALSE(a->isSpriteShared());
  engine->update(nullptr, 0);
  EXPECT_EQ(a->getSprite()->getAnimationPlayer()->getElapsed(), 0);
}

// A copy of a decoration whose sprite is already shared stays with that
// sprite, and a second pass changes nothing.
TEST_F(DecorationAnimationSharingTest, SharedSpritesAreNotSharedAgain) {
  boost::shared_ptr<ElementDecoration> a = place("testwalk", 0, 0);
  engine->finishLoad(false);
  Sprite *walk = engine->getSharedAnimation("testwalk");
  boost::shared_ptr<Element> copy = a->clone();
  ASSERT_TRUE(engine->addElement(copy, 1, false));
  // Arrives with a sprite of its own, so the second pass has one decoration to change and two to
  // leave alone.
  boost::shared_ptr<ElementDecoration> b = place("testwalk", 10, 0);
  engine->shareDecorationAnimations();
  EXPECT_EQ(engine->getNumSharedAnimations(), 1);
  EXPECT_EQ(a->getSprite(), walk);
  EXPECT_EQ(static_cast<ElementDecoration &>(*copy).getSprite(), walk);
  EXPECT_EQ(b->getSprite(), walk);
  engine->update(nullptr, 0);
  EXPECT_NEAR(walk->getAnimationPlayer()->getElapsed(), 0.016, 1e-9);
}

} // namespace
