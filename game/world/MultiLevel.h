#pragma once

#include <string>
#include <vector>

#include "maths/Point2D.h"

class GameWindow;
class Level;
struct ZoomCurves;

// The ordered chain of sub-levels played as one level, read from
// "multilevels/<name>.xml" in the levels folder; a plain level is a chain of
// one. Every sub-level is loaded up front. Consecutive sub-levels nest:
// sub-level i lies inside sub-level i + 1 at its position P(i) and with the
// scale ratio s(i) / s(i + 1), so a point x of sub-level i is
// x * s(i) / s(i + 1) + P(i) in sub-level i + 1.
class MultiLevel {
public:
  enum VictoryType { VICTORY_AREA = 0, VICTORY_SPECIAL_ENTITIES = 1 };

  explicit MultiLevel(GameWindow *owner);
  ~MultiLevel();
  MultiLevel(const MultiLevel &) = delete;
  MultiLevel &operator=(const MultiLevel &) = delete;

  // Reads the file of that name and loads its sub-levels; the first becomes
  // current. A missing or damaged file leaves no sub-levels, with a log line.
  void load(const std::string &name);
  static std::string makeFilePath(const std::string &name);
  void readXml(const std::string &path);
  // Deletes every sub-level and zoom record; no sub-level is current.
  void clear();

  std::string getName() const { return m_name; }

  int getNumLevels() const { return static_cast<int>(m_levels.size()); }
  // None outside 0..count-1.
  Level *getLevel(int index) const;
  int getCurrentLevelIndex() const { return m_currentIndex; }
  Level *getCurrentLevel() const { return getLevel(m_currentIndex); }
  Level *getPreviousLevel() const { return getLevel(m_currentIndex - 1); }
  // Index of the first sub-level with exactly that name; -1 when none.
  int findLevelIndex(const std::string &name) const;
  Level *findLevel(const std::string &name) const { return getLevel(findLevelIndex(name)); }
  // The zoom tables of that sub-level; none outside the list.
  ZoomCurves *getSpecialZoom(int index) const;

  // Moving on: startNextLevel makes the next sub-level current and starts
  // the timed change (nothing on the last); update runs every frame of play.
  bool hasNextLevel() const { return m_currentIndex < getNumLevels() - 1; }
  void startNextLevel();
  void update();
  void finishTransition();
  bool isInTransition() const { return m_inTransition; }
  // Seconds since the current sub-level started.
  double getTransitionTime() const { return m_transitionTime; }
  // 0 to 1 over the change.
  double getTransitionProgress() const;

  // For resuming an interrupted run.
  void rememberCurrentLevelIndex() { m_rememberedIndex = m_currentIndex; }
  int getRememberedLevelIndex() const { return m_rememberedIndex; }

  int getVictoryType() const { return m_victoryType; }
  int getNumSpecialEntities() const { return m_numSpecialEntities; }
  std::string getSmallFailString() const { return m_smallFailString; }
  std::string getTipScriptFunction() const { return m_tipScriptFunction; }
  std::string getComicStartFunction() const { return m_comicStartFunction; }
  std::string getComicEndFunction() const { return m_comicEndFunction; }
  std::string getLevelMusicScript() const { return m_levelMusicScript; }
  bool getAllowNegEatenPoints() const { return m_allowNegEatenPoints; }
  int getLevelVersion() const { return m_levelVersion; }

  // The songs scripts allow in this level; emptied by each load.
  void addAllowedSong(int song) { m_allowedSongs.push_back(song); }
  const std::vector<int> &getAllowedSongs() const { return m_allowedSongs; }

  // Conversions between any two sub-levels. A step between sub-levels that
  // do not both exist is skipped; the ratio is then 1.
  double getScaleRatio(int from, int to) const;
  double convertLengthBetweenLevels(double length, int from, int to) const;
  double convertAreaBetweenLevels(double area, int from, int to) const;
  Point2D convertPointBetweenLevels(const Point2D &point, int from, int to) const;

  // Between the previous sub-level and the current one; unchanged while
  // either is missing.
  Point2D convertPointFromPreviousLevel(const Point2D &point) const;
  Point2D convertPointToPreviousLevel(const Point2D &point) const;
  double convertLengthFromPreviousLevel(double length) const;
  double convertLengthToPreviousLevel(double length) const;
  Point2D scaleVectorFromPreviousLevel(const Point2D &vector) const;

  // mantissa x 10^exponent by repeated multiplication, as the file means it.
  static double powerOfTen(double mantissa, int exponent);

protected:
  // s(i - 1) / s(i) when both exist.
  bool previousRatio(double &ratio) const;

  GameWindow *m_owner;
  std::string m_name;
  std::vector<Level *> m_levels; // owned, in file order
  int m_currentIndex = -1;
  std::vector<ZoomCurves *> m_specialZooms; // owned, one per sub-level
  int m_rememberedIndex = -1;
  bool m_inTransition = false;
  double m_transitionTime = 0.0;
  double m_transitionLength = 0.5;
  bool m_editing = false;
  int m_victoryType = VICTORY_AREA;
  int m_numSpecialEntities = 1;
  std::string m_smallFailString;
  std::string m_tipScriptFunction;
  std::string m_comicStartFunction;
  std::string m_comicEndFunction;
  std::string m_levelMusicScript = "levelmusic_default";
  bool m_allowNegEatenPoints = false;
  int m_levelVersion = 0;
  std::vector<int> m_allowedSongs;
};
