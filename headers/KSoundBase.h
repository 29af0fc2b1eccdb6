/*
 * Abstract playback controls whose inherited links let a sound sit in a KList.
 */
#pragma once

#include "KObjectBase.h"

// The engine's sound interface.
class KSoundBase : public KObjectListable {
public:
  ~KSoundBase() override {}
  virtual void playMusic(bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void initStream() = 0;
  virtual void pause() = 0;
};
