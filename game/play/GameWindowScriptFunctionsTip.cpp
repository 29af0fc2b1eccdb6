// The tip window's script globals, and how every play-screen global reads
// the player it is asked about.

#include "play/GameWindow.h"

#include <lua.hpp>

#include "entity/EntityScriptArguments.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "input/Input.h"
#include "play/TipWindow.h"
#include "text/StringTable.h"
#include "windows/Transition.h"

// Reads argument 1 as a player index from 0 and forces it into range, so scripts can leave it out
// or overshoot. With two players, 5 becomes 1 and -3 becomes 0; no number at all means player 0.
int GameWindow::scriptPlayerIndex(lua_State *state) const {
  if (!scriptHasNumber(state, 1))
    return 0;
  int index = scriptInteger(state, 1);
  // The upper bound is kept at 0 when m_numPlayers is 0 or 1, since m_numPlayers - 1 could
  // otherwise fall below the lower bound.
  clampInt(index, 0, m_numPlayers > 1 ? m_numPlayers - 1 : 0);
  return index;
}

// The index is in range, but the result can still be null, so callers test it before use.
boost::shared_ptr<ElementEntity> GameWindow::scriptPlayer(lua_State *state) const {
  return getPlayer(scriptPlayerIndex(state));
}

namespace {

// A title, text or picture name that is no text leaves the tip as it was.
// Title and text come as string-table keys; the tip shows what it is given.
template <void (TipWindow::*Setter)(const std::string &), bool LookUp>
int setTipString(TipWindow *tip, lua_State *state) {
  // A missing tip window is treated like a missing name: nothing happens and the script goes on.
  if (tip && lua_tolstring(state, 1, nullptr)) {
    const std::string text = scriptText(state, 1);
    (tip->*Setter)(LookUp ? StringTable::getInstance()->getString(text) : text);
  }
  return 0;
}

// One body for the eat and don't-eat lists; the template argument picks the list. Argument 1 is
// the name, argument 2 stays a double, and 3 to 6 are narrowed to the floats the adders take.
template <void (TipWindow::*Adder)(const std::string &, double, float, float, float, float)>
int addTipEntity(TipWindow *tip, lua_State *state) {
  if (!tip || !lua_tolstring(state, 1, nullptr))
    return 0;
  (tip->*Adder)(scriptText(state, 1), scriptNumber(state, 2), (float)scriptNumber(state, 3),
                (float)scriptNumber(state, 4), (float)scriptNumber(state, 5), (float)scriptNumber(state, 6));
  return 0;
}

} // namespace

int GameWindow::luaClearTipVars(lua_State *) {
  if (m_tipWindow)
    m_tipWindow->clear();
  return 0;
}

int GameWindow::luaSetTipTitle(lua_State *state) { return setTipString<&TipWindow::setTitle, true>(m_tipWindow, state); }

int GameWindow::luaSetTipText(lua_State *state) { return setTipString<&TipWindow::setText, true>(m_tipWindow, state); }

// The picture name is passed on as given, with no string-table lookup, because it is not a key.
int GameWindow::luaSetTipImage(lua_State *state) { return setTipString<&TipWindow::setImage, false>(m_tipWindow, state); }

int GameWindow::luaTipAddEatEntity(lua_State *state) {
  return addTipEntity<&TipWindow::addEatEntity>(m_tipWindow, state);
}

int GameWindow::luaTipAddDontEatEntity(lua_State *state) {
  return addTipEntity<&TipWindow::addDontEatEntity>(m_tipWindow, state);
}

// The transition is set up completely before it is handed to the tip window, and this function
// keeps no pointer to it and doesn't delete it. Without a tip window it returns first, so nothing
// is allocated and m_tipShown stays as it was.
int GameWindow::luaActivateTipWindow(lua_State *) {
  if (!m_tipWindow)
    return 0;
  PGUI::Transition *transition = new PGUI::Transition();
  transition->setType(8);
  transition->setSecondType(9);
  transition->setAngle(90);
  transition->setDuration(0.3);
  m_tipWindow->setTransition(transition);
  m_tipWindow->setAlwaysActive(true);
  m_tipShown = true;
  // Asks whether an input object exists before getting it, so the tip can also be activated
  // without one.
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->setRelativeMouseMode(false);
  return 0;
}

// No tip window reads as not visible, and the script still gets a boolean.
int GameWindow::luaIsTipWindowVisible(lua_State *state) {
  lua_pushboolean(state, m_tipWindow && m_tipWindow->isVisible());
  return 1;
}
