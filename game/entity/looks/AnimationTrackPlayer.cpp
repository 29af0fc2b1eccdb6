/*
 * Advances a normalised time and turns it into one call on a pose: a cross-fade, the rest pose or
 * a plain animation. update moves the time and the fade on, and applyToSkeleton reads the result
 * without changing the player. During a fade m_animation still names the old animation, and the
 * new index waits in m_nextAnimation.
 */
#include "entity/looks/AnimationTrackPlayer.h"

#include <cmath>

#include "entity/looks/Bone.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/FloatMatrix.h"

AnimationTrackPlayer::AnimationTrackPlayer() = default;

AnimationTrackPlayer::AnimationTrackPlayer(const AnimationTrackPlayer &other) { *this = other; }

AnimationTrackPlayer &AnimationTrackPlayer::operator=(const AnimationTrackPlayer &other) {
  if (this == &other)
    return *this;
  m_animation = other.m_animation;
  m_time = other.m_time;
  m_previousTime = other.m_previousTime;
  m_speed = other.m_speed;
  m_loop = other.m_loop;
  m_switching = other.m_switching;
  m_nextAnimation = other.m_nextAnimation;
  m_nextStartTime = other.m_nextStartTime;
  m_fadeDuration = other.m_fadeDuration;
  m_fadeElapsed = other.m_fadeElapsed;
  // A copy gets its own snapshot, so either player can replace or drop its fade without touching
  // the other.
  m_snapshot.reset(other.m_snapshot ? new SkeletonPose(*other.m_snapshot) : nullptr);
  return *this;
}

AnimationTrackPlayer::~AnimationTrackPlayer() = default;

void AnimationTrackPlayer::setAnim(int index, float speed, bool loop) {
  if (index != m_animation) {
    m_animation = index;
    m_time = 0.0f;
    m_previousTime = 0.0f;
  }
  m_speed = speed;
  m_loop = loop;
  m_switching = false;
}

void AnimationTrackPlayer::play(int index, float speed, bool loop, float fade, const SkeletonPose *pose) {
  m_speed = speed;
  m_loop = loop;
  // Asking again for the animation already shown, or already being faded to, changes just speed
  // and loop, so repeated calls don't restart the fade.
  if (index == (m_switching ? m_nextAnimation : m_animation))
    return;
  // Without a root there is nothing to fade from; applyToSkeleton then goes on showing the old
  // animation until the fade time is up.
  m_snapshot.reset(pose && pose->getRoot() ? new SkeletonPose(*pose) : nullptr);
  m_nextAnimation = index;
  m_nextStartTime = 0.0f;
  m_fadeDuration = fade;
  m_fadeElapsed = 0.0f;
  m_switching = true;
}

void AnimationTrackPlayer::init(int index, float speed, float startTime, bool loop) {
  m_animation = index;
  m_speed = speed;
  m_loop = loop;
  m_time = startTime;
  m_previousTime = startTime;
}

bool AnimationTrackPlayer::isDone() const {
  if (m_animation == -1)
    return true;
  if (m_loop || m_switching)
    return false;
  return m_time >= 1.0f;
}

void AnimationTrackPlayer::update(float step) {
  if (m_animation >= 0) {
    m_previousTime = m_time;
    m_time += step * m_speed;
    if (m_time >= 1.0f) {
      if (m_loop) {
        // The overshoot is kept: 0.9 plus 0.3 becomes 0.2, while m_previousTime stays at 0.9,
        // above m_time.
        while (m_time >= 1.0f)
          m_time -= 1.0f;
      } else {
        m_time = 1.0f;
      }
    }
  }
  if (m_switching) {
    m_fadeElapsed += step;
    if (m_fadeDuration <= m_fadeElapsed) {
      m_switching = false;
      // The cross-fade showed the new animation at time 0, as play set it, so going on from there
      // avoids a jump.
      m_time = m_previousTime = 0.0f;
      m_animation = m_nextAnimation;
    }
  }
}

void AnimationTrackPlayer::applyToSkeleton(IndexedCellColours *colours, SkeletonPose *pose,
                                           ElementEntity *entity) const {
  if (!pose)
    return;
  const FloatMatrix identity;
  if (m_switching && m_snapshot) {
    // A fade of no length would divide 0 by 0; it has as good as ended, so
    // it shows the animation it fades to.
    float fraction = m_fadeDuration > 0.0f ? m_fadeElapsed / m_fadeDuration : 1.0f;
    if (m_snapshot->getRoot()->getBone()->steps > 0) {
      // A root bone with steps fades in jumps, about ten per second: a fade of 0.5 seconds gives n
      // = 5, so a fraction of 0.5 becomes 2 / 5 + 0.01 = 0.41.
      float n = std::trunc(m_fadeDuration * 10.0f + 0.5f);
      n = n < 1.0f ? 1.0f : (n > 1000.0f ? 1000.0f : n);
      fraction = std::trunc(n * fraction) / n + 0.01f;
    }
    pose->crossFade(colours, identity, *m_snapshot->getRoot(), m_nextAnimation, m_nextStartTime, fraction);
  } else if (m_animation == -1) {
    pose->setRestPose(colours, identity);
  } else {
    pose->animate(colours, identity, m_animation, m_time, m_previousTime, entity);
  }
}
