#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

class ElementEntity;

// One eatable kind as the eaten-count tables see it.
struct EatenKind {
  std::string name;
  // The kind's own entity copy; may be empty. Core only hands it on.
  boost::shared_ptr<ElementEntity> entity;
  // The kind number the copy carries; -1 without a copy.
  int entityKindIndex = -1;
  // The copy's world; -1 without a copy.
  int world = -1;
};

// The eatable kinds by number, as the entity room registers them: what the
// eaten-count tables count. The kind registry implements it and installs
// itself while it exists; with none installed there are no kinds.
class EatenKinds {
public:
  virtual ~EatenKinds() {}

  virtual int getEatenKindCount() const = 0;
  // False for a number out of range.
  virtual bool getEatenKind(int index, EatenKind &kind) const = 0;
  // Number of the first kind of that exact name, or -1.
  virtual int findEatenKind(const std::string &name) const = 0;

  // Null while none is installed. Not owned.
  static EatenKinds *get();
  static void install(EatenKinds *kinds);
  // Clears it only when it is the installed one.
  static void remove(EatenKinds *kinds);

private:
  static EatenKinds *s_kinds;
};
