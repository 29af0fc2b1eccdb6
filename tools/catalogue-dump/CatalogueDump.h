#pragma once

#include <string>
#include <vector>

class ElementEntity;
class ElementEntityDefs;

// One line per prototype of a registry, in name order: name, AI category,
// eatable kind (index and name), world, body type, the two rule lists in
// list order, and the controllers with speed, acceleration, affect
// distance and rules.
namespace catalogueDump {

std::string describe(const ElementEntity &prototype);
std::vector<std::string> describeAll(const ElementEntityDefs &registry);

} // namespace catalogueDump
