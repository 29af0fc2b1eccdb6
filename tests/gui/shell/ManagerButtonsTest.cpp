/*
 * Runs buttons against a real manager to see which cursor they ask for and how the shared OK, Yes
 * and No buttons are set up. The fixture registers fixed 640 x 480 settings, creates the engine
 * window and then the manager, and hangs one test button into the root. Mouse events go straight
 * to that button, and the cursor's shape is read back from the manager.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "widgets/Button.h"
#include "shell/Manager.h"
#include "input/MouseCursor.h"
#include "shell/SettingsAccess.h"
#include "widgets/TextButton.h"

namespace {

struct Display : PGUI::SettingsAccess {
  int getWidth() const override { return 640; }
  int getHeight() const override { return 480; }
  int getActiveWidth() const override { return 640; }
  int getActiveHeight() const override { return 480; }
};

// A real manager: the hand cursor is its own, and so are the shared buttons.
class ManagerButtonsTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/manager_buttons_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    // Registered before the window and the manager are created, as these may ask for the screen
    // size.
    PGUI::setSettings(&display);
    Manager::createEngineWindow();
    manager = Manager::getInstance();
    button = new PGUI::Button();
    manager->getRoot()->addChild(button);
    button->setPixelOffset(100, 100);
    button->setPixelSize(80, 40);
    manager->getRoot()->update();
    cursor = manager->getMouseCursor();
    ASSERT_NE(cursor, nullptr);
  }

  void TearDown() override {
    // The button belongs to the test, so it leaves the root before it is deleted and the manager
    // never sees a dangling child.
    manager->getRoot()->removeChild(button);
    delete button;
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    // The settings object is a member of the fixture; the global pointer must not outlast it.
    PGUI::setSettings(nullptr);
    std::system(("rm -rf '" + dir + "'").c_str());
  }

  Display display;
  std::string dir;
  Manager *manager = nullptr;
  PGUI::Button *button = nullptr;
  MouseCursor *cursor = nullptr;
};

TEST_F(ManagerButtonsTest, HandWhileOverAnEnabledButton) {
  struct Case {
    const char *name;
    bool disabled, sticky, pressed;
    // The button covers x 100 to 179 and y 100 to 139, so (120, 110) is inside and (10, 10)
    // outside.
    int x, y;
    int shape;
  } cases[] = {
      {"hovered", false, false, false, 120, 110, MouseCursor::HAND},
      {"hovered while disabled", true, false, false, 120, 110, MouseCursor::ARROW},
      {"dragged inside", false, false, true, 120, 110, MouseCursor::HAND},
      {"dragged outside", false, false, true, 10, 10, MouseCursor::ARROW},
      {"sticky press dragged outside", false, true, true, 10, 10, MouseCursor::HAND},
      {"sticky press while disabled", true, true, true, 10, 10, MouseCursor::ARROW},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset a hand left by the case before could pass for this one's result.
    cursor->setShape(MouseCursor::ARROW);
    button->setDisabled(c.disabled);
    button->setStickyPress(c.sticky);
    // A drag event alone stands for the held button; no press is sent first.
    if (c.pressed)
      button->onMouseDrag(c.x, c.y, 1, true);
    else
      button->onMouseMove(c.x, c.y, 0, true);
    EXPECT_EQ(cursor->getShape(), c.shape);
  }
}

TEST_F(ManagerButtonsTest, SharedOkYesAndNoButtonsAreSmallHiddenTextButtons) {
  struct Case {
    PGUI::TextButton *button;
    int width;
  } cases[] = {{manager->getOkButton(), 110}, {manager->getYesButton(), 160},
               {manager->getNoButton(), 160}};
  for (const Case &c : cases) {
    // These buttons are the manager's own children, so the test does not delete them.
    ASSERT_NE(c.button, nullptr);
    EXPECT_EQ(c.button->getKind(), PGUI::TextButton::KIND_SMALL);
    EXPECT_EQ(c.button->getPixelWidth(), c.width);
    EXPECT_EQ(c.button->getPixelHeight(), 29); // a small text button's own height
    EXPECT_TRUE(c.button->isAlwaysOnTop());
    EXPECT_FALSE(c.button->isVisible());
    EXPECT_EQ(c.button->getParent(), manager->getRoot());
    // No string table in this test: the missing-key text.
    EXPECT_EQ(c.button->getText(), "#####");
  }
}

} // namespace
