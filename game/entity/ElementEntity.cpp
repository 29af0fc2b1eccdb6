#include "entity/ElementEntity.h"

ElementEntity::ElementEntity() = default;

ElementEntity::ElementEntity(const ElementEntity &other)
    : m_world(other.m_world), m_eatenKindIndex(other.m_eatenKindIndex) {}

ElementEntity::~ElementEntity() = default;
