#pragma once

// How many players the play screen is running: the settings ask it, since
// two players on one level share the mouse and the keyboard. The play
// screen implements it and installs itself while it is the live screen.
class PlayersInPlay {
public:
  virtual ~PlayersInPlay() {}

  virtual int getNumPlayers() const = 0;

  // Null while no play screen is live. Not owned.
  static PlayersInPlay *get();
  static void install(PlayersInPlay *players);
  // Clears it only when it is the installed one.
  static void remove(PlayersInPlay *players);

private:
  static PlayersInPlay *s_players;
};
