#pragma once

#include <cstdint>
#include <string>

namespace PGUI {

class PellamSteamworks;

// The store client's user-statistics calls the wrapper makes.
class SteamUserStatsApi {
public:
  virtual ~SteamUserStatsApi() {}
  // False when the call failed; achieved is then false.
  virtual bool getAchievement(const std::string &name, bool &achieved) = 0;
  virtual bool setAchievement(const std::string &name) = 0;
  virtual bool storeStats() = 0;
  // A call handle; 0 when the call could not be made.
  virtual uint64_t findLeaderboard(const std::string &name) = 0;
  virtual std::string getLeaderboardName(uint64_t board) = 0;
  // Keeps the better of the stored and the given score; a call handle or 0.
  virtual uint64_t uploadLeaderboardScore(uint64_t board, int score) = 0;
};

// The store client's utility calls the wrapper makes.
class SteamUtilsApi {
public:
  virtual ~SteamUtilsApi() {}
  virtual bool isSteamRunningOnSteamDeck() = 0;
  // Single-line mode over the rectangle in screen pixels; true when shown.
  virtual bool showFloatingGamepadTextInput(int x, int y, int width, int height) = 0;
};

// The store client: its interface accessors (null when the client does not
// run) and the pump that delivers callbacks and call results, on the main
// thread, to the wrapper's handlers.
class SteamClient {
public:
  virtual ~SteamClient() {}
  virtual SteamUserStatsApi *userStats() { return nullptr; }
  virtual SteamUtilsApi *utils() { return nullptr; }
  virtual void runCallbacks(PellamSteamworks &) {}
};

// The installed client; the built-in one has no store client, so every
// accessor answers null. Null restores it. Not owned.
SteamClient *getSteamClient();
void setSteamClient(SteamClient *client);

} // namespace PGUI
