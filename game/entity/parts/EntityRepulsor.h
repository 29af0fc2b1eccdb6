#pragma once

#include <vector>

#include <boost/weak_ptr.hpp>

class ElementEntity;

// Keeps an entity from crowding others of its own AI category: it is pushed
// away from each one found near it, fully at the inner radius and not at all
// past the outer one. The targets are searched about once a second.
class EntityRepulsor {
public:
  EntityRepulsor();
  // Copies the search timer; the copy searches its own targets.
  EntityRepulsor(const EntityRepulsor &other);
  EntityRepulsor &operator=(const EntityRepulsor &) = delete;
  virtual ~EntityRepulsor() = default;

  virtual double innerRadius(const ElementEntity &entity) const;
  virtual double outerRadius(const ElementEntity &entity) const;
  virtual void findTargets(ElementEntity &entity);
  virtual void applyForces(ElementEntity &entity);
  virtual void update(ElementEntity &entity);

  double getSearchTimer() const { return m_searchTimer; }
  int getTargetCount() const { return (int)m_targets.size(); }

  // The push at the inner radius.
  static constexpr double STRENGTH = 300.0;

private:
  double m_searchTimer;
  std::vector<boost::weak_ptr<ElementEntity>> m_targets;
};
