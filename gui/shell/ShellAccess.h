#pragma once

#include <string>

namespace PGUI {

class PellamSteamworks;
class Transition;
class Window;

// What the window tree, its transitions and the gamepad navigation use of the
// application shell (the manager, its tooltip, the Steam wrapper and the
// input state). The base forwards to the real objects and answers neutral
// values while they do not exist; a test installs its own with setShell.
class ShellAccess {
public:
  virtual ~ShellAccess();

  virtual Window *getRoot();
  // The game window's size in pixels.
  virtual int getScreenWidth();
  virtual int getScreenHeight();
  // The pointer position of the manager's last update.
  virtual int getMouseX();
  virtual int getMouseY();
  virtual void showTooltip(int x, int y, const std::string &text);
  // Takes ownership; the window receives the transition at the next update.
  // Without a manager the transition is deleted.
  virtual void queueTransition(Transition *transition, Window *window);
  // Deletes the window after the tree's update (Window::deleteLater);
  // without a manager at once.
  virtual void deleteWindowLater(Window *window);
  // A window being deleted: the transitions queued for it and a deletion
  // still pending are dropped.
  virtual void forgetWindow(Window *window);
  // A window starts to leave: the transitions chained for it in the tree
  // (its own excepted) and those queued for it are dropped.
  virtual void dropTransitionsTo(Window *window);
  virtual bool isOverlayShown();
  virtual bool isFloatingKeyboardShown();
  // The manager's store wrapper; null without a manager.
  virtual PellamSteamworks *getSteamworks();

  virtual bool isPadButtonDown(int pad, int button);
  virtual double getPadAxisX(int pad);
  virtual double getPadAxisY(int pad);
  virtual bool wasAcceptPressed();
  virtual bool wasBackPressed();
  virtual bool isLeftButtonDown();
};

// The installed shell, or the built-in one over the real objects.
ShellAccess *getShell();
// Null restores the built-in one. Not owned.
void setShell(ShellAccess *shell);

} // namespace PGUI
