#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class BinaryFile;
class ElementEntity;
class XmlElement;

// The spawner part: an entity that owns one is never drawn and never gets a
// body; it is the template of the copies it emits. Areas are entity areas,
// colour ranges in colour channel units, periods in seconds.
class EntityEmitter {
public:
  // What a level file gives the emitter.
  struct Settings {
    // The copy's width is the template's times a factor in this range.
    double minSizeMult = 1.0;
    double maxSizeMult = 1.0;
    // The spawn rectangle, centred on the template.
    double emitWidth = 0.0;
    double emitHeight = 0.0;
    double redRange = 0.0;
    double greenRange = 0.0;
    double blueRange = 0.0;
    double opacityRange = 0.0;
    double initialAngularVelRange = 0.0;
    double initialAngleRange = 0.0;
    double emitMinPeriod = 5.0;
    double emitMaxPeriod = 10.0;
    // End of the priority offset cycle; 0 no offset.
    int priorityRange = 0;
    int maxEntities = 10;
    // Adopt the matching entities placed in the level when it is read.
    bool autoLink = false;
    // The scriptable entity the emitter depends on; empty for none.
    std::string emittingFromScriptable;
    double onlyEmitUnderPlayerArea = 1000000.0;
    bool hasMinPlayerAreaToEmit = false;
    double minPlayerAreaToEmit = 10000.0;
  };

  explicit EntityEmitter(ElementEntity *owner);
  // A copy belongs to the new owner: settings and timers are taken, the
  // emitted list starts empty.
  EntityEmitter(const EntityEmitter &other, ElementEntity *owner);
  EntityEmitter &operator=(const EntityEmitter &) = delete;
  virtual ~EntityEmitter();

  ElementEntity *getOwner() const { return m_owner; }
  const Settings &getSettings() const { return m_settings; }
  // Keeps the scriptable-source flag in step with the name.
  void setSettings(const Settings &settings);
  double getMinSizeMult() const { return m_settings.minSizeMult; }
  double getMaxSizeMult() const { return m_settings.maxSizeMult; }
  bool getAutoLink() const { return m_settings.autoLink; }
  // Set once a non-empty scriptable name has been read; never cleared.
  bool hasScriptableSource() const { return m_hasScriptableSource; }

  // The version changes nothing yet.
  void readBinary(BinaryFile &file, int version);
  void writeBinary(BinaryFile &file) const;
  // A missing or unreadable attribute leaves its field as it was.
  void readXML(const XmlElement &element);
  void writeXML(XmlElement &element) const;

  // The per-frame step, the whole of the owner's update: draws the first
  // wait, stops for good once the scriptable source is gone, emits when the
  // timer has run out and every rule lets it, and now and then forgets the
  // copies that have left play. A refused attempt is tried again next frame.
  void update();
  // One spawn attempt: a randomised copy of the owner into the owner's
  // layer. False, with nothing added, when a deadly copy would land within
  // 300 units of a player or the owner stands in no layer.
  bool emit();

  // Counts the entity as one of the emitted, as if spawned here.
  void adoptEntity(const boost::shared_ptr<ElementEntity> &entity);
  const std::vector<boost::shared_ptr<ElementEntity>> &getEmitted() const { return m_emitted; }

  // Off puts the next emission ten million seconds away; on draws a fresh
  // wait between the periods, so switching back on does not emit at once.
  void setDisabled(bool disabled);
  bool isDisabled() const { return m_disabled; }
  bool isStarted() const { return m_started; }
  double getEmitTimer() const { return m_emitTimer; }
  double getPruneTimer() const { return m_pruneTimer; }
  int getPriorityOffset() const { return m_priorityOffset; }

protected:
  // Not owned: the template entity.
  ElementEntity *m_owner;
  bool m_disabled = false;
  bool m_started = false;
  double m_emitTimer = 0.0;
  std::vector<boost::shared_ptr<ElementEntity>> m_emitted;
  double m_pruneTimer = 0.0;
  int m_priorityOffset = 0;
  bool m_hasScriptableSource = false;
  Settings m_settings;
};
