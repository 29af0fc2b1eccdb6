#include "online/PellamSteamworks.h"

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "online/SteamClient.h"
#include "online/SteamProgressAccess.h"

namespace PGUI {

namespace {

// Worlds 0 to 5 as the achievements name them.
const char *const kWorldNames[] = {"paperclip", "atlantis", "house", "worldufo", "medieval", "clay"};
const int kWorldCount = 6;
// Difficulties 0 to 4.
const char *const kDifficultyNames[] = {"veryeasy", "easy", "normal", "hard", "veryhard"};
const int kNormal = 2;

SteamUserStatsApi *userStats() { return getSteamClient()->userStats(); }
SteamUtilsApi *utils() { return getSteamClient()->utils(); }

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

} // namespace

PellamSteamworks::PellamSteamworks() {
  m_cacheFilePath = Paths::getInstance()->getUserFolder() + "pellamsteamworks.xml";
  loadCache();
  if (userStats())
    readAchievements();
}

PellamSteamworks::~PellamSteamworks() {}

void PellamSteamworks::readAchievements() {
  std::vector<std::string> names;
  for (int w = 0; w < kWorldCount; ++w)
    names.push_back(m_apiNamePrefix + kWorldNames[w] + "_complete");
  names.push_back(m_apiNamePrefix + "clayocean_complete");
  for (int d = 0; d < 5; ++d)
    names.push_back(m_apiNamePrefix + kDifficultyNames[d] + "_allstars");
  names.push_back(m_apiNamePrefix + "beaverbite");
  SteamUserStatsApi *stats = userStats();
  for (const std::string &name : names) {
    bool achieved = false;
    if (!stats->getAchievement(name, achieved))
      achieved = false;
    m_achieved[name] = achieved;
    log(name);
  }
}

bool PellamSteamworks::isAchieved(const std::string &name) {
  auto found = m_achieved.find(name);
  if (found == m_achieved.end()) {
    m_achieved[name] = false;
    return false;
  }
  return found->second;
}

void PellamSteamworks::setAchievement(const std::string &name, bool achieved) {
  if (isAchieved(name) || !achieved)
    return;
  SteamUserStatsApi *stats = userStats();
  if (!stats)
    return;
  stats->setAchievement(name);
  m_achieved[name] = true;
}

void PellamSteamworks::updateAchievements() {
  SteamProgressAccess *progress = getSteamProgress();
  if (!progress)
    return;
  for (int w = 0; w < kWorldCount; ++w) {
    const std::string name = m_apiNamePrefix + kWorldNames[w] + "_complete";
    if (isAchieved(name))
      continue;
    // A world without a main level has nothing to complete.
    const std::string last = progress->lastMainLevel(w);
    if (!last.empty())
      setAchievement(name, progress->isAnyLevelCompleted(last));
  }
  const int maxStars = 3 * progress->countLevels();
  bool harderQualified = false;
  for (int d = 4; d >= 0; --d) {
    const int stars = progress->getStarTotal(d, 1);
    setAchievement(m_apiNamePrefix + kDifficultyNames[d] + "_allstars", stars >= maxStars || harderQualified);
    if (stars >= maxStars)
      harderQualified = true;
  }
}

void PellamSteamworks::queueLeaderboardChecks() {
  m_levelQueue.clear();
  SteamProgressAccess *progress = getSteamProgress();
  if (!progress)
    return;
  for (int w = 0; w < kWorldCount; ++w)
    for (const std::string &level : progress->worldLevels(w))
      m_levelQueue.push_back(level);
}

void PellamSteamworks::updateAchievementsAndLeaderboards() {
  updateAchievements();
  queueLeaderboardChecks();
  if (SteamUserStatsApi *stats = userStats())
    stats->storeStats();
}

void PellamSteamworks::grantBeaverBite() {
  if (m_beaverBiteReported)
    return;
  m_beaverBiteReported = true;
  setAchievement(m_apiNamePrefix + "beaverbite", true);
}

void PellamSteamworks::runCallbacks() {
  getSteamClient()->runCallbacks(*this);
  if (m_findPending)
    return;
  if (!m_levelQueue.empty() && m_boardHandle == 0) {
    const std::string level = m_levelQueue.front();
    m_levelQueue.pop_front();
    checkLevelLeaderboard(level);
  }
  if (m_findPending || m_boardHandle != 0 || !m_levelQueue.empty())
    return;
  if (m_cacheDirty)
    saveCache();
}

void PellamSteamworks::checkLevelLeaderboard(const std::string &level) {
  SteamProgressAccess *progress = getSteamProgress();
  const std::string board = m_apiNamePrefix + level;
  int best = 0;
  if (!progress || !progress->completedScore(kNormal, level, best))
    return;
  auto cached = m_uploadedScores.find(board);
  if (cached != m_uploadedScores.end() && cached->second == best)
    return;
  m_currentBoard = board;
  m_boardHandle = 0;
  m_scoreToUpload = best;
  SteamUserStatsApi *stats = userStats();
  // Without the client nothing is searched for, and nothing is logged.
  if (!stats)
    return;
  m_findPending = true;
  m_findCall = stats->findLeaderboard(board);
  // A search that cannot start would leave the scan stuck for the run;
  // it ends like a board that was not found.
  if (m_findCall == 0) {
    m_findPending = false;
    log("Leaderboard could not be found");
  }
}

void PellamSteamworks::onLeaderboardFound(uint64_t call, uint64_t board, bool found, bool ioFailure) {
  if (call == 0 || call != m_findCall)
    return;
  m_findCall = 0;
  m_findPending = false;
  if (!found || ioFailure) {
    log("Leaderboard could not be found");
    m_boardHandle = 0;
    return;
  }
  SteamUserStatsApi *stats = userStats();
  if (!stats) {
    m_boardHandle = 0;
    return;
  }
  m_boardHandle = board;
  if (stats->getLeaderboardName(board) != m_currentBoard) {
    m_boardHandle = 0;
    return;
  }
  m_uploadCall = stats->uploadLeaderboardScore(board, m_scoreToUpload);
  // An upload that cannot start ends the check; the next scan tries again.
  if (m_uploadCall == 0)
    m_boardHandle = 0;
}

void PellamSteamworks::onScoreUploaded(uint64_t call, bool success, bool ioFailure) {
  if (call == 0 || call != m_uploadCall)
    return;
  m_uploadCall = 0;
  if (success && !ioFailure) {
    m_uploadedScores[m_currentBoard] = m_scoreToUpload;
    m_cacheDirty = true;
  }
  m_boardHandle = 0;
}

void PellamSteamworks::onOverlayActivated(bool active) { m_overlayActive = active; }

void PellamSteamworks::onFloatingKeyboardDismissed() {
  m_floatingKeyboardShown = false;
  m_keyboardDismissed = true;
}

bool PellamSteamworks::consumeKeyboardDismissed() {
  if (!m_keyboardDismissed)
    return false;
  m_keyboardDismissed = false;
  return true;
}

bool PellamSteamworks::isRunningOnSteamDeck() const {
  SteamUtilsApi *u = utils();
  return u && u->isSteamRunningOnSteamDeck();
}

void PellamSteamworks::showFloatingKeyboard(int x, int y, int width, int height) {
  SteamUtilsApi *u = utils();
  if (u && u->isSteamRunningOnSteamDeck() && u->showFloatingGamepadTextInput(x, y, width, height)) {
    m_floatingKeyboardShown = true;
    return;
  }
  log("FAILED!!!");
}

void PellamSteamworks::loadCache() {
  XmlDocument doc;
  doc.loadFile(m_cacheFilePath);
  if (!doc.isLoaded())
    return;
  XmlElement root = doc.getChild("pellamsteamworks");
  if (!root.isValid())
    return;
  XmlElement boards = root.nextChild("leaderboards");
  if (!boards.isValid())
    return;
  // A file grown without bound would cost memory and time at every start.
  size_t read = 0;
  for (XmlElement lead = boards.nextChild("lead"); lead.isValid() && read < kMaxCacheEntries;
       lead = boards.nextChild("lead"), ++read) {
    std::string name;
    int score = 0;
    lead.getString("name", name);
    lead.getInt("score", score);
    m_uploadedScores[name] = score;
  }
}

void PellamSteamworks::saveCache() {
  XmlElement root("pellamsteamworks");
  XmlElement boards("leaderboards");
  for (const auto &entry : m_uploadedScores) {
    XmlElement lead("lead");
    lead.setString("name", entry.first);
    lead.setInt("score", entry.second);
    boards.addChild(lead);
  }
  root.addChild(boards);
  XmlDocument doc;
  doc.setRoot(root);
  doc.saveFile(m_cacheFilePath);
  m_cacheDirty = false;
}

} // namespace PGUI
