/*
 * Keeps a group's members as weak pointers: removal also sweeps out expired entries, and reading
 * returns just the living.
 */
#include "entity/EntityLink.h"

#include <algorithm>

EntityLink::EntityLink() = default;
EntityLink::EntityLink(const std::string &name) : m_name(name) {}
EntityLink::~EntityLink() = default;

void EntityLink::addMember(const boost::shared_ptr<ElementEntity> &member) {
  m_members.push_back(member);
}

void EntityLink::removeMember(const ElementEntity *member) {
  // Even a null or unknown member purges the dead entries.
  m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                 [member](const boost::weak_ptr<ElementEntity> &m) {
                                   boost::shared_ptr<ElementEntity> alive = m.lock();
                                   return !alive || alive.get() == member;
                                 }),
                  m_members.end());
}

// The returned pointers share ownership, so the members stay alive while the caller holds the
// list, even if the group changes meanwhile.
std::vector<boost::shared_ptr<ElementEntity>> EntityLink::getMembers() const {
  std::vector<boost::shared_ptr<ElementEntity>> members;
  for (const boost::weak_ptr<ElementEntity> &m : m_members)
    if (boost::shared_ptr<ElementEntity> alive = m.lock())
      members.push_back(alive);
  return members;
}
