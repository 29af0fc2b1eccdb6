#pragma once

// Button and widget tests drive a root window as the manager's update does:
// the gamepad navigation first, then either the pending gamepad clicks or the
// mouse changes of the frame, then the tree's update. Listeners record what
// they hear as short strings.

#include "WindowTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Button.h"
#include "ControllerOnMenus.h"
#include "Listener.h"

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

class WidgetTest : public WindowTest {
protected:
  PGUI::Window root;
  int mouseX = -1, mouseY = -1;
  bool leftButton = false;
  std::vector<PGUI::Window *> owned;

  void SetUp() override {
    WindowTest::SetUp();
    makeRoot(root, 800, 600);
    shell.root = &root;
    root.update();
  }

  void TearDown() override {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      if ((*it)->getParent())
        (*it)->getParent()->removeChild(*it);
      delete *it;
    }
    owned.clear();
    WindowTest::TearDown();
  }

  // A widget the fixture deletes at the end.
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
    tick(ms);
    int previousX = mouseX, previousY = mouseY;
    bool previousLeft = leftButton;
    mouseX = x;
    mouseY = y;
    leftButton = down;
    shell.mouseX = x;
    shell.mouseY = y;
    shell.leftButton = down;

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
    shell.accept = true;
    frame(mouseX, mouseY, leftButton);
    shell.accept = false;
    for (int i = 0; i < 7; i++)
      frame(mouseX, mouseY, leftButton);
    ASSERT_TRUE(PGUI::ControllerOnMenus::getInstance()->isActive());
  }

  void pressAccept() {
    shell.accept = true;
    frame(mouseX, mouseY, leftButton);
    shell.accept = false;
  }
};

} // namespace buttontest
