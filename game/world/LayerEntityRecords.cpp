/*
 * Keeps one shared reader pointer: a later install replaces the earlier reader, whose own remove
 * then changes nothing.
 */
#include "world/LayerEntityRecords.h"

LayerEntityRecords *LayerEntityRecords::s_records = nullptr;

LayerEntityRecords *LayerEntityRecords::get() { return s_records; }

void LayerEntityRecords::install(LayerEntityRecords *records) { s_records = records; }

void LayerEntityRecords::remove(LayerEntityRecords *records) {
  if (s_records == records)
    s_records = nullptr;
}
