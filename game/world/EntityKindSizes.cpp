/*
 * Keeps the one installed pointer; the comparison in remove lets a replaced instance go without
 * clearing its successor.
 */
#include "world/EntityKindSizes.h"

EntityKindSizes *EntityKindSizes::s_sizes = nullptr;

EntityKindSizes *EntityKindSizes::get() { return s_sizes; }

void EntityKindSizes::install(EntityKindSizes *sizes) { s_sizes = sizes; }

void EntityKindSizes::remove(EntityKindSizes *sizes) {
  if (s_sizes == sizes)
    s_sizes = nullptr;
}
