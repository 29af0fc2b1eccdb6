// The play screen's globals: one record per global, bound to the screen.

#include "core/script/ScriptManager.h"

#include <lua.hpp>

#include "play/GameWindow.h"

namespace {

// Names to unbind when the screen goes. It must hold every name bound in
// registerGameWindowFunctions, 75 in both places, and nothing checks that they agree. If getScore
// were missing here, its record would keep the old screen's address after the others were
// replaced. The order has no effect, but keeping it equal to the bindings makes the two easy to
// compare.
const char *const kGameWindowGlobals[] = {
      "clearTipVars",
      "setTipTitle",
      "setTipText",
      "setTipImage",
      "tipAddEatEntity",
      "tipAddDontEatEntity",
      "activateTipWindow",
      "isTipWindowVisible",
      "getNumPlayers",
      "get2PlayerControl",
      "getPlayerArea",
      "getBiggestGreyGooArea",
      "getPlayerAnimalName",
      "getPlayerCollideRadius",
      "getPlayerPos",
      "getPlayerVel",
      "setPlayerVel",
      "getAPlayerVelChangedBy",
      "setPlayerEntityGoThroughEdge",
      "setPlayerPaperclipBaseColour",
      "setPlayerTractorBeamColour",
      "playerAddEntityReactionLargerSensorNoneEvenAgainstEat",
      "setOverridePlayerEating",
      "setAllowAirControl",
      "playerEatenSound",
      "playerDamageSound",
      "playerVictorySound",
      "playerYumYumSound",
      "addAllowedSong",
      "setRepeatSameSong",
      "getCurrentSongName",
      "nextInMultiLevel",
      "startOnSubLevel",
      "setNextLevelTriggerArea",
      "getLevelBounds",
      "isUnderwaterLevel",
      "isLevelDeadly",
      "isLevelEffectDeadly",
      "isFirstWorldVersion",
      "setMoreVisibleHelperArrow",
      "getDefinedAreaPoint",
      "countNumEntity",
      "addCanGetStuckArea",
      "addScriptedEntityEmitting",
      "removeScriptedEntityEmitting",
      "setFailedByScript",
      "setDontPlayVictoryExplosionsAndSound",
      "addSpecialEntityEaten",
      "getSpecialEntitiesEatenLevel",
      "getNumSpecialsInLevel",
      "getNumSpecialsMoreToBeatLevel",
      "addPoints",
      "addPointsForcePopup",
      "addPointsNoPopUp",
      "removePoints",
      "removePointsForcePopup",
      "getScore",
      "getViewExtents",
      "getViewExtentsAllCameras",
      "getViewBottomExtentAllCameras",
      "createTutArrow",
      "addTutArrowPoint",
      "removeTutArrow",
      "createCornParticles",
      "createHockeyGoalParticles",
      "createSubExplodeParticles",
      "createSubSmokeParticles",
      "createTreeCutDownParticles",
      "getLevelTime",
      "getSubLevelTime",
      "getTimeSinceUsingKeyboard",
      "getTimeSinceUsingGamepad",
      "getLastLevelUsingMouseTime",
      "getLastLevelUsingKeyboardTime",
      "getLastLevelUsingGamepadTime",
};

// What a global answers once its screen is gone: nothing, and nothing changes.
int withoutPlayScreen(lua_State *) { return 0; }

} // namespace

// Works in two ways: with a screen it binds each global to a member function of that screen, and
// with null it puts a function without an object under the same names. This relies on a later
// registration replacing the earlier one of that name. Whoever deletes the screen has to make the
// null call, because the bound records don't notice the deletion.
void ScriptManager::registerGameWindowFunctions(GameWindow *gameWindow) {
  // The records hold the screen's address; a screen that goes unbinds them,
  // so a console call after it never reaches a deleted screen.
  if (!gameWindow) {
    // The replacement returns no results, which a script reads as nil. A test such as "if
    // isLevelDeadly()" then takes the false branch, while arithmetic such as "getScore() + 1"
    // raises a Lua error.
    for (const char *name : kGameWindowGlobals)
      registerPlainFunction(name, withoutPlayScreen);
    // Leaving here keeps the null pointer from being bound by the registrations below.
    return;
  }
  // The member is a template argument, so the compiler rejects a misspelled member but accepts any
  // text as the script's name. A new global needs two edits: a line here and its name in
  // kGameWindowGlobals.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaClearTipVars>("clearTipVars", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetTipTitle>("setTipTitle", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetTipText>("setTipText", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetTipImage>("setTipImage", gameWindow);
  // This name and the next begin with "tip", unlike the setTip names above, and scripts must use
  // that word order.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaTipAddEatEntity>("tipAddEatEntity", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaTipAddDontEatEntity>("tipAddDontEatEntity", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaActivateTipWindow>("activateTipWindow", gameWindow);
  // Once unbound this gives nil, which a condition treats like a window that is not visible.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaIsTipWindowVisible>("isTipWindowVisible", gameWindow);
  // A loop such as "for i = 1, getNumPlayers()" needs a number, so it raises an error once the
  // screen is unbound. The host's own control-method globals ask the live screen directly and
  // don't depend on this binding.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetNumPlayers>("getNumPlayers", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGet2PlayerControl>("get2PlayerControl", gameWindow);
  // Differs from the host's getGooArea in how it finds the screen. That one looks up the live
  // screen on each call and answers 0 without one; this one is tied to the screen given here and
  // answers nothing after unbinding.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetPlayerArea>("getPlayerArea", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetBiggestGreyGooArea>("getBiggestGreyGooArea", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetPlayerAnimalName>("getPlayerAnimalName", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetPlayerCollideRadius>("getPlayerCollideRadius", gameWindow);
  // After unbinding, "local x, y = getPlayerPos()" leaves both variables nil, so a script that may
  // outlive the screen has to test them before using them.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetPlayerPos>("getPlayerPos", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetPlayerVel>("getPlayerVel", gameWindow);
  // The similar setEntityVel is bound to the entity registry, not to the screen. Unbinding the
  // screen therefore stops this global and leaves that one working.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetPlayerVel>("setPlayerVel", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetAPlayerVelChangedBy>("getAPlayerVelChangedBy", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetPlayerEntityGoThroughEdge>("setPlayerEntityGoThroughEdge", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetPlayerPaperclipBaseColour>("setPlayerPaperclipBaseColour", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetPlayerTractorBeamColour>("setPlayerTractorBeamColour", gameWindow);
  // The name is spelled out three times, in the list, in the member and in the text here, and only
  // the member's spelling is checked by the compiler.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaPlayerAddEntityReactionLargerSensorNoneEvenAgainstEat>("playerAddEntityReactionLargerSensorNoneEvenAgainstEat", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetOverridePlayerEating>("setOverridePlayerEating", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetAllowAirControl>("setAllowAirControl", gameWindow);
  // These four sound globals belong to the screen and do nothing after it is unbound. The general
  // playSound and playSoundAtPos are registered separately by registerSoundFunctions and stay
  // callable.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaPlayerEatenSound>("playerEatenSound", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaPlayerDamageSound>("playerDamageSound", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaPlayerVictorySound>("playerVictorySound", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaPlayerYumYumSound>("playerYumYumSound", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddAllowedSong>("addAllowedSong", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetRepeatSameSong>("setRepeatSameSong", gameWindow);
  // The host's whatMusic also answers with a song name, but asks the MusicSystem and so keeps
  // answering without a screen.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetCurrentSongName>("getCurrentSongName", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaNextInMultiLevel>("nextInMultiLevel", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaStartOnSubLevel>("startOnSubLevel", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetNextLevelTriggerArea>("setNextLevelTriggerArea", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetLevelBounds>("getLevelBounds", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaIsUnderwaterLevel>("isUnderwaterLevel", gameWindow);
  // This and the next line bind two different members under nearly equal names. Swapping the two
  // texts would still compile, so check each text against its member when editing.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaIsLevelDeadly>("isLevelDeadly", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaIsLevelEffectDeadly>("isLevelEffectDeadly", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaIsFirstWorldVersion>("isFirstWorldVersion", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetMoreVisibleHelperArrow>("setMoreVisibleHelperArrow", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetDefinedAreaPoint>("getDefinedAreaPoint", gameWindow);
  // Bound to the screen although its name speaks of entities, so it is lost with the screen, while
  // the globals in the entity table are not.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCountNumEntity>("countNumEntity", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddCanGetStuckArea>("addCanGetStuckArea", gameWindow);
  // The add and remove globals must stay bound to the same screen, since a removal on another
  // screen could not undo what was added on this one.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddScriptedEntityEmitting>("addScriptedEntityEmitting", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaRemoveScriptedEntityEmitting>("removeScriptedEntityEmitting", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetFailedByScript>("setFailedByScript", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaSetDontPlayVictoryExplosionsAndSound>("setDontPlayVictoryExplosionsAndSound", gameWindow);
  // Not the host's addSpecialEaten, which takes a count and looks up the live screen itself. The
  // names differ by one word, and both are registered.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddSpecialEntityEaten>("addSpecialEntityEaten", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetSpecialEntitiesEatenLevel>("getSpecialEntitiesEatenLevel", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetNumSpecialsInLevel>("getNumSpecialsInLevel", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetNumSpecialsMoreToBeatLevel>("getNumSpecialsMoreToBeatLevel", gameWindow);
  // Mind the capitals in this group: it is addPointsForcePopup but addPointsNoPopUp. A script that
  // writes addPointsNoPopup finds no such global here. The removing side has a forced form and no
  // counterpart to the NoPopUp form.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddPoints>("addPoints", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddPointsForcePopup>("addPointsForcePopup", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddPointsNoPopUp>("addPointsNoPopUp", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaRemovePoints>("removePoints", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaRemovePointsForcePopup>("removePointsForcePopup", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetScore>("getScore", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetViewExtents>("getViewExtents", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetViewExtentsAllCameras>("getViewExtentsAllCameras", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetViewBottomExtentAllCameras>("getViewBottomExtentAllCameras", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateTutArrow>("createTutArrow", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaAddTutArrowPoint>("addTutArrowPoint", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaRemoveTutArrow>("removeTutArrow", gameWindow);
  // Script lines that call the particle globals as plain statements pass quietly after unbinding,
  // because the replacement ignores its arguments and nobody reads a result.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateCornParticles>("createCornParticles", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateHockeyGoalParticles>("createHockeyGoalParticles", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateSubExplodeParticles>("createSubExplodeParticles", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateSubSmokeParticles>("createSubSmokeParticles", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaCreateTreeCutDownParticles>("createTreeCutDownParticles", gameWindow);
  // Comparing a missing time with a number raises a Lua error, so "getLevelTime() > 5" fails once
  // unbound, whereas "(getLevelTime() or 0) > 5" gives false. The clock's getDeltaT is bound
  // elsewhere and is not affected.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetLevelTime>("getLevelTime", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetSubLevelTime>("getSubLevelTime", gameWindow);
  // Only keyboard and gamepad have a "time since" global here; the last-level times below cover
  // the mouse as well.
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetTimeSinceUsingKeyboard>("getTimeSinceUsingKeyboard", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetTimeSinceUsingGamepad>("getTimeSinceUsingGamepad", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetLastLevelUsingMouseTime>("getLastLevelUsingMouseTime", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetLastLevelUsingKeyboardTime>("getLastLevelUsingKeyboardTime", gameWindow);
  registerBoundMemberFunction<GameWindow, &GameWindow::luaGetLastLevelUsingGamepadTime>("getLastLevelUsingGamepadTime", gameWindow);
}
