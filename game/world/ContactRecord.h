#pragma once

#include <boost/weak_ptr.hpp>

class Element;

// One touch recorded during a step. The flags say which side touched with
// its mouth (a sensor), and so which rule list each side is asked.
struct ContactRecord {
  boost::weak_ptr<Element> first;
  boost::weak_ptr<Element> second;
  int firstIsSensor = 0;
  int secondIsSensor = 0;
};
