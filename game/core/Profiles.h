#pragma once

#include <string>
#include <vector>

// The player profiles: the list of names, the active one and the default
// name, kept in the profile-list file. Every per-profile save file is named
// from the profile name; switching, renaming and deleting a profile carry the
// three save objects (level progress, mid-level progress, eaten totals) along,
// so that they always hold the active profile's data.
class Profiles {
public:
  static Profiles *getInstance();
  // Frees the instance; writes nothing.
  static void deleteInstance();

  // Replaces the list and the active name with the profile-list file's
  // content. False when the file is missing or unreadable (the list is then
  // empty; a file that does not parse is kept as "<file>.bad", one that
  // cannot be opened is not written over until the next read).
  bool readXML();
  // Writes the profile-list file; false (logged) when the save failed or
  // the file there could not be opened.
  bool writeXML();

  bool hasProfile(const std::string &name) const;
  // True when the name is listed, or when it would share its save files with
  // a listed name (equal hashes). Such a name can be neither added nor taken
  // by a rename.
  bool isNameTaken(const std::string &name) const;
  bool hasActiveProfile() const { return !m_activeName.empty(); }
  std::string getActiveName() const { return m_activeName; }
  const std::vector<std::string> &getNames() const { return m_names; }
  std::string getDefaultName() const { return m_defaultName; }
  static int getMaxProfiles() { return 7; }

  // Appends a new, not yet active profile. Refuses an empty name, a taken one
  // (see isNameTaken) and an eighth profile.
  bool addProfile(const std::string &name);
  // Appends the default name under the same rules as addProfile.
  void addDefaultProfile();
  // Makes the default name active when listed, else the first listed name.
  // Loads nothing: setActiveProfile with that name does.
  void ensureActiveProfile();
  // Unloads (and so saves) the active profile's saves, then loads the new
  // one's. The name need not be listed; the caller writes the list. The
  // active name changes nothing only while its saves are all loaded.
  void setActiveProfile(const std::string &name);
  // Gives a profile a new name and moves its save files. The new files are
  // written before the old ones are deleted; the active profile stays the
  // same one. False, with nothing changed, when the new name is empty or
  // taken, when oldName is no profile, or when the new files could not be
  // written. Equal names change nothing and give true.
  bool renameProfile(const std::string &oldName, const std::string &newName);
  // Removes a profile and its save files (after saving once more when it is
  // the active one; no profile is active afterwards then).
  void deleteProfile(const std::string &name);

  void setFirstRun(bool firstRun) { m_firstRun = firstRun; }
  bool isFirstRun() const { return m_firstRun; }

  // Bare save-file names (no folder, no extension) of a profile's level
  // progress, eaten totals and mid-level progress.
  static std::string progressFileName(const std::string &name);
  static std::string eatenFileName(const std::string &name);
  static std::string midLevelFileName(const std::string &name);
  // The profile list's full path.
  static std::string profileListFileName();
  // True only when both the eaten-totals and the level-progress file of the
  // name are among the user folder's save files.
  static bool progressFileExists(const std::string &name);

private:
  Profiles();
  Profiles(const Profiles &) = delete;
  Profiles &operator=(const Profiles &) = delete;

  // A listed profile other than `name` and `ignored` uses the same save files.
  bool sharesFilesWithOther(const std::string &name, const std::string &ignored) const;
  bool renameActive(const std::string &oldName, const std::string &newName);
  bool renameInactive(const std::string &oldName, const std::string &newName);
  void finishRename(const std::string &oldName, const std::string &newName);

  static Profiles *s_instance;

  bool m_firstRun = false;
  bool m_keepListFile = false;
  std::string m_defaultName;
  std::string m_activeName;
  std::vector<std::string> m_names;
};
