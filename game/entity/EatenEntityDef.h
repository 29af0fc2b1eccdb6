#pragma once

#include <boost/shared_ptr.hpp>

#include <string>

class ElementEntity;

// One eatable kind: the kind's own copy of its base definition and the
// base's definition name.
class EatenEntityDef {
public:
  EatenEntityDef(boost::shared_ptr<ElementEntity> entity, const std::string &name);
  virtual ~EatenEntityDef();

  virtual boost::shared_ptr<ElementEntity> getEntity() const;
  virtual std::string getName() const;

private:
  boost::shared_ptr<ElementEntity> m_entity;
  std::string m_name;
};
