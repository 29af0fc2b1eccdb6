/*
 * Defines the callback's destructor, which has no work of its own.
 */
#include "widgets/DrawOrderWindowCallback.h"

namespace PGUI {

DrawOrderWindowCallback::~DrawOrderWindowCallback() {}

} // namespace PGUI
