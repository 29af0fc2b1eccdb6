/*
 * Keeps the list of player names and moves each player's three save files along with it. File
 * names come from a hash of the player's name, so two names with equal hashes would use the same
 * files; adding and renaming refuse such a pair, and deleting checks for one before it removes
 * files. The three save objects hold the data in memory and write it when unloaded, so they are
 * unloaded while the old name is still active. A rename writes the new files first, then the list,
 * and deletes the old files last.
 */
#include "core/Profiles.h"

#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/SaveFileCopy.h"
#include "core/TotalEntitiesEaten.h"

#include "KEngine.h"
#include "data/Paths.h"
#include "text/StringTable.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"

#include <algorithm>

Profiles *Profiles::s_instance = nullptr;

namespace {

// Hash digits in every per-profile save-file name. Stored files depend on it.
const int kHashDigits = 7;

std::string userFile(const std::string &bareName) {
  return Paths::getInstance()->getUserFolder() + bareName + ".xml";
}

} // namespace

Profiles *Profiles::getInstance() {
  if (!s_instance)
    s_instance = new Profiles();
  return s_instance;
}

void Profiles::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Profiles::Profiles() : m_defaultName("Player 1") {
  StringTable *strings = StringTable::getInstance();
  if (strings->hasString("player1name"))
    m_defaultName = strings->getString("player1name", "", "", "", "", "");
  readXML();
  if (m_activeName.empty())
    ensureActiveProfile();
}

// The name is the options' prefix, the hash digits and two letters; the letters alone keep one
// profile's three files apart, as the digits are the same in each.
std::string Profiles::progressFileName(const std::string &name) {
  return Options::getInstance()->getSaveFilePrefix() + hashStringToDigits(name, kHashDigits) + "pr";
}

std::string Profiles::eatenFileName(const std::string &name) {
  return Options::getInstance()->getSaveFilePrefix() + hashStringToDigits(name, kHashDigits) + "ea";
}

std::string Profiles::midLevelFileName(const std::string &name) {
  return Options::getInstance()->getSaveFilePrefix() + hashStringToDigits(name, kHashDigits) + "ml";
}

std::string Profiles::profileListFileName() {
  return Paths::getInstance()->getUserFolder() + Options::getInstance()->getSaveFilePrefix() + "p123.xml";
}

// The listing gives names with their extension, hence the ".xml" added before comparing. It is
// walked to its end because the two files may come in either order.
bool Profiles::progressFileExists(const std::string &name) {
  std::string eaten = eatenFileName(name) + ".xml";
  std::string progress = progressFileName(name) + ".xml";
  bool eatenSeen = false;
  bool progressSeen = false;
  Options *options = Options::getInstance();
  options->listSaveFiles();
  while (options->hasMoreSaveFiles()) {
    std::string file = options->nextSaveFile();
    if (file == eaten)
      eatenSeen = true;
    if (file == progress)
      progressSeen = true;
  }
  return eatenSeen && progressSeen;
}

bool Profiles::readXML() {
  m_activeName.clear();
  m_names.clear();
  // Cleared on every read, so a later read that can open the file allows writing again.
  m_keepListFile = false;

  std::string path = profileListFileName();
  XmlDocument document;
  document.loadFile(path);
  // Tested before the content: a file that cannot be opened may still hold a good list, so writing
  // is blocked, while one that opens but does not parse is copied aside and may then be replaced.
  if (document.isUnreadable()) {
    logMessage("The profile list cannot be opened; it is not written over this run");
    m_keepListFile = true;
    return false;
  }
  // A missing file takes this path too; keepUnreadableFile then finds nothing to copy, and the
  // list stays empty.
  XmlElement root = document.isLoaded() ? document.getRoot() : XmlElement();
  if (!root.isValid()) {
    keepUnreadableFile(path);
    return false;
  }

  // A hand-edited or damaged list may hold more names than the game allows,
  // empty names or repeats; none of them could be told apart or kept.
  root.resetChildCursor();
  for (XmlElement child = root.nextChildAny(); child.isValid(); child = root.nextChildAny()) {
    std::string name;
    child.getString("name", name);
    // Names "A", "", "A", "B" leave "A" and "B". Names with equal hashes are let in here, which is
    // why renaming and deleting look for shared files.
    if (name.empty() || hasProfile(name))
      continue;
    // Comes after the check for repeats, so a repeated name in a full list is skipped without the
    // message.
    if ((int)m_names.size() >= getMaxProfiles()) {
      logMessage("Profile list holds more than %d names; \"%s\" is dropped", getMaxProfiles(),
                 name.c_str());
      continue;
    }
    m_names.push_back(name);
  }

  std::string active;
  root.getString("active", active);
  // An active name that was dropped or never listed gives way to the first name kept. With an
  // empty list no profile is active.
  if (hasProfile(active))
    m_activeName = active;
  else if (!m_names.empty())
    m_activeName = m_names.front();
  return true;
}

bool Profiles::writeXML() {
  if (m_keepListFile) {
    logMessage("The profile list is not written: the file that could not be opened is kept");
    return false;
  }
  XmlElement root("profiles");
  root.setString("active", m_activeName);
  for (const std::string &name : m_names) {
    XmlElement child("profile");
    child.setString("name", name);
    root.addChild(child);
  }
  XmlDocument document;
  document.setRoot(root);
  return document.saveFile(profileListFileName());
}

bool Profiles::hasProfile(const std::string &name) const {
  return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

bool Profiles::isNameTaken(const std::string &name) const {
  return hasProfile(name) || sharesFilesWithOther(name, "");
}

// A name always matches its own hash, so it is passed over. A rename passes its old name as
// `ignored`, because that entry is about to go; "" ignores nobody, since no listed name is empty.
bool Profiles::sharesFilesWithOther(const std::string &name, const std::string &ignored) const {
  std::string hash = hashStringToDigits(name, kHashDigits);
  for (const std::string &listed : m_names)
    if (listed != name && listed != ignored && hashStringToDigits(listed, kHashDigits) == hash)
      return true;
  return false;
}

// Changes only the list in memory; the file follows at the next writeXML.
bool Profiles::addProfile(const std::string &name) {
  if (name.empty() || (int)m_names.size() >= getMaxProfiles() || isNameTaken(name))
    return false;
  m_names.push_back(name);
  return true;
}

void Profiles::addDefaultProfile() { addProfile(m_defaultName); }

void Profiles::ensureActiveProfile() {
  if (hasProfile(m_defaultName))
    m_activeName = m_defaultName;
  else if (!m_names.empty())
    m_activeName = m_names.front();
}

void Profiles::setActiveProfile(const std::string &name) {
  LevelProgress *levelProgress = LevelProgress::getInstance();
  MidLevelProgress *midLevel = MidLevelProgress::getInstance();
  TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
  // The name may already be active with nothing loaded (ensureActiveProfile
  // after a delete): its saves are loaded then, or nothing would be recorded.
  if (name == m_activeName && levelProgress->isLoaded() && midLevel->isLoaded() && eaten->isLoaded())
    return;

  // Each unload saves under the files of the profile still active.
  if (levelProgress->isLoaded())
    levelProgress->unload();
  if (midLevel->isLoaded())
    midLevel->unload();
  if (eaten->isLoaded())
    eaten->unload();

  // Set between the unloads and the loads: any earlier, the previous player's totals would be
  // written into the new player's file.
  m_activeName = name;

  levelProgress->load(name, "");
  midLevel->load(name, "");
  eaten->load(name, "");
}

bool Profiles::renameProfile(const std::string &oldName, const std::string &newName) {
  if (oldName == newName)
    return true;
  if (!hasProfile(oldName)) {
    logMessage("Rename refused: \"%s\" is no profile", oldName.c_str());
    return false;
  }
  if (newName.empty()) {
    logMessage("Rename refused: empty name");
    return false;
  }
  // The renamed profile's own hash may equal the new one's: it keeps its files then.
  if (hasProfile(newName) || sharesFilesWithOther(newName, oldName)) {
    logMessage("Rename refused: \"%s\" is taken", newName.c_str());
    return false;
  }

  // Only the active profile can have data in memory that is newer than its files, so it is saved
  // under the new name; for the others a copy of the files is enough.
  bool written = oldName == m_activeName ? renameActive(oldName, newName)
                                         : renameInactive(oldName, newName);
  if (!written)
    return false;
  finishRename(oldName, newName);
  return true;
}

// The loaded saves are written under the new name; a save that is not loaded
// has its file copied. On any failure the new files are removed again and the
// profile keeps its old name.
bool Profiles::renameActive(const std::string &oldName, const std::string &newName) {
  TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
  MidLevelProgress *midLevel = MidLevelProgress::getInstance();
  LevelProgress *levelProgress = LevelProgress::getInstance();

  // Put back below when a file cannot be written.
  m_activeName = newName;
  std::vector<std::string> written;
  bool ok = true;
  // Handles one of the three saves. After the first failure the remaining calls do nothing, so
  // `ok` keeps that failure. A save that is neither loaded nor on disk is no error.
  auto writeOne = [&](bool loaded, std::string (*fileName)(const std::string &),
                      auto saveAs) {
    if (!ok)
      return;
    std::string from = fileName(oldName);
    std::string to = fileName(newName);
    if (loaded)
      ok = saveAs(to);
    else if (fileExists(userFile(from)) && from != to)
      ok = copySaveFile(userFile(from), userFile(to));
    else
      return;
    // With equal hashes the save went into the profile's existing file. Listing it would make a
    // later failure delete the only copy.
    if (ok && from != to)
      written.push_back(to);
  };
  writeOne(eaten->isLoaded(), eatenFileName,
           [&](const std::string &to) { return eaten->saveAs(to); });
  writeOne(midLevel->isLoaded(), midLevelFileName,
           [&](const std::string &to) { return midLevel->saveAs(to); });
  writeOne(levelProgress->isLoaded(), progressFileName,
           [&](const std::string &to) { return levelProgress->saveAs(to); });

  if (!ok) {
    logMessage("Rename of \"%s\" to \"%s\" failed; the old files are kept", oldName.c_str(),
               newName.c_str());
    for (const std::string &file : written)
      deleteFile(userFile(file));
    m_activeName = oldName;
  }
  return ok;
}

// An inactive profile's saves are not in memory: its files are copied, and
// the active profile's loaded saves are left alone.
bool Profiles::renameInactive(const std::string &oldName, const std::string &newName) {
  std::string (*const kinds[])(const std::string &) = {eatenFileName, midLevelFileName,
                                                      progressFileName};
  std::vector<std::string> written;
  for (auto fileName : kinds) {
    std::string from = fileName(oldName);
    std::string to = fileName(newName);
    // Equal hashes mean the files already have the right name, and a profile that has not played
    // yet may lack some of them.
    if (from == to || !fileExists(userFile(from)))
      continue;
    if (!copySaveFile(userFile(from), userFile(to))) {
      logMessage("Rename of \"%s\" to \"%s\" failed; the old files are kept", oldName.c_str(),
                 newName.c_str());
      for (const std::string &file : written)
        deleteFile(userFile(file));
      return false;
    }
    written.push_back(to);
  }
  return true;
}

void Profiles::finishRename(const std::string &oldName, const std::string &newName) {
  // Replaces the name in its place, so the order of the list stays. It must come before the
  // sharing check: if both names have the same hash, the new one now counts as another user of the
  // old files, and they are kept.
  std::replace(m_names.begin(), m_names.end(), oldName, newName);
  // Until the list names the new profile, the old files are the ones a
  // restart would look for.
  if (!writeXML() || sharesFilesWithOther(oldName, ""))
    return;
  std::string (*const kinds[])(const std::string &) = {eatenFileName, midLevelFileName,
                                                      progressFileName};
  for (auto fileName : kinds)
    if (fileName(oldName) != fileName(newName))
      deleteFile(userFile(fileName(oldName)));
}

void Profiles::deleteProfile(const std::string &name) {
  // The saves must be unloaded before the files are deleted: one left loaded could write the
  // deleted profile's file again later.
  if (name == m_activeName) {
    LevelProgress *levelProgress = LevelProgress::getInstance();
    MidLevelProgress *midLevel = MidLevelProgress::getInstance();
    TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
    if (levelProgress->isLoaded())
      levelProgress->unload();
    if (midLevel->isLoaded())
      midLevel->unload();
    if (eaten->isLoaded())
      eaten->unload();
    // Cleared only after the unloads, since they take their file name from it.
    m_activeName.clear();
  }

  // The name leaves the list before its files go, so once the list is written, an interruption
  // leaves stray files and not a listed player without saves.
  m_names.erase(std::remove(m_names.begin(), m_names.end(), name), m_names.end());
  writeXML();

  // Files shared with another listed name (a hash collision in an old list)
  // still hold that profile's data.
  if (sharesFilesWithOther(name, ""))
    return;
  deleteFile(userFile(eatenFileName(name)));
  deleteFile(userFile(progressFileName(name)));
  deleteFile(userFile(midLevelFileName(name)));
}
