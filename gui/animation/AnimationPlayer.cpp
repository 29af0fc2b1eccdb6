/*
 * Advances an elapsed time by the scaled simulation step and moves the frame index along until it
 * catches up. m_frameStart holds the time at which the current frame began, so the difference from
 * m_elapsed is the time within the frame that getFrameState passes on for easing. The picture
 * getters read the index that update left behind.
 */
#include "animation/AnimationPlayer.h"

#include "animation/Animation.h"
#include "animation/AnimationFrame.h"
#include "animation/AnimationListener.h"
#include "shell/Timer.h"
#include "data/Utilities.h"

AnimationPlayer::AnimationPlayer(AnimationListener *listener, Animation *animation, double speed)
    : m_animation(animation), m_listener(listener), m_elapsed(0.0), m_frameIndex(0),
      m_frameStart(0.0), m_ended(false), m_speed(speed) {}

AnimationPlayer::~AnimationPlayer() { m_animation = nullptr; }

void AnimationPlayer::update() {
  if (!m_animation)
    return;
  m_elapsed += g_stepTime * m_speed;
  double total = m_animation->getTotalTime();
  if (m_elapsed >= total) {
    if (m_animation->isLooping()) {
      m_frameIndex = 0;
      m_frameStart = 0.0;
      // Keeps the overshoot so that loops stay in time: with a total of 1.0, an elapsed 1.03 goes
      // on from 0.03.
      m_elapsed -= total;
    } else {
      m_elapsed = total;
      if (!m_ended) {
        // Set before the call so that the listener is told once. The frame index moves to the last
        // frame only after the listener returns.
        m_ended = true;
        if (m_listener)
          m_listener->onAnimationFinished(this);
      }
    }
  }

  int last = m_animation->getFrameCount() - 1;
  // Without frames there is nothing to step through.
  if (last < 0) {
    m_frameIndex = 0;
    return;
  }
  if (m_ended) {
    m_frameIndex = last;
    return;
  }
  // With frames of 0.1 seconds and 0.25 elapsed, frames 0 and 1 are passed and frame 2 is current,
  // starting at 0.2.
  for (int round = 0; round < MAX_CATCH_UP_FRAMES; round++) {
    clampInt(m_frameIndex, 0, last);
    double duration = m_animation->getFrameDuration(m_frameIndex);
    if (!(m_elapsed >= m_frameStart + duration))
      break;
    m_frameIndex++;
    m_frameStart += duration;
  }
  // The loop may have stepped past the last frame before it stopped.
  clampInt(m_frameIndex, 0, last);
}

ImageMap *AnimationPlayer::getImageMap() const {
  const AnimationFrame *frame = m_animation ? m_animation->getFrame(m_frameIndex) : nullptr;
  return frame ? frame->imageMap : nullptr;
}

int AnimationPlayer::getCell() const {
  const AnimationFrame *frame = m_animation ? m_animation->getFrame(m_frameIndex) : nullptr;
  return frame ? frame->cell : 0;
}

bool AnimationPlayer::getFlipX() const {
  const AnimationFrame *frame = m_animation ? m_animation->getFrame(m_frameIndex) : nullptr;
  return frame && frame->flipX;
}

bool AnimationPlayer::getFlipY() const {
  const AnimationFrame *frame = m_animation ? m_animation->getFrame(m_frameIndex) : nullptr;
  return frame && frame->flipY;
}

void AnimationPlayer::getFrameState(bool &flipX, bool &flipY, float &scale, float &angle,
                                    float &opacity, Point2D &offset) const {
  if (!m_animation) {
    flipX = flipY = false;
    scale = 1.0f;
    angle = 0.0f;
    opacity = 1.0f;
    offset.set(0.0, 0.0);
    return;
  }
  m_animation->interpolate(m_frameIndex, (float)(m_elapsed - m_frameStart), flipX, flipY, scale,
                           angle, opacity, offset);
}
