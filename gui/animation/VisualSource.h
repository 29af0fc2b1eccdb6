#pragma once

#include <string>

// What a decoration or entity shows: nothing, a still picture by cell name,
// or a named animation (a keyframe animation of the animation definitions,
// or a skeleton; both names share the second field).
class VisualSource {
public:
  enum { KIND_NONE = 0, KIND_IMAGE = 1, KIND_ANIMATION = 2 };

  VisualSource();

  void setImageName(const std::string &name);
  void setAnimationName(const std::string &name);
  // The same as setAnimationName: skeletons and animations are named alike.
  void setSkeletonName(const std::string &name);

  std::string getImageName() const { return imageName; }
  std::string getAnimationName() const { return animationName; }
  std::string getSkeletonName() const { return animationName; }

  int kind;
  std::string imageName;
  std::string animationName;
};
