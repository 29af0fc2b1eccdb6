#include "entity/parts/EntityEmitter.h"

#include "data/BinaryFile.h"
#include "data/RandomNumbers.h"
#include "data/XmlElement.h"

EntityEmitter::EntityEmitter(ElementEntity *owner) : m_owner(owner) {}

EntityEmitter::EntityEmitter(const EntityEmitter &other, ElementEntity *owner)
    : m_owner(owner), m_disabled(other.m_disabled), m_started(other.m_started),
      m_emitTimer(other.m_emitTimer), m_pruneTimer(other.m_pruneTimer),
      m_priorityOffset(other.m_priorityOffset),
      m_hasScriptableSource(other.m_hasScriptableSource), m_settings(other.m_settings) {}

EntityEmitter::~EntityEmitter() = default;

void EntityEmitter::setSettings(const Settings &settings) {
  m_settings = settings;
  if (!m_settings.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
}

void EntityEmitter::readBinary(BinaryFile &file, int) {
  Settings &s = m_settings;
  s.minSizeMult = file.readDouble();
  s.maxSizeMult = file.readDouble();
  s.emitWidth = file.readDouble();
  s.emitHeight = file.readDouble();
  s.redRange = file.readDouble();
  s.greenRange = file.readDouble();
  s.blueRange = file.readDouble();
  s.opacityRange = file.readDouble();
  s.initialAngularVelRange = file.readDouble();
  s.initialAngleRange = file.readDouble();
  s.emitMinPeriod = file.readDouble();
  s.emitMaxPeriod = file.readDouble();
  s.priorityRange = file.readInt();
  s.maxEntities = file.readInt();
  s.autoLink = file.readBool();
  s.emittingFromScriptable = file.readString();
  if (!s.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
  s.onlyEmitUnderPlayerArea = file.readDouble();
  s.hasMinPlayerAreaToEmit = file.readBool();
  if (s.hasMinPlayerAreaToEmit)
    s.minPlayerAreaToEmit = file.readDouble();
}

void EntityEmitter::writeBinary(BinaryFile &file) const {
  const Settings &s = m_settings;
  file.writeDouble(s.minSizeMult);
  file.writeDouble(s.maxSizeMult);
  file.writeDouble(s.emitWidth);
  file.writeDouble(s.emitHeight);
  file.writeDouble(s.redRange);
  file.writeDouble(s.greenRange);
  file.writeDouble(s.blueRange);
  file.writeDouble(s.opacityRange);
  file.writeDouble(s.initialAngularVelRange);
  file.writeDouble(s.initialAngleRange);
  file.writeDouble(s.emitMinPeriod);
  file.writeDouble(s.emitMaxPeriod);
  file.writeInt(s.priorityRange);
  file.writeInt(s.maxEntities);
  file.writeBool(s.autoLink);
  file.writeString(s.emittingFromScriptable);
  file.writeDouble(s.onlyEmitUnderPlayerArea);
  file.writeBool(s.hasMinPlayerAreaToEmit);
  if (s.hasMinPlayerAreaToEmit)
    file.writeDouble(s.minPlayerAreaToEmit);
}

void EntityEmitter::readXML(const XmlElement &element) {
  Settings &s = m_settings;
  element.getDouble("minsizemult", s.minSizeMult);
  element.getDouble("maxsizemult", s.maxSizeMult);
  element.getDouble("emitwidth", s.emitWidth);
  element.getDouble("emitheight", s.emitHeight);
  element.getDouble("redrange", s.redRange);
  element.getDouble("greenrange", s.greenRange);
  element.getDouble("bluerange", s.blueRange);
  element.getDouble("opacityrange", s.opacityRange);
  element.getDouble("initialangularvelrange", s.initialAngularVelRange);
  element.getDouble("initialanglerange", s.initialAngleRange);
  element.getDouble("emitminperiod", s.emitMinPeriod);
  element.getDouble("emitmaxperiod", s.emitMaxPeriod);
  element.getInt("priorityrange", s.priorityRange);
  element.getInt("maxentities", s.maxEntities);
  element.getBool("autolink", s.autoLink);
  element.getString("emittingfromscriptable", s.emittingFromScriptable);
  if (!s.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
  element.getDouble("onlyemitunderplayerarea", s.onlyEmitUnderPlayerArea);
  element.getBool("hasminplayerareatoemit", s.hasMinPlayerAreaToEmit);
  element.getDouble("minplayerareatoemit", s.minPlayerAreaToEmit);
}

void EntityEmitter::writeXML(XmlElement &element) const {
  const Settings &s = m_settings;
  element.setDouble("minsizemult", s.minSizeMult);
  element.setDouble("maxsizemult", s.maxSizeMult);
  element.setDouble("emitwidth", s.emitWidth);
  element.setDouble("emitheight", s.emitHeight);
  element.setDouble("redrange", s.redRange);
  element.setDouble("greenrange", s.greenRange);
  element.setDouble("bluerange", s.blueRange);
  element.setDouble("opacityrange", s.opacityRange);
  element.setDouble("initialangularvelrange", s.initialAngularVelRange);
  element.setDouble("initialanglerange", s.initialAngleRange);
  element.setDouble("emitminperiod", s.emitMinPeriod);
  element.setDouble("emitmaxperiod", s.emitMaxPeriod);
  element.setInt("priorityrange", s.priorityRange);
  element.setInt("maxentities", s.maxEntities);
  element.setBool("autolink", s.autoLink);
  element.setString("emittingfromscriptable", s.emittingFromScriptable);
  element.setDouble("onlyemitunderplayerarea", s.onlyEmitUnderPlayerArea);
  element.setBool("hasminplayerareatoemit", s.hasMinPlayerAreaToEmit);
  element.setDouble("minplayerareatoemit", s.minPlayerAreaToEmit);
}

void EntityEmitter::setDisabled(bool disabled) {
  m_disabled = disabled;
  m_emitTimer = disabled ? 10000000.0 : randomRange(m_settings.emitMinPeriod, m_settings.emitMaxPeriod);
}

void EntityEmitter::adoptEntity(const boost::shared_ptr<ElementEntity> &entity) {
  // An empty entry would be dereferenced by every later count and prune.
  if (entity)
    m_emitted.push_back(entity);
}
