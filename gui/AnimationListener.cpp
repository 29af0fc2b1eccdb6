/*
 * Supplies empty defaults, so a subclass can leave the end notice unhandled.
 */
#include "AnimationListener.h"

AnimationListener::~AnimationListener() {}

void AnimationListener::onAnimationFinished(AnimationPlayer *) {}
