/*
 * Looks up the manager and the input singleton afresh on every call, so the shell holds no pointer
 * to either and keeps working as they come and go. Calls that hand over an object settle its
 * ownership even without a manager, by deleting the object on the spot. Clearing the transitions
 * towards a window covers two places: the chains hanging on windows in the tree, then the
 * manager's queue.
 */
#include "shell/ShellAccess.h"

#include "input/Input.h"
#include "shell/Manager.h"
#include "online/PellamSteamworks.h"
#include "widgets/Tooltip.h"
#include "windows/Transition.h"
#include "windows/Window.h"

namespace PGUI {

namespace {

ShellAccess s_builtIn;
ShellAccess *s_installed = nullptr;

// getInstance() is reached only while an instance exists; callers get null otherwise and must test
// for it.
Manager *manager() { return Manager::exists() ? Manager::getInstance() : nullptr; }
Input *input() { return Input::exists() ? Input::getInstance() : nullptr; }

// Visits the whole subtree depth first. The comparison guards only the drop, so the window's own
// transition is left alone while its children are still searched.
void dropChainedTo(Window *at, Window *window) {
  if (at != window)
    if (Transition *running = at->getTransition())
      running->dropSuccessorFor(window);
  for (Window *child : at->getChildren())
    dropChainedTo(child, window);
}

} // namespace

// Only the pointer is kept, so an installed shell must stay alive until setShell replaces it or is
// given null.
ShellAccess *getShell() { return s_installed ? s_installed : &s_builtIn; }
void setShell(ShellAccess *shell) { s_installed = shell; }

ShellAccess::~ShellAccess() {}

Window *ShellAccess::getRoot() {
  Manager *m = manager();
  return m ? m->getRoot() : nullptr;
}

int ShellAccess::getScreenWidth() {
  Manager *m = manager();
  return m ? m->getScreenWidth() : 0;
}

int ShellAccess::getScreenHeight() {
  Manager *m = manager();
  return m ? m->getScreenHeight() : 0;
}

int ShellAccess::getMouseX() {
  Manager *m = manager();
  return m ? m->getMouseX() : 0;
}

int ShellAccess::getMouseY() {
  Manager *m = manager();
  return m ? m->getMouseY() : 0;
}

void ShellAccess::showTooltip(int x, int y, const std::string &text) {
  Manager *m = manager();
  // The tooltip is tested apart from the manager, since either may be missing; the request is then
  // ignored.
  if (m && m->getTooltip())
    m->getTooltip()->show(x, y, text);
}

void ShellAccess::queueTransition(Transition *transition, Window *window) {
  Manager *m = manager();
  if (m)
    m->queueTransition(transition, window);
  else
    delete transition;
}

// Without a manager the window is gone when this returns, so a caller must not touch it afterwards
// in either case.
void ShellAccess::deleteWindowLater(Window *window) {
  Manager *m = manager();
  if (m)
    m->deleteWindowLater(window);
  else
    delete window;
}

void ShellAccess::forgetWindow(Window *window) {
  Manager *m = manager();
  if (m)
    m->forgetWindow(window);
}

void ShellAccess::dropTransitionsTo(Window *window) {
  // getRoot is virtual: a derived shell that supplies its own root gets its tree searched even
  // when no manager exists, and only the queue step is skipped.
  if (Window *root = getRoot())
    dropChainedTo(root, window);
  Manager *m = manager();
  if (m)
    m->dropQueuedTransitionsFor(window);
}

bool ShellAccess::isOverlayShown() {
  Manager *m = manager();
  // The chain stops at the first null, so a missing manager or a missing wrapper both read as no
  // overlay.
  return m && m->getSteamworks() && m->getSteamworks()->isOverlayActive();
}

PellamSteamworks *ShellAccess::getSteamworks() {
  Manager *m = manager();
  return m ? m->getSteamworks() : nullptr;
}

bool ShellAccess::isFloatingKeyboardShown() {
  Manager *m = manager();
  return m && m->getSteamworks() && m->getSteamworks()->isFloatingKeyboardShown();
}

bool ShellAccess::isPadButtonDown(int pad, int button) {
  Input *in = input();
  // The casts match the unsigned parameters of the input object; -1 would arrive there as
  // 4294967295, not as a negative index.
  return in && in->isPadButtonDown((unsigned)pad, (unsigned)button);
}

double ShellAccess::getPadAxisX(int pad) {
  Input *in = input();
  return in ? in->getPadAxisX(pad) : 0.0;
}

double ShellAccess::getPadAxisY(int pad) {
  Input *in = input();
  return in ? in->getPadAxisY(pad) : 0.0;
}

bool ShellAccess::wasAcceptPressed() {
  Input *in = input();
  return in && in->wasAcceptPressed();
}

bool ShellAccess::wasBackPressed() {
  Input *in = input();
  return in && in->wasBackPressed();
}

bool ShellAccess::isLeftButtonDown() {
  Input *in = input();
  return in && in->isLeftButtonDown();
}

} // namespace PGUI
