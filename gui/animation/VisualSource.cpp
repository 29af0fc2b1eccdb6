/*
 * Records what to show by setting kind together with the matching name; the other name keeps its
 * old value.
 */
#include "animation/VisualSource.h"

VisualSource::VisualSource() : kind(KIND_NONE) {}

void VisualSource::setImageName(const std::string &name) {
  kind = KIND_IMAGE;
  imageName = name;
}

void VisualSource::setAnimationName(const std::string &name) {
  kind = KIND_ANIMATION;
  animationName = name;
}

void VisualSource::setSkeletonName(const std::string &name) { setAnimationName(name); }
