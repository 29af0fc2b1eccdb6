#pragma once

#include <string>

class ElementEntity;

// One affect rule of a controller: an AI category (or every entity) and a
// size relation between the controller's entity and the other, and whether
// a match means affect or don't affect.
class AffectEntity {
public:
  AffectEntity();

  // Unless any is set, typeIndex becomes the category index of typeName,
  // -1 when no category has that exact name. Eat rules resolve the same way.
  static void resolveTypeIndex(bool any, const std::string &typeName, int &typeIndex);
  void resolveTypeIndex() { resolveTypeIndex(any, typeName, typeIndex); }
  // The category (unless any) and then the size relation of other to owner.
  bool matches(const ElementEntity &owner, const ElementEntity &other) const;

  bool any = false;
  std::string typeName;
  int typeIndex = -1;
  int affect = 1;
  int relation = 1;
};
