/*
 * Starts an entry with no kind and a zero count.
 */
#include "play/EatenEntry.h"

#include "entity/ElementEntity.h"

EatenEntry::EatenEntry() : kindIndex(-1), count(0) {}

EatenEntry::~EatenEntry() = default;
