#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace PGUI {

// The game's single connection to the store client: achievements from the
// player's progress, one leaderboard per level with a cache of the scores
// already uploaded ("pellamsteamworks.xml" in the user folder), the
// overlay state and the Steam Deck's floating keyboard. Every operation
// asks the installed SteamClient for the interface it needs and skips its
// calls when there is none, as the shipped backend always answers.
class PellamSteamworks {
public:
  static const size_t kMaxCacheEntries = 1000;

  // Reads the cache and, with user statistics, the achievements back.
  PellamSteamworks();
  ~PellamSteamworks();

  // Pumps the client, then advances the leaderboard scan by one step.
  void runCallbacks();
  // At each level end: the achievements, a new scan of every level's
  // leaderboard and a store of the statistics.
  void updateAchievementsAndLeaderboards();
  // The "beaverbite" achievement; only the first call of a run counts.
  void grantBeaverBite();

  bool isOverlayActive() const { return m_overlayActive; }
  bool isFloatingKeyboardShown() const { return m_floatingKeyboardShown; }
  // Shows the floating gamepad keyboard over the rectangle (screen pixels)
  // on a Steam Deck; logs "FAILED!!!" when it cannot.
  void showFloatingKeyboard(int x, int y, int width, int height);
  // True once per dismissal of the floating keyboard.
  bool consumeKeyboardDismissed();
  bool isRunningOnSteamDeck() const;

  bool isAchieved(const std::string &name);
  void setAchievement(const std::string &name, bool achieved);

  // The client's notifications, delivered inside runCallbacks. A call
  // result whose call is not the pending one of its kind is ignored.
  void onOverlayActivated(bool active);
  void onFloatingKeyboardDismissed();
  void onLeaderboardFound(uint64_t call, uint64_t board, bool found, bool ioFailure);
  void onScoreUploaded(uint64_t call, bool success, bool ioFailure);

  // The scan's state, for its observers.
  bool isFindPending() const { return m_findPending; }
  uint64_t getBoardHandle() const { return m_boardHandle; }
  size_t getQueuedLevels() const { return m_levelQueue.size(); }
  uint64_t getPendingFindCall() const { return m_findCall; }
  uint64_t getPendingUploadCall() const { return m_uploadCall; }
  const std::map<std::string, int> &getUploadedScores() const { return m_uploadedScores; }
  const std::string &getCacheFilePath() const { return m_cacheFilePath; }

private:
  PellamSteamworks(const PellamSteamworks &) = delete;
  PellamSteamworks &operator=(const PellamSteamworks &) = delete;

  void readAchievements();
  void updateAchievements();
  void queueLeaderboardChecks();
  void checkLevelLeaderboard(const std::string &level);
  void endBoardCheck();
  void loadCache();
  void saveCache();

  std::string m_cacheFilePath;
  std::string m_apiNamePrefix = "mc5_";
  std::map<std::string, bool> m_achieved;
  bool m_findPending = false;
  std::string m_currentBoard;
  uint64_t m_boardHandle = 0;
  int m_scoreToUpload = 0;
  std::deque<std::string> m_levelQueue;
  bool m_cacheDirty = false;
  std::map<std::string, int> m_uploadedScores;
  bool m_overlayActive = false;
  bool m_floatingKeyboardShown = false;
  bool m_keyboardDismissed = false;
  bool m_beaverBiteReported = false;
  uint64_t m_findCall = 0;
  uint64_t m_uploadCall = 0;
};

} // namespace PGUI
