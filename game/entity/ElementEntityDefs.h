#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class ElementEntity;
class XmlElement;

// The registry of entity definitions: a prototype for every definition name,
// built once at start-up by the catalogue builders, completed by the geometry
// file, numbered into eatable kinds and closed by resolving the type names
// in every prototype's rules. Users copy prototypes; they never change them.
class XmlReadAhead;

class ElementEntityDefs {
public:
  // A catalogue builder: it fills the registry under construction.
  typedef std::function<void(ElementEntityDefs &)> Builder;
  typedef std::vector<Builder> BuilderList;

  // The registry; the first call builds it from the catalogue and the
  // editable folder's "entityintersections.xml".
  static ElementEntityDefs *getInstance();
  // Releases every prototype and the registry.
  static void deleteInstance();
  // Starts reading the geometry file getInstance will read, on a thread of
  // its own, so that the parse overlaps the start-up's other work.
  static void readAhead();

  // Builds a whole registry: the base builders, the geometry file, the
  // variant builders (their copies carry the geometry), the eatable kinds
  // (EatenEntityDefs' single instance) and the final pass. getInstance
  // passes the catalogue's builders; tests and tools may pass their own.
  ElementEntityDefs(const BuilderList &baseBuilders, const BuilderList &variantBuilders,
                    const std::string &intersectionsPath);
  ~ElementEntityDefs();
  ElementEntityDefs(const ElementEntityDefs &) = delete;
  ElementEntityDefs &operator=(const ElementEntityDefs &) = delete;

  // The catalogue's builders in the order the registry runs them: type and
  // kind indexes follow this order.
  static BuilderList catalogueBaseBuilders();
  static BuilderList catalogueVariantBuilders();

  // Stores the prototype under its definition name; a name already present
  // is taken over by the later prototype.
  void add(const boost::shared_ptr<ElementEntity> &prototype);
  // Empty when no definition has exactly that name.
  boost::shared_ptr<ElementEntity> find(std::string name) const;
  // The prototype itself, for the variant builders that copy it; null when
  // there is none.
  ElementEntity *findPointer(const std::string &name) const;
  int getCount() const { return static_cast<int>(m_defs.size()); }
  // Every definition name, in name order.
  std::vector<std::string> getNames() const;
  const std::string &getIntersectionsPath() const { return m_intersectionsPath; }

  // Construction steps. Every prototype gets new empty shape lists, then
  // reads its entry of the geometry file, when there is one.
  void loadIntersections();
  // Resolves the rule names of every prototype, then finds the paperclip
  // ball's type.
  void finish();

  // Developer walks over every prototype, in name order.
  void refreshAllSkeletonPoses();
  void createAllWavyMeshes();
  void createAllTentacleSprites();
  // Asks each prototype's rules whether they can damage the player; the
  // answer changes nothing.
  void checkPlayerDamageRules();

  // The type index of the prototype "paperclipball", which eat rules compare
  // against; -1 until the registry's final pass, or without that prototype.
  static int getPaperclipBallTypeIndex() { return s_paperclipBallTypeIndex; }

  // ---- Catalogue builders (game/catalogue/, one file each) ----
  static void buildPlayers(ElementEntityDefs &registry);
  static void buildStartCreatures(ElementEntityDefs &registry);
  static void buildPaperclipBases(ElementEntityDefs &registry);
  static void buildClayBases(ElementEntityDefs &registry);
  static void buildClayUfoBases(ElementEntityDefs &registry);
  static void buildMedievalBases(ElementEntityDefs &registry);
  static void buildHouseBases(ElementEntityDefs &registry);
  static void buildWorldUfoBases(ElementEntityDefs &registry);
  static void buildAtlantisBases(ElementEntityDefs &registry);
  static void buildProjectileBases(ElementEntityDefs &registry);
  static void buildPaperclipVariants(ElementEntityDefs &registry);
  static void buildClayVariants(ElementEntityDefs &registry);
  static void buildClayUfoVariants(ElementEntityDefs &registry);
  static void buildMedievalVariants(ElementEntityDefs &registry);
  static void buildHouseVariants(ElementEntityDefs &registry);
  static void buildWorldUfoVariants(ElementEntityDefs &registry);
  static void buildAtlantisVariants(ElementEntityDefs &registry);

private:
  struct ShapesAhead;
  struct ShapesAheadEntry;
  // ahead, when given, holds the entry's shape lists read on the read-ahead's thread.
  void readEntry(XmlElement &entry, const ShapesAheadEntry *ahead);

  static ElementEntityDefs *s_instance;
  static XmlReadAhead *s_readAhead;
  static std::shared_ptr<ShapesAhead> s_shapesAhead;
  static int s_paperclipBallTypeIndex;

  std::string m_intersectionsPath;
  std::map<std::string, boost::shared_ptr<ElementEntity>> m_defs;
};
