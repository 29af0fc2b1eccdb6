#pragma once

#include <string>

// What a player start asks of the entity definitions: the area the named
// kind has at a width, and the width it has at an area. The definition
// registry's single instance implements it and installs itself while it
// exists; with none installed no kind is known.
class EntityKindSizes {
public:
  virtual ~EntityKindSizes() {}

  // False, leaving the result alone, when no kind has that name.
  virtual bool areaAtWidth(const std::string &kind, double width, double &area) const = 0;
  virtual bool widthAtArea(const std::string &kind, double area, double &width) const = 0;

  // Null while none is installed. Not owned.
  static EntityKindSizes *get();
  static void install(EntityKindSizes *sizes);
  // Clears it only when it is the installed one.
  static void remove(EntityKindSizes *sizes);

private:
  static EntityKindSizes *s_sizes;
};
