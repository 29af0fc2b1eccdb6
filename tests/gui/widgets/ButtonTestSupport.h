#pragma once

// Button and widget tests drive a root window as the manager's update does:
// the gamepad navigation first, then either the pending gamepad clicks or the
// mouse changes of the frame, then the tree's update. Listeners record what
// they hear as short strings.

#include "gui/windows/WindowTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "widgets/Button.h"
#include "input/ControllerOnMenus.h"
#include "input/Listener.h"

namespace buttontest {

using namespace windowtest;

struct Recorder : PGUI::Listener {
  std::vector<std::string> events;
  // Runs inside onButtonClicked, before it returns.
  std::function<void(PGUI::Window *)> onClick;

  void onButtonPressed(PGUI::Window *) override { events.push_back("pressed"); }
  void onButtonClicked(PGUI::Window *sender) override {
    events.push_back("clicked");
    if (onClick)
      onClick(sender);
  }
  void onButtonRepeat(PGUI::Window *) override { events.push_back("repeat"); }
  void onButtonDragged(int x, int y, PGUI::Window *) override {
    events.push_back("dragged(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  void onSliderChanged(PGUI::Window *) override { events.push_back("slider"); }

  int count(const std::string &what) const {
    return (int)std::count(events.begin(), events.end(), what);
  }
  // The events other than drags, joined with blanks.
  std::string summary() const {
    std::string out;
    for (const std::string &e : events)
      if (e.compare(0, 7, "dragged") != 0)
        out += (out.empty() ? "" : " ") + e;
    return out;
  }
};

// A root the size of the fake screen, the widgets placed in it (deleted at
// the end) and the frames that drive it.
struct WidgetBench {
  WindowEnvironment &env;
  PGUI::Window root;
  std::vector<PGUI::Window *> owned;
  int mouseX = -1, mouseY = -1;
  bool leftButton = false;

  explicit WidgetBench(WindowEnvironment &env) : env(env) {}

  void start() {
    makeRoot(root, env.shell.screenWidth, env.shell.screenHeight);
    env.shell.root = &root;
    root.update();
  }

  void stop() {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      if ((*it)->getParent())
        (*it)->getParent()->removeChild(*it);
      delete *it;
    }
    owned.clear();
    env.shell.root = nullptr;
  }

  // A widget deleted at the end.
  template <class T, class... Args> T *make(Args... args) {
    T *w = new T(args...);
    owned.push_back(w);
    return w;
  }

  // Adds a widget to the root at a pixel position, laid out at once.
  template <class T> T *place(T *w, int x, int y, int width = -1, int height = -1) {
    root.addChild(w);
    w->setPixelOffset(x, y);
    if (width >= 0)
      w->setPixelSize(width, height);
    root.update();
    return w;
  }

  // One frame of ms milliseconds with the pointer at (x, y) and the left
  // button down or up.
  void frame(int x, int y, bool down, int ms = 16) {
    FakeShell &shell = env.shell;
    env.tick(ms);
    int previousX = mouseX, previousY = mouseY;
    bool previousLeft = leftButton;
    mouseX = shell.mouseX = x;
    mouseY = shell.mouseY = y;
    leftButton = shell.leftButton = down;

    PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
    nav->update();
    if (nav->isActive()) {
      root.firePendingClicks();
    } else {
      int w = shell.screenWidth, h = shell.screenHeight;
      bool inside = x >= 0 && x < w && y >= 0 && y < h;
      bool wasInside = previousX >= 0 && previousX < w && previousY >= 0 && previousY < h;
      bool moved = x != previousX || y != previousY;
      if (down && !previousLeft && inside)
        root.onMouseDown(x, y, 1);
      if (previousLeft && !down && root.isPressed()) {
        if (inside)
          root.onMouseUpInside(x, y, 1);
        else
          root.onMouseUpOutside(x, y, 1);
      }
      if (down && root.isPressed())
        root.onMouseDrag(x, y, 1, moved);
      if (!down && inside)
        root.onMouseMove(x, y, 0, moved);
      if (inside && !wasInside)
        root.onMouseEnter(x, y, down);
      if (!inside && wasInside)
        root.onMouseLeave(x, y, down);
    }
    nav->clearTransitionRunning();
    root.update();
  }

  // A press and release at one point, one frame each.
  void click(int x, int y) {
    frame(x, y, false);
    frame(x, y, true);
    frame(x, y, false);
  }

  // Hands the control to the gamepad with one accept press; the focus goes
  // to the navigable widget of the highest focus priority.
  void takeControlWithThePad() {
    env.shell.accept = true;
    frame(mouseX, mouseY, leftButton);
    env.shell.accept = false;
    for (int i = 0; i < 7; i++)
      frame(mouseX, mouseY, leftButton);
    ASSERT_TRUE(PGUI::ControllerOnMenus::getInstance()->isActive());
  }

  // One press of the accept or back button, one frame.
  void pressAccept() {
    env.shell.accept = true;
    frame(mouseX, mouseY, leftButton);
    env.shell.accept = false;
  }
  void pressBack() {
    env.shell.back = true;
    frame(mouseX, mouseY, leftButton);
    env.shell.back = false;
  }

  // One push of the first pad's stick, then its release.
  void pushStick(double x, double y) {
    env.shell.axisX[0] = x;
    env.shell.axisY[0] = y;
    frame(mouseX, mouseY, leftButton);
    env.shell.axisX[0] = env.shell.axisY[0] = 0;
    frame(mouseX, mouseY, leftButton);
  }
};

class WidgetTest : public WindowTest {
protected:
  WidgetBench bench{env};
  PGUI::Window &root = bench.root;
  std::vector<PGUI::Window *> &owned = bench.owned;
  int &mouseX = bench.mouseX;
  int &mouseY = bench.mouseY;

  void SetUp() override {
    WindowTest::SetUp();
    bench.start();
  }

  void TearDown() override {
    bench.stop();
    WindowTest::TearDown();
  }

  template <class T, class... Args> T *make(Args... args) { return bench.make<T>(args...); }
  template <class T> T *place(T *w, int x, int y, int width = -1, int height = -1) {
    return bench.place(w, x, y, width, height);
  }
  void frame(int x, int y, bool down, int ms = 16) { bench.frame(x, y, down, ms); }
  void click(int x, int y) { bench.click(x, y); }
  void takeControlWithThePad() { bench.takeControlWithThePad(); }
  void pressAccept() { bench.pressAccept(); }
  void pressBack() { bench.pressBack(); }
  void pushStick(double x, double y) { bench.pushStick(x, y); }
};

} // namespace buttontest
