#include "core/TotalEntitiesEaten.h"

#include "core/EatenCountTable.h"
#include "core/Profiles.h"
#include "core/SaveFileCopy.h"
#include "core/EatenEntry.h"
#include "core/EatenKinds.h"

#include "KEngine.h"
#include "data/Paths.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"

#include <climits>
#include <cstdint>

TotalEntitiesEaten *TotalEntitiesEaten::s_instance = nullptr;

namespace {

// Counts from a damaged file may sit at the ends of the int range: sums are
// held there instead of wrapping.
int clampToInt(int64_t value) {
  return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : (int)value);
}

// The kind an entry counts under: its own, or for a name read before the
// kinds were registered, the kind of that name now. Empty for a name that
// is no kind.
bool kindOf(const std::string &name, const EatenEntry &entry, EatenKind &kind) {
  const EatenKinds *kinds = EatenKinds::get();
  return kinds && kinds->getEatenKind(entry.kindIndex >= 0 ? entry.kindIndex : kinds->findEatenKind(name), kind);
}

} // namespace

TotalEntitiesEaten *TotalEntitiesEaten::getInstance() {
  if (!s_instance)
    s_instance = new TotalEntitiesEaten();
  return s_instance;
}

void TotalEntitiesEaten::deleteInstance() {
  if (s_instance && s_instance->m_loaded)
    s_instance->unload();
  delete s_instance;
  s_instance = nullptr;
}

TotalEntitiesEaten::TotalEntitiesEaten() : m_gallery(new EatenCountTable()) {}

TotalEntitiesEaten::~TotalEntitiesEaten() = default;

void TotalEntitiesEaten::load(const std::string &profileName, const std::string &fileBase) {
  m_totals.reset(new EatenCountTable());
  m_saveBlocked = false;
  if (!profileName.empty()) {
    // The totals file is read whenever it exists, even when the profile's
    // level-progress file is missing: otherwise the next save would replace
    // the totals with zeros.
    std::string fileName = Profiles::eatenFileName(profileName) + ".xml";
    if (fileExists(Paths::getInstance()->getUserFolder() + fileName))
      readXML(fileName);
  } else {
    // A load from another file that read nothing holds nothing of the
    // profile's: saving it would wipe the profile's file.
    m_saveBlocked = fileBase.empty() || !readFile(fileBase + "ea");
  }
  m_loaded = true;
}

void TotalEntitiesEaten::unload() {
  if (!m_loaded)
    return;
  Profiles *profiles = Profiles::getInstance();
  if (profiles->hasActiveProfile() && !refuseSave())
    writeXML(Profiles::eatenFileName(profiles->getActiveName()) + ".xml");
  m_totals.reset();
  m_loaded = false;
}

bool TotalEntitiesEaten::readFile(const std::string &fileBase) { return readXML(fileBase + ".xml"); }

bool TotalEntitiesEaten::saveAs(const std::string &fileBase) {
  return !refuseSave() && writeXML(fileBase + ".xml");
}

bool TotalEntitiesEaten::refuseSave() const {
  if (m_saveBlocked)
    logMessage("eaten totals not saved: what is loaded did not come from the profile's file");
  return m_saveBlocked;
}

bool TotalEntitiesEaten::saveAfterLevel() {
  Profiles *profiles = Profiles::getInstance();
  if (!profiles->hasActiveProfile() || refuseSave())
    return false;
  if (!m_totals) {
    logMessage("TotalEntitiesEaten: no totals loaded to save");
    return false;
  }
  return writeXML(Profiles::eatenFileName(profiles->getActiveName()) + ".xml");
}

void TotalEntitiesEaten::addLevelEaten(const std::vector<EatenEntry *> &eatenList) {
  const EatenKinds *kinds = EatenKinds::get();
  for (const EatenEntry *record : eatenList) {
    if (!record)
      continue;
    EatenKind kind;
    if (kinds && kinds->getEatenKind(record->kindIndex, kind) && kind.entity)
      addEaten(kind.entityKindIndex, record->count);
  }
}

void TotalEntitiesEaten::addEaten(int kindIndex, int count) {
  const EatenKinds *kinds = EatenKinds::get();
  EatenKind kind;
  if (!m_totals || !kinds || !kinds->getEatenKind(kindIndex, kind))
    return;
  // Totals read before the kinds were registered may lack the kind's entry.
  EatenEntry *entry = m_totals->findOrAdd(kind.name);
  entry->count = clampToInt((int64_t)entry->count + count);
}

void TotalEntitiesEaten::snapshot() {
  if (!m_totals)
    return;
  for (const auto &item : m_gallery->getEntries())
    if (const EatenEntry *total = m_totals->find(item.first))
      item.second->count = total->count;
}

int TotalEntitiesEaten::countEatenKinds() const {
  int64_t sum = 0;
  if (m_totals)
    for (const auto &item : m_totals->getEntries())
      if (EatenKind kind; kindOf(item.first, *item.second, kind))
        sum += item.second->count;
  return clampToInt(sum);
}

int TotalEntitiesEaten::countEatenKindsInWorld(int world) const {
  int64_t sum = 0;
  if (m_totals)
    for (const auto &item : m_totals->getEntries()) {
      EatenKind kind;
      if (kindOf(item.first, *item.second, kind) && kind.entity && kind.world == world)
        sum += item.second->count;
    }
  return clampToInt(sum);
}

bool TotalEntitiesEaten::readXML(const std::string &fileName) {
  std::string path = Paths::getInstance()->getUserFolder() + fileName;
  XmlDocument document;
  document.loadFile(path);
  if (document.isUnreadable()) {
    logMessage("eaten totals %s cannot be opened: they are not saved over this run", path.c_str());
    m_saveBlocked = true;
    snapshot();
    return false;
  }
  XmlElement root = document.isLoaded() ? document.getRoot() : XmlElement();
  if (root.isValid()) {
    m_totals.reset(new EatenCountTable());
    root.resetChildCursor();
    for (XmlElement child = root.nextChild("eatenentity"); child.isValid();
         child = root.nextChild("eatenentity")) {
      std::string name;
      if (child.getString("name", name) != 0)
        continue;
      int num = 0;
      child.getInt("num", num);
      // A name that is no kind now (the kinds are registered later, or the
      // kind is gone) keeps its count for the next save.
      m_totals->findOrAdd(name)->count = num;
    }
  } else {
    keepUnreadableFile(path);
  }
  snapshot();
  return root.isValid();
}

bool TotalEntitiesEaten::writeXML(const std::string &fileName) {
  if (!m_totals) {
    logMessage("TotalEntitiesEaten: no totals loaded to write to %s", fileName.c_str());
    return false;
  }
  XmlElement root("eatenentities");
  for (const auto &item : m_totals->getEntries()) {
    XmlElement child("eatenentity");
    child.setString("name", item.first);
    child.setInt("num", item.second->count);
    root.addChild(child);
  }
  XmlDocument document;
  document.setRoot(root);
  return document.saveFile(Paths::getInstance()->getUserFolder() + fileName);
}
