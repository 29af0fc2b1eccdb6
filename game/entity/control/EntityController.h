#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

class AffectEntity;
class ElementEntity;

// Base of the movement controllers. A placed entity owns clones of its
// prototype's controllers; the affect rules are shared by every copy. The
// kinds, thinking and steering join it with the controllers.
class EntityController {
public:
  EntityController();
  virtual ~EntityController();

  // A new controller of the same kind and values, not yet attached.
  virtual EntityController *clone() const;
  // 0 attack, 1 avoid, 2 evade, 3 player, 4 move direction, 5 path follow,
  // 6 point list, 8 random area, 9 continue direction, 10 scriptable go-to,
  // 11 stationary; -1 for the bare base.
  virtual int getType() const { return -1; }

  void setEntity(ElementEntity *entity) { m_entity = entity; }
  ElementEntity *getEntity() const { return m_entity; }

  void addAffectRule(const boost::shared_ptr<AffectEntity> &rule) { m_rules.push_back(rule); }
  const std::vector<boost::shared_ptr<AffectEntity>> &getAffectRules() const { return m_rules; }
  // Type names to type indexes, once every category exists.
  void resolveAffectRules();

protected:
  EntityController(const EntityController &) = default;
  EntityController &operator=(const EntityController &) = default;

private:
  ElementEntity *m_entity = nullptr;
  std::vector<boost::shared_ptr<AffectEntity>> m_rules;
};
