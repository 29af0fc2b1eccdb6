// The players' script globals: their sizes, places and speeds, their
// controls and looks, their rules and their voices.

#include "play/GameWindow.h"

#include <cmath>

#include <lua.hpp>

#include "core/Options.h"
#include "entity/EntityScriptArguments.h"
#include "entity/ElementEntity.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/PlayerSoundSet.h"
#include "maths/Colour.h"
#include "text/StringTable.h"

namespace {

int pushNumber(lua_State *state, double value) {
  lua_pushnumber(state, value);
  return 1;
}

// Turns a control number, as the options store it for a player, into the word scripts compare
// against. Anything outside 1 to 4 reads as "all", including 0.
const char *controlName(int control) {
  switch (control) {
  case 1:
    return "mouse";
  case 2:
    return "arrows";
  case 3:
    return "asdf";
  case 4:
    return "keyboard";
  default:
    return "all";
  }
}

} // namespace

// Answers from m_numPlayers, the same count that scriptPlayerIndex clamps to, and not from the
// size of m_players.
int GameWindow::luaGetNumPlayers(lua_State *state) { return pushNumber(state, m_numPlayers); }

// Takes a player index from 0. With player 2's control set to 2, index 1 gives "arrows". Indexes
// from 2 up give an empty string, as only two players have a stored control. If the options don't
// exist yet, control stays 0 and the answer is "all".
int GameWindow::luaGet2PlayerControl(lua_State *state) {
  const int index = scriptInteger(state, 1);
  const Options *options = Options::peekInstance();
  if (index >= 2) {
    lua_pushstring(state, "");
    return 1;
  }
  int control = 0;
  if (options && index == 0)
    control = options->getPlayer1Control();
  else if (options && index == 1)
    control = options->getPlayer2Control();
  lua_pushstring(state, controlName(control));
  return 1;
}

// Like the other getters here, it lets scriptPlayer read argument 1 and falls back to a neutral
// value when there is no such player, so a script gets a result of the usual type either way.
int GameWindow::luaGetPlayerArea(lua_State *state) {
  const boost::shared_ptr<ElementEntity> player = scriptPlayer(state);
  return pushNumber(state, player ? player->getArea() : 0.0);
}

int GameWindow::luaGetBiggestGreyGooArea(lua_State *state) { return pushNumber(state, getBiggestPlayerArea()); }

// Adds "_lower" to the definition name and looks that key up: "dragon" is shown as the text stored
// under "dragon_lower". A new kind of player therefore needs such an entry in the string table.
// Without a player the script receives the literal "error".
int GameWindow::luaGetPlayerAnimalName(lua_State *state) {
  const boost::shared_ptr<ElementEntity> player = scriptPlayer(state);
  const std::string name =
      player ? StringTable::getInstance()->getString(player->getDefinitionName() + "_lower") : std::string("error");
  lua_pushstring(state, name.c_str());
  return 1;
}

// Reads player 0 whatever arguments the script passes. The trail is tested before
// firstCircleRadius is called, and a player without one gives 0.
int GameWindow::luaGetPlayerCollideRadius(lua_State *state) {
  const boost::shared_ptr<ElementEntity> player = getPlayer(0);
  return pushNumber(state, player && player->getTrail() ? firstCircleRadius(*player) : 0.0);
}

int GameWindow::luaGetPlayerPos(lua_State *state) {
  const boost::shared_ptr<ElementEntity> player = scriptPlayer(state);
  return pushScriptPoint(state, player ? player->getPosition() : Point2D());
}

int GameWindow::luaGetPlayerVel(lua_State *state) {
  const boost::shared_ptr<ElementEntity> player = scriptPlayer(state);
  return pushScriptPoint(state, player ? player->getLinearVelocity() : Point2D());
}

// Argument 1 picks the player, so the velocity starts at argument 2.
int GameWindow::luaSetPlayerVel(lua_State *state) {
  if (const boost::shared_ptr<ElementEntity> player = scriptPlayer(state))
    player->setLinearVelocity(Point2D(scriptNumber(state, 2), scriptNumber(state, 3)));
  return 0;
}

// Tells whether the velocity of either of the first two players differs from the stored one in
// m_playerVelocities by at least the given amount. It measures the length of the difference, so a
// pure change of direction counts too: going from (3, 0) to (0, 4) is a change of 5.
int GameWindow::luaGetAPlayerVelChangedBy(lua_State *state) {
  // The amount is narrowed to float first, so 0.1 becomes slightly more than 0.1 and a change of
  // exactly 0.1 falls short of it.
  const double amount = (float)scriptNumber(state, 1);
  bool changed = false;
  // Stops at the first player that qualifies, and never indexes m_playerVelocities beyond 1 even
  // with more players.
  for (int i = 0; i < m_numPlayers && i < 2 && !changed; ++i) {
    const boost::shared_ptr<ElementEntity> player = getPlayer(i);
    if (!player)
      continue;
    const Point2D now = player->getLinearVelocity();
    changed = std::hypot(now.x - m_playerVelocities[i].x, now.y - m_playerVelocities[i].y) >= amount;
  }
  lua_pushboolean(state, changed);
  return 1;
}

int GameWindow::luaSetPlayerEntityGoThroughEdge(lua_State *state) {
  if (const boost::shared_ptr<ElementEntity> player = scriptPlayer(state))
    player->setGoThroughEdge(scriptFlag(state, 2));
  return 0;
}

// Argument 1 chooses the colour list and not a player, so every player with a paperclip ball look
// is recoloured. The fourth colour component is fixed at 1 here, while
// luaSetPlayerTractorBeamColour takes it from argument 5.
int GameWindow::luaSetPlayerPaperclipBaseColour(lua_State *state) {
  const bool secondList = scriptFlag(state, 1);
  const Colour colour((float)scriptNumber(state, 2), (float)scriptNumber(state, 3), (float)scriptNumber(state, 4), 1.0f);
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player)
      if (auto *ball = player->getPaperclipBallRep())
        ball->setBaseColour(true, secondList, colour);
  return 0;
}

// Every player's saucer takes the colour, whichever index the script names.
int GameWindow::luaSetPlayerTractorBeamColour(lua_State *state) {
  // The index is read and dropped; the colour arguments still start at 2 because of it.
  scriptPlayerIndex(state);
  const Colour colour((float)scriptNumber(state, 2), (float)scriptNumber(state, 3), (float)scriptNumber(state, 4),
                      (float)scriptNumber(state, 5));
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player)
      if (auto *saucer = player->getUfoSideRep())
        saucer->setDomeColour(colour);
  return 0;
}

int GameWindow::luaPlayerAddEntityReactionLargerSensorNoneEvenAgainstEat(lua_State *state) {
  // lua_tolstring accepts numbers as well as strings, so only arguments such as nil, booleans and
  // tables end the call here.
  if (!lua_tolstring(state, 1, nullptr))
    return 0;
  const std::string kind = scriptText(state, 1);
  // The rule goes to the players present at the time of the call; a player put into m_players
  // afterwards doesn't have it from here.
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player)
      player->addEatRuleForKind(kind, 4, 1, false, 1);
  return 0;
}

// Only stores the flag, as luaSetAllowAirControl does; neither touches the players themselves.
int GameWindow::luaSetOverridePlayerEating(lua_State *state) {
  m_playerEatingOverridden = scriptFlag(state, 1);
  return 0;
}

int GameWindow::luaSetAllowAirControl(lua_State *state) {
  m_allowAirControl = scriptFlag(state, 1);
  return 0;
}

namespace {

// Gives null both for a missing player and for one without a sound set, so the sound functions
// below need a single test.
PlayerSoundSet *soundsOf(const boost::shared_ptr<ElementEntity> &player) {
  return player ? player->getPlayerSounds() : nullptr;
}

} // namespace

// The shared pointer from scriptPlayer is gone once the condition has been evaluated. The raw
// sound set pointer is thus good only while something else owns the player.
int GameWindow::luaPlayerEatenSound(lua_State *state) {
  if (PlayerSoundSet *sounds = soundsOf(scriptPlayer(state)))
    sounds->playEaten();
  return 0;
}

int GameWindow::luaPlayerDamageSound(lua_State *state) {
  if (PlayerSoundSet *sounds = soundsOf(scriptPlayer(state)))
    sounds->playDamage();
  return 0;
}

int GameWindow::luaPlayerVictorySound(lua_State *state) {
  if (PlayerSoundSet *sounds = soundsOf(scriptPlayer(state)))
    sounds->playVictory();
  return 0;
}

int GameWindow::luaPlayerYumYumSound(lua_State *state) {
  if (PlayerSoundSet *sounds = soundsOf(scriptPlayer(state)))
    sounds->playYumYum(false);
  return 0;
}
