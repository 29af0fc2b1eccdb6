/*
 * Gives queued shapes a default draw that does nothing, and a virtual destructor so the queue can
 * delete them through this base.
 */
#include "graphics/DelayShape.h"

namespace PGUI {

DelayShape::~DelayShape() {}

void DelayShape::draw(const ViewTransform *) {}

} // namespace PGUI
