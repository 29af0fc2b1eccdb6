#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"
#include "world/TransitionFilterTypes.h"

class ElementEntity;
class Level;
class MultiLevel;

// The hand-made rules that turn some entities into other kinds when a
// multi-level moves on to its next sub-level (quarks into nucleons, a
// balloon into its next stage and so on). The play screen offers each
// candidate of a layer of the old sub-level; the filter keeps those its
// rule replaces, and the play screen copies the rest. apply then builds the
// replacements in the new sub-level. A filter lives for one layer of one
// change; the old entities are left as they are.
class TransitionFilter : public TransitionFilterTypes {
public:
  explicit TransitionFilter(int type) : m_type(type) {}
  virtual ~TransitionFilter() = default;
  TransitionFilter(const TransitionFilter &) = delete;
  TransitionFilter &operator=(const TransitionFilter &) = delete;

  int getType() const { return m_type; }
  // Keeps the entity when the rule replaces its definition; false when the
  // play screen should copy it instead.
  bool offer(const boost::shared_ptr<ElementEntity> &entity);
  const std::vector<boost::shared_ptr<ElementEntity>> &getKept() const { return m_kept; }

  // Builds the replacement of every kept entity (for quarks, of every group
  // of three) in that layer of the new sub-level, the multi-level's current
  // one. A replacement whose definition is not in the registry is skipped
  // with a log line.
  void apply(MultiLevel *multiLevel, Level *level, int layer);

  struct Rule;

private:
  void applyNucleons(MultiLevel *multiLevel, Level *level, int layer);
  // One replacement of the named definition at a point of the old
  // sub-level; velocity, angle, area and colour come from old.
  void build(const Rule &rule, const ElementEntity &old, const std::string &name,
             const Point2D &oldPosition, int priority, MultiLevel *multiLevel, Level *level,
             int layer) const;

  int m_type;
  std::vector<boost::shared_ptr<ElementEntity>> m_kept; // in the order offered
};
