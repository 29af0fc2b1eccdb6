#pragma once

class AnimationPlayer;

// Told when a non-looping animation reaches its end. The GUI's widget
// listener takes this on, so any listener can watch an animation.
class AnimationListener {
public:
  virtual ~AnimationListener();
  virtual void onAnimationFinished(AnimationPlayer *sender);
};
