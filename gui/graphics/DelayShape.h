#pragma once

class ViewTransform;

namespace PGUI {

// A shape queued by Shapes to be drawn later in the frame.
class DelayShape {
public:
  virtual ~DelayShape();
  // transform: the view the queue is drawn through (null: screen pixels).
  virtual void draw(const ViewTransform *transform);
};

} // namespace PGUI
