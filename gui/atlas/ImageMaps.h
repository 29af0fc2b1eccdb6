#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class ImageMap;
class MipSet;
class NamedCell;

// The registry of texture atlases declared in "imagemaps.xml": atlases by
// name, cells by name, mip sets by base name. It decides which atlas
// pictures are in texture memory: users mark what they need, then
// loadNeededMaps frees the rest and loads what is missing, keeping related
// world groups together.
class XmlReadAhead;

class ImageMaps {
public:
  static ImageMaps *getInstance();
  // The registry when it has been made, else null; makes none.
  static ImageMaps *getExisting() { return s_instance; }
  static void deleteInstance();
  // Before the registry exists: reads "imagemaps.xml" on a thread of its own
  // and starts decoding the always-needed atlases, so that both overlap the
  // start-up's other work. The registry takes them over when it is made.
  static void readAhead();

  // Unknown names give null and add nothing.
  static ImageMap *getImageMap(std::string name);
  NamedCell *getNamedCell(const std::string &name) const;
  bool hasNamedCell(const std::string &name) const;
  bool namedCellExists(const std::string &name) const { return hasNamedCell(name); }
  // First cell entry, in name order, on that map with that index.
  NamedCell *findNamedCell(const ImageMap *map, int index) const;
  // The name that very entry is held under; empty when none.
  std::string getCellName(const NamedCell *cell) const;
  MipSet *getMipSet(const std::string &baseName) const;
  NamedCell *getSmallObjectHighlight() const { return m_smallObjectHighlight; }

  void setAllNeeded(bool needed);
  // Frees the pictures not needed (unless kept with the group in use) and
  // loads the needed ones; with checkGroups, logs a group mix that the
  // group table does not allow.
  void loadNeededMaps(bool checkGroups);

  // Makes the texture of one map whose pixels have been decoded and not yet
  // used; false when no map is ready. Never waits for a decoding. Before the
  // first frame is out, maps with cells kept apart are passed over: that
  // frame draws those cells without the rest.
  bool settleOneDecoded(bool firstFrameOut = true);
  // One step of making the texture of a decoded map with cells kept apart,
  // once a frame at a time after the first: its empty texture, then its
  // filling. False when none is left. Never waits for a decoding.
  bool stepKeptApart();

  void readImageMaps(const std::string &path);
  // Whether readImageMaps found a list with a root element at path.
  bool hasReadList(const std::string &path) const { return m_listsRead.count(path) != 0; }
  void buildMipSets();

  const std::map<std::string, ImageMap *> &getMaps() const { return m_maps; }
  const std::map<std::string, std::vector<std::string>> &getGroupTable() const {
    return m_groupTable;
  }

  // One step of the start-up loading bar; the application shell sets it.
  typedef void (*LoadingBarStep)();
  static void setLoadingBarStep(LoadingBarStep step) { s_loadingBarStep = step; }

private:
  ImageMaps();
  ~ImageMaps();
  ImageMaps(const ImageMaps &) = delete;
  ImageMaps &operator=(const ImageMaps &) = delete;

  void buildGroupTable();
  void addMap(ImageMap *map);
  void addNamedCell(const std::string &name, NamedCell *cell);
  bool isKeptWith(const std::string &kept, const std::string &group) const;
  static void stepLoadingBar();

  static ImageMaps *s_instance;
  static XmlReadAhead *s_readAhead;
  static LoadingBarStep s_loadingBarStep;

  NamedCell *m_smallObjectHighlight = nullptr;
  std::map<std::string, ImageMap *> m_maps;
  std::map<std::string, NamedCell *> m_cells;
  std::map<std::string, MipSet *> m_mipSets;
  std::map<std::string, std::vector<std::string>> m_groupTable;
  std::set<std::string> m_listsRead;
  // Maps replaced by a later entry of the same name: cells entered before
  // still point at them, so they live as long as the registry.
  std::vector<ImageMap *> m_replacedMaps;
};
