#pragma once

// A store client for tests: it records every call the wrapper makes,
// answers from its script, and delivers the callbacks and call results the
// test queued at the next pump.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "online/PellamSteamworks.h"
#include "online/SteamClient.h"

namespace teststeam {

class RecordingSteamClient : public PGUI::SteamClient, public PGUI::SteamUserStatsApi, public PGUI::SteamUtilsApi {
public:
  RecordingSteamClient() { PGUI::setSteamClient(this); }
  ~RecordingSteamClient() override { PGUI::setSteamClient(nullptr); }

  // Whether the interfaces are there.
  bool hasUserStats = true;
  bool hasUtils = true;
  // Scripted answers.
  std::map<std::string, bool> achievedOnServer;
  bool steamDeck = false;
  bool keyboardShows = true;
  bool callsMade = true; // false: every call yields handle 0
  std::map<uint64_t, std::string> boardNames;
  // Answers each search and upload at the next pump: boards listed as
  // missing are not found, renamed ones come back under another name.
  bool autoAnswer = false;
  std::vector<std::string> missingBoards;
  std::map<std::string, std::string> renamedBoards;
  bool uploadsSucceed = true;

  // What happened, one text per call, in order.
  std::vector<std::string> calls;
  // Queued for the next pump.
  std::vector<std::function<void(PGUI::PellamSteamworks &)>> pending;
  int pumps = 0;

  PGUI::SteamUserStatsApi *userStats() override { return hasUserStats ? this : nullptr; }
  PGUI::SteamUtilsApi *utils() override { return hasUtils ? this : nullptr; }
  void runCallbacks(PGUI::PellamSteamworks &wrapper) override {
    ++pumps;
    std::vector<std::function<void(PGUI::PellamSteamworks &)>> now;
    now.swap(pending);
    for (auto &deliver : now)
      deliver(wrapper);
  }

  bool getAchievement(const std::string &name, bool &achieved) override {
    calls.push_back("get " + name);
    achieved = achievedOnServer[name];
    return true;
  }
  bool setAchievement(const std::string &name) override {
    calls.push_back("set " + name);
    return true;
  }
  bool storeStats() override {
    calls.push_back("store");
    return true;
  }
  uint64_t findLeaderboard(const std::string &name) override {
    calls.push_back("find " + name);
    if (!callsMade)
      return 0;
    const uint64_t call = ++m_lastCall;
    if (autoAnswer) {
      const uint64_t board = call + 1000;
      bool found = true;
      for (const std::string &missing : missingBoards)
        found = found && missing != name;
      boardNames[board] = renamedBoards.count(name) ? renamedBoards[name] : name;
      pending.push_back([=](PGUI::PellamSteamworks &w) { w.onLeaderboardFound(call, board, found, false); });
    }
    return call;
  }
  std::string getLeaderboardName(uint64_t board) override {
    calls.push_back("name " + std::to_string(board));
    return boardNames[board];
  }
  uint64_t uploadLeaderboardScore(uint64_t board, int score) override {
    calls.push_back("upload " + std::to_string(board) + " " + std::to_string(score));
    if (!callsMade)
      return 0;
    const uint64_t call = ++m_lastCall;
    if (autoAnswer) {
      const bool ok = uploadsSucceed;
      pending.push_back([=](PGUI::PellamSteamworks &w) { w.onScoreUploaded(call, ok, false); });
    }
    return call;
  }
  bool isSteamRunningOnSteamDeck() override {
    calls.push_back("deck");
    return steamDeck;
  }
  bool showFloatingGamepadTextInput(int x, int y, int w, int h) override {
    calls.push_back("keyboard " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                    std::to_string(h));
    return keyboardShows;
  }

  uint64_t lastCall() const { return m_lastCall; }
  // Only the calls whose text begins with the prefix.
  std::vector<std::string> callsStarting(const std::string &prefix) const {
    std::vector<std::string> out;
    for (const std::string &c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0)
        out.push_back(c);
    return out;
  }

private:
  uint64_t m_lastCall = 100;
};

} // namespace teststeam
