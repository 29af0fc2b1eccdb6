#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class AffectEntity;
class Element;
class ElementEntity;
class Level;
class MipSet;
class MultiLevel;
class NamedCell;
class XmlElement;

// Base of the movement controllers. An entity owns any number of them; each
// thinks on its own timer, the entity lets the one with the highest current
// priority drive, and only the driver steers in that update. Speeds and
// accelerations are in entity widths (per second): the entity scales them by
// its width when it steers. A copy shares its source's affect rules, so the
// names resolved once on the prototypes hold for every placed copy.
class EntityController {
public:
  // Type codes of getType.
  enum Type {
    TYPE_ATTACK = 0,
    TYPE_AVOID = 1,
    TYPE_EVADE = 2,
    TYPE_GREY_GOO = 3,
    TYPE_MOVE_DIRECTION = 4,
    TYPE_PATH_FOLLOW = 5,
    TYPE_POINT_LIST = 6,
    TYPE_RANDOM_AREA = 8,
    TYPE_CONTINUE_DIRECTION = 9,
    TYPE_SCRIPTABLE_GO_TO = 10,
    TYPE_STATIONARY = 11,
  };

  EntityController();
  virtual ~EntityController();

  // The player's controller drops its held target.
  virtual void clearTarget() {}
  // Called when the controller becomes the driver.
  virtual void onStart() {}
  // Called with false on each controller once the entity has built them.
  virtual void onControllersCreated(bool) {}
  // Once per controller when the entity starts in a level: the speed
  // variation. Subclasses call the base first.
  virtual void initialise(bool flag);
  // The entity moves into the next sub-level; the multi-level may be null.
  // Controllers keeping a level position map it there.
  virtual void convertLevelPositions(MultiLevel *) {}
  virtual double sizeFactor() const { return 0.0; }
  virtual bool isTarget(const ElementEntity *) const { return false; }
  virtual ElementEntity *getTarget() const { return nullptr; }
  virtual void markImagesUsed() {}
  virtual void collectImageUseCounts(std::map<NamedCell *, int> &, std::map<MipSet *, int> &) {}

  virtual void setEntity(ElementEntity *entity) { m_entity = entity; }
  virtual ElementEntity *getEntity() const { return m_entity; }
  virtual void setWorld(Level *level) { m_level = level; }
  virtual Level *getWorld() const { return m_level; }

  // Stores both bounds and draws a period; the next think fires at once.
  virtual void setUpdatePeriod(double minPeriod, double maxPeriod);
  virtual void pickUpdatePeriod();

  // Rule adders; each builds one rule and inserts it by the rule order.
  virtual void addAffect(const std::string &typeName, int relation);
  virtual void addAffectName(const std::string &typeName);
  virtual void insertAffectRule(const boost::shared_ptr<AffectEntity> &rule);
  virtual void addDontAffect(const std::string &typeName, int relation);
  virtual void addDontAffectName(const std::string &typeName);
  virtual void addAffectAll(int relation);
  virtual void addDontAffectAll(int relation);
  virtual void setAffectAllWalls(bool on) { m_affectAllWalls = on; }
  virtual bool getAffectAllWalls() const { return m_affectAllWalls; }
  // Whether the controller reacts to the other entity: the size test
  // against the eat ratio, then the first matching rule; no rule, false.
  virtual bool canAffect(const ElementEntity &other) const;
  // For ray casts: an entity by canAffect, a wall when it blocks the owner
  // (or every wall is affected), nothing else.
  virtual bool canAffectElement(const Element &element) const;

  virtual void setSpeed(double speed) { m_speed = speed; }
  virtual double getSpeed() const { return m_speed; }
  virtual void setAccel(double accel) { m_accel = accel; }
  virtual double getAccel() const { return m_accel; }
  // Stores the percent and turns the variation on.
  virtual void setSpeedVariation(double percent);
  // These four ignore negative values.
  virtual void setPriority(double priority);
  virtual void setFirstPriority(double priority);
  virtual void setAffectDist(double distance);
  virtual void setAltAffectDist(bool on, double distance);
  virtual void setFirstAffectDist(double distance);
  virtual void setFirst(bool first) { m_first = first; }
  virtual bool getFirst() const { return m_first; }
  // firstPriority during the first phase, else priority.
  virtual double getPriority() const;
  // How far the asking controller searches: the first-phase distance, the
  // alternative one for the controller's own queries, or affectDist.
  virtual double getAffectDist(const EntityController *asking) const;
  // Called at every think with the entity's current driver (may be null).
  virtual void considerEntity(EntityController *) {}
  virtual double currentPriority() { return m_priority; }
  // The driver's per-update steering.
  virtual void update() {}
  virtual bool mayAct() const { return true; }
  // Type names to category indexes, once the whole catalogue exists.
  virtual void resolveAffectRules();

  // The export of the numbers and rules; the level name picks fixed
  // per-level adjustments. Nothing reads this form back.
  virtual void writeXML(XmlElement &element, const std::string &levelName);
  virtual void writeAffectRulesXML(XmlElement &element, const std::string &levelName);

  virtual int getType() const = 0;
  // A copy of the same kind and values; the caller gives it its owner.
  virtual boost::shared_ptr<EntityController> clone() const = 0;

  // One think, made by the entity every update: asleep during the first
  // phase unless first or with a first priority above 0; otherwise the
  // timer runs and at the period the controller considers the driver.
  void think(bool firstPhase, EntityController *driver);

  const std::vector<boost::shared_ptr<AffectEntity>> &getAffectRules() const { return m_rules; }
  double getUpdatePeriod() const { return m_updatePeriod; }
  double getUpdateTimer() const { return m_updateTimer; }
  double getMinUpdatePeriod() const { return m_minUpdatePeriod; }
  double getMaxUpdatePeriod() const { return m_maxUpdatePeriod; }
  bool isSpeedVariationOn() const { return m_speedVariationOn; }
  double getSpeedVariationPercent() const { return m_speedVariationPercent; }
  double getBasePriority() const { return m_priority; }
  double getFirstPriority() const { return m_firstPriority; }
  double getBaseAffectDist() const { return m_affectDist; }
  bool isAltAffectDistOn() const { return m_altAffectDistOn; }
  double getAltAffectDist() const { return m_altAffectDist; }
  double getFirstAffectDist() const { return m_firstAffectDist; }
  bool isInFirstPhase() const { return m_inFirstPhase; }

protected:
  // Copies every value, owner and level included, and shares the rules.
  EntityController(const EntityController &) = default;
  EntityController &operator=(const EntityController &) = default;

private:
  ElementEntity *m_entity = nullptr;
  Level *m_level = nullptr;
  double m_minUpdatePeriod = 0.15;
  double m_maxUpdatePeriod = 0.25;
  double m_updatePeriod = 0.2;
  double m_updateTimer = 0.0;
  double m_speed = 2.0;
  double m_accel = 10.0;
  bool m_speedVariationOn = false;
  double m_speedVariationPercent = 10.0;
  double m_priority = 0.0;
  double m_firstPriority = 0.0;
  double m_affectDist = 0.0;
  bool m_altAffectDistOn = false;
  double m_altAffectDist = 0.0;
  double m_firstAffectDist = 0.0;
  bool m_first = false;
  bool m_inFirstPhase = false;
  bool m_affectAllWalls = false;
  std::vector<boost::shared_ptr<AffectEntity>> m_rules;
};
