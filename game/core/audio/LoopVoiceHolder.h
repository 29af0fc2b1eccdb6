#pragma once

class LoopSound;

// What holds voices of looping sounds: a voice that stops tells its holder,
// which then no longer counts on it. Entities implement it.
class LoopVoiceHolder {
public:
  virtual ~LoopVoiceHolder() {}

  // The loop system's report that a voice of that loop stopped.
  virtual void clearLoopChannels(LoopSound *loop) = 0;
};
