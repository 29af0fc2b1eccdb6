/*
 * Empty defaults let a listener ignore the end of an animation.
 */
#include "animation/AnimationListener.h"

AnimationListener::~AnimationListener() {}

void AnimationListener::onAnimationFinished(AnimationPlayer *) {}
