/*
 * Checks which cursor shape a button leaves after a single pointer event, read from the cursor
 * that the real manager owns. Setup works up the chain of settings, engine window, manager and
 * button, and teardown undoes it in reverse. The test then walks a table, setting the button's
 * flags, sending one move or drag straight to the button and comparing the shape.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "Button.h"
#include "Manager.h"
#include "MouseCursor.h"
#include "SettingsAccess.h"

namespace {

struct Display : PGUI::SettingsAccess {
  int getWidth() const override { return 640; }
  int getHeight() const override { return 480; }
  int getActiveWidth() const override { return 640; }
  int getActiveHeight() const override { return 480; }
};

// The hand cursor is the manager's: a real manager with its own cursor.
class ButtonCursorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/button_cursor_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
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
    // Detached before the delete, so that the root is not left with a pointer to a dead button.
    manager->getRoot()->removeChild(button);
    delete button;
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    PGUI::setSettings(nullptr);
    std::system(("rm -rf '" + dir + "'").c_str());
  }

  Display display;
  std::string dir;
  Manager *manager = nullptr;
  PGUI::Button *button = nullptr;
  MouseCursor *cursor = nullptr;
};

TEST_F(ButtonCursorTest, HandWhileOverAnEnabledButton) {
  struct Case {
    const char *name;
    bool disabled, sticky, pressed;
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
    // Back to the arrow for each row, or a hand left by the row before could pass for this row's
    // result.
    cursor->setShape(MouseCursor::ARROW);
    button->setDisabled(c.disabled);
    button->setStickyPress(c.sticky);
    if (c.pressed)
      button->onMouseDrag(c.x, c.y, 1, true);
    else
      button->onMouseMove(c.x, c.y, 0, true);
    EXPECT_EQ(cursor->getShape(), c.shape);
  }
}

} // namespace
