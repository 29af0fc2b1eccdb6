/*
 * Checks how a play screen gives each player entity its control kind, how two players change the
 * effective control method, and how the use of input devices is timed. Entities with or without a
 * player controller are added to a GameWindow, assignPlayerControls runs over the list, and the
 * kind is read back from controller 0. The Options singleton and the global g_stepTime carry the
 * settings that the results depend on.
 */
#include "play/GameWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/control/ControllerStationary.h"
#include "game/world/WorldTestSupport.h"

namespace {

class PlayerControls : public EngineFixture {
protected:
  // A player entity whose first controller is the player controller.
  static boost::shared_ptr<ElementEntity> player() {
    boost::shared_ptr<ElementEntity> e(new ElementEntity());
    e->addController(new ControllerGreyGoo());
    return e;
  }
  // The static_cast is unchecked, so pass only an entity whose controller 0 is a
  // ControllerGreyGoo, as player() makes.
  static int kindOf(const boost::shared_ptr<ElementEntity> &e) {
    return static_cast<ControllerGreyGoo *>(e->getController(0))->getControlKind();
  }
};

TEST_F(PlayerControls, KindsByTheNumberOfPlayers) {
  // One player gets kind 0, two get 1 and 4, and from three players on each one past the second
  // gets 3. The kinds list needs an entry per player, as c.kinds[i] is not range-checked.
  struct Case {
    int players;
    std::vector<int> kinds;
  } cases[] = {{1, {0}}, {2, {1, 4}}, {3, {1, 2, 3}}, {5, {1, 2, 3, 3, 3}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.players);
    GameWindow screen;
    std::vector<boost::shared_ptr<ElementEntity>> players;
    for (int i = 0; i < c.players; ++i) {
      players.push_back(player());
      // A kind left from an earlier level must not stay.
      static_cast<ControllerGreyGoo *>(players.back()->getController(0))->setControlKind(9);
      screen.addPlayer(players.back());
    }
    screen.assignPlayerControls();
    for (int i = 0; i < c.players; ++i)
      EXPECT_EQ(kindOf(players[i]), c.kinds[i]) << "player " << i;
  }
}

TEST_F(PlayerControls, EmptyEntriesAndOtherControllersAreSkipped) {
  GameWindow screen;
  boost::shared_ptr<ElementEntity> second = player();
  boost::shared_ptr<ElementEntity> still(new ElementEntity());
  still->addController(new ControllerStationary());
  boost::shared_ptr<ElementEntity> bare(new ElementEntity());
  // Two entries, the first empty: the second is still player 2.
  screen.addPlayer(boost::shared_ptr<ElementEntity>());
  screen.addPlayer(second);
  screen.assignPlayerControls();
  EXPECT_EQ(kindOf(second), Options::getInstance()->getPlayer2Control());

  // A first controller of another type must not be cast to the player controller, and an entity
  // with no controllers must not be asked for one.
  GameWindow other;
  other.addPlayer(still);
  other.addPlayer(bare);
  other.assignPlayerControls();
  EXPECT_EQ(still->getController(0)->getType(), EntityController::TYPE_STATIONARY);
}

class TwoPlayerScreen : public GameWindow {
public:
  TwoPlayerScreen() { m_numPlayers = 2; }
};

TEST_F(PlayerControls, TwoPlayersShareMouseAndKeyboard) {
  Options *options = Options::getInstance();
  options->setControlMethod(CONTROL_TOUCH);
  EXPECT_EQ(options->getEffectiveControlMethod(), CONTROL_TOUCH) << "no play screen";
  {
    // A live screen with its starting player count leaves the choice in force, so it is the count
    // of 2 below that switches the method.
    GameWindow alone;
    EXPECT_EQ(options->getEffectiveControlMethod(), CONTROL_TOUCH);
  }
  TwoPlayerScreen two;
  EXPECT_EQ(options->getEffectiveControlMethod(), CONTROL_MOUSEKEYBOARD);
  EXPECT_EQ(options->getControlMethod(), CONTROL_TOUCH) << "the choice is kept";
}

TEST_F(PlayerControls, DevicesUsedAreTimedAndRemembered) {
  GameWindow screen;
  g_stepTime = 0.016;
  // Before any use the time since a device reads 1000, so an unused device is not taken for one
  // used just now.
  EXPECT_EQ(screen.getTimeSinceKeyboard(), 1000.0);
  EXPECT_EQ(screen.getTimeSinceGamepad(), 1000.0);
  EXPECT_FALSE(screen.wasKeyboardUsed());
  screen.noteKeyboardUsed();
  screen.noteKeyboardUsed();
  screen.noteGamepadUsed();
  screen.noteMouseUsed();
  // Each note adds one step time: two keyboard calls give 2 x 0.016 = 0.032.
  EXPECT_DOUBLE_EQ(screen.getKeyboardUseTime(), 0.032);
  EXPECT_DOUBLE_EQ(screen.getGamepadUseTime(), 0.016);
  EXPECT_DOUBLE_EQ(screen.getMouseUseTime(), 0.016);
  EXPECT_EQ(screen.getTimeSinceKeyboard(), 0.0);
  EXPECT_EQ(screen.getTimeSinceGamepad(), 0.0);
  EXPECT_TRUE(screen.wasKeyboardUsed());
  EXPECT_TRUE(screen.wasGamepadUsed());
  EXPECT_FALSE(screen.isAirControlAllowed());
  screen.setAllowAirControl(true);
  EXPECT_TRUE(screen.isAirControlAllowed());
}

} // namespace
