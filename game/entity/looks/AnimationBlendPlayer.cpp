/*
 * Plays one animation track straight into the entity's pose, or two tracks into poses of their own
 * that are then mixed into it. enableBlend switches to the second way, and nothing here switches
 * back. blendIn and blendOut start a fade, update moves its clock and ends it, and weight turns
 * that clock into the share applyToSkeleton mixes with.
 */
#include "entity/looks/AnimationBlendPlayer.h"

#include "entity/looks/SkeletonPose.h"
#include "shell/Timer.h"

AnimationBlendPlayer::AnimationBlendPlayer() = default;

// Defined here, where SkeletonPose is a complete type: the header only declares it, and the
// unique_ptr members need the full type to delete the poses.
AnimationBlendPlayer::~AnimationBlendPlayer() = default;

void AnimationBlendPlayer::makeBlendPoses() {
  // Replacing, not adding: a second attach must not leave the old poses behind.
  Skeleton *skeleton = m_pose ? m_pose->getSkeleton() : nullptr;
  m_poseA.reset(new SkeletonPose(skeleton));
  m_poseB.reset(new SkeletonPose(skeleton));
  // Only blended from: what the entity shows is the blend's own placing.
  m_poseA->setValuesOnly(true);
  m_poseB->setValuesOnly(true);
}

void AnimationBlendPlayer::attachSkeleton(SkeletonPose *pose) {
  m_pose = pose;
  if (m_blendEnabled)
    makeBlendPoses();
}

void AnimationBlendPlayer::enableBlend() {
  if (m_blendEnabled)
    return;
  makeBlendPoses();
  // Needs the poses made just above; pose A then starts from what the entity shows now.
  if (m_pose)
    m_poseA->copyValuesFrom(*m_pose);
  m_blendEnabled = true;
}

void AnimationBlendPlayer::play(int index, float speed, bool loop, float fade, const SkeletonPose *pose) {
  m_first.play(index, speed, loop, fade, pose);
}

void AnimationBlendPlayer::setAnim(int index, float speed, bool loop) { m_first.setAnim(index, speed, loop); }

void AnimationBlendPlayer::initTrack(int index, float speed, float startTime, bool loop) {
  m_first.init(index, speed, startTime, loop);
}

void AnimationBlendPlayer::stop() { m_first.stop(); }

void AnimationBlendPlayer::playBlend(int index, float speed, bool loop, float fade, const SkeletonPose *pose) {
  enableBlend();
  m_second.play(index, speed, loop, fade, pose);
}

double AnimationBlendPlayer::weight() const {
  if (!m_blendEnabled)
    return 0.0;
  switch (m_blendState) {
  case kBlendingIn:
    return m_blendElapsed / m_blendDuration;
  case kBlendingOut:
    return 1.0 - m_blendElapsed / m_blendDuration;
  case kFull:
    return 1.0;
  default:
    return 0.0;
  }
}

void AnimationBlendPlayer::blendIn(double duration) {
  if (!m_blendEnabled) {
    m_blendElapsed = 0.0;
    m_blendDuration = duration;
    return;
  }
  if (m_blendState == kNone) {
    m_blendElapsed = 0.0;
    m_blendDuration = duration;
  } else if (m_blendState == kBlendingIn || m_blendState == kBlendingOut) {
    // The weight is read before the duration changes, then the clock is set to give the same
    // weight again. Reversing a fade-out at 0.8 with a duration of 0.5 sets 0.4 elapsed, and 0.4 /
    // 0.5 is 0.8, so the picture does not jump.
    const double w = weight();
    m_blendDuration = duration;
    m_blendElapsed = duration * w;
  }
  // From full, the clock still stands at the old duration, so the weight stays 1 and the next
  // update returns to full.
  m_blendState = kBlendingIn;
}

void AnimationBlendPlayer::blendOut(double duration) {
  if (!m_blendEnabled)
    return;
  if (m_blendState == kFull) {
    m_blendElapsed = 0.0;
    m_blendDuration = duration;
  } else if (m_blendState == kBlendingIn || m_blendState == kBlendingOut) {
    const double w = weight();
    m_blendDuration = duration;
    // A fade-out counts down from 1: at weight 0.25 a duration of 2 starts at 1.5, and 1 - 1.5 / 2
    // is 0.25.
    m_blendElapsed = duration * (1.0 - w);
  }
  m_blendState = kBlendingOut;
}

bool AnimationBlendPlayer::isDone() const {
  switch (m_blendState) {
  case kNone:
    return m_first.isDone();
  case kFull:
    return m_blendEnabled ? m_second.isDone() : true;
  // A running fade in either direction is not done, whatever the two tracks report.
  default:
    return false;
  }
}

void AnimationBlendPlayer::copyFrom(const AnimationBlendPlayer &other) {
  // Comes first so that the blend poses exist to receive the values copied further down.
  if (other.m_blendEnabled)
    enableBlend();
  m_first = other.m_first;
  if (other.m_blendEnabled)
    m_second = other.m_second;
  if (m_pose && other.m_pose)
    m_pose->copyValuesFrom(*other.m_pose);
  if (m_poseA && other.m_poseA)
    m_poseA->copyValuesFrom(*other.m_poseA);
  if (m_poseB && other.m_poseB)
    m_poseB->copyValuesFrom(*other.m_poseB);
  m_blendElapsed = other.m_blendElapsed;
  m_blendDuration = other.m_blendDuration;
  m_blendState = other.m_blendState;
}

void AnimationBlendPlayer::update() { update(g_stepTime); }

void AnimationBlendPlayer::update(double step) {
  if (!m_blendEnabled) {
    m_first.update((float)step);
    return;
  }
  if (m_blendState == kBlendingIn || m_blendState == kBlendingOut) {
    m_blendElapsed += step;
    if (m_blendDuration <= m_blendElapsed) {
      // Clamped because a step can overshoot the end; a later blendIn from full relies on the
      // clock standing exactly at the duration.
      m_blendElapsed = m_blendDuration;
      if (m_blendState == kBlendingOut) {
        m_blendState = kNone;
        m_second.stop();
      } else {
        m_blendState = kFull;
      }
    }
  }
  m_first.update((float)step);
  m_second.update((float)step);
}

void AnimationBlendPlayer::applyToSkeleton(IndexedCellColours *colours, ElementEntity *entity) {
  if (!m_pose)
    return;
  if (!m_blendEnabled) {
    m_first.applyToSkeleton(colours, m_pose, entity);
    return;
  }
  // The tracks write to separate poses, since in a shared one the second would work over the
  // first's result before the mix.
  m_first.applyToSkeleton(colours, m_poseA.get(), entity);
  m_second.applyToSkeleton(colours, m_poseB.get(), entity);
  m_pose->blend(*m_poseA, *m_poseB, (float)weight());
}
