#pragma once

#include "core/MidLevelSave.h"

#include <memory>
#include <string>
#include <vector>


// The active profile's interrupted multi-level runs, one per (multi-level,
// difficulty, number of players), kept in the profile's mid-level file. A
// change is written a few seconds of game time later, so moving through a
// chain of sub-levels does not write at every step.
class MidLevelProgress {
public:
  static MidLevelProgress *getInstance();
  // Unloads (writing a pending change) when loaded, then frees the instance.
  static void deleteInstance();

  // Reads the profile's mid-level file (nothing for an empty profile name)
  // and marks the records loaded, in place of those held before (a pending
  // change of those is dropped: unload first to keep it).
  // Records that did not come from the profile's file (it cannot be opened,
  // or there was no profile name) are never saved until the next load.
  void load(const std::string &profileName, const std::string &fileBase);
  // Writes a pending change, then frees the records.
  void unload();
  bool isLoaded() const { return m_loaded; }

  // Writes to the active profile's file; false without an active profile,
  // while saving is blocked (see load) or when the write failed.
  bool save();
  // Writes to the user folder's file fileBase + ".xml", unless saving is blocked.
  bool saveAs(const std::string &fileBase);
  void saveIfDirty();
  // Once per play-screen update: counts the pending write down by the game's
  // simulation step and writes when it runs out.
  void update();

  MidLevelSave *find(const std::string &multiLevelName, int difficulty, int players);
  bool has(const std::string &multiLevelName, int difficulty, int players);
  void remove(const std::string &multiLevelName, int difficulty, int players);
  // Records the run of the multi-level being played, as it enters its next
  // sub-level; a run in an excluded level is not kept.
  void store(const MidLevelSave &run);

  // Read and write the user folder's file of that name.
  void readXML(const std::string &fileName);
  bool writeXML(const std::string &fileName);

private:
  MidLevelProgress();
  MidLevelProgress(const MidLevelProgress &) = delete;
  MidLevelProgress &operator=(const MidLevelProgress &) = delete;

  void markDirty();
  void writePending();
  // Logs and answers true while saving is blocked.
  bool refuseSave() const;

  static MidLevelProgress *s_instance;

  bool m_loaded = false;
  bool m_saveBlocked = false;
  bool m_dirty = false;
  double m_countdown = 0.0;
  const double m_saveDelay = 5.0;
  std::vector<std::string> m_excludedLevels;
  std::vector<std::unique_ptr<MidLevelSave>> m_records;
};
