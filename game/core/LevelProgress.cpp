/*
 * Moves level results between XML files in the user folder and one in-memory LevelProgressData,
 * and answers queries from that data. load() starts fresh data, lets readXML() fill it, then
 * recounts the stars and refreshes the level catalogue; save() goes through writeXML() to the
 * active profile's file. Recording a result changes memory only, so star totals and the file
 * follow when recountStars() and save() are called. The m_saveBlocked flag, settled while loading,
 * stops both save() and saveAs(). Without data the queries answer null, false, 0 or an empty
 * string.
 */
#include "core/LevelProgress.h"

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "shell/Timer.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgressData.h"
#include "core/LevelResult.h"
#include "core/Profiles.h"
#include "core/SaveFileCopy.h"
#include "core/Difficulty.h"
#include "core/Cheats.h"

#include "KEngine.h"

#include <cstdint>

LevelProgress *LevelProgress::s_instance = nullptr;

namespace {

// Far below 0, so that the first real score of a started level replaces it even when negative:
// -250 beats -100000 but would lose to a starting 0.
const int kStartedScore = -100000;

// Joins the two without adding a separator, so the folder string has to end in its own.
std::string userFile(const std::string &name) { return Paths::getInstance()->getUserFolder() + name; }

} // namespace

LevelProgress *LevelProgress::getInstance() {
  if (!s_instance)
    s_instance = new LevelProgress();
  return s_instance;
}

void LevelProgress::deleteInstance() {
  if (!s_instance)
    return;
  // The destructor saves nothing, so the unload has to come before the delete.
  s_instance->unload();
  delete s_instance;
  s_instance = nullptr;
}

LevelProgress::LevelProgress() = default;

// Defined here because the unique_ptr member needs the full LevelProgressData type to delete it,
// and the header only declares that class.
LevelProgress::~LevelProgress() = default;

// Mixes the first byte of the name with the score. For a name starting with 'a' (97) and score
// 1000: (3000 + 1013) / 5 = 802, plus 97 gives 899. An empty name contributes 0. Changing the
// formula would make the scores in existing files fail the check in readXML and read as 0.
int LevelProgress::integrityValue(const std::string &name, int score) {
  const int first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
  // Wide arithmetic: the result stays within int for every score.
  const int64_t mixed = (static_cast<int64_t>(score) * 3 + 1013) / 5;
  return first + static_cast<int>(mixed);
}

void LevelProgress::load(std::string profileName, std::string baseName) {
  // Play time is held outside m_data, so replacing the data does not reset it.
  m_playTime = 0.0;
  m_data = std::make_unique<LevelProgressData>();
  // Cleared before any file is read, because readXML may set it and that must last until the next
  // load.
  m_saveBlocked = false;

  // The profile's own file is read whenever it is there, even when its
  // eaten-totals file is missing, so it is never saved over with nothing.
  if (!profileName.empty())
    loadFile(Profiles::progressFileName(profileName));
  else
    // A load from another file that read nothing holds nothing of the
    // profile's: saving it would wipe the profile's file.
    m_saveBlocked = baseName.empty() || !loadFile(baseName + "pr");

  // Needs the results in place, since the totals are summed from them and are not stored in the
  // file.
  recountStars();
  LevelDefinitions::getInstance()->refreshLevelStates();
  m_loaded = true;
}

bool LevelProgress::loadFile(std::string name) { return readXML(name + ".xml"); }

bool LevelProgress::readXML(std::string name) {
  const std::string path = userFile(name);
  XmlDocument document;
  document.loadFile(path);
  if (document.isUnreadable()) {
    logMessage("level progress %s cannot be opened: it is not saved over this run", path.c_str());
    m_saveBlocked = true;
    return false;
  }
  // An unloaded document leaves root as constructed, so the one validity check below covers both a
  // failed parse and a missing levelprogress element.
  XmlElement root;
  if (document.isLoaded())
    root = document.getChild("levelprogress");
  // Unlike the branch above, this one leaves m_saveBlocked alone: a profile whose file gave no
  // root starts from the fresh data and can still be saved.
  if (!root.isValid()) {
    // What the player had stays recoverable before defaults replace it.
    keepUnreadableFile(path);
    return false;
  }

  // Results are collected in a separate object and swapped in at the end, so the early returns
  // above leave m_data untouched.
  auto data = std::make_unique<LevelProgressData>();
  root.getDouble("pq", m_playTime);
  int highScoreProfileId = data->getHighScoreProfileId();
  root.getInt("highscoreprofileid", highScoreProfileId);
  data->setHighScoreProfileId(highScoreProfileId);
  std::string text = data->getHighScoreName();
  root.getString("highscorename", text);
  data->setHighScoreName(text);
  text = data->getLastPlayedLevel();
  root.getString("lastplayedlevel", text);
  data->setLastPlayedLevel(text);

  // nextChild moves a cursor inside root; starting it from the beginning makes the loop see every
  // level element, until an invalid one ends it.
  root.resetChildCursor();
  for (XmlElement child = root.nextChild("level"); child.isValid(); child = root.nextChild("level")) {
    auto result = std::make_unique<LevelResult>();
    std::string levelName;
    child.getString("name", levelName);
    result->setName(levelName);
    int gameVersion = 0;
    child.getInt("gameversion", gameVersion);
    result->setGameVersion(gameVersion);
    std::string difficultyName;
    child.getString("difficulty", difficultyName);
    // The file holds the difficulty as a name, converted here and back again in writeXML.
    result->setDifficulty(difficultyFromName(difficultyName));
    int playerCount = 1;
    child.getInt("numplayers", playerCount);
    result->setPlayerCount(playerCount);
    bool completed = false;
    child.getBool("completed", completed);
    result->setCompleted(completed);
    int score = 0;
    child.getInt("score", score);
    int check = 0;
    child.getInt("tc", check);
    // An entry edited by hand loses its score but keeps its completion.
    if (check != integrityValue(levelName, score))
      score = 0;
    result->setScore(score);
    data->appendResult(std::move(result));
  }
  m_data = std::move(data);
  return true;
}

// refuseSave is asked last, so its log line appears only when there was data and an active profile
// to save it for.
bool LevelProgress::save() {
  if (!m_data || !Profiles::getInstance()->hasActiveProfile() || refuseSave())
    return false;
  return writeXML(Profiles::progressFileName(Profiles::getInstance()->getActiveName()) + ".xml");
}

bool LevelProgress::saveAs(std::string name) { return !refuseSave() && writeXML(name + ".xml"); }

bool LevelProgress::refuseSave() const {
  if (m_saveBlocked)
    logMessage("level progress not saved: what is loaded did not come from the profile's file");
  return m_saveBlocked;
}

// Does not look at m_saveBlocked; save() and saveAs() check it before coming here.
bool LevelProgress::writeXML(std::string name) {
  if (!m_data)
    return false;
  XmlElement root("levelprogress");
  root.setDouble("pq", m_playTime);
  root.setInt("highscoreprofileid", m_data->getHighScoreProfileId());
  root.setString("highscorename", m_data->getHighScoreName());
  root.setString("lastplayedlevel", m_data->getLastPlayedLevel());
  for (int i = 0; i < m_data->getResultCount(); ++i) {
    const LevelResult *result = m_data->getResult(i);
    XmlElement child("level");
    child.setString("name", result->getName());
    child.setInt("gameversion", result->getGameVersion());
    child.setString("difficulty", difficultyToName(result->getDifficulty()));
    child.setInt("numplayers", result->getPlayerCount());
    child.setBool("completed", result->isCompleted());
    child.setInt("score", result->getScore());
    // Computed from the score in memory rather than carried over from the file, so a score that
    // was reset to 0 on load is written with a matching value and passes the next load.
    child.setInt("tc", integrityValue(result->getName(), result->getScore()));
    root.addChild(child);
  }
  XmlDocument document;
  document.setRoot(root);
  const std::string path = userFile(name);
  if (!document.saveFile(path)) {
    logMessage("failed to write level progress %s", path.c_str());
    return false;
  }
  return true;
}

// The file name comes from the profile active at this moment, so call this before switching
// profiles, or the old results go to the new profile's file.
void LevelProgress::unload() {
  if (!m_loaded)
    return;
  // Must precede the reset, as save() writes nothing without m_data. Its result is not checked:
  // the data is freed even if the write failed.
  save();
  m_data.reset();
  m_loaded = false;
}

LevelResult *LevelProgress::findLevelResult(int difficulty, std::string name, int playerCount) const {
  return m_data ? m_data->findResult(difficulty, name, playerCount) : nullptr;
}

bool LevelProgress::hasLevelResult(int difficulty, std::string name, int playerCount) const {
  return findLevelResult(difficulty, name, playerCount) != nullptr;
}

bool LevelProgress::isLevelCompleted(int difficulty, std::string name, int playerCount) const {
  const LevelResult *result = findLevelResult(difficulty, name, playerCount);
  return result && result->isCompleted();
}

bool LevelProgress::isAnyLevelCompleted(std::string name) const {
  if (!m_data)
    return false;
  for (int i = 0; i < m_data->getResultCount(); ++i) {
    const LevelResult *result = m_data->getResult(i);
    if (result->getName() == name && result->isCompleted())
      return true;
  }
  return false;
}

// Both outputs are written on every path, so callers need not initialise them.
bool LevelProgress::getLevelResult(int difficulty, std::string name, int playerCount, bool &completed,
                                   int &score) const {
  const LevelResult *result = findLevelResult(difficulty, name, playerCount);
  completed = result ? result->isCompleted() : false;
  score = result ? result->getScore() : 0;
  return result != nullptr;
}

int LevelProgress::getStarTotal(int difficulty, int playerCount) const {
  return m_data ? m_data->getStarTotal(difficulty, playerCount) : 0;
}

void LevelProgress::setStarTotal(int difficulty, int playerCount, int value) {
  if (m_data)
    m_data->setStarTotal(difficulty, playerCount, value);
}

void LevelProgress::setLastPlayedLevel(std::string name) {
  if (m_data)
    m_data->setLastPlayedLevel(name);
}

std::string LevelProgress::getLastPlayedLevel() const { return m_data ? m_data->getLastPlayedLevel() : ""; }

// The existing result is left as it is, so starting a level again cannot wipe its best score or
// completion.
bool LevelProgress::addLevelResult(int difficulty, std::string name, int playerCount) {
  if (!m_data || m_data->findResult(difficulty, name, playerCount))
    return false;
  auto result = std::make_unique<LevelResult>(name, difficulty, playerCount);
  result->setScore(kStartedScore);
  m_data->appendResult(std::move(result));
  return true;
}

// Completion and score are merged separately. With 4200 stored and not completed, a completed run
// of 3900 sets the flag, keeps 4200 and returns true; repeating that run returns false.
bool LevelProgress::recordLevelResult(int difficulty, std::string name, int playerCount, bool completed, int score) {
  if (!m_data || !Cheats::getInstance()->noDebugFlagSet())
    return false;
  bool changed = false;
  LevelResult *result = m_data->findResult(difficulty, name, playerCount);
  if (!result) {
    result = m_data->appendResult(std::make_unique<LevelResult>(name, difficulty, playerCount));
    changed = true;
  }
  // Completion once earned stays: a failed replay must not lock the levels
  // after this one again.
  if (completed && !result->isCompleted()) {
    result->setCompleted(true);
    changed = true;
  }
  // Strictly less, so an equal score does not count as a change.
  if (result->getScore() < score) {
    result->setScore(score);
    result->setGameVersion(0);
    changed = true;
  }
  return changed;
}

void LevelProgress::recountStars() {
  if (!m_data)
    return;
  // The loop below adds to the stored totals, so without this a second recount would double them.
  m_data->clearStarTotals();
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  for (int i = 0; i < m_data->getResultCount(); ++i) {
    const LevelResult *result = m_data->getResult(i);
    const LevelEntry *level = catalogue->findLevel(result->getName(), result->getPlayerCount());
    // A result whose level is not in the catalogue earns no stars but stays in the data and is
    // written back on save.
    if (!level) {
      DebugLog::getInstance()->write("not found lpi " + result->getName());
      continue;
    }
    const int difficulty = result->getDifficulty();
    const int playerCount = result->getPlayerCount();
    // Adds to the total for this difficulty and player count: two results worth 3 and 2 stars give
    // 5. A difficulty or player count outside the table is ignored by setStarTotal.
    m_data->setStarTotal(difficulty, playerCount,
                         m_data->getStarTotal(difficulty, playerCount) + level->starsForResult(*result));
  }
}

void LevelProgress::addPlayTime() { m_playTime += Timer::getInstance()->getStepTime(); }
