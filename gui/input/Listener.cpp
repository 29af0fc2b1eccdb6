/*
 * Gives each callback an empty body instead of leaving it pure virtual, so a deriving class need
 * not define notifications it has no use for.
 */
#include "input/Listener.h"

namespace PGUI {

Listener::~Listener() {}
void Listener::onButtonPressed(Window *) {}
void Listener::onButtonClicked(Window *) {}
void Listener::onButtonRepeat(Window *) {}
void Listener::onButtonDragged(int, int, Window *) {}
void Listener::onTextChanged(Window *) {}
void Listener::onTextSubmitted(Window *) {}
void Listener::onSliderChanged(Window *) {}
void Listener::onSelectionChanged(Window *, int) {}

} // namespace PGUI
