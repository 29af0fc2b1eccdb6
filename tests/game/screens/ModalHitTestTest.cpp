#include <gtest/gtest.h>

#include <memory>

#include "screens/ChangePlayerWindow.h"
#include "screens/ControlsWindow.h"
#include "screens/DeletePlayerWindow.h"
#include "screens/DifficultyWindow.h"
#include "screens/DisplayWindow.h"
#include "screens/DisplayWindowIOS.h"
#include "screens/EnterNameWindow.h"
#include "screens/GallerySelectWindow.h"
#include "screens/GalleryWindow.h"
#include "screens/GamePaused.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/ModalHitTest.h"
#include "screens/OptionsWindow.h"
#include "screens/SoundWindow.h"
#include "screens/SplashAdWindow.h"
#include "windows/Transition.h"
#include "windows/Window.h"

namespace {

// A small dialog in the corner of a parent, with the hit test installed.
class Probe : public PGUI::Window {
public:
  Probe() {
    setOffsetRelativeFlags(false, false);
    setSizeRelativeFlags(false, false);
    setPixelSize(100, 100);
    setPixelOffset(0, 0);
  }
  bool containsPoint(int x, int y) override { return modalHitTest(this, x, y); }
  bool containsPointF(double x, double y) override { return modalHitTest(this, x, y); }
};

TEST(ModalHitTestTest, AlwaysActiveThenBlockedThenVisibleThenTheBaseTest) {
  struct Case {
    bool alwaysActive, visible, parentInTransition;
    int x, y; // (50, 50) lies in the dialog, (5000, 5000) far outside
    bool inside;
  } cases[] = {
      {true, true, false, 5000, 5000, true},   {true, false, false, 5000, 5000, true},
      {true, true, true, 5000, 5000, true},    // always active takes it even while blocked
      {false, true, false, 5000, 5000, true},  // visible: anywhere on the screen
      {false, true, false, 50, 50, true},      {false, true, true, 50, 50, false}, // blocked by a transition
      {false, false, false, 50, 50, false},    // hidden: input is blocked
      {false, false, false, 5000, 5000, false},
  };
  for (const Case &c : cases) {
    std::unique_ptr<PGUI::Window> parent(new PGUI::Window());
    // A window does not own its children: the probe goes first and leaves
    // its parent as it goes.
    std::unique_ptr<Probe> probe(new Probe());
    parent->addChild(probe.get());
    parent->update();
    probe->setAlwaysActive(c.alwaysActive);
    probe->setVisible(c.visible);
    if (c.parentInTransition) {
      PGUI::Transition *transition = new PGUI::Transition();
      transition->setType(PGUI::Transition::STILL_SHOW);
      transition->setDuration(1.0);
      parent->setTransition(transition);
    }
    EXPECT_EQ(probe->containsPoint(c.x, c.y), c.inside)
        << c.alwaysActive << c.visible << c.parentInTransition << " " << c.x;
    EXPECT_EQ(probe->containsPointF((double)c.x, (double)c.y), c.inside)
        << c.alwaysActive << c.visible << c.parentInTransition << " " << c.x;
  }
}

// Every dialog that installs it takes a click far outside itself while it
// shows, and none while hidden.
TEST(ModalHitTestTest, TheDialogsTakeEveryClickWhileTheyShow) {
  std::vector<std::unique_ptr<PGUI::Window>> dialogs;
  dialogs.emplace_back(new ChangePlayerWindow());
  dialogs.emplace_back(new EnterNameWindow());
  dialogs.emplace_back(new DeletePlayerWindow());
  dialogs.emplace_back(new GallerySelectWindow());
  dialogs.emplace_back(new GalleryWindow());
  dialogs.emplace_back(new ControlsWindow());
  dialogs.emplace_back(new DifficultyWindow());
  dialogs.emplace_back(new DisplayWindow());
  dialogs.emplace_back(new DisplayWindowIOS());
  dialogs.emplace_back(new GamePaused());
  dialogs.emplace_back(new LevelLoadingWindow());
  dialogs.emplace_back(new OptionsWindow());
  dialogs.emplace_back(new SoundWindow());
  dialogs.emplace_back(new SplashAdWindow());
  for (auto &dialog : dialogs) {
    dialog->setVisible(true);
    EXPECT_TRUE(dialog->containsPoint(-9000, 9000)) << dialog->getName();
    dialog->setVisible(false);
    EXPECT_FALSE(dialog->containsPoint(10, 10)) << dialog->getName();
  }
}

} // namespace
