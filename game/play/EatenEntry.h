#pragma once

#include <boost/shared_ptr.hpp>

class ElementEntity;

// One eaten kind with its count: an entry of the play screen's eaten list
// and of the eaten-count tables.
class EatenEntry {
public:
  EatenEntry();
  ~EatenEntry();

  // The kind's own entity copy; may be empty.
  boost::shared_ptr<ElementEntity> entity;
  // Index of the kind in EatenEntityDefs; -1 for none.
  int kindIndex;
  int count;
};
