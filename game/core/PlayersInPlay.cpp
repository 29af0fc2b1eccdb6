/*
 * Keeps one unowned pointer; a screen removed late cannot clear the one installed after it.
 */
#include "core/PlayersInPlay.h"

PlayersInPlay *PlayersInPlay::s_players = nullptr;

PlayersInPlay *PlayersInPlay::get() { return s_players; }

void PlayersInPlay::install(PlayersInPlay *players) { s_players = players; }

void PlayersInPlay::remove(PlayersInPlay *players) {
  if (s_players == players)
    s_players = nullptr;
}
