/*
 * Defines the virtual destructor, so implementers can be deleted through this interface.
 */
#include "containers/DrawOrderWindowCallback.h"

namespace PGUI {

DrawOrderWindowCallback::~DrawOrderWindowCallback() {}

} // namespace PGUI
