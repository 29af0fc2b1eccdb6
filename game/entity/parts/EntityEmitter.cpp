#include "entity/parts/EntityEmitter.h"

EntityEmitter::EntityEmitter(ElementEntity *owner) : m_owner(owner) {}

EntityEmitter::EntityEmitter(const EntityEmitter &, ElementEntity *owner) : m_owner(owner) {}
