#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class ElementEntity;

// A link group: entities placed as members of a named owner, destroyed with
// it when it is eaten. Every entity has at most one record, which serves its
// membership (name and owner) and its ownership (members).
class EntityLink {
public:
  EntityLink();
  explicit EntityLink(const std::string &name);
  ~EntityLink();

  const std::string &getName() const { return m_name; }
  void setName(const std::string &name) { m_name = name; }
  const boost::shared_ptr<ElementEntity> &getOwner() const { return m_owner; }
  void setOwner(const boost::shared_ptr<ElementEntity> &owner) { m_owner = owner; }
  void clearOwner() { m_owner.reset(); }

  void addMember(const boost::shared_ptr<ElementEntity> &member);
  // Removes every occurrence.
  void removeMember(const ElementEntity *member);
  // Members still alive, in the order they joined.
  std::vector<boost::shared_ptr<ElementEntity>> getMembers() const;

private:
  std::string m_name;
  boost::shared_ptr<ElementEntity> m_owner;
  // Weak: a member destroyed without leaving cannot leave a dangling pointer.
  std::vector<boost::weak_ptr<ElementEntity>> m_members;
};
