/*
 * Saves and loads an entity's own settings as binary records and as XML, and compares them to
 * match entities with emitters. In binary, position and priority are differences from the previous
 * record, kept in ContentRecordState, so records must be read in the order they were written and
 * from the same starting values. When a layer is loaded, readEntity clones the definition's
 * prototype and lets the clone overwrite its values from the record. linkEmitters later hands
 * matching entities to emitters that link automatically. The reader registers itself through a
 * static object.
 */
#include "entity/ElementEntity.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "data/XmlElement.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/ScriptableEntities.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/parts/EntityEmitter.h"
#include "world/ContentRecordState.h"
#include "world/Layer.h"
#include "world/LayerEntityRecords.h"

namespace {

// The deltas of a damaged file can be anything; the sum wraps as the
// writer's difference did instead of overflowing.
int32_t addWrapped(int32_t a, int32_t b) {
  // Unsigned addition wraps by definition, where signed overflow would be undefined. The largest
  // int32 plus 1 becomes the smallest.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The exact inverse of addWrapped, even across the range limit. From 2000000000 to -2000000000 the
// stored difference is 294967296, and adding that to the first value wraps back to the second.
int32_t subtractWrapped(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Absorbs small rounding differences: 1.0 and 1.009 match, 1.0 and 1.02 do not. A NaN matches
// nothing, not even another NaN.
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

// Reads a record of the file into a new default record; it replaces the
// held one only when it was read whole.
template <class T>
bool readRecord(BinaryFile &file, int version, boost::shared_ptr<T> &held) {
  boost::shared_ptr<T> record(new T());
  record->readBinary(file, version);
  if (!file.ok())
    return false;
  held = record;
  return true;
}

// A presence flag goes first, and the body follows only if there is one. The reader tests that
// flag before it calls readRecord.
template <class T> void writeRecord(BinaryFile &file, const boost::shared_ptr<T> &record) {
  file.writeBool(static_cast<bool>(record));
  if (record)
    record->writeBinary(file);
}

// The first child of that name, wherever it stands.
XmlElement findChild(XmlElement &element, const char *name) {
  // The cursor goes back to the start for each search, so the children may stand in any order in
  // the file.
  element.resetChildCursor();
  return element.nextChild(name);
}

template <class T> void readXmlRecord(XmlElement &element, const char *name,
                                      boost::shared_ptr<T> &held) {
  // A missing child leaves the held record as it is, so a copy keeps what its prototype gave it.
  XmlElement child = findChild(element, name);
  if (!child.isValid())
    return;
  held.reset(new T());
  held->readXML(child);
}

template <class T> void writeXmlRecord(XmlElement &element, const char *name,
                                       const boost::shared_ptr<T> &record) {
  // An absent record writes no element at all, which the reader takes as missing.
  if (!record)
    return;
  XmlElement child(name);
  record->writeXML(child);
  element.addChild(child);
}

// Whether both hold the record or neither; alike tells whether two held
// records match.
template <class T, class Alike>
bool sameRecord(const boost::shared_ptr<T> &a, const boost::shared_ptr<T> &b, Alike alike) {
  // Two absent records count as equal, one absent record does not. Past this point both pointers
  // can be dereferenced.
  if (!a || !b)
    return !a && !b;
  return alike(*a, *b);
}

} // namespace

// Reads what writeBinary wrote, in the same order, except for the definition name at the front:
// the caller must have consumed that already, since it needs the name to find the prototype. On a
// short read the groups already applied stay, and the caller learns of it from file.ok().
void ElementEntity::readBinary(BinaryFile &file, int version) {
  // Cleared on each read, so a refusal from an earlier record does not stick.
  m_instance.recordRefused = false;
  // Fields are applied group by group, only once the group was read whole,
  // so a damaged record never leaves zeros from the short read behind.
  auto cutShort = [this]() {
    DebugLog::getInstance()->write("entity " + m_id.definitionName + ": instance record cut short");
  };

  std::string instanceName = file.readString();
  // The stored number is a step from the previous entity: with previousX at 100, a stored 25 means
  // 125.
  const int32_t x = addWrapped(ContentRecordState::previousX, file.readInt());
  const int32_t y = addWrapped(ContentRecordState::previousY, file.readInt());
  if (!file.ok())
    return cutShort();
  m_id.instanceName = instanceName;
  setPosition(Point2D(x, y));
  // Moved on only after the group was read whole; the next record's step is measured from here.
  ContentRecordState::previousX = x;
  ContentRecordState::previousY = y;

  const int transitionLevels = file.readInt();
  const bool pointMultFixed = file.readBool();
  const int pointMult = file.readInt();
  const int special = file.readInt();
  const int velocityX = file.readInt();
  const int velocityY = file.readInt();
  const int angularVelocity = file.readInt();
  const int angle = file.readInt();
  if (!file.ok())
    return cutShort();
  m_instance.transitionLevels = transitionLevels;
  m_instance.pointMultFixed = pointMultFixed;
  // Fractions are stored as whole hundredths, so 150 in the file is a multiplier of 1.5. The
  // velocities and the angle use the same scale.
  m_instance.pointMult = pointMult * 0.01;
  m_instance.special = special;
  m_instance.initialVelocity = Point2D(velocityX * 0.01, velocityY * 0.01);
  m_instance.initialAngularVelocity = angularVelocity * 0.01;
  m_place.angle = angle * 0.01;

  // Without the mark the copy keeps its prototype's mirror and margins.
  if (file.readByte() != 0) {
    const bool flipY = file.readBool();
    const int left = file.readInt();
    const int right = file.readInt();
    const int top = file.readInt();
    const int bottom = file.readInt();
    if (!file.ok())
      return cutShort();
    m_place.flipY = flipY;
    setClips(left, right, top, bottom);
  }

  Colour tint;
  tint.readBytes(file);
  const double area = file.readDouble();
  const int32_t priority = addWrapped(ContentRecordState::previousPriority, file.readInt());
  if (!file.ok())
    return cutShort();
  m_looks.tint = tint;
  // A negative or non-finite area would give a NaN width and body. The rest
  // of the record is still read, so the records after it stay in step.
  if (std::isfinite(area) && area >= 0.0) {
    // The display area is set to the same value, so the entity starts at its full size instead of
    // growing towards it.
    setArea(area);
    setDisplayArea(area);
    recalcSize();
    resetGrowth();
  } else {
    // Only marks the entity. It is readEntity that checks the mark after the whole record was read
    // and then places nothing.
    m_instance.recordRefused = true;
    DebugLog::getInstance()->write("entity " + m_id.definitionName + ": instance record holds the area " +
                                   std::to_string(area) + "; the entity is left out");
  }
  setPriority(priority);
  // Done for a refused entity too, because the next record's priority is a step from this one.
  ContentRecordState::previousPriority = priority;

  // The flag is read first, and the record only if the flag is set. A cleared flag keeps the
  // prototype's variables and is not an error. The four kinds have no tags, so their order must
  // stay the same as in writeBinary.
  if (file.readBool() && !readRecord(file, version, m_contVars.moveDirection))
    return cutShort();
  if (file.readBool() && !readRecord(file, version, m_contVars.pathFollow))
    return cutShort();
  if (file.readBool() && !readRecord(file, version, m_contVars.pointList))
    return cutShort();
  if (file.readBool() && !readRecord(file, version, m_contVars.randomArea))
    return cutShort();

  if (file.readBool()) {
    // The emitter needs its entity in the constructor, so readRecord, which builds with no
    // arguments, cannot be used. The rule is the same: it replaces the held one only after a whole
    // read.
    boost::shared_ptr<EntityEmitter> emitter(new EntityEmitter(this));
    emitter->readBinary(file, version);
    if (!file.ok())
      return cutShort();
    m_emitter = emitter;
  }

  if (file.readBool()) {
    const std::string name = file.readString();
    if (!file.ok())
      return cutShort();
    // Only the group's name is in the record, so a new link with that name is made here.
    m_linkGroup.reset(new EntityLink(name));
  }

  if (file.readBool()) {
    // Held by a unique_ptr so that the early return below frees it; release then hands it over to
    // the entity.
    std::unique_ptr<IndexedCellColours> colours(new IndexedCellColours());
    colours->readBinary(file, version);
    if (!file.ok())
      return cutShort();
    m_cellColours.reset(colours.release());
    applyCellColourIndex();
  }
  // Catches a file that ends at one of the presence flags, where no branch is entered and so no
  // other check runs.
  if (!file.ok())
    cutShort();
}

// Writes the record that readBinary reads back, with the definition name first. Any change of
// order, type or scale here needs the same change there. The call also moves the shared previous
// values on, so writing an entity twice gives different bytes for its position and priority.
void ElementEntity::writeBinary(BinaryFile &file) {
  file.writeString(m_id.definitionName);
  file.writeString(m_id.instanceName);

  // The difference is taken between rounded values, and the rounded value is what is remembered.
  // Rounding errors therefore do not add up along the list: 10.4 and 20.4 are kept as 10 and 20,
  // with a step of 10.
  const int32_t x = roundToInt(m_place.position.x);
  const int32_t y = roundToInt(m_place.position.y);
  file.writeInt(subtractWrapped(x, ContentRecordState::previousX));
  file.writeInt(subtractWrapped(y, ContentRecordState::previousY));
  ContentRecordState::previousX = x;
  ContentRecordState::previousY = y;

  file.writeInt(m_instance.transitionLevels);
  file.writeBool(m_instance.pointMultFixed);
  // Rounded, not cut off: 0.29 * 100 is slightly below 29 in floating point, and a plain cast
  // would store 28.
  file.writeInt(roundToInt(m_instance.pointMult * 100.0));
  file.writeInt(m_instance.special);
  file.writeInt(roundToInt(m_instance.initialVelocity.x * 100.0));
  file.writeInt(roundToInt(m_instance.initialVelocity.y * 100.0));
  file.writeInt(roundToInt(m_instance.initialAngularVelocity * 100.0));
  file.writeInt(roundToInt(m_place.angle * 100.0));

  // An entity without mirror and margins costs a single zero byte here instead of the flag and
  // four integers.
  const bool clipped = m_place.flipY || m_place.clipLeft != 0 || m_place.clipRight != 0 ||
                       m_place.clipTop != 0 || m_place.clipBottom != 0;
  file.writeByte(clipped ? 1 : 0);
  if (clipped) {
    file.writeBool(m_place.flipY);
    file.writeInt(m_place.clipLeft);
    file.writeInt(m_place.clipRight);
    file.writeInt(m_place.clipTop);
    file.writeInt(m_place.clipBottom);
  }

  m_looks.tint.writeBytes(file);
  file.writeDouble(m_size.area);
  // Written from getPriority, and the same value is remembered below, so the reader's running sum
  // arrives at the same number.
  file.writeInt(subtractWrapped(getPriority(), ContentRecordState::previousPriority));
  ContentRecordState::previousPriority = getPriority();

  writeRecord(file, m_contVars.moveDirection);
  writeRecord(file, m_contVars.pathFollow);
  writeRecord(file, m_contVars.pointList);
  writeRecord(file, m_contVars.randomArea);
  writeRecord(file, m_emitter);
  // The group is saved by name only; its members and owner are not part of the record.
  file.writeBool(static_cast<bool>(m_linkGroup));
  if (m_linkGroup)
    file.writeString(m_linkGroup->getName());
  file.writeBool(static_cast<bool>(m_cellColours));
  if (m_cellColours)
    m_cellColours->writeBinary(file);
}

// Unlike the binary form, each value is found by name and holds the full number, not a step from a
// previous entity. It can therefore be read alone and in any order.
void ElementEntity::readXml(XmlElement &element) {
  if (!element.isValid())
    return;

  // Position, velocity, area and multiplier start from fixed values; every
  // other attribute that is missing keeps the prototype's value.
  double x = 0.0, y = 0.0;
  element.getDouble("posx", x);
  element.getDouble("posy", y);
  setPosition(Point2D(x, y));

  element.getInt("tranlevs", m_instance.transitionLevels);
  element.getBool("pointmultfixed", m_instance.pointMultFixed);
  // A whole percentage: 250 gives a multiplier of 2.5, and the starting 100 gives 1.0 when the
  // attribute is missing.
  int pointMult = 100;
  element.getInt("pointmult", pointMult);
  m_instance.pointMult = pointMult * 0.01;
  element.getInt("special", m_instance.special);

  double velocityX = 0.0, velocityY = 0.0;
  element.getDouble("initvelx", velocityX);
  element.getDouble("initvely", velocityY);
  m_instance.initialVelocity = Point2D(velocityX, velocityY);

  element.getDouble("initangvel", m_instance.initialAngularVelocity);
  element.getDouble("angle", m_place.angle);
  element.getDouble("scale", m_size.scale);
  element.getBool("flipy", m_place.flipY);
  element.getInt("clipleft", m_place.clipLeft);
  element.getInt("clipright", m_place.clipRight);
  element.getInt("cliptop", m_place.clipTop);
  element.getInt("clipbottom", m_place.clipBottom);

  // The writer always writes all four; a missing one keeps the tint's own.
  float r = m_looks.tint.r, g = m_looks.tint.g, b = m_looks.tint.b, a = m_looks.tint.a;
  element.getFloat("r", r);
  element.getFloat("g", g);
  element.getFloat("b", b);
  element.getFloat("a", a);
  m_looks.tint.set(r, g, b, a);

  // The size comes from the area alone; the scale read above is recomputed.
  double area = 0.0;
  element.getDouble("area", area);
  setArea(area);
  setDisplayArea(area);
  recalcSize();

  // Starts from the present priority, so a missing attribute sets the same value again.
  int priority = getPriority();
  element.getInt("priority", priority);
  setPriority(priority);

  readXmlRecord(element, "movedir", m_contVars.moveDirection);
  readXmlRecord(element, "pathfol", m_contVars.pathFollow);
  readXmlRecord(element, "pointlist", m_contVars.pointList);
  readXmlRecord(element, "randarea", m_contVars.randomArea);

  XmlElement emitter = findChild(element, "entemit");
  if (emitter.isValid()) {
    // A new emitter tied to this entity replaces the inherited one before the child is read, so
    // settings missing in the XML come from the new emitter and not from the prototype's.
    m_emitter.reset(new EntityEmitter(this));
    m_emitter->readXML(emitter);
  }

  XmlElement colours = findChild(element, "indexedcellcolours");
  if (colours.isValid()) {
    m_cellColours.reset(new IndexedCellColours());
    m_cellColours->readXML(colours);
    // The colours take effect on the cells through this call, so it has to follow the read.
    applyCellColourIndex();
  }
}

// Adds the entity's attributes and children to an element supplied by the caller; an invalid
// element is left alone.
void ElementEntity::writeXml(XmlElement &element) {
  if (!element.isValid())
    return;

  element.setString("entitydef", m_id.definitionName);
  element.setDouble("posx", m_place.position.x);
  element.setDouble("posy", m_place.position.y);
  element.setInt("tranlevs", m_instance.transitionLevels);
  element.setBool("pointmultfixed", m_instance.pointMultFixed);
  // Stored as a whole percentage to fit the reader: 2.5 is written as 250, and anything finer than
  // a hundredth is lost.
  element.setInt("pointmult", roundToInt(m_instance.pointMult * 100.0));
  element.setInt("special", m_instance.special);
  element.setDouble("initvelx", m_instance.initialVelocity.x);
  element.setDouble("initvely", m_instance.initialVelocity.y);
  element.setDouble("initangvel", m_instance.initialAngularVelocity);
  element.setDouble("angle", m_place.angle);
  element.setDouble("scale", m_size.scale);
  element.setBool("flipy", m_place.flipY);
  element.setInt("clipleft", m_place.clipLeft);
  element.setInt("clipright", m_place.clipRight);
  element.setInt("cliptop", m_place.clipTop);
  element.setInt("clipbottom", m_place.clipBottom);
  element.setFloat("r", m_looks.tint.r);
  element.setFloat("g", m_looks.tint.g);
  element.setFloat("b", m_looks.tint.b);
  element.setFloat("a", m_looks.tint.a);
  // Width and height are not read back by readXml, which works them out again from the area.
  element.setDouble("width", m_size.width);
  element.setDouble("height", m_size.height);
  element.setDouble("area", m_size.area);
  element.setInt("priority", getPriority());

  writeXmlRecord(element, "movedir", m_contVars.moveDirection);
  writeXmlRecord(element, "pathfol", m_contVars.pathFollow);
  writeXmlRecord(element, "pointlist", m_contVars.pointList);
  writeXmlRecord(element, "randarea", m_contVars.randomArea);
  writeXmlRecord(element, "entemit", m_emitter);
  if (m_cellColours) {
    XmlElement child("indexedcellcolours");
    m_cellColours->writeXML(child);
    element.addChild(child);
  }
}

// Tells whether the other entity could have come from this one's emitter. The test is one-sided:
// this entity must have an emitter and the other must not, so swapping the two gives a different
// answer.
bool ElementEntity::equalsInstanceSettings(const ElementEntity &other) const {
  if (m_id.definitionName != other.m_id.definitionName)
    return false;
  if (!m_emitter || other.m_emitter)
    return false;
  const double w = getWidth();
  const double otherWidth = other.getWidth();
  // The other's width must lie in the emitter's size range, with 0.1 percent to spare at both
  // ends. For width 10 and multipliers 0.5 to 2, that is between 4.995 and 20.02. Written as a
  // negated test, it also rejects a NaN width.
  if (!(w * m_emitter->getMinSizeMult() * 0.999 < otherWidth &&
        otherWidth < w * m_emitter->getMaxSizeMult() * 1.001))
    return false;
  return samePathFollowVars(other) && samePointListVars(other) && sameRandomAreaVars(other) &&
         sameMoveDirectionVars(other);
}

// Numbers are compared with the tolerance of near, since values saved with rounding may come back
// slightly changed.
bool ElementEntity::sameMoveDirectionVars(const ElementEntity &other) const {
  return sameRecord(m_contVars.moveDirection, other.m_contVars.moveDirection,
                    [](const ContVarMoveDirection &a, const ContVarMoveDirection &b) {
                      return near(a.maxSpeed, b.maxSpeed) && near(a.accel, b.accel) &&
                             near(a.direction, b.direction) &&
                             near(a.directionVariation, b.directionVariation) &&
                             near(a.changeDirectionMinPeriod, b.changeDirectionMinPeriod) &&
                             near(a.changeDirectionMaxPeriod, b.changeDirectionMaxPeriod);
                    });
}

// Names, flags and the type must be identical; only the measured values get the tolerance.
bool ElementEntity::samePathFollowVars(const ElementEntity &other) const {
  return sameRecord(m_contVars.pathFollow, other.m_contVars.pathFollow,
                    [](const ContVarPathFollow &a, const ContVarPathFollow &b) {
                      return near(a.maxSpeed, b.maxSpeed) && near(a.accel, b.accel) &&
                             a.pathName == b.pathName && a.loop == b.loop &&
                             a.deleteAtEnd == b.deleteAtEnd && a.type == b.type &&
                             near(a.aimAhead, b.aimAhead);
                    });
}

bool ElementEntity::samePointListVars(const ElementEntity &other) const {
  return sameRecord(m_contVars.pointList, other.m_contVars.pointList,
                    [](const ContVarPointList &a, const ContVarPointList &b) {
                      return near(a.maxSpeed, b.maxSpeed) && near(a.accel, b.accel) &&
                             a.pointListName == b.pointListName && a.doAtEnd == b.doAtEnd &&
                             a.type == b.type &&
                             near(a.stopTimeAtEachPoint, b.stopTimeAtEachPoint) &&
                             near(a.randomPrioritizeCloserElements,
                                  b.randomPrioritizeCloserElements) &&
                             near(a.considerDoneAfterStuckTime, b.considerDoneAfterStuckTime);
                    });
}

// The area is compared by its name, not by its shape.
bool ElementEntity::sameRandomAreaVars(const ElementEntity &other) const {
  return sameRecord(m_contVars.randomArea, other.m_contVars.randomArea,
                    [](const ContVarRandomArea &a, const ContVarRandomArea &b) {
                      return near(a.maxSpeed, b.maxSpeed) && near(a.accel, b.accel) &&
                             a.definedAreaName == b.definedAreaName;
                    });
}

namespace {

// A layer file's entity records: each becomes a copy of its definition's
// prototype, then reads its own values.
class EntityRecordReader : public LayerEntityRecords {
public:
  // The result tells whether the file can be read on, not whether an entity was made. True with
  // placed left untouched means that the record was skipped or refused; false means that the file
  // ended or failed inside the record.
  bool readEntity(BinaryFile &file, int version, Level *level, const std::string &name,
                  boost::shared_ptr<Element> &placed) override {
    const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
    if (!prototype) {
      // Read into a plain entity and dropped: the record needs nothing of
      // a definition, so the file reads on whatever definitions exist.
      DebugLog::getInstance()->write("level content file: no entity definition \"" + name +
                                     "\"; its record is skipped");
      // Reading through a scratch entity, instead of jumping ahead, also moves the shared previous
      // position and priority on, which the next record's steps depend on.
      ElementEntity scratch;
      scratch.readBinary(file, version);
      return file.ok();
    }
    // Works on a copy, so the values read below do not change the prototype that later entities
    // are cloned from.
    boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
    entity->refreshSkeletonPose();
    entity->restartBlink();
    entity->setLevel(level);
    entity->readBinary(file, version);
    // The half-read entity is dropped with its shared pointer and never reaches the caller.
    if (!file.ok())
      return false;
    if (entity->isRecordRefused())
      return true;
    // Comes after the read, so the flag is worked out from the record's values and not the
    // prototype's.
    entity->updateEatRuleFlag();
    placed = entity;
    return true;
  }

  void enterPlay(const boost::shared_ptr<Element> &entity) override {
    // The cast has no check at run time, so the caller must pass an element that is an
    // ElementEntity, as those placed by readEntity are.
    ScriptableEntities::getInstance()->addEntity(boost::static_pointer_cast<ElementEntity>(entity));
  }

  void linkEmitters(const Layer &layer) override {
    // Collected as shared pointers, which keeps the entities alive while the plain adopter
    // pointers below are in use.
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    layer.collectEntities(entities);
    std::vector<ElementEntity *> adopters;
    std::vector<boost::shared_ptr<ElementEntity>> candidates;
    for (const boost::shared_ptr<ElementEntity> &entity : entities) {
      // An entity with an emitter that does not link automatically still becomes a candidate here,
      // but equalsInstanceSettings turns it down because it has an emitter.
      const boost::shared_ptr<EntityEmitter> &emitter = entity->getEmitter();
      if (emitter && emitter->getAutoLink())
        adopters.push_back(entity.get());
      else
        candidates.push_back(entity);
    }
    // The first matching adopter wins, in the order of the layer. An adopted candidate leaves the
    // list, so no second emitter can take it: if A and B both match an entity and A comes first,
    // only A adopts it.
    for (ElementEntity *adopter : adopters) {
      for (auto candidate = candidates.begin(); candidate != candidates.end();) {
        if (adopter->equalsInstanceSettings(**candidate)) {
          adopter->getEmitter()->adoptEntity(*candidate);
          // Erasing invalidates the iterator, so the loop goes on from the one that erase returns
          // and advances by itself only when nothing was removed.
          candidate = candidates.erase(candidate);
        } else {
          ++candidate;
        }
      }
    }
  }
};

// Installed before main runs: this file holds the entity's own record
// reader, so it is linked wherever entities are.
struct RecordReaderInstaller {
  // The member reader is built before this body runs, so the registered address already points to
  // a finished object.
  RecordReaderInstaller() { LayerEntityRecords::install(&reader); }
  // Runs before the member is destroyed, so the registration is withdrawn while the reader still
  // exists.
  ~RecordReaderInstaller() { LayerEntityRecords::remove(&reader); }
  EntityRecordReader reader;
} s_recordReaderInstaller;

} // namespace
