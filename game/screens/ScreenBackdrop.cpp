/*
 * Lays a black fill under a window and then draws the window over it; with no settings, the window
 * is drawn alone.
 */
#include "screens/ScreenBackdrop.h"

#include "graphics/Shapes.h"
#include "shell/SettingsAccess.h"
#include "windows/Window.h"

void drawScreenBackdrop(PGUI::Window *window) {
  if (PGUI::SettingsAccess *settings = PGUI::getSettings())
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, settings->getWidth(), settings->getHeight(), 0, 0, 0,
                                          window->getEffectiveAlpha());
  // The qualified call skips virtual dispatch; a plain draw() would re-enter an override that
  // calls this function and recurse without end.
  window->PGUI::Window::draw();
}
