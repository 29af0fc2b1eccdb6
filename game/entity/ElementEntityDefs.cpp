/*
 * Builds and keeps the prototypes of the entity kinds, found by name, and lays the geometry of
 * entityintersections.xml over them. The constructor runs the base builders, applies the file,
 * runs the variant builders and then resolves the names used in rules. To shorten that, readAhead
 * can be called earlier: it parses the file in pieces on other threads and leaves one record per
 * entry in s_shapesAhead. The first getInstance builds the registry, using those records if they
 * can be taken and reading the file itself if not, and then drops them. Calling readAhead once the
 * registry exists does nothing.
 */
#include "entity/ElementEntityDefs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <thread>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlReadAhead.h"
#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/EntityController.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityTentacle.h"
#include "world/EntityKindSizes.h"
#include "world/shapes/ShapeDefs.h"

namespace {

double readDouble(const XmlElement &entry, const char *key, double fallback) {
  double value = fallback;
  // The result is ignored on purpose: value goes in holding the fallback, so a missing key leaves
  // the fallback in place. The int and bool readers work the same way.
  entry.getDouble(key, value);
  return value;
}

int readInt(const XmlElement &entry, const char *key, int fallback) {
  int value = fallback;
  entry.getInt(key, value);
  return value;
}

bool readBool(const XmlElement &entry, const char *key, bool fallback) {
  bool value = fallback;
  entry.getBool(key, value);
  return value;
}

// There is no fallback here; a missing key gives an empty string.
std::string readString(const XmlElement &entry, const char *key) {
  std::string value;
  entry.getString(key, value);
  return value;
}

// An entry's values, each the file's or its default when the entry lacks
// it; read where its shapes are.
struct EntryValues {
  bool named = false;
  std::string name;
  // The numbers from here on have no initialisers, because readValues writes each of them. A field
  // added here needs its line there too.
  double coverage, aspectRatio, naturalDiameter, stomachX, stomachY, mouthEntryX, mouthEntryY;
  int naturalWidth, naturalHeight, skeletonExtentCheck;
  bool overrideRetained;
  double retainedLeft, retainedTop, retainedRight, retainedBottom;
  std::string shadowType, shadowImage;
  double shadowOpacity, shadowSourceX, shadowSourceY, shadowX, shadowY, shadowWidth, shadowHeight;
  bool shadowStretch;
  double stretchX, stretchY;
  bool rotateShadow;
};

EntryValues readValues(const XmlElement &entry) {
  EntryValues v;
  // A result of 0 counts as a name read. Otherwise named stays false and readEntry drops the whole
  // entry.
  v.named = entry.getString("name", v.name) == 0;
  v.coverage = readDouble(entry, "coverage", 0.5);
  v.naturalWidth = readInt(entry, "natwidth", 0);
  v.naturalHeight = readInt(entry, "natheight", 0);
  v.aspectRatio = readDouble(entry, "ar", 1.0);
  v.naturalDiameter = readDouble(entry, "natdiam", 1.0);
  v.skeletonExtentCheck = readInt(entry, "skelextcheck", 32);
  v.stomachX = readDouble(entry, "stomachx", 0.0);
  v.stomachY = readDouble(entry, "stomachy", 0.0);
  v.mouthEntryX = readDouble(entry, "mouthentryx", 0.0);
  v.mouthEntryY = readDouble(entry, "mouthentryy", 0.0);
  v.overrideRetained = readBool(entry, "overret", false);
  // The four defaults make an empty rectangle at the centre. An entry that sets overret but gives
  // no sides therefore ends in 0 / 0 in readEntry, which falls back to the natural aspect.
  v.retainedLeft = readDouble(entry, "retleft", 0.5);
  v.retainedTop = readDouble(entry, "rettop", 0.5);
  v.retainedRight = readDouble(entry, "retright", 0.5);
  v.retainedBottom = readDouble(entry, "retbottom", 0.5);
  v.shadowType = readString(entry, "shadowtype");
  v.shadowImage = readString(entry, "shadowshape");
  v.shadowOpacity = readDouble(entry, "shadopacity", 0.3);
  v.shadowSourceX = readDouble(entry, "shadsourceoffx", 0.0);
  v.shadowSourceY = readDouble(entry, "shadsourceoffy", 0.0);
  v.shadowX = readDouble(entry, "shadoffx", 0.0);
  v.shadowY = readDouble(entry, "shadoffy", 0.0);
  v.shadowWidth = readDouble(entry, "shadwidth", 1.0);
  v.shadowHeight = readDouble(entry, "shadheight", 1.0);
  v.shadowStretch = readBool(entry, "shadowstretch", false);
  v.stretchX = readDouble(entry, "shadstretchoffx", 0.0);
  v.stretchY = readDouble(entry, "shadstretchoffy", 0.0);
  v.rotateShadow = readBool(entry, "rotshadwithent", false);
  return v;
}

} // namespace

// The values and shape lists of the geometry file, read on the read-ahead's
// threads while the start-up opens its window: one record per "entitydef"
// element, in file order, with the log lines the reading wrote.
struct ElementEntityDefs::ShapesAheadEntry {
  EntryValues values;
  // Indexed like kShapeLists: 0 collision, 1 mouth, 2 ground, 3 helper arrows. The two arrays
  // below use the same index.
  ShapeDefs lists[4];
  bool present[4] = {false, false, false, false};
  // Kept here rather than logged from the reading thread; readEntry writes them when it applies
  // the entry, so they come out in the order of a direct reading.
  std::vector<std::string> lines[4];
  // Of the helper-arrow list: the costliest part of an entry.
  boost::shared_ptr<ShapeDefs> helperArrowOutline;
};

// The records of each piece of the file, in the piece's order.
struct ElementEntityDefs::ShapesAhead {
  // Each piece has a vector of its own, so the reading threads fill them without a lock. The
  // number of pieces asked for must not exceed kMaxPieces.
  std::vector<std::unique_ptr<ShapesAheadEntry>> entries[XmlReadAhead::kMaxPieces];
};

ElementEntityDefs *ElementEntityDefs::s_instance = nullptr;
XmlReadAhead *ElementEntityDefs::s_readAhead = nullptr;
std::shared_ptr<ElementEntityDefs::ShapesAhead> ElementEntityDefs::s_shapesAhead;
int ElementEntityDefs::s_paperclipBallTypeIndex = -1;

namespace {

// Collision and mouth shapes become fixtures: they keep Box2D's vertex
// limit; ground and helper-arrow shapes need not.
const struct {
  const char *child;
  bool keepVertexLimit;
} kShapeLists[4] = {{"collisionshapes", true}, {"mouthshapes", true}, {"groundshapes", false},
                    {"helperarrowshapes", false}};

// The size setters keep both natural sides positive; the test only guards
// an entity whose size was never set through them.
double naturalAspect(const ElementEntity &entity) {
  // Height over width: 200 wide and 100 high gives 0.5. The cast keeps the division from being
  // done in integers.
  return entity.getNatWidth() > 0 ? double(entity.getNatHeight()) / entity.getNatWidth() : 1.0;
}

// Both getInstance and readAhead take the path from here, so the one loadIntersections passes to
// takePieces is the one the reading was started with.
std::string intersectionsPath() {
  return Paths::getInstance()->getEditableDirectFolder() + "entityintersections.xml";
}

// The player starts' sizes, through the single registry's prototype of the
// kind's name; installed while that registry exists.
class RegistryKindSizes : public EntityKindSizes {
public:
  // False means the kind is unknown, and area is then left as the caller had it. widthAtArea
  // treats its result the same way.
  bool areaAtWidth(const std::string &kind, double width, double &area) const override {
    const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(kind);
    if (!prototype)
      return false;
    area = prototype->calcAreaFromWidth(width);
    return true;
  }
  bool widthAtArea(const std::string &kind, double area, double &width) const override {
    const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(kind);
    if (!prototype)
      return false;
    width = prototype->calcWidthFromArea(area);
    return true;
  }
};

RegistryKindSizes s_kindSizes;

} // namespace

ElementEntityDefs *ElementEntityDefs::getInstance() {
  if (!s_instance) {
    // s_instance is set only after the constructor returns. A builder must therefore use the
    // registry it is handed: calling getInstance from inside one would find null and start
    // building another.
    s_instance = new ElementEntityDefs(catalogueBaseBuilders(), catalogueVariantBuilders(), intersectionsPath());
    EntityKindSizes::install(&s_kindSizes);
  }
  // Read or not, it has served its turn.
  delete s_readAhead;
  // Later calls pass here too, with both pointers already null, which makes these lines do
  // nothing.
  s_readAhead = nullptr;
  s_shapesAhead.reset();
  return s_instance;
}

void ElementEntityDefs::deleteInstance() {
  // Removed before the registry goes, because a size asked for through s_kindSizes calls
  // getInstance, and that would build a new registry once s_instance is null.
  EntityKindSizes::remove(&s_kindSizes);
  delete s_instance;
  s_instance = nullptr;
  // Still set when a reading was started but getInstance was never called to use it up.
  delete s_readAhead;
  s_readAhead = nullptr;
  s_shapesAhead.reset();
}

void ElementEntityDefs::readAhead() {
  // A second reading would overwrite the pointer to the first, which then could not be deleted.
  if (s_instance || s_readAhead)
    return;
  std::shared_ptr<ShapesAhead> ahead = std::make_shared<ShapesAhead>();
  s_shapesAhead = ahead;
  // The entries' values and shapes need nothing the builders make, so they
  // are read here too, each piece's on its own thread: read whole, the file
  // and its shapes took longer than the builders before it.
  const unsigned cores = std::thread::hardware_concurrency();
  // One core, or a count of 0 when the system cannot tell, gives 1 piece; 2 cores give 2, and 8
  // give 4.
  const size_t pieces = cores < 2 ? 1 : std::min<size_t>(4, cores);
  // The function holds its own reference to the records, so resetting s_shapesAhead elsewhere
  // cannot free them under a running thread. It writes only to the vector of its own piece and
  // does not touch the registry.
  s_readAhead = new XmlReadAhead(intersectionsPath(), pieces, [ahead](XmlDocument &doc, size_t piece) {
    XmlElement root = doc.getRoot();
    if (!root.isValid())
      return;
    std::vector<std::unique_ptr<ShapesAheadEntry>> &entries = ahead->entries[piece];
    for (XmlElement entry = root.nextChild("entitydef"); entry.isValid(); entry = root.nextChild("entitydef")) {
      std::unique_ptr<ShapesAheadEntry> read(new ShapesAheadEntry());
      read->values = readValues(entry);
      for (int i = 0; i < 4; ++i) {
        // nextChild goes on from where the last search stopped. Without the reset, a list standing
        // earlier in the entry than the one before it would be missed.
        entry.resetChildCursor();
        XmlElement shapes = entry.nextChild(kShapeLists[i].child);
        if (!shapes.isValid())
          continue;
        read->present[i] = true;
        // Lives until the end of this round, so each list's lines land in their own vector.
        DebugLog::Capture capture(read->lines[i]);
        read->lists[i].readXml(shapes, kShapeLists[i].keepVertexLimit);
      }
      read->helperArrowOutline = ElementEntity::outlineOfHelperArrows(read->lists[3]);
      entry.resetChildCursor();
      entries.push_back(std::move(read));
    }
    // loadIntersections walks the same document again with nextChild, so the cursor has to be back
    // before the first entry.
    root.resetChildCursor();
  });
}

// A kind that takes its geometry from the file must be registered by a builder in this list, since
// the file is applied before the variant builders run.
ElementEntityDefs::BuilderList ElementEntityDefs::catalogueBaseBuilders() {
  return {buildPlayers,       buildStartCreatures, buildPaperclipBases, buildClayBases,
          buildClayUfoBases,  buildMedievalBases,  buildHouseBases,
          buildWorldUfoBases, buildAtlantisBases,  buildProjectileBases};
}

ElementEntityDefs::BuilderList ElementEntityDefs::catalogueVariantBuilders() {
  return {buildPaperclipVariants, buildClayVariants,     buildClayUfoVariants,
          buildMedievalVariants,  buildHouseVariants,    buildWorldUfoVariants,
          buildAtlantisVariants};
}

ElementEntityDefs::ElementEntityDefs(const BuilderList &baseBuilders,
                                     const BuilderList &variantBuilders,
                                     const std::string &intersectionsPath)
    : m_intersectionsPath(intersectionsPath) {
  for (const Builder &build : baseBuilders)
    build(*this);
  // Variants copy their bases, so the geometry must be in place first.
  loadIntersections();
  for (const Builder &build : variantBuilders)
    build(*this);
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  kinds->build();
  // Rule names become type indexes only once every type exists.
  finish();
}

ElementEntityDefs::~ElementEntityDefs() { m_defs.clear(); }

void ElementEntityDefs::add(const boost::shared_ptr<ElementEntity> &prototype) {
  // A later prototype with the same name replaces the earlier one. The name must be set before the
  // call, and the pointer must not be null.
  m_defs[prototype->getDefinitionName()] = prototype;
}

boost::shared_ptr<ElementEntity> ElementEntityDefs::find(std::string name) const {
  auto found = m_defs.find(name);
  return found != m_defs.end() ? found->second : boost::shared_ptr<ElementEntity>();
}

// The pointer is not owning: it stays good while m_defs holds the prototype, and adding another of
// the same name can end that.
ElementEntity *ElementEntityDefs::findPointer(const std::string &name) const {
  auto found = m_defs.find(name);
  return found != m_defs.end() ? found->second.get() : nullptr;
}

std::vector<std::string> ElementEntityDefs::getNames() const {
  std::vector<std::string> names;
  names.reserve(m_defs.size());
  for (const auto &entry : m_defs)
    names.push_back(entry.first);
  return names;
}

void ElementEntityDefs::loadIntersections() {
  // Before the file is opened: without it every list stays empty.
  for (const auto &entry : m_defs)
    entry.second->clearShapeLists();

  // The file read ahead comes in pieces, each a run of its entries.
  std::vector<std::unique_ptr<XmlDocument>> pieces;
  std::shared_ptr<ShapesAhead> ahead;
  if (s_readAhead && s_readAhead->takePieces(m_intersectionsPath, pieces)) {
    ahead = s_shapesAhead;
  } else {
    // Without pieces to take, the file is read whole as a single piece. ahead stays null, and
    // readEntry parses each entry itself.
    pieces.clear();
    pieces.emplace_back(new XmlDocument());
    pieces.back()->loadFile(m_intersectionsPath);
  }
  // The local reference keeps the records alive until the entries below have been applied.
  s_shapesAhead.reset();
  for (size_t piece = 0; piece < pieces.size(); ++piece) {
    XmlDocument &doc = *pieces[piece];
    XmlElement root = doc.getRoot();
    // A piece that did not load ends the walk. What earlier pieces set remains, and kinds not
    // reached keep their builder's values with empty shape lists.
    if (!doc.isLoaded() || !root.isValid())
      break;
    const std::vector<std::unique_ptr<ShapesAheadEntry>> *read =
        ahead && piece < XmlReadAhead::kMaxPieces ? &ahead->entries[piece] : nullptr;
    // Record and entry are matched by position alone. This works because readAhead stores a record
    // even for an entry without a name; leaving one out would shift the following records onto the
    // wrong entries.
    size_t index = 0;
    for (XmlElement entry = root.nextChild("entitydef"); entry.isValid();
         entry = root.nextChild("entitydef"), ++index)
      readEntry(entry, read && index < read->size() ? (*read)[index].get() : nullptr);
  }
  if (s_readAhead)
    s_readAhead->freeLater(std::move(pieces));
}

void ElementEntityDefs::readEntry(XmlElement &entry, const ShapesAheadEntry *ahead) {
  const EntryValues read = ahead ? EntryValues() : readValues(entry);
  const EntryValues &v = ahead ? ahead->values : read;
  if (!v.named)
    return;
  // Variants are not registered yet when the file is applied, so an entry naming one is passed
  // over just like an unknown name.
  ElementEntity *def = findPointer(v.name);
  if (!def)
    return;

  // Every key is written, its default when it is missing: the file, not the
  // builder, has the last word on the geometry.
  def->setCoverage(v.coverage);
  def->setNatWidth(v.naturalWidth);
  def->setNatHeight(v.naturalHeight);
  def->setAspectRatio(v.aspectRatio);
  def->setNatDiameter(v.naturalDiameter);
  def->setSkeletonExtentCheck(v.skeletonExtentCheck);
  def->setStomach(Point2D(v.stomachX, v.stomachY));
  def->setMouthEntry(Point2D(v.mouthEntryX, v.mouthEntryY));
  def->setOverrideRetained(v.overrideRetained);
  // Reads the natural sides, so it must come after they are set above.
  double aspect = naturalAspect(*def);
  if (v.overrideRetained) {
    def->setRetainedRect(v.retainedLeft, v.retainedTop, v.retainedRight, v.retainedBottom);
    // Height over width again: top 0.4, bottom 0.6, left 0.25 and right 0.75 give 0.2 / 0.5 = 0.4.
    // Equal left and right divide by zero, and the result is not finite.
    double retained = (v.retainedBottom - v.retainedTop) / (v.retainedRight - v.retainedLeft);
    if (std::isfinite(retained))
      aspect = retained;
    else
      DebugLog::getInstance()->write("entityintersections.xml: " + v.name +
                                     " has an empty retained rectangle; its natural aspect is used");
  }
  def->setRetainedAspect(aspect);
  def->setShadowType(shadowTypeFromName(v.shadowType));
  def->setShadowImage(v.shadowImage);
  def->setShadowOpacity(v.shadowOpacity);
  def->setShadowSourceOffset(Point2D(v.shadowSourceX, v.shadowSourceY));
  def->setShadowOffset(Point2D(v.shadowX, v.shadowY));
  def->setShadowWidth(v.shadowWidth);
  def->setShadowHeight(v.shadowHeight);
  def->setShadowStretch(v.shadowStretch);
  def->setShadowStretchOffset(Point2D(v.stretchX, v.stretchY));
  def->setRotateShadowWithEntity(v.rotateShadow);

  ShapeDefs *lists[4] = {def->getCollisionShapes().get(), def->getMouthShapes().get(),
                         def->getGroundShapes().get(), def->getHelperArrowShapes().get()};
  // The outline made ahead is of this entry's helper arrows alone.
  const bool arrowsOfThisEntryAlone = lists[3]->getShapes().empty();
  for (int i = 0; i < 4; ++i) {
    if (ahead) {
      // As readXml would have: its lines here, the shapes appended.
      if (!ahead->present[i])
        continue;
      for (const std::string &line : ahead->lines[i])
        DebugLog::getInstance()->write(line);
      // The shapes are shared by pointer, not copied, and live on in the kind's list after the
      // record is gone.
      for (const boost::shared_ptr<ShapeDef> &shape : ahead->lists[i].getShapes())
        lists[i]->addShape(shape);
      // Set only when the record has one, so that a null does not wipe out a small shape from an
      // earlier entry for the same kind.
      if (ahead->lists[i].getSmallShape())
        lists[i]->setSmallShape(ahead->lists[i].getSmallShape());
      continue;
    }
    entry.resetChildCursor();
    XmlElement shapes = entry.nextChild(kShapeLists[i].child);
    if (shapes.isValid())
      lists[i]->readXml(shapes, kShapeLists[i].keepVertexLimit);
  }
  // When a kind has a second entry, its arrow list already holds the first one's shapes and the
  // outline made ahead would cover only part of them. buildShapes then works from the lists as
  // they now stand.
  if (ahead && arrowsOfThisEntryAlone && ahead->helperArrowOutline)
    def->setHelperArrowOutline(ahead->helperArrowOutline);
  else
    def->buildShapes();
}

void ElementEntityDefs::finish() {
  std::set<std::string> unknown;
  auto report = [&unknown](bool any, const std::string &name, int index) {
    // A rule marked any needs no type, so its index does not matter. The insertion is tested last,
    // so only names that failed enter the set, and three rules with the same bad name give one
    // line.
    if (!any && index < 0 && unknown.insert(name).second)
      DebugLog::getInstance()->write("ElementEntityDefs: no category named " + name);
  };
  for (const auto &entry : m_defs) {
    ElementEntity &def = *entry.second;
    def.resolveRuleNames();
    // An unknown name keeps -1 and matches nothing: say so once per name.
    if (EatRuleLists *rules = def.getEatRules())
      for (int list = 0; list < 2; ++list)
        for (const std::unique_ptr<EatRule> &rule : rules->getList(list))
          report(rule->any, rule->typeName, rule->typeIndex);
    // getController returns null only for an index out of range here, since addController refuses
    // null controllers.
    for (int i = 0; i < def.getNumControllers(); ++i)
      for (const boost::shared_ptr<AffectEntity> &rule : def.getController(i)->getAffectRules())
        report(rule->any, rule->typeName, rule->typeIndex);
  }
  // Without this kind the index is -1, the same value an unresolved rule name has.
  ElementEntity *ball = findPointer("paperclipball");
  s_paperclipBallTypeIndex = ball ? ball->getAICategory() : -1;
}

// Visits only the registered prototypes, not entities already copied from them.
void ElementEntityDefs::refreshAllSkeletonPoses() {
  for (const auto &entry : m_defs)
    entry.second->refreshSkeletonPose();
}

void ElementEntityDefs::createAllWavyMeshes() {
  for (const auto &entry : m_defs)
    if (WavyImage *wavy = entry.second->getWavyImage())
      wavy->ensureMesh();
}

void ElementEntityDefs::createAllTentacleSprites() {
  for (const auto &entry : m_defs) {
    ElementEntity &def = *entry.second;
    for (int i = 0; i < def.getNumTentacles(); ++i)
      def.getTentacle(i)->createSprite(0);
  }
}

// The answers are thrown away, so the calls are made only for what they do inside the rule lists.
// Kinds without rules are skipped.
void ElementEntityDefs::checkPlayerDamageRules() {
  for (const auto &entry : m_defs)
    if (EatRuleLists *rules = entry.second->getEatRules())
      (void)rules->hasPlayerDamageRule();
}
