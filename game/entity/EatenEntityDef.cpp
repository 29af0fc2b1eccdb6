/*
 * Pairs a kind's entity with its name. getEntity returns a shared pointer, so callers can keep the
 * entity alive.
 */
#include "entity/EatenEntityDef.h"

#include "entity/ElementEntity.h"

EatenEntityDef::EatenEntityDef(boost::shared_ptr<ElementEntity> entity, const std::string &name)
    : m_entity(entity), m_name(name) {}

EatenEntityDef::~EatenEntityDef() = default;

boost::shared_ptr<ElementEntity> EatenEntityDef::getEntity() const { return m_entity; }

std::string EatenEntityDef::getName() const { return m_name; }
