/*
 * Keeps the one registry pointer that get hands out, without owning the object.
 */
#include "core/EatenKinds.h"

EatenKinds *EatenKinds::s_kinds = nullptr;

EatenKinds *EatenKinds::get() { return s_kinds; }

void EatenKinds::install(EatenKinds *kinds) { s_kinds = kinds; }

void EatenKinds::remove(EatenKinds *kinds) {
  if (s_kinds == kinds)
    s_kinds = nullptr;
}
