/*
 * Holds interrupted runs in memory and delays writing them to XML. store() and remove() change the
 * records and mark them dirty; update() then counts down and calls writePending(), which saves,
 * retries later or gives up. load() and unload() replace or free the whole list, so pointers
 * returned by find() do not outlive them. The m_saveBlocked flag, settled while loading, holds
 * back both save() and saveAs().
 */
#include "core/MidLevelProgress.h"

#include "core/Difficulty.h"
#include "core/Profiles.h"
#include "core/SaveFileCopy.h"

#include "data/DebugLog.h"
#include "KEngine.h"
#include "data/Paths.h"
#include "shell/Timer.h"
#include "data/XmlDocument.h"

#include <algorithm>

MidLevelProgress *MidLevelProgress::s_instance = nullptr;

MidLevelProgress *MidLevelProgress::getInstance() {
  if (!s_instance)
    s_instance = new MidLevelProgress();
  return s_instance;
}

void MidLevelProgress::deleteInstance() {
  // Unloading comes first because deleting the object does not write a pending change.
  if (s_instance && s_instance->m_loaded)
    s_instance->unload();
  delete s_instance;
  s_instance = nullptr;
}

// These are compared with a run's sub-level name, not with its multi-level name.
MidLevelProgress::MidLevelProgress()
    : m_excludedLevels{"hh_nails1_2", "at_scallop1_2", "at_horses1_2", "co_turtle1_2"} {}

void MidLevelProgress::load(const std::string &profileName, const std::string &) {
  // What a load replaces goes first: read on top, a second load of one
  // profile held every save twice and wrote them twice.
  if (m_dirty)
    logMessage("mid-level progress: an unsaved change is dropped by a new load");
  m_records.clear();
  m_dirty = false;
  m_countdown = 0.0;
  // Without a profile nothing is read: saving those empty records would
  // wipe the active profile's file.
  m_saveBlocked = profileName.empty();
  // Comes after m_saveBlocked is assigned, since readXML may set it to true and a later assignment
  // would undo that.
  if (!profileName.empty())
    readXML(Profiles::midLevelFileName(profileName) + ".xml");
  m_loaded = true;
}

void MidLevelProgress::unload() {
  if (!m_loaded)
    return;
  if (m_dirty) {
    // The last chance to write: the result is ignored, and the records are freed even if the save
    // failed.
    save();
    m_dirty = false;
  }
  m_records.clear();
  m_loaded = false;
}

// Leaves m_dirty as it is; writePending() and unload() clear it. The active profile's name picks
// the file, so unload the records before another profile becomes active.
bool MidLevelProgress::save() {
  Profiles *profiles = Profiles::getInstance();
  if (!profiles->hasActiveProfile() || refuseSave())
    return false;
  DebugLog::getInstance()->write("save midLevelProgress");
  return writeXML(Profiles::midLevelFileName(profiles->getActiveName()) + ".xml");
}

bool MidLevelProgress::saveAs(const std::string &fileBase) {
  if (refuseSave())
    return false;
  DebugLog::getInstance()->write("save midLevelProgress");
  return writeXML(fileBase + ".xml");
}

bool MidLevelProgress::refuseSave() const {
  if (m_saveBlocked)
    logMessage("mid-level progress not saved: what is loaded did not come from the profile's file");
  return m_saveBlocked;
}

// Writes at once, without waiting for the countdown. If the write fails, the change stays pending
// and update() tries again.
void MidLevelProgress::saveIfDirty() {
  if (m_dirty)
    writePending();
}

void MidLevelProgress::update() {
  if (!m_dirty)
    return;
  m_countdown -= Timer::getInstance()->getStepTime();
  if (m_countdown <= 0.0)
    writePending();
}

// save() runs first and the other two conditions matter only when it fails. Giving up while saving
// is blocked also keeps the refusal from being logged again after every delay.
void MidLevelProgress::writePending() {
  // A failed write stays pending and is tried again after another delay;
  // without an active profile there is nowhere to write, and it is dropped.
  if (save() || !Profiles::getInstance()->hasActiveProfile() || m_saveBlocked)
    m_dirty = false;
  else
    m_countdown = m_saveDelay;
}

// Compares the whole key and returns the first match. The pointer stays valid while other records
// are added, but not once this record is removed.
MidLevelSave *MidLevelProgress::find(const std::string &multiLevelName, int difficulty,
                                     int players) {
  for (const auto &record : m_records)
    if (record->multiLevelName == multiLevelName && record->difficulty == difficulty &&
        record->numPlayers == players)
      return record.get();
  return nullptr;
}

bool MidLevelProgress::has(const std::string &multiLevelName, int difficulty, int players) {
  return find(multiLevelName, difficulty, players) != nullptr;
}

void MidLevelProgress::remove(const std::string &multiLevelName, int difficulty, int players) {
  MidLevelSave *record = find(multiLevelName, difficulty, players);
  if (!record)
    return;
  // Finds the position by address, as find() gives a pointer and erase needs an iterator. The
  // record is destroyed here, so it must not be used afterwards.
  m_records.erase(std::find_if(m_records.begin(), m_records.end(),
                               [record](const auto &r) { return r.get() == record; }));
  markDirty();
}

// Each change restarts the full delay. Changes at 0, 3 and 6 seconds of game time lead to one
// write at about 11 seconds, not three.
void MidLevelProgress::markDirty() {
  m_dirty = true;
  m_countdown = m_saveDelay;
}

void MidLevelProgress::store(const MidLevelSave &run) {
  // Returning before the lookup leaves an earlier record of the same multi-level unchanged and
  // marks nothing dirty.
  if (std::find(m_excludedLevels.begin(), m_excludedLevels.end(), run.levelName) != m_excludedLevels.end())
    return;
  // Reusing the record with the same key keeps one per run, so a later sub-level overwrites the
  // earlier one.
  MidLevelSave *record = find(run.multiLevelName, run.difficulty, run.numPlayers);
  if (!record) {
    m_records.push_back(std::make_unique<MidLevelSave>());
    record = m_records.back().get();
  }
  *record = run;
  markDirty();
}

// Appends to m_records without clearing it; load() empties the list beforehand.
void MidLevelProgress::readXML(const std::string &fileName) {
  std::string path = Paths::getInstance()->getUserFolder() + fileName;
  XmlDocument document;
  document.loadFile(path);
  if (document.isUnreadable()) {
    logMessage("mid-level progress %s cannot be opened: it is not saved over this run", path.c_str());
    m_saveBlocked = true;
    return;
  }
  XmlElement root = document.isLoaded() ? document.getRoot() : XmlElement();
  // Saving stays allowed here, unlike after the branch above: once the file has been passed to
  // keepUnreadableFile, a later save may write a new one.
  if (!root.isValid()) {
    keepUnreadableFile(path);
    return;
  }

  // The cursor starts at the first child, and the loop ends when nextChild returns an invalid
  // element.
  root.resetChildCursor();
  for (XmlElement child = root.nextChild("midlevel"); child.isValid();
       child = root.nextChild("midlevel")) {
    auto record = std::make_unique<MidLevelSave>();
    child.getString("multilevelname", record->multiLevelName);
    std::string difficulty;
    child.getString("difficulty", difficulty);
    record->difficulty = difficultyFromName(difficulty);
    child.getInt("numplayers", record->numPlayers);
    child.getString("levelname", record->levelName);
    child.getDouble("leveltime", record->levelTime);
    child.getInt("points", record->points);
    child.getInt("pointswithoutdamagedeductions", record->pointsWithoutDamageDeductions);
    child.getInt("preboosterpositivepoints", record->preBoosterPositivePoints);
    child.getInt("preboosternegativepoints", record->preBoosterNegativePoints);
    child.getInt("damagepointdeductionspremult", record->damagePointDeductionsPreMult);
    child.getBool("cheated", record->cheated);
    m_records.push_back(std::move(record));
  }
}

// With no records left this still writes an empty root, which is how removing the last run reaches
// the file. Element and attribute names must match those in readXML.
bool MidLevelProgress::writeXML(const std::string &fileName) {
  XmlElement root("midlevelprogress");
  for (const auto &record : m_records) {
    XmlElement child("midlevel");
    child.setString("multilevelname", record->multiLevelName);
    child.setString("difficulty", difficultyToName(record->difficulty));
    child.setInt("numplayers", record->numPlayers);
    child.setString("levelname", record->levelName);
    child.setDouble("leveltime", record->levelTime);
    child.setInt("points", record->points);
    child.setInt("pointswithoutdamagedeductions", record->pointsWithoutDamageDeductions);
    child.setInt("preboosterpositivepoints", record->preBoosterPositivePoints);
    child.setInt("preboosternegativepoints", record->preBoosterNegativePoints);
    child.setInt("damagepointdeductionspremult", record->damagePointDeductionsPreMult);
    child.setBool("cheated", record->cheated);
    root.addChild(child);
  }
  XmlDocument document;
  document.setRoot(root);
  // A failure is only returned, not logged; writePending() uses it to schedule another try.
  return document.saveFile(Paths::getInstance()->getUserFolder() + fileName);
}
