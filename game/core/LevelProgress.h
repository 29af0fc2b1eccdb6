#pragma once

#include <memory>
#include <string>

class LevelProgressData;
class LevelResult;

// The active profile's level results, star totals, last level played and
// play time. Loaded when a profile becomes active, saved after every won
// level, at a profile change and at shutdown.
class LevelProgress {
public:
  static LevelProgress *getInstance();
  // Unloads (saving for an active profile), then frees the instance.
  static void deleteInstance();

  bool isLoaded() const { return m_loaded; }

  // Fresh data, then the profile's progress file (or, without a profile,
  // the file baseName + "pr"); recounts the stars and refreshes the level
  // catalogue's locks. Data that did not come from the file it would be
  // saved to (that file cannot be opened, or a load without a profile read
  // nothing) is never saved until the next load.
  void load(std::string profileName, std::string baseName);
  // Reads the user folder's file name + ".xml"; true when it was read.
  bool loadFile(std::string name);
  // Reads the user folder's file of that name. A file that does not parse
  // is copied aside (name + ".bad", later ones numbered) and the data stays
  // as it was. True when the file was read.
  bool readXML(std::string name);
  // Writes to the active profile's progress file; nothing without an
  // active profile or loaded data, or while saving is blocked (see load).
  // False when nothing was written.
  bool save();
  // Writes to the user folder's file name + ".xml", unless saving is blocked.
  bool saveAs(std::string name);
  // Writes to the user folder's file of that name through the safe writer.
  bool writeXML(std::string name);
  // Saves for an active profile, then frees the data.
  void unload();

  LevelResult *findLevelResult(int difficulty, std::string name, int playerCount) const;
  bool hasLevelResult(int difficulty, std::string name, int playerCount) const;
  bool isLevelCompleted(int difficulty, std::string name, int playerCount) const;
  // Completed at any difficulty and player count.
  bool isAnyLevelCompleted(std::string name) const;
  // The result's completed flag and score; false and 0 when there is none.
  // True when the result exists.
  bool getLevelResult(int difficulty, std::string name, int playerCount, bool &completed, int &score) const;
  int getStarTotal(int difficulty, int playerCount) const;
  void setStarTotal(int difficulty, int playerCount, int value);

  void setLastPlayedLevel(std::string name);
  std::string getLastPlayedLevel() const;
  // A result for a level being started: not completed, score -100000.
  // False when one exists already.
  bool addLevelResult(int difficulty, std::string name, int playerCount);
  // Records a finished level, keeping the best score and a completion once
  // earned. True when something changed; never records while a developer
  // debug flag is on.
  bool recordLevelResult(int difficulty, std::string name, int playerCount, bool completed, int score);
  // Recomputes the ten star totals from the results.
  void recountStars();

  // Adds one simulation step of the game clock; called every frame.
  void addPlayTime();
  double getPlayTime() const { return m_playTime; }

  // The loaded data, or null.
  LevelProgressData *getData() const { return m_data.get(); }

  // Integrity value stored with every result as "tc".
  static int integrityValue(const std::string &name, int score);

private:
  LevelProgress();
  ~LevelProgress();
  LevelProgress(const LevelProgress &) = delete;
  LevelProgress &operator=(const LevelProgress &) = delete;

  // Logs and answers true while saving is blocked.
  bool refuseSave() const;

  static LevelProgress *s_instance;

  std::unique_ptr<LevelProgressData> m_data;
  double m_playTime = 0.0;
  bool m_loaded = false;
  bool m_saveBlocked = false;
};
