/*
 * Loads the right voice set into each player's existing PlayerSoundSet, chosen by the player's
 * definition name. It creates no sound set, so it has to run after the players and their sets are
 * made.
 */
#include "play/GameWindow.h"

#include <string>

#include "entity/ElementEntity.h"
#include "entity/parts/PlayerSoundSet.h"

namespace {

void loadByKind(PlayerSoundSet &sounds, ElementEntity &player) {
  // The match is exact and case-sensitive, and a name not listed here gets the goo sounds.
  const std::string name = player.getDefinitionName();
  if (name == "paperclipball")
    sounds.loadPaperclip(&player);
  else if (name == "dragon")
    sounds.loadDragon(&player);
  else if (name == "cetus")
    sounds.loadCetus(&player);
  else if (name == "hippo")
    sounds.loadHippo(&player);
  else if (name == "clay_ufo" || name == "ufo" || name == "ufo_top_down")
    sounds.loadUfo(&player);
  else
    sounds.loadGoo(&player);
}

} // namespace

void GameWindow::assignPlayerSoundSets() {
  for (const boost::shared_ptr<ElementEntity> &player : m_players) {
    if (!player)
      continue;
    // A player made without a sound set keeps its own hurt and eat sounds.
    if (PlayerSoundSet *sounds = player->getPlayerSounds())
      loadByKind(*sounds, *player);
  }
}
