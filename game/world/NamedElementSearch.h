#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

// Controllers and scripts find paths, point lists and defined areas by the
// name the level gives them. Names compare exactly: same length, same bytes,
// case included.

// The first path or point list of the list with that name; empty when none.
template <class T>
boost::shared_ptr<T> findNamedElement(const std::vector<boost::shared_ptr<T>> &list,
                                      const std::string &name) {
  for (const boost::shared_ptr<T> &element : list)
    if (element && element->getName() == name)
      return element;
  return boost::shared_ptr<T>();
}

// The first defined area of the list with that name; empty when none.
template <class T>
boost::shared_ptr<T> findElementByName(const std::vector<boost::shared_ptr<T>> &list,
                                       const std::string &name) {
  return findNamedElement(list, name);
}
