#pragma once

// The talking mouth of an entity. Its mouth intervals join it with the face
// animations.
class TalkingAnim {
public:
  TalkingAnim();
};
