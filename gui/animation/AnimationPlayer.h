#pragma once

#include "maths/Point2D.h"

class Animation;
class AnimationListener;
class ImageMap;

// The running state of one animation in one sprite: advances with the
// simulation step, loops or stops on its last frame, and gives the eased
// state of the current frame. Owns neither the animation nor the listener.
class AnimationPlayer {
public:
  AnimationPlayer(AnimationListener *listener, Animation *animation, double speed);
  AnimationPlayer(const AnimationPlayer &other) = default;
  AnimationPlayer &operator=(const AnimationPlayer &other) = default;
  ~AnimationPlayer();

  // One simulation step times the speed.
  void update();

  Animation *getAnimation() const { return m_animation; }
  // Of the current frame; null, 0 and false without frames.
  ImageMap *getImageMap() const;
  int getCell() const;
  bool getFlipX() const;
  bool getFlipY() const;
  void getFrameState(bool &flipX, bool &flipY, float &scale, float &angle, float &opacity,
                     Point2D &offset) const;

  double getElapsed() const { return m_elapsed; }
  int getFrameIndex() const { return m_frameIndex; }
  double getFrameStart() const { return m_frameStart; }
  bool hasEnded() const { return m_ended; }
  double getSpeed() const { return m_speed; }

  // Frames passed over in one update at most, so that frames much shorter
  // than the step cost bounded work.
  static const int MAX_CATCH_UP_FRAMES = 30;

private:
  Animation *m_animation;
  AnimationListener *m_listener;
  double m_elapsed;
  int m_frameIndex;
  double m_frameStart;
  bool m_ended;
  double m_speed;
};
