#pragma once

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

class EatenCountTable;
class EatenEntry;
class ElementEntity;

// How many entities of each eatable kind the active profile has eaten over
// all levels, kept in the profile's eaten-totals file. The gallery reads a
// copy that is refreshed only when it opens, so counts from the levels just
// played appear there the next time.
class TotalEntitiesEaten {
public:
  // The eatable kinds must be built before the first call.
  static TotalEntitiesEaten *getInstance();
  // Unloads (writing the totals) when loaded, then frees the instance.
  static void deleteInstance();

  // Fresh totals of 0, then the profile's file when it exists (for an empty
  // profile name: the file fileBase + "ea"). Marks the totals loaded.
  // Totals that did not come from the file they would be saved to (it
  // cannot be opened, or a load without a profile read nothing) are never
  // saved until the next load.
  void load(const std::string &profileName, const std::string &fileBase);
  // Writes the totals to the active profile's file (when one is active and
  // saving is not blocked) and frees them.
  void unload();
  bool isLoaded() const { return m_loaded; }

  // True when the file was read.
  bool readFile(const std::string &fileBase);
  // Writes to the user folder's file fileBase + ".xml", unless saving is blocked.
  bool saveAs(const std::string &fileBase);
  // Writes to the active profile's file after a won level, unless saving is blocked.
  bool saveAfterLevel();

  // Adds a finished level's eaten counts.
  void addLevelEaten(const std::vector<EatenEntry *> &eatenList);
  // Adds count to the total of the kind of that number (as an entity
  // carries it), held at the ends of the int range; no kind adds nothing.
  void addEaten(int kindIndex, int count);

  // The gallery's copy takes the current totals.
  void snapshot();
  const EatenCountTable *getGalleryTable() const { return m_gallery.get(); }

  // The number of entities eaten, all kinds together; names that are no
  // kind do not count. Held at the ends of the int range.
  int countEatenKinds() const;
  // The same for the kinds of one world.
  int countEatenKindsInWorld(int world) const;

  // Read and write the user folder's file of that name; readXML is true
  // when the file was read. Every name read is kept, a kind or not, and
  // written back with its count.
  bool readXML(const std::string &fileName);
  bool writeXML(const std::string &fileName);

private:
  TotalEntitiesEaten();
  ~TotalEntitiesEaten();
  TotalEntitiesEaten(const TotalEntitiesEaten &) = delete;
  TotalEntitiesEaten &operator=(const TotalEntitiesEaten &) = delete;

  // Logs and answers true while saving is blocked.
  bool refuseSave() const;

  static TotalEntitiesEaten *s_instance;

  std::unique_ptr<EatenCountTable> m_totals;
  std::unique_ptr<EatenCountTable> m_gallery;
  bool m_loaded = false;
  bool m_saveBlocked = false;
};
